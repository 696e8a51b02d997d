#pragma once
// The clean-up of a Boolean result where faces or edges of the two operands
// touched flush: repeated and coincident edges, equal points, dangling edges
// of coincident faces, null edges.

#include "core/model_records.h"
#include "kernel/boolean_reorganisation_edits.h"

namespace kiv {

// `turned`: the uses a face took over from a coincident face turned the other
// way. A face holding one edge twice, once so taken over, holds regions on
// both sides of it that part where shells touch along it: both uses stay.
void CleanUpFlushFaces(const UseSet& turned = {});

// The ends of the edges are equal, in either order.
bool EdgesCoincide(const EdgeNode* e, const EdgeNode* g);
// ... and the edges name the same two face records, in either order.
bool EdgesCoincideWithSameFaces(const EdgeNode* e, const EdgeNode* g);

// One pass in list order: a use goes when an end of its edge touches no other
// boundary use of the face.
void RemoveDanglingEdgeUses(FaceNode* face);
// The uses whose working mark is set go.
void RemoveMarkedEdgeUses(FaceNode* face);

// The face stands first in one of the coincident-face pairs.
bool FaceInCoplanarList(const FaceNode* face);

}  // namespace kiv
