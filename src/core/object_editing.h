#pragma once
// Adding and removing single points, edges and edge uses of an object while the
// global lists, the object's stretches, the counters and the faces' boundaries
// stay consistent. Face planes, bounding boxes and projections are the callers'
// to recompute.
//
// A removal that is refused changes nothing and frees nothing. Whatever is freed
// is first unlinked from every list of the object that refers to it, so that no
// node is left pointing at it.

#include <cstdint>

#include "core/model_records.h"

namespace kiv {

// Links the point after the object's last point. False, and the point still the
// caller's, when either is nil. The point's number is the caller's business.
bool AppendObjectPoint(PointNode* point, Objektdaten* object);

// A new edge from start to end after the object's last edge, attached to the
// given faces (either may be nil); each given face, face1 first, gets a new use
// of the edge with the given mark at the end of its boundary. Nil, and nothing
// made, when the object or a point is nil. Number and mark are the caller's.
EdgeNode* CreateObjectEdge(PointNode* start, PointNode* end, Objektdaten* object, uint8_t kind,
                           uint8_t orientation, FaceNode* face1, FaceNode* face2);

// Unlinks the point from the object and frees it. Refused (false) when the point
// is not the object's or an edge of the object still starts or ends at it.
bool RemoveObjectPoint(PointNode* point, Objektdaten* object);
inline bool DeleteObjectPoint(Objektdaten* object, PointNode* point) {
    return RemoveObjectPoint(point, object);
}

// Takes the edge out of the boundaries of its face1 and face2; the edge's own
// face fields stay as they are.
void UnlinkEdgeFromFaces(EdgeNode* edge);

// Unlinks the edge from its faces and the object and frees it. With withPoints
// its end points go too, each only when no other edge of the object still uses
// it. Refused (false) when the edge is not the object's.
bool RemoveObjectEdge(EdgeNode* edge, Objektdaten* object, bool withPoints);
inline bool DeleteObjectEdge(Objektdaten* object, EdgeNode* edge) {
    return RemoveObjectEdge(edge, object, false);
}

// Every edge of the object that starts or ends at `drop` does so at `keep` instead.
void RedirectEdgePoints(Objektdaten* object, PointNode* keep, PointNode* drop);

// Every use of `drop` in the object's faces refers to `keep` instead, and each
// such face is attached to an empty face slot of `keep`, face1 first.
void ReplaceEdgeInFaces(Objektdaten* object, EdgeNode* keep, EdgeNode* drop);

// The faces' uses of `drop` go over to `keep`; then `drop` is removed.
void MergeDuplicateEdge(Objektdaten* object, EdgeNode* keep, EdgeNode* drop);

// Removes every point of the object that none of its edges uses.
void RemoveIsolatedPoints(Objektdaten* object);

}  // namespace kiv
