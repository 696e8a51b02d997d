/*
 * Decides whether a space point is seen by testing it against the faces of the visible objects.
 * PointVisibility and the FaceHidesPoint pair work in the image: bounding box first, then the side
 * of the face's plane along the view ray, then the face's outline. PointHiddenInSpace cuts the
 * view ray with each candidate plane and tests the meeting point in the face itself. Both ways
 * take PointSideAlongView as the judge of what is in front. FindEdgeAtPoint stands apart and
 * searches the model's edge list.
 */
#include "display/visibility.h"

#include <cmath>

#include "core/edge_face_lists.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"
#include "display/hidden_lines.h"
#include "display/projection.h"
#include "display/view_culling.h"
#include "display/view_state.h"
#include "geometry/point_in_face.h"
#include "geometry/point_in_face_image.h"

namespace kiv {

namespace {

// The bounds are closed, so a point exactly on the box border still goes on to the finer tests.
// The boxes must be up to date: PointVisibility sees to that itself, FaceHidesPoint does not.
bool InImageBox(const FaceNode* face, const Vector2& p) {
    return face->imageMinX <= p.x && p.x <= face->imageMaxX && face->imageMinY <= p.y && p.y <= face->imageMaxY;
}

bool IsVisibleGeometry(const Objektdaten* object) { return object->visible != 0; }

// The face lies between the viewer and the point, and the point's image is
// within the face's image box.
template <class HasEdge>
bool FaceInFrontOf(FaceNode* face, const Vector3& point, const Vector2& image, const EdgeNode* ignoredEdge,
                   HasEdge hasEdge) {
    if (!InImageBox(face, image)) return false;
    // A face must not hide its own boundary edge, whose points lie in its plane, where rounding
    // could put them on either side.
    if (ignoredEdge && hasEdge(ignoredEdge)) return false;
    return PointSideAlongView(point, face->plane) == -1;
}

bool FaceInFrontOf(FaceNode* face, const Vector3& point, const Vector2& image, const EdgeNode* ignoredEdge) {
    return FaceInFrontOf(face, point, image, ignoredEdge, [face](const EdgeNode* edge) {
        return EdgeUsesContainEdge(edge, {face->firstEdgeUse, face->lastEdgeUse});
    });
}

// A point behind a face whose image lies on the face's outline is covered by
// the face's own edge drawn there, unless it lies in the face's plane (a
// corner of a face bent within the flatness tolerance).
bool FaceCoversPoint(FaceNode* face, const Vector3& point, const Vector2& image, const EdgeNode* ignoredEdge) {
    if (!FaceInFrontOf(face, point, image, ignoredEdge)) return false;
    const int inside = PointInFaceImageBridged(face, image);
    if (inside == 1) return true;
    // The normal need not have unit length: the plane equation's value is its length times the
    // distance, so with length 2 it must exceed 2 * Epsilon. A zero normal gives no plane to
    // measure from, and the outline then covers nothing.
    const Extended normal = VecLength(face->plane.normal);
    return inside == 0 && normal > 0 && fabsl(VecDot(point, face->plane.normal) - face->plane.d) > Epsilon * normal;
}

}  // namespace

int PointSideAlongView(const Vector3& point, const Plane& plane) {
    const ViewState& v = view();
    // The squared distance is 0 for a parallel projection, where one direction serves all points.
    // In the central one the ray runs from the eye through the point, so in both cases a negative
    // t lies on the viewer's side.
    const Vector3 dir = v.PrincipalDistanceSquared <= Epsilon ? v.ViewDirection : (point - v.ProjectionCentre);
    Extended t = 0;
    Vector3 meeting;
    int32_t parallel = 1;
    LinePlaneIntersection(point, dir, plane, t, meeting, parallel);
    if (parallel != 0 || t > 0) return 1;
    return t == 0 ? 0 : -1;
}

// Stricter than FaceCoversPoint: a point whose image falls on the outline (result 0) is not hidden
// here.
bool FaceHidesPoint(FaceNode* face, const Vector3& point, const Vector2& image, const EdgeNode* ignoredEdge) {
    return FaceInFrontOf(face, point, image, ignoredEdge) && PointInFaceImageBridged(face, image) == 1;
}

// The grid answers both the edge question and the image test, so it must have been built from this
// same face; nothing here checks that.
bool FaceHidesPoint(const FaceUseGrid& near, FaceNode* face, const Vector3& point, const Vector2& image,
                    const EdgeNode* ignoredEdge) {
    return FaceInFrontOf(face, point, image, ignoredEdge, [&](const EdgeNode* edge) { return near.HasEdge(edge); }) &&
           near.PointInImage(image) == 1;
}

int PointVisibility(const Vector3& point, EdgeNode* ignoredEdge) {
    // Has to come before the walk, since InImageBox reads the stored boxes.
    StoreOwedFaceImageBoxes();
    Vector2 image;
    ProjectPoint(point, image);
    ModelState& m = model();
    // A point behind the eye has no image in the picture, so nothing covers it.
    if (m.ErrorCode != 0) return 1;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (!IsVisibleGeometry(object)) continue;
        for (FaceNode* face : Walk(object->firstFace, object->lastFace))
            if (FaceCoversPoint(face, point, image, ignoredEdge)) return -1;
    }
    return 1;
}

int PointHiddenInSpace(const Vector3& point) {
    const ViewState& v = view();
    ModelState& m = model();
    Vector3 dir = v.ViewDirection;
    if (v.PrincipalDistanceSquared > 0) {
        dir = point - v.ProjectionCentre;
        const Extended length = VecLength(dir);
        // At the eye itself the length is 0 and the direction stays a zero vector instead of being
        // divided.
        if (length > 0) dir = {dir.x / length, dir.y / length, dir.z / length};
    }
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (!IsVisibleGeometry(object)) continue;
        for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
            // Sorts out faces that are not in front. The intersection is then computed again
            // because PointSideAlongView keeps its meeting point to itself.
            if (PointSideAlongView(point, face->plane) != -1) continue;
            Extended t = 0;
            Vector3 meeting;
            int32_t parallel = 1;
            LinePlaneIntersection(point, dir, face->plane, t, meeting, parallel);
            if (parallel != 0) continue;
            if (PointInFace(1, face, meeting) == 1) return -1;
        }
    }
    return 1;
}

// The result and the reference carry the same edge. Because an unsuccessful search returns what
// was passed in, a caller that must tell the cases apart starts with a null edge.
EdgeNode* FindEdgeAtPoint(const Vector3& point, EdgeNode*& edge) {
    ModelState& m = model();
    const bool outlineOnly = view().OutlineOnly != 0;
    for (EdgeNode* e : Walk(m.EdgeListHead, m.EdgeListTail)) {
        if (!e->startPoint || !e->endPoint) continue;
        if (!PointsEqual(e->startPoint->position, point) && !PointsEqual(e->endPoint->position, point)) continue;
        if (!outlineOnly) {
            edge = e;
            return edge;
        }
        // The kind is read again below, as the contour test may have changed it.
        if (e->kind == EdgeAuxiliary) MarkContourEdge(e, e->face1, e->face2);
        // An edge that is still auxiliary is only remembered while the search goes on. If two such
        // edges end here and nothing better follows, the later one in the list is returned.
        edge = e;
        if (e->kind != EdgeAuxiliary) return edge;
    }
    return edge;
}

}  // namespace kiv
