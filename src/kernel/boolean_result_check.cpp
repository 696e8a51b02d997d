#include "kernel/boolean_result_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/edge_face_lists.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "geometry/face_shells.h"
#include "geometry/solid_predicates.h"
#include "kernel/boolean_closed_boundary.h"
#include "kernel/boolean_working_lists.h"

namespace kiv {

namespace {

constexpr int32_t MissingUsesCode = 166;
constexpr int32_t SurplusUsesCode = 167;

Failure Refused(int32_t code, std::string text = {}) { return Fail(Fault::NoResult, code, std::move(text)); }

// `bend`: the largest distance of a corner from its face's plane so far.
Status CheckFace(const FaceNode* face, Extended planeTolerance, Extended& bend) {
    if (face->edgeCount < 3) return Refused(65);
    const Extended off = FacePlaneDeviation(face);
    if (off > planeTolerance) return Refused(66);
    bend = std::max(bend, off);
    const int32_t listed = static_cast<int32_t>(Length(face->firstEdgeUse, face->lastEdgeUse));
    const int32_t code = listed < face->edgeCount ? MissingUsesCode : SurplusUsesCode;
    if (listed == face->edgeCount) return Done{};
    const int32_t difference = listed < face->edgeCount ? face->edgeCount - listed : listed - face->edgeCount;
    return Refused(code, FaceUseCountText(code, difference, prefs().CurrentLanguage));
}

}  // namespace

std::string FaceUseCountText(int32_t code, int32_t difference, int language) {
    const std::string n = IntToText(difference);
    const bool german = language == 1;
    if (code == MissingUsesCode)
        return german ? "In einer Seitenfläche fehlt (fehlen)\n" + n + " Kanten."
                      : "In a facet is (are) missing\n" + n + " Edge(s).";
    return german ? "In einer Seitenfläche ist (sind) um\n" + n + " Kante(n) zuviel."
                  : "In a facet are too much edges.\nAbout " + n + ".";
}

namespace {

// A closed surface whose faces are regions, each with its holes, counts
// V - E + F - H = 2 - 2g corners, edges, faces and holes, an even number:
// an odd count tells of a fold the shells' agreement cannot see. Each shell is
// counted on its own, so that shells touching at a corner share none.
bool EveryShellCountsEven(const std::vector<FaceNode*>& faces, const FaceShells& shells) {
    std::vector<long> count(static_cast<size_t>(shells.count), 0);
    std::vector<std::pair<int32_t, const PointNode*>> corners;
    for (size_t f = 0; f < faces.size(); ++f) {
        const int32_t shell = shells.shell[f];
        long uses = 0;
        for (const EdgeUseNode* use : Walk(faces[f]->firstEdgeUse, faces[f]->lastEdgeUse)) {
            const EdgeNode* e = use->edge;
            if (use->orientation != UseBoundary || !e || !e->startPoint || !e->endPoint) continue;
            ++uses;
            corners.push_back({shell, e->startPoint});
            corners.push_back({shell, e->endPoint});
        }
        // Each edge of a shell bounds two of its faces, so each use counts half.
        count[static_cast<size_t>(shell)] += 2 * (2 - shells.loops[f]) - uses;
    }
    std::sort(corners.begin(), corners.end());
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    for (const auto& corner : corners) count[static_cast<size_t>(corner.first)] += 2;
    // Twice the count, so an odd count shows as a remainder of 2 modulo 4.
    return std::all_of(count.begin(), count.end(), [](long twice) { return twice % 4 == 0; });
}

}  // namespace

bool EveryFaceJoinsAClosedShell(Extended pointTolerance) {
    std::vector<FaceNode*> faces;
    for (FaceNode* face : Walk(model().FaceListHead, model().FaceListTail)) faces.push_back(face);
    const FaceShells shells = GroupFacesIntoShells(faces, pointTolerance);
    if (std::any_of(shells.shell.begin(), shells.shell.end(), [](int32_t shell) { return shell < 0; })) return false;
    return EveryShellCountsEven(faces, shells);
}

// Far below any thickness the tolerance lets a solid keep, far above the
// rounding of faces that fold onto each other.
constexpr Extended FlatThickness = 1e-3L * Epsilon;

bool ResultIsFlat(const FaceShells& shells) {
    // A face left to itself leaves the volume untold.
    if (shells.count == 0 || std::any_of(shells.shell.begin(), shells.shell.end(), [](int32_t s) { return s < 0; }))
        return false;
    return std::all_of(shells.thickness.begin(), shells.thickness.end(),
                       [](Extended thickness) { return thickness <= FlatThickness; });
}

namespace {

// How far the farthest corner of the shell lies from the face's plane.
Extended WidthOver(const FaceNode* face, const std::vector<const PointNode*>& corners) {
    const Extended length = VecLength(face->plane.normal);
    if (!(length > 0)) return INFINITY;
    Extended farthest = 0;
    for (const PointNode* p : corners)
        farthest = std::max(farthest, std::fabs(VecDot(face->plane.normal, p->position) - face->plane.d) / length);
    return farthest;
}

}  // namespace

bool EveryShellNarrowerThan(const std::vector<FaceNode*>& faces, const FaceShells& shells, Extended tolerance) {
    if (shells.count == 0) return false;
    // A shell's volume over half its area is no more than its width.
    for (const Extended thickness : shells.thickness)
        if (!(thickness < tolerance)) return false;
    std::vector<std::vector<const PointNode*>> corners(size_t(shells.count));
    for (size_t f = 0; f < faces.size(); ++f) {
        if (shells.shell[f] < 0) return false;
        for (const EdgeUseNode* use : Walk(faces[f]->firstEdgeUse, faces[f]->lastEdgeUse))
            if (use->edge && use->edge->startPoint && use->edge->endPoint)
                corners[size_t(shells.shell[f])].insert(corners[size_t(shells.shell[f])].end(),
                                                        {use->edge->startPoint, use->edge->endPoint});
    }
    std::vector<Extended> width(size_t(shells.count), INFINITY);
    for (size_t f = 0; f < faces.size(); ++f) {
        Extended& w = width[size_t(shells.shell[f])];
        w = std::min(w, WidthOver(faces[f], corners[size_t(shells.shell[f])]));
    }
    return std::all_of(width.begin(), width.end(), [tolerance](Extended w) { return w < tolerance; });
}

namespace {

// The corners of the face's boundary, each once, in order of address.
std::vector<const PointNode*> CornersOf(const FaceNode* face) {
    std::vector<const PointNode*> corners;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        const EdgeNode* e = use->edge;
        if (use->orientation != UseBoundary || !e || !e->startPoint || !e->endPoint) continue;
        corners.push_back(e->startPoint);
        corners.push_back(e->endPoint);
    }
    std::sort(corners.begin(), corners.end(), std::less<const PointNode*>());
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    return corners;
}

bool SharesEveryEdge(const FaceNode* face, const FaceNode* other) {
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (use->orientation == UseBoundary && use->edge && OtherFaceOfEdge(use->edge, face) != other) return false;
    return true;
}

}  // namespace

