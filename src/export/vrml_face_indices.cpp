#include "export/vrml_face_indices.h"

#include <algorithm>
#include <vector>

#include "core/list.h"
#include "core/point_lists.h"
#include "export/vrml_hole_chain.h"
#include "geometry/face_triangulation.h"

namespace kiv {
namespace {

// Twice the ring's area about the normal, signed: positive counterclockwise.
Extended SignedArea(const PointRing& ring, const Vector3& normal) {
    Vector3 sum;
    for (size_t i = 0; i < ring.size(); ++i)
        sum = sum + Cross(ring[i]->position, ring[(i + 1) % ring.size()]->position);
    return VecDot(sum, normal);
}

// Outer rings counterclockwise about the normal, holes clockwise, each still
// starting at its first corner.
void OrientRings(const FaceNode* face, FaceBoundary& boundary) {
    for (size_t i = 0; i < boundary.loops.size(); ++i) {
        PointRing& ring = boundary.loops[i];
        const Extended area = SignedArea(ring, face->plane.normal);
        if (boundary.holeOf[i] >= 0 ? area > 0 : area < 0) std::reverse(ring.begin() + 1, ring.end());
    }
}

// Two corners of the ring at one place: no simple polygon walks round it.
bool TouchesItself(const PointRing& ring) {
    std::vector<const PointNode*> byX = ring;
    std::sort(byX.begin(), byX.end(),
              [](const PointNode* a, const PointNode* b) { return a->position.x < b->position.x; });
    for (size_t i = 0; i < byX.size(); ++i)
        for (size_t j = i + 1; j < byX.size() && byX[j]->position.x - byX[i]->position.x < Epsilon; ++j)
            if (PointsEqual(byX[i]->position, byX[j]->position)) return true;
    return false;
}

bool Traceable(const FaceBoundary& boundary) {
    if (!boundary.closed || boundary.loops.empty()) return false;
    return std::none_of(boundary.loops.begin(), boundary.loops.end(), TouchesItself);
}

void AppendCorners(const PointRing& ring, size_t from, size_t count, std::vector<int32_t>& polygon) {
    for (size_t k = 0; k < count; ++k) polygon.push_back(ring[(from + k) % ring.size()]->number);
}

// The outer ring, then out along the bridges to every hole of the chain and
// back the same way. A hole touching the ring where its bridge starts gives a
// bridge of no length: its corner is written once.
std::vector<int32_t> LoopPolygon(const std::vector<PointRing>& rings, size_t outer, const HoleChain& holeChain) {
    const std::vector<ChainedHole>& chain = holeChain.holes;
    std::vector<int32_t> polygon;
    AppendCorners(rings[outer], holeChain.start, rings[outer].size() + (chain.empty() ? 0 : 1), polygon);
    for (size_t k = 0; k < chain.size(); ++k) {
        const PointRing& ring = rings[chain[k].ring];
        const size_t size = ring.size();
        const size_t out = k + 1 < chain.size() ? (chain[k].exit + size - chain[k].entry) % size : size;
        AppendCorners(ring, chain[k].entry, out + 1, polygon);
    }
    for (size_t k = chain.size(); k >= 2; --k) {
        const ChainedHole& hole = chain[k - 2];
        const PointRing& ring = rings[hole.ring];
        const size_t size = ring.size();
        const size_t out = (hole.exit + size - hole.entry) % size;
        AppendCorners(ring, hole.exit, size - out + 1, polygon);
    }
    polygon.erase(std::unique(polygon.begin(), polygon.end()), polygon.end());
    while (polygon.size() > 1 && polygon.back() == polygon.front()) polygon.pop_back();
    return polygon;
}

void AppendPolygon(const std::vector<int32_t>& polygon, const FaceNode* face, VrmlText& text, std::string& line) {
    AppendVrmlColourIndex(text, face->colour);
    for (const int32_t index : polygon) AppendVrmlIndex(text, line, index);
    AppendVrmlIndex(text, line, -1);
}

// One polygon per outer ring; none when a hole cannot be bridged.
bool LoopPolygons(const FaceNode* face, const FaceBoundary& boundary, std::vector<std::vector<int32_t>>& polygons) {
    for (size_t outer = 0; outer < boundary.loops.size(); ++outer) {
        if (boundary.holeOf[outer] >= 0) continue;
        std::vector<size_t> holes;
        for (size_t h = 0; h < boundary.loops.size(); ++h)
            if (boundary.holeOf[h] == static_cast<int>(outer)) holes.push_back(h);
        HoleChain chain;
        if (!ChainHoles(boundary.loops, outer, holes, face->plane.normal, chain)) return false;
        polygons.push_back(LoopPolygon(boundary.loops, outer, chain));
    }
    return true;
}

}  // namespace

void WriteFaceIndices(Objektdaten* object, FaceNode* face, int32_t& failures, VrmlText& text,
                      std::string& indexLine) {
    FaceBoundary boundary = TraceFaceBoundary(face);
    std::vector<std::vector<int32_t>> polygons;
    if (Traceable(boundary)) {
        OrientRings(face, boundary);
        if (LoopPolygons(face, boundary, polygons)) {
            for (const auto& polygon : polygons) AppendPolygon(polygon, face, text, indexLine);
            return;
        }
    }
    if (!WriteTriangulatedFaceIndices(object, face, text, indexLine)) ++failures;
}

bool WriteTriangulatedFaceIndices(Objektdaten* object, FaceNode* face, VrmlText& text, std::string& indexLine) {
    std::vector<FaceTriangle> triangles;
    if (!BuildFaceTriangles(face, triangles) || triangles.empty()) return false;
    const ListEnds<PointNode> points{object->firstPoint, object->lastPoint};
    std::vector<int32_t> indices;
    for (FaceTriangle& t : triangles) {
        // Viewers may hide the back of a solid: every triangle faces along the normal.
        if (VecDot(Cross(t.b - t.a, t.c - t.a), face->plane.normal) < 0) std::swap(t.b, t.c);
        for (const Vector3* corner : {&t.a, &t.b, &t.c}) {
            const PointNode* point = FindPoint(*corner, points);
            if (!point) return false;
            indices.push_back(point->number);
        }
    }
    for (size_t i = 0; i < indices.size(); i += 3) {
        AppendVrmlColourIndex(text, face->colour);
        for (size_t k = 0; k < 3; ++k) AppendVrmlIndex(text, indexLine, indices[i + k]);
        AppendVrmlIndex(text, indexLine, -1);
    }
    return true;
}

}  // namespace kiv
