/*
 * Builds polyline objects from a point chain or from coordinate arrays. Both creators first copy
 * the positions into one vector, so the building is the same for either source and the caller's
 * chain is only read. The closed-or-open variant settles whether the line closes, drops a repeated
 * end point, and may add a face before registering the object. The open variant keeps the points
 * as given and adds no closing edge.
 */
#include "kernel/polyline_objects.h"

#include <cmath>
#include <algorithm>
#include <vector>

#include "core/list.h"
#include "geometry/curve_chains.h"
#include "kernel/new_objects.h"
#include "kernel/object_registration.h"

namespace kiv {

namespace {

constexpr Extended ClosingTolerance = 0.05L;

std::vector<Vector3> ChainPositions(const PointNode* first, const PointNode* last) {
    std::vector<Vector3> points;
    for (const PointNode* p : Walk(first, last)) points.push_back(p->position);
    return points;
}

std::vector<Vector3> ArrayPositions(const matrix& x, const matrix& y, const matrix& z) {
    std::vector<Vector3> points;
    // The shortest array sets the count, so arrays of unequal length are never read past their
    // end.
    const size_t n = std::min({x.size(), y.size(), z.size()});
    for (size_t i = 0; i < n; ++i) points.push_back({x[i], y[i], z[i]});
    return points;
}

bool NearInEachCoordinate(const Vector3& a, const Vector3& b) {
    // Tested per axis, not as a distance: offsets of 0.04 in x, y and z pass, although the points
    // are about 0.07 apart.
    return fabsl(a.x - b.x) < ClosingTolerance && fabsl(a.y - b.y) < ClosingTolerance &&
           fabsl(a.z - b.z) < ClosingTolerance;
}

// A polygon needs three corners once its repeated end is gone.
bool DropRepeatedEnd(std::vector<Vector3>& points, bool repeated) {
    // A, B, C, A becomes the corners A, B, C; A, B, A stays whole and gives false, since two
    // corners would remain.
    if (points.size() < 4 || !repeated) return false;
    points.pop_back();
    return true;
}

Objektdaten* BuildPolyline(const std::vector<Vector3>& points, bool closed, const std::string& colour,
                           int32_t lineWidth, const std::string& group) {
    Objektdaten* object = StartNewObject(colour, lineWidth, group);
    PointNode* previous = nullptr;
    for (const Vector3& position : points) {
        PointNode* point = AddNewPoint(object, position);
        if (previous) AddNewEdge(object, previous, point);
        previous = point;
    }
    // Four corners thus get four edges, and the equal counts identify a closed polyline elsewhere.
    if (closed) AddNewEdge(object, object->lastPoint, object->firstPoint);
    return object;
}

bool WantsFace(int32_t faceMode, const FaceQuestion& askFace) {
    if (faceMode == -1) return true;
    return askFace && askFace();
}

void OfferFace(Objektdaten* object, int32_t faceMode, const FaceQuestion& askFace) {
    Plane plane;
    int32_t failed = 1;
    // The plane is sought first, so the face question is not asked for points that span none.
    PlaneOfPointList({object->firstPoint, object->lastPoint}, plane, failed);
    if (failed == 0 && WantsFace(faceMode, askFace)) AddPolygonFace(object, plane);
}

}  // namespace

Objektdaten* CreatePolylineObject(int32_t faceMode, const std::string& colour, int32_t lineWidth,
                                  const std::string& group, bool closed, PointNode* first, PointNode* last,
                                  const matrix& x, const matrix& y, const matrix& z,
                                  const FaceQuestion& askFace, const Tell& tell) {
    std::vector<Vector3> points = first ? ChainPositions(first, last) : ArrayPositions(x, y, z);
    if (points.empty()) return nullptr;
    if (first) {
        // The result is ignored: for a chain the caller decides on closing, and dropping the
        // repeated end only avoids a closing edge of zero length.
        DropRepeatedEnd(points, closed && PointsEqual(points.front(), points.back()));
        closed = closed && points.size() >= 3;
    } else {
        // For arrays the caller's closed flag is overwritten; the points alone decide.
        closed = DropRepeatedEnd(points, NearInEachCoordinate(points.front(), points.back()));
    }
    Objektdaten* object = BuildPolyline(points, closed, colour, lineWidth, group);
    if (closed && faceMode != 0) OfferFace(object, faceMode, askFace);
    RegisterNewObject(object, tell);
    return object;
}

Objektdaten* CreateOpenPolylineObject(const std::string& colour, int32_t lineWidth, const std::string& group,
                                      const matrix& x, const matrix& y, const matrix& z, PointNode* first,
                                      PointNode* last, const Tell& tell) {
    const std::vector<Vector3> points = first ? ChainPositions(first, last) : ArrayPositions(x, y, z);
    if (points.empty()) return nullptr;
    Objektdaten* object = BuildPolyline(points, false, colour, lineWidth, group);
    RegisterNewObject(object, tell);
    return object;
}

}  // namespace kiv
