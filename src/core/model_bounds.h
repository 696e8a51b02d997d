#pragma once
// Bounding boxes of objects, faces and the model, the model's centre, and the
// small geometric questions asked of one object's points, edges and faces.

#include "core/model_records.h"

namespace kiv {

// An empty box: the minima start at 1e30 and the maxima at -1e30.
struct BoundingBox {
    Extended xMin = 1e30L, xMax = -1e30L;
    Extended yMin = 1e30L, yMax = -1e30L;
    Extended zMin = 1e30L, zMax = -1e30L;
};

// Stores the box of the object's points in its xMin .. zMax; a value within
// Epsilon of 0 is stored as 0.
void UpdateObjectBounds(Objektdaten* object);
// The box of the end points of the face's boundary edges, snapped alike.
BoundingBox GetFaceBounds(const FaceNode* face);
// Widens the box by the position, snapped alike: GetFaceBounds point by point.
void IncludeInBox(BoundingBox& box, const Vector3& position);
// The box around the boxes of the visible objects and its diagonal. With no
// visible object the box stays empty and the diagonal is about 3.5e30.
void GetModelBounds(BoundingBox& box, Extended& diagonal);
// The centre of the model's box and twice its diagonal, the defaults of the
// central projection. A model flat in z takes the larger of its x and y
// centres as its z centre.
void GetModelCentre(Extended& cx, Extended& cy, Extended& cz, Extended& size);

// True for a nil object, for one of the object's points, and for a position
// nearer to both ends of some edge than they are to each other.
bool PointOnObjectEdges(const Vector3& position, const Objektdaten* object);
// The plane coincides with the plane of some face of the object.
bool ObjectHasFacePlane(const Plane& plane, const Objektdaten* object);
// The first edge with two faces whose first or second face plane coincides
// with no face plane of the object; nil when none. Edges lacking a face are
// passed over.
EdgeNode* FindEdgeOffFacePlanes(const Objektdaten* object);
// The last face of the object whose boundary, before it reaches the edge
// itself, has two edges that share an end node with the edge; nil when none.
FaceNode* FindFaceForEdge(const EdgeNode* edge, const Objektdaten* object);

}  // namespace kiv