bool TwoFacesFoldedInASeam(const std::vector<FaceNode*>& faces) {
    std::vector<std::pair<std::vector<const PointNode*>, const FaceNode*>> spans;
    spans.reserve(faces.size());
    for (const FaceNode* face : faces) spans.push_back({CornersOf(face), face});
    std::sort(spans.begin(), spans.end(), [](const auto& a, const auto& b) {
        return std::lexicographical_compare(a.first.begin(), a.first.end(), b.first.begin(), b.first.end(),
                                            std::less<const PointNode*>());
    });
    for (size_t i = 1; i < spans.size(); ++i)
        if (spans[i].first == spans[i - 1].first && !SharesEveryEdge(spans[i].second, spans[i - 1].second))
            return true;
    return false;
}

namespace {

void CentrePlane(FaceNode* face) {
    Extended low = INFINITY, high = -INFINITY;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (!use->edge || !use->edge->startPoint || !use->edge->endPoint) continue;
        for (const PointNode* p : {use->edge->startPoint, use->edge->endPoint}) {
            const Extended off = VecDot(face->plane.normal, p->position) - face->plane.d;
            low = std::min(low, off);
            high = std::max(high, off);
        }
    }
    if (low <= high) face->plane.d += (low + high) / 2;
}

}  // namespace

void CentreBentPlanes(Extended tolerance) {
    for (FaceNode* face : Walk(model().FaceListHead, model().FaceListTail))
        if (FacePlaneDeviation(face) > tolerance) CentrePlane(face);
}

Status CheckBooleanResult(Extended planeTolerance, Extended* largestBend) {
    const ModelState& m = model();
    if (m.PointCount <= 3) return Refused(ThinResultMessage);
    if (m.EdgeCount <= 5) return Refused(63);
    if (m.FaceCount <= 3) return Refused(64);
    Extended bend = 0;
    for (const FaceNode* face : Walk(m.FaceListHead, m.FaceListTail))
        if (Status checked = CheckFace(face, planeTolerance, bend); !checked) return checked;
    if (largestBend) *largestBend = bend;
    for (const EdgeNode* edge : Walk(m.EdgeListHead, m.EdgeListTail))
        if (!edge->face1 || !edge->face2) return Refused(NoSolidMessage);
    // The plane slack lets through faces that no longer fit together.
    if (!ResultBoundaryCloses()) return Refused(NoSolidMessage);
    return Done{};
}

}  // namespace kiv
