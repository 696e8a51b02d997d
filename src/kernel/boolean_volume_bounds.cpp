#include "kernel/boolean_volume_bounds.h"

#include <algorithm>
#include <cmath>

#include "core/list.h"
#include "core/duplicate_index.h"
#include "core/model_bounds.h"
#include "core/vectors.h"
#include "geometry/face_triangulation.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_result_check.h"
#include "kernel/boolean_shell_facing.h"

namespace kiv {

namespace {

// The volume the shells bound: a shell within no other's box is material
// inside; one within another's may bound a cavity.
VolumeRange ShellsVolume(const std::vector<FaceNode*>& faces, const FaceShells& shells, Extended pointTolerance) {
    VolumeRange range;
    const std::vector<BoundingBox> boxes = shells.count > 1 ? ShellBoxes(faces, shells) : std::vector<BoundingBox>{};
    for (size_t s = 0; s < size_t(shells.count); ++s) {
        const bool nested = !boxes.empty() && ShellWithinAnother(boxes, s, pointTolerance);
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

// A union's or an intersection's faces keep the planes of their operands,
// which face out of them: without shells, the planes tell the volume. A face
// not `asGiven` may face either way: the cones are measured from a corner of
// the first such face, so that those in its plane add nothing either way, and
// the share of any other widens the range both ways. A difference turns the
// faces it takes away: false.
bool VolumeByPlanes(int32_t mode, const std::vector<FaceNode*>& faces, const std::vector<uint8_t>& asGiven,
                    VolumeRange& volume) {
    if (mode != BooleanUnion && mode != BooleanIntersection) return false;
    Extended told = 0, either = 0;
    const auto unknown = std::find(asGiven.begin(), asGiven.end(), 0);
    const FaceNode* apexFace = unknown != asGiven.end() ? faces[size_t(unknown - asGiven.begin())]
                               : faces.empty()          ? nullptr
                                                        : faces.front();
    const Vector3 origin = apexFace ? apexFace->firstEdgeUse->edge->startPoint->position : Vector3{};
    for (size_t f = 0; f < faces.size(); ++f) {
        const FaceNode* face = faces[f];
        const Extended length = VecLength(face->plane.normal);
        std::vector<FaceTriangle> triangles;
        if (!(length > 0) || !BuildFaceTriangles(face, triangles)) return false;
        Extended area = 0;
        for (const FaceTriangle& t : triangles) area += SpaceTriangleArea(t.a, t.b, t.c);
        const Extended cone = (face->plane.d - VecDot(face->plane.normal, origin)) / length * area / 3;
        if (asGiven[f]) told += cone;
        else either += std::fabs(cone);
    }
    volume = {told - either, told + either};
    return true;
}

// An operand whose faces pass a corner more than once, as holes meeting
// along an edge do, measured by its shells; false where a face joins none or
// a shell's planes disagree.
bool MeasureShells(const Objektdaten* operand, Extended pointTolerance, Extended& volume, Extended& area) {
    const std::vector<FaceNode*> faces = StretchNodes(operand->firstFace, operand->lastFace);
    const FaceShells shells = GroupFacesIntoShells(faces, pointTolerance);
    if (!PlanesFaceKnownWays(shells)) return false;
    volume = area = 0;
    std::vector<int8_t> sense(size_t(shells.count), 0);
    for (size_t f = 0; f < faces.size(); ++f) {
        // As built, an operand's planes face out of it.
        const int32_t s = shells.shell[f];
        sense[size_t(s)] = int8_t(shells.facesOut[size_t(s)] * (shells.against[f] ? -1 : 1));
        std::vector<FaceTriangle> triangles;
        if (!BuildFaceTriangles(faces[f], triangles)) return false;
        for (const FaceTriangle& t : triangles) area += SpaceTriangleArea(t.a, t.b, t.c);
    }
    for (size_t s = 0; s < size_t(shells.count); ++s) volume += sense[s] * shells.volume[s];
    return true;
}

}  // namespace

OperandMeasures MeasureOperands(const std::vector<Objektdaten*>& operands, Extended pointTolerance, Extended& bend) {
    OperandMeasures measures;
    measures.known = operands.size() == 2;
    for (size_t k = 0; k < operands.size(); ++k) {
        Extended volume = 0, area = 0;
        bool measured =
            MeasureFaces(operands[k]->firstFace, operands[k]->lastFace, pointTolerance, volume, area, &bend);
        if (k >= 2) continue;
        if (!measured) measured = MeasureShells(operands[k], pointTolerance, volume, area);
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
                         const FaceShells& shells, const std::vector<uint8_t>& asGiven, Extended tolerance) {
    if (mode < BooleanUnion || mode > BooleanDifference) return Done{};
    if (shells.disagrees || ReaderFindsLoopWithoutArea(faces, shells)) return Fail(Fault::NoResult, NoSolidMessage);
    const bool loose = std::any_of(shells.shell.begin(), shells.shell.end(), [](int32_t s) { return s < 0; });
    // Faces left out of the shells that fold onto each other bound no solid.
    if (loose && TwoFacesFoldedInASeam(faces)) return Fail(Fault::NoResult, NoSolidMessage);
    if (!operands.known) return Done{};
    VolumeRange result;
    if (!loose) result = ShellsVolume(faces, shells, tolerance);
    else if (!VolumeByPlanes(mode, faces, asGiven, result)) return Done{};
    const VolumeRange bounds = VolumeBounds(mode, operands, tolerance * operands.area);
    if (result.high < bounds.low || result.low > bounds.high) return Fail(Fault::NoResult, NoSolidMessage);
    return Done{};
}

}  // namespace kiv
