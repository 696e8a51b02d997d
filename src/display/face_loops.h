#pragma once
// Which of the boundary loops of a face are holes: a loop whose first corner
// lies inside an odd number of the other loops is a hole, any other bounds the
// face from outside (an island inside a hole too).

#include "core/list.h"
#include "core/model_records.h"

namespace kiv {

// Sets the kind of every loop of the list whose kind is still 0.
void ClassifyFaceLoops(ListEnds<FaceLoop> loops);
// 1 when the loop is a hole, -1 when it bounds the face from outside.
int IsHoleLoop(FaceLoop* loop, ListEnds<FaceLoop> loops);

}  // namespace kiv
