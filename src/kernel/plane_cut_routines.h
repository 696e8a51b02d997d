#pragma once
// Routines that cut an object's boundary directly: side tests against a plane,
// the rectangle a cutter is built on, removing everything on one side of a
// plane or of a cylinder, and section figures from a face or from the edges
// lying in a plane. They keep no state; callers own the straddling-face sets,
// the working points and the new objects.
//
// Sides use the cleaned signed distance (CleanPlaneDistance): below 1e-6 in
// magnitude a point is on the plane. The positive side is where n·p > d.

#include <cstdint>

#include "core/list.h"
#include "core/model_records.h"

namespace kiv {

// (n·p − d)/|n| snapped by SnapToZeroOrUnit.
Extended CleanPlaneDistance(const Vector3& point, const Plane& plane);

// Some edge end point is strictly on each side of the plane.
bool PlaneSplitsObject(const Plane& plane, const Objektdaten* object);

// Deletes the edge and every face of the object that uses it.
void DeleteEdgeWithFaces(EdgeNode* edge, Objektdaten* object);

// Four new points, not linked to any object, in the plane: the corners
// (uLow, vLow), (uHigh, vLow), (uHigh, vHigh), (uLow, vHigh) of a rectangle
// covering the object (every object of the model when nil) with a margin of a
// fifth of its extent each way. height reaches a fifth of the extent along the
// unit normal beyond the farthest point. The caller frees the four points
// (FreePointChain); the last corner is returned.
PointNode* CutterBaseRectangle(const Objektdaten* object, const Plane& plane, PointNode*& first,
                               Extended& height, Vector3& unitNormal, PointNode*& last);

// The object's first face whose plane coincides with the plane (opposite
// normals too); nil when none.
FaceNode* FaceInPlane(const Objektdaten* object, const Plane& plane);

// A new set (any old entries are freed) of the object's faces with boundary end
// points strictly on both sides of the plane.
void CollectStraddlingFaces(const Objektdaten* object, const Plane& plane, ListEnds<FaceRefEntry>& set);

// A new set of the object's faces lying partly on the solid's surface, or
// partly inside and partly outside it.
void CollectFacesStraddlingSolid(const Objektdaten* object, Objektdaten* solid, ListEnds<FaceRefEntry>& set);

// The edge lies on one side of the rectangle first .. last (the last corner
// joined back to the first).
bool EdgeOnRectangleSide(const EdgeNode* edge, const PointNode* first, const PointNode* last);
// Deletes the object's edges lying on the rectangle's outline; both faces of
// such an edge only lose its use.
void RemoveRectangleOutlineEdges(Objektdaten* object, const PointNode* first, const PointNode* last);

// Takes one face out of the object like RemoveFaceFromObject, but the object
// stays marked convex and closed as it was.
void RemoveCuttingFace(FaceNode* face, Objektdaten* object);

// Deletes everything of the object on side +1 or −1 of the plane. A face of a
// deleted edge that is in the set only loses the edge's use; one outside it is
// removed whole; with an empty set faces only lose the use.
void RemovePartOnSide(Objektdaten* object, const Plane& plane, int side, ListEnds<FaceRefEntry> set);

// Deletes the part of the object inside (side +1) or outside (side −1) the
// cylinder over the prism's first face along the direction. Edges on the
// cylinder stay in both parts.
void RemovePartByCylinder(Objektdaten* object, const Objektdaten* prism, const Vector3& direction,
                          ListEnds<FaceRefEntry> set, int side);

// Of two faces meeting at an edge in the plane, the one on the other side than
// `side` (the side kept); nil when neither lies on the kept side.
FaceNode* FaceOnOtherSide(const FaceNode* face1, const FaceNode* face2, int side, const Plane& plane);
// No other use of first .. last has an edge sharing an end position with the
// use's edge.
bool IsDanglingEdgeUse(const EdgeUseNode* use, const EdgeUseNode* first, const EdgeUseNode* last);
// The object's first face other than `skip` whose boundary has an edge between
// the edge's two end positions; nil when none.
FaceNode* FaceContainingEdgeEnds(const EdgeNode* edge, const FaceNode* skip, const Objektdaten* object);

// Every edge use whose edge lacks a face becomes a plain boundary use again.
void ClearMarksOfBorderEdges(Objektdaten* object);

// A new plane figure (appended to the object list, with new points and edges in
// the global lists) made of a copy of the face, lying in the plane. The caller
// gives it its protocol line, colours, plane and name. face becomes the copy.
Objektdaten* FaceToSectionObject(FaceNode*& face, const Plane& plane);

// A new object (appended to the object list) of copies of the object's edges
// whose two ends lie in the plane; found false, and nil, when there are none.
Objektdaten* SectionEdgesObject(const Objektdaten* object, const Plane& plane, bool& found);

}  // namespace kiv
