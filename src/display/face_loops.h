#pragma once
// Which of the boundary loops of a face are holes: a loop whose first corner
// lies inside another loop of the list is a hole, and that other loop the outer
// boundary.

#include "core/list.h"
#include "core/model_records.h"

namespace kiv {

// Sets the kind of every loop of the list whose kind is still 0.
void ClassifyFaceLoops(ListEnds<FaceLoop> loops);
// 1 when the loop is a hole (the loop that holds it becomes -1, the outer
// boundary); -1 when no other loop of the list holds it.
int IsHoleLoop(FaceLoop* loop, ListEnds<FaceLoop> loops);

}  // namespace kiv
