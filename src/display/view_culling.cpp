/*
 * Lets edge tests skip work by judging an object by the eight corners of its bounding box. Depths
 * are measured against the view direction, from the principal point in the central projection and
 * from the origin in a parallel one, so they compare only within the same view. The projection
 * fields in view() must be up to date before a question is asked.
 */
#include "display/view_culling.h"

#include <cmath>

#include "core/model_state.h"
#include "display/projection.h"
#include "display/view_state.h"

namespace kiv {

bool CentralProjectionActive() { return view().PrincipalDistanceSquared > 0; }

Extended PointDepth(const Vector3& point) {
    const ViewState& v = view();
    // The minus sign makes nearer points larger: with the view direction (0, 0, -1) a point at z =
    // 5 has depth 5.
    if (!CentralProjectionActive()) return -VecDot(point, v.ViewDirection);
    const Vector3 relative{point.x - v.PrincipalPoint.x, point.y - v.PrincipalPoint.y,
                           point.z - v.PrincipalPoint.z};
    return -VecDot(relative, v.ViewDirection);
}

namespace {

void BoundingBoxCorners(const Objektdaten* object, Vector3 (&corners)[8]) {
    // Each bit of i chooses minimum or maximum for one axis: i = 5 gives xMax, yMin, zMax.
    for (int i = 0; i < 8; ++i)
        corners[i] = {(i & 1) ? object->xMax : object->xMin, (i & 2) ? object->yMax : object->yMin,
                      (i & 4) ? object->zMax : object->zMin};
}

}  // namespace

bool ObjectBoxImage(const Objektdaten* object, Extended& minX, Extended& minY, Extended& maxX, Extended& maxY) {
    Vector3 corners[8];
    BoundingBoxCorners(object, corners);
    // Start values that the first corner image replaces. If a corner fails, the extents cover only
    // the corners before it and must not be used.
    minX = minY = 1e30L;
    maxX = maxY = -1e30L;
    ModelState& m = model();
    const int32_t errorCode = m.ErrorCode;
    bool everyCornerSeen = true;
    for (const Vector3& corner : corners) {
        Vector2 image;
        ProjectPoint(corner, image);
        if (m.ErrorCode != 0) {
            everyCornerSeen = false;
            break;
        }
        minX = fminl(minX, image.x);
        maxX = fmaxl(maxX, image.x);
        minY = fminl(minY, image.y);
        maxY = fmaxl(maxY, image.y);
    }
    // A question, not a projection run: the caller's error state stays.
    m.ErrorCode = errorCode;
    return everyCornerSeen;
}

Extended NearestBoxCornerDepth(const Objektdaten* object) {
    Vector3 corners[8];
    BoundingBoxCorners(object, corners);
    Extended nearest = PointDepth(corners[0]);
    for (const Vector3& corner : corners) nearest = fmaxl(nearest, PointDepth(corner));
    return nearest;
}

bool ObjectImageOutsideBox(const EdgeNode*, const Objektdaten* object, Extended minX, Extended minY,
                           Extended maxX, Extended maxY) {
    Extended imageMinX, imageMinY, imageMaxX, imageMaxY;
    // Without a full box image nothing is known, so the object is not ruled out.
    if (!ObjectBoxImage(object, imageMinX, imageMinY, imageMaxX, imageMaxY)) return false;
    // Strict comparisons: boxes that only touch, such as maxX = 10 and imageMinX = 10, do not
    // count as apart.
    return maxX < imageMinX || maxY < imageMinY || minY > imageMaxY || minX > imageMaxX;
}

bool ObjectBehindEdge(const EdgeNode*, const Objektdaten* object, Extended startDepth, Extended endDepth) {
    const Extended nearest = NearestBoxCornerDepth(object);
    // Depth changes linearly along a straight edge, so testing both ends covers the points between
    // them. Equal depth counts as behind.
    return startDepth >= nearest && endDepth >= nearest;
}

bool FaceSeenEdgeOn(const FaceNode* face) {
    const ViewState& v = view();
    const Plane& plane = face->plane;
    // Points p of the plane satisfy normal · p = d, so a difference near 0 means that the eye lies
    // in it.
    if (CentralProjectionActive()) return fabsl(VecDot(plane.normal, v.ProjectionCentre) - plane.d) < Epsilon;
    return fabsl(VecDot(plane.normal, v.ViewDirection)) < Epsilon;
}

}  // namespace kiv
