#include "kernel/boolean_volume_bounds.h"

#include <algorithm>
#include <cmath>

#include "core/list.h"
#include "core/model_bounds.h"
#include "core/vectors.h"
#include "kernel/boolean_engine.h"

namespace kiv {

namespace {

constexpr int32_t NoSolidMessage = 67;

// The box of each shell's corners.
std::vector<BoundingBox> ShellBoxes(const std::vector<FaceNode*>& faces, const FaceShells& shells) {
    std::vector<BoundingBox> boxes(static_cast<size_t>(shells.count));
    for (size_t f = 0; f < faces.size(); ++f)
        for (const EdgeUseNode* use : Walk(faces[f]->firstEdgeUse, faces[f]->lastEdgeUse))
            if (use->edge && use->edge->startPoint && use->edge->endPoint) {
                IncludeInBox(boxes[static_cast<size_t>(shells.shell[f])], use->edge->startPoint->position);
                IncludeInBox(boxes[static_cast<size_t>(shells.shell[f])], use->edge->endPoint->position);
            }
    return boxes;
}

bool Within(const BoundingBox& inner, const BoundingBox& outer, Extended margin) {
    return inner.xMin >= outer.xMin - margin && inner.xMax <= outer.xMax + margin &&
           inner.yMin >= outer.yMin - margin && inner.yMax <= outer.yMax + margin &&
           inner.zMin >= outer.zMin - margin && inner.zMax <= outer.zMax + margin;
}

// The volume the shells bound: a shell within no other's box is material
// inside; one within another's may bound a cavity.
VolumeRange ShellsVolume(const std::vector<FaceNode*>& faces, const FaceShells& shells, Extended pointTolerance) {
    VolumeRange range;
    const std::vector<BoundingBox> boxes = shells.count > 1 ? ShellBoxes(faces, shells) : std::vector<BoundingBox>{};
    for (size_t s = 0; s < size_t(shells.count); ++s) {
        bool nested = false;
        for (size_t t = 0; t < boxes.size() && !nested; ++t)
            nested = t != s && Within(boxes[s], boxes[t], pointTolerance);
        range.high += shells.volume[s];
        range.low += nested ? -shells.volume[s] : shells.volume[s];
    }
    return range;
}

// The face's boundary edges in the order it lists them.
std::vector<const EdgeNode*> ListedEdges(const FaceNode* face) {
    std::vector<const EdgeNode*> edges;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (use->orientation == UseBoundary && use->edge && use->edge->startPoint && use->edge->endPoint)
            edges.push_back(use->edge);
    return edges;
}

// Whether a reader tracing the face's boundary as its edges are listed for,
// going on at each corner along the first edge listed there that it has not
// walked yet, finds a loop without area: a slit of no width that it walks
// apart from the rest, its sides turned the same way as the faces beyond them.
bool ReaderFindsLoopWithoutArea(const FaceNode* face) {
    const std::vector<const EdgeNode*> edges = ListedEdges(face);
    std::vector<uint8_t> walked(edges.size(), 0);
    for (size_t first = 0; first < edges.size(); ++first) {
        if (walked[first]) continue;
        walked[first] = 1;
        const PointNode* start = edges[first]->startPoint;
        const PointNode* at = edges[first]->endPoint;
        Vector3 area{};
        Extended perimeter = PointDistance(start->position, at->position);
        while (at != start) {
            size_t next = 0;
            while (next < edges.size() &&
                   (walked[next] || (edges[next]->startPoint != at && edges[next]->endPoint != at)))
                ++next;
            if (next == edges.size()) break;  // open: the check of the boundary tells
            walked[next] = 1;
            const PointNode* to = edges[next]->startPoint == at ? edges[next]->endPoint : edges[next]->startPoint;
            area = area + Cross(at->position - start->position, to->position - start->position);
            perimeter += PointDistance(at->position, to->position);
            at = to;
        }
        // Rounding alone.
        if (at == start && !(std::fabs(VecDot(area, face->plane.normal)) >
                             1e-12L * perimeter * perimeter * VecLength(face->plane.normal)))
            return true;
    }
    return false;
}

// A slit there and back runs between two corners twice: only such faces are traced.
bool ReaderFindsLoopWithoutArea(const std::vector<FaceNode*>& faces, const FaceShells& shells) {
    for (size_t f = 0; f < faces.size(); ++f)
        if (shells.runsTwice[f] && ReaderFindsLoopWithoutArea(faces[f])) return true;
    return false;
}

}  // namespace

OperandMeasures MeasureOperands(const std::vector<Objektdaten*>& operands, Extended pointTolerance, Extended& bend) {
    OperandMeasures measures;
    measures.known = operands.size() == 2;
    for (size_t k = 0; k < operands.size(); ++k) {
        Extended volume = 0, area = 0;
        const bool measured =
            MeasureFaces(operands[k]->firstFace, operands[k]->lastFace, pointTolerance, volume, area, &bend);
        if (k >= 2) continue;
        measures.volume[k] = volume;
        measures.known = measured && volume > 0 && measures.known;
        measures.area += area;
    }
    return measures;
}

VolumeRange VolumeBounds(int32_t mode, const OperandMeasures& operands, Extended slack) {
    const Extended a = operands.volume[0], b = operands.volume[1];
    VolumeRange bounds;
    if (mode == BooleanUnion) bounds = {std::max(a, b), a + b};
    else if (mode == BooleanIntersection) bounds = {0, std::min(a, b)};
    else bounds = {a - b, a};
    return {bounds.low - slack, bounds.high + slack};
}

Status CheckVolumeBounds(int32_t mode, const OperandMeasures& operands, const std::vector<FaceNode*>& faces,
                         const FaceShells& shells, Extended tolerance) {
    if (mode < BooleanUnion || mode > BooleanDifference) return Done{};
    if (shells.disagrees || ReaderFindsLoopWithoutArea(faces, shells)) return Fail(Fault::NoResult, NoSolidMessage);
    // A face left to itself leaves the volume untold.
    if (!operands.known || std::any_of(shells.shell.begin(), shells.shell.end(), [](int32_t s) { return s < 0; }))
        return Done{};
    const VolumeRange bounds = VolumeBounds(mode, operands, tolerance * operands.area);
    const VolumeRange result = ShellsVolume(faces, shells, tolerance);
    if (result.high < bounds.low || result.low > bounds.high) return Fail(Fault::NoResult, NoSolidMessage);
    return Done{};
}

}  // namespace kiv
