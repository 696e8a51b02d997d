#pragma once
// Whether space points are seen or hidden by the faces of the visible objects,
// for picking, text objects and the hidden-line removal; and which edge ends at
// a point.

#include "core/model_records.h"
#include "display/face_use_grid.h"

namespace kiv {

// Where the plane lies along the view ray through the point: 1 beyond the point
// (or parallel to the ray), 0 through it, -1 between the viewer and the point.
int PointSideAlongView(const Vector3& point, const Plane& plane);

// 1 when no face of a visible object hides the point, -1 when one does. A face
// in front hides a point also on the outline of its image, where the face's
// edge is drawn. Faces whose boundary uses ignoredEdge (may be nil) do not hide
// it. Sets ErrorCode as ProjectPoint does.
int PointVisibility(const Vector3& point, EdgeNode* ignoredEdge);

// One face's part of the hidden-line removal: the face hides the point whose
// image the caller has projected and which lies inside the face's image.
bool FaceHidesPoint(FaceNode* face, const Vector3& point, const Vector2& image, const EdgeNode* ignoredEdge);
// The same for a face of many corners, asking its grid of uses.
bool FaceHidesPoint(const FaceUseGrid& near, FaceNode* face, const Vector3& point, const Vector2& image,
                    const EdgeNode* ignoredEdge);

// As PointVisibility, decided in space: the view ray from the point meets a face
// of a visible object inside it.
int PointHiddenInSpace(const Vector3& point);

// An edge of the model with an end at the point. With OutlineOnly set, auxiliary
// edges are first tested as contour edges and one that is not a contour is
// taken only when no other edge ends there. Leaves edge unchanged when no edge
// ends at the point.
EdgeNode* FindEdgeAtPoint(const Vector3& point, EdgeNode*& edge);

}  // namespace kiv
