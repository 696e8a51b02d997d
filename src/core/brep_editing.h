#pragma once
// Editing an object's boundary in place: taking out one face or one edge while
// its neighbours keep or lose their share, questions about faces and edge sets,
// and a loose face around a point chain for the builders to link in.

#include <cstdint>

#include "core/list.h"
#include "core/model_records.h"

namespace kiv {

// The face leaves the object as one pass of RemoveObjectFaces takes it out; the
// object is no longer marked convex or closed.
void RemoveFaceFromObject(Objektdaten* object, FaceNode* face);

// No edge of the object starts or ends at the point.
bool PointHasNoEdges(const PointNode* point, const Objektdaten* object);

// Deletes the edge. Of its two faces, one in the set only loses the edge from its
// boundary and one outside the set is removed whole; with an empty set both
// faces only lose the edge. End points no other edge of the object uses go too.
// Not meant for the object's last edge.
void DeleteEdgeInFaceSet(EdgeNode* edge, Objektdaten* object, ListEnds<FaceRefEntry> faces);

// Every edge of the face's boundary is in the set.
bool FaceEdgesAllInSet(const FaceNode* face, ListEnds<EdgeRefEntry> edges);

// Two edge uses of the face's boundary refer to edges of the set.
bool FaceHasTwoEdgesInSet(const FaceNode* face, ListEnds<EdgeRefEntry> edges);

// n edges joining the chain's n points in order and the last back to the first,
// numbered 1..n, appended to `edges`, and a white face without plane whose
// boundary runs forward along them. Nothing is linked into the model; the face
// and the edges are the caller's; each edge names the face as its face1. Nil
// face, and no edge, for fewer than two points.
FaceNode* BuildChainFace(PointNode* first, PointNode* last, int32_t n, ListEnds<EdgeNode>& edges);

}  // namespace kiv
