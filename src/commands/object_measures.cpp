// Face and surface areas and solid volumes.

#include <cmath>
#include <vector>

#include "commands/object_information.h"
#include "core/duplicate_index.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"
#include "geometry/face_shells.h"
#include "geometry/face_triangulation.h"
#include "geometry/point_in_face.h"
#include "protocol/inner_point.h"
#include "protocol/orient_faces.h"
#include "protocol/point_in_solid.h"

namespace kiv {

namespace {

constexpr Extended OffFaceStep = 0.00001L;
constexpr Extended NegligibleArea = Epsilon * Epsilon;

// +1 when the face's stored normal points out of the solid, -1 when into it,
// 0 when that cannot be told. Where another shell touches the face (solids
// meeting along an edge or at a corner) material may lie on both sides of the
// probe's place; the stored normal then stands. Where another shell lies that
// close above the face that the probe there is on its surface, the side below
// tells.
int OutwardSign(Objektdaten* object, FaceNode* face, const Vector3& unitNormal) {
    Vector3 inner;
    if (!PointInsideFace(object, face, inner)) return 0;
    const int side = PointInSolid(object, inner + OffFaceStep * unitNormal);
    if (side == -1) return 1;
    const int below = PointInSolid(object, inner - OffFaceStep * unitNormal);
    if (side == 1) return below == 1 ? 1 : -1;
    return below == 1 ? 1 : below == -1 ? -1 : 0;
}

// The pyramids from the inner point over every face; exact for convex solids.
Extended PyramidSum(Objektdaten* object) {
    if (PointInSolid(object, object->insidePoint) <= 0) EstimateInnerPoint(object, object->insidePoint);
    Extended sum = 0;
    for (const FaceNode* face : Walk(object->firstFace, object->lastFace)) {
        const Extended length = VecLength(face->plane.normal);
        if (!(length > 0)) continue;
        const Extended distance = (VecDot(face->plane.normal, object->insidePoint) - face->plane.d) / length;
        Extended area = 0;
        if (!CoveredFaceArea(face, area)) return 0;
        sum += std::fabs(distance) * area;
    }
    return sum / 3;
}

Extended Perimeter(const FaceNode* face) {
    Extended length = 0;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (use->orientation == UseBoundary)
            length += VecLength(use->edge->endPoint->position - use->edge->startPoint->position);
    return length;
}

// Where every face joins a shell whose facing is known and the planes of each
// shell agree, the planes tell which way the faces face: no probe beside a
// face, which a shell touching it may mislead, is needed.
bool PlanesTell(Objektdaten* object) {
    return PlanesFaceKnownWays(GroupFacesIntoShells(StretchNodes(object->firstFace, object->lastFace)));
}

// The divergence theorem over faces with outward unit normals n and a point P
// of their plane: V = Σ (n·(P - O))·A / 3, exact for every closed polyhedron.
// O is a corner of the solid: about the origin, a solid far from it sums
// terms so large that its faces' small departures from their planes
// outweigh its volume.
Extended DivergenceSum(Objektdaten* object) {
    const Vector3 o = object->firstPoint ? object->firstPoint->position : Vector3{};
    const bool planesTell = PlanesTell(object);
    Extended sum = 0;
    for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
        Vector3 n;
        VecLinCombUnit(face->plane.normal, Vector3{}, n, 1, 0);
        const Extended length = VecLength(face->plane.normal);
        if (!(length > 0)) return 0;
        Extended area = 0;
        if (!CoveredFaceArea(face, area)) return 0;
        // A sliver too narrow to stand a probe beside adds nothing its side could change.
        if (area < NegligibleArea) continue;
        const int sign = planesTell ? 1 : OutwardSign(object, face, n);
        // Nor does a face narrower than the point tolerance, which no probe
        // can tell from its boundary.
        if (sign == 0 && area < Epsilon * Perimeter(face)) continue;
        if (sign == 0) return 0;
        sum += sign * ((face->plane.d - VecDot(face->plane.normal, o)) / length) * area;
    }
    return sum / 3;
}

}  // namespace

Extended FaceArea(const Objektdaten* /*object*/, const FaceNode* face) {
    Extended area = 0;
    CoveredFaceArea(face, area);
    return area;
}

bool CoveredFaceArea(const FaceNode* face, Extended& area) {
    area = 0;
    if (!face) return false;
    std::vector<FaceTriangle> triangles;
    const bool covered = BuildFaceTriangles(face, triangles);
    area = TrianglesArea(triangles);
    return covered;
}

Extended SurfaceArea(const Objektdaten* object) {
    if (!object || !object->firstFace) return 0;
    Extended area = 0;
    for (const FaceNode* face : Walk(object->firstFace, object->lastFace)) {
        Extended part = 0;
        if (!CoveredFaceArea(face, part)) return 0;
        area += part;
    }
    return area;
}

Extended SolidVolume(Objektdaten* object) {
    if (!object || !object->firstFace) return 0;
    if (object->convex) return PyramidSum(object);
    if (!object->modelled) return 0;
    return std::fabs(DivergenceSum(object));
}

bool InnerPointSeesAllVertices(const Objektdaten* object, const Vector3& point) {
    for (const PointNode* vertex : Walk(object->firstPoint, object->lastPoint)) {
        const Vector3 dir{vertex->position.x - point.x, vertex->position.y - point.y,
                          vertex->position.z - point.z};
        for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
            Extended t = 0;
            Vector3 hit;
            int32_t parallel = 1;
            LinePlaneIntersection(point, dir, face->plane, t, hit, parallel);
            if (parallel == 0 && t >= 0 && t < 1 - Epsilon && PointInFaceDistinctCrossings(1, face, hit) == 1)
                return false;
        }
    }
    return true;
}

}  // namespace kiv
