// The cross-section of the cutter: the region between the edge and the chamfer
// line or the rounding's arc, in the plane normal to the edge at its midpoint.

#include <cmath>

#include "core/intersections.h"
#include "geometry/point_in_face.h"
#include "kernel/edge_chamfer.h"

namespace kiv {

namespace {

// The direction from the edge's midpoint into the face, across the edge.
bool DirectionIntoFace(FaceNode* face, const Vector3& middle, const Vector3& along, Extended reach,
                       Vector3& direction) {
    if (!face) return false;
    direction = Unit(Cross(face->plane.normal, along));
    if (VecLength(direction) < Epsilon) return false;
    if (PointInFaceDistinctCrossings(1, face, middle + (0.1L * reach) * direction) == -1) direction = -direction;
    return true;
}

// The centre of the arc that touches both faces at w1 and w2.
bool ArcCentre(const Vector3& w1, const Vector3& n1, const Vector3& w2, const Vector3& n2, Vector3& centre) {
    Extended s = 0, t = 0;
    int32_t flag = 1;
    LineLineIntersectionDir(w1, n1, w2, n2, s, t, centre, flag);
    return flag == 0;
}

// The angle in radians at the centre between the two touching points.
Extended ArcAngle(const Vector3& centre, const Vector3& w1, const Vector3& w2) {
    const Vector3 a = Unit(w1 - centre), b = Unit(w2 - centre);
    Extended c = VecDot(a, b);
    c = c > 1 ? 1 : (c < -1 ? -1 : c);
    return std::acos(c);
}

}  // namespace

std::vector<Vector3> EdgeCrossSection(const Objektdaten*, const EdgeNode* edge, const EdgeChamferShape& shape) {
    const Vector3 a = edge->startPoint->position, b = edge->endPoint->position;
    const Vector3 middle = Midpoint(a, b), along = Unit(b - a);
    Vector3 t, v;
    const Extended reach1 = shape.rounding() ? shape.radius : shape.r;
    const Extended reach2 = shape.rounding() ? shape.radius : shape.s;
    if (!DirectionIntoFace(edge->face1, middle, along, reach1, t) ||
        !DirectionIntoFace(edge->face2, middle, along, reach2, v))
        return {};
    if (!shape.rounding()) return {middle, middle + shape.r * t, middle + shape.s * v};

    const Vector3 n1 = edge->face1->plane.normal, n2 = edge->face2->plane.normal;
    Vector3 centre;
    if (!ArcCentre(middle + shape.radius * t, n1, middle + shape.radius * v, n2, centre)) return {};
    const Extended angle = ArcAngle(centre, middle + shape.radius * t, middle + shape.radius * v);
    const Extended reach = shape.radius * std::tan(angle / 2);
    const Vector3 w1 = middle + reach * t, w2 = middle + reach * v;
    if (!ArcCentre(w1, n1, w2, n2, centre)) return {};
    const Vector3 d = Unit(w1 - centre);
    Vector3 k = Unit(Cross(d, along));
    if (VecDot(k, w2 - centre) < 0) k = -k;
    std::vector<Vector3> section{middle, w1};
    const Extended step = angle / shape.segments;
    for (int32_t i = 1; i < shape.segments; ++i)
        section.push_back(centre + (shape.radius * std::cos(i * step)) * d + (shape.radius * std::sin(i * step)) * k);
    section.push_back(w2);
    return section;
}

}  // namespace kiv
