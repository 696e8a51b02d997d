#include "kernel/boolean_flat_flaps.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/edge_face_lists.h"
#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "geometry/solid_predicates.h"
#include "kernel/boolean_reorganisation_edits.h"

namespace kiv {

namespace {

// The one face the face shares all its edges with, or nil.
const FaceNode* FoldedOnto(const FaceNode* face) {
    const FaceNode* onto = nullptr;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (use->orientation == UseInnerLine) continue;
        const FaceNode* other = use->edge ? OtherFaceOfEdge(use->edge, face) : nullptr;
        if (!other || (onto && other != onto)) return nullptr;
        onto = other;
    }
    return onto;
}

// The box of the other face's edges that the face does not use holds the
// face's box: the face covers a hole, not the other face's outer boundary.
bool CoversAHole(const FaceNode* face, const FaceNode* onto, Extended tolerance) {
    BoundingBox own, rest;
    for (const EdgeUseNode* use : Walk(onto->firstEdgeUse, onto->lastEdgeUse)) {
        const EdgeNode* e = use->edge;
        if (use->orientation == UseInnerLine || !e) continue;
        BoundingBox& box = (e->face1 == face || e->face2 == face) ? own : rest;
        IncludeInBox(box, e->startPoint->position);
        IncludeInBox(box, e->endPoint->position);
    }
    return own.xMin >= rest.xMin - tolerance && own.xMax <= rest.xMax + tolerance &&
           own.yMin >= rest.yMin - tolerance && own.yMax <= rest.yMax + tolerance &&
           own.zMin >= rest.zMin - tolerance && own.zMax <= rest.zMax + tolerance;
}

struct Flap {
    FaceNode* face;
    FaceNode* onto;
    bool sheet;
};

// Where walls still meet along the edges of a fold, it bounds volume on
// their other sides, as a lid over a hole does: only a fold whose edges bound
// no further face is flat. `faces(fold)` gives the fold's faces.
template <class Fold, class Faces> void KeepFoldsAtWalls(std::vector<Fold>& folds, Faces faces) {
    EdgeSet seams;
    for (const Fold& f : folds)
        for (const FaceNode* face : faces(f))
            for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) seams.insert(use->edge);
    std::unordered_map<const EdgeNode*, int> uses =
        CountEdgeUses(seams, [](const EdgeUseNode* use) { return use->orientation != UseInnerLine; });
    std::erase_if(folds, [&](const Fold& f) {
        for (const FaceNode* face : faces(f))
            for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
                if (use->orientation != UseInnerLine && uses[use->edge] > 2) return true;
        return false;
    });
}

// Of the face's edges, the one whose other face is not `onto`, where all the
// others lead to `onto`; nil otherwise.
EdgeNode* OnlyEdgeAway(const FaceNode* face, const FaceNode* onto) {
    EdgeNode* away = nullptr;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (use->orientation == UseInnerLine) continue;
        const FaceNode* other = use->edge ? OtherFaceOfEdge(use->edge, face) : nullptr;
        if (!other) return nullptr;
        if (other == onto) continue;
        if (away) return nullptr;
        away = use->edge;
    }
    return away;
}

// A fold standing in a seam: two faces over the same corners that share all
// their edges but one each, those two between the same corners.
struct SeamFold {
    FaceNode* face;
    FaceNode* onto;
    EdgeNode* kept;     // the face's edge away, the seam's edge from now on
    EdgeNode* dropped;  // the other's edge away
};

std::optional<SeamFold> FoldFrom(FaceNode* face, FaceNode* onto, Extended planeTolerance) {
    EdgeNode* kept = OnlyEdgeAway(face, onto);
    EdgeNode* dropped = kept ? OnlyEdgeAway(onto, face) : nullptr;
    if (!dropped || dropped == kept || FacePlaneDeviation(face, onto->plane) > planeTolerance) return std::nullopt;
    // Beyond the two edges the same face would hold the seam twice.
    if (!SameEnds(kept, dropped) || OtherFaceOfEdge(kept, face) == OtherFaceOfEdge(dropped, onto)) return std::nullopt;
    return SeamFold{face, onto, kept, dropped};
}

// All but one edge of a fold lead to the other face, so one of its first two does.
std::optional<SeamFold> FoldInSeam(FaceNode* face, Extended planeTolerance) {
    int tried = 0;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (use->orientation == UseInnerLine || !use->edge) continue;
        if (FaceNode* onto = OtherFaceOfEdge(use->edge, face))
            if (std::optional<SeamFold> fold = FoldFrom(face, onto, planeTolerance)) return fold;
        if (++tried == 2) break;
    }
    return std::nullopt;
}

}  // namespace

bool RemoveFoldsInSeams(Extended planeTolerance) {
    ModelState& m = model();
    std::vector<SeamFold> found;
    FaceSet taken;
    for (FaceNode* face : Walk(m.FaceListHead, m.FaceListTail)) {
        if (taken.count(face)) continue;
        const std::optional<SeamFold> fold = FoldInSeam(face, planeTolerance);
        if (!fold) continue;
        FaceNode* beyond[] = {OtherFaceOfEdge(fold->kept, face), OtherFaceOfEdge(fold->dropped, fold->onto)};
        if (taken.count(fold->onto) || taken.count(beyond[0]) || taken.count(beyond[1])) continue;
        for (FaceNode* f : {face, fold->onto, beyond[0], beyond[1]}) taken.insert(f);
        found.push_back(*fold);
    }
    KeepFoldsAtWalls(found, [](const SeamFold& f) { return std::array<const FaceNode*, 2>{f.face, f.onto}; });
    if (found.empty()) return false;
    FaceSet folds;
    EdgeSet gone;
    for (const SeamFold& f : found) {
        FaceNode* beyond = OtherFaceOfEdge(f.dropped, f.onto);
        RedirectEdgeUses(beyond, f.dropped, f.kept);
        (f.kept->face1 == f.face ? f.kept->face1 : f.kept->face2) = beyond;
        folds.insert(f.face);
        folds.insert(f.onto);
        for (const EdgeUseNode* use : Walk(f.onto->firstEdgeUse, f.onto->lastEdgeUse))
            if (use->orientation != UseInnerLine) gone.insert(use->edge);
    }
    FreeFaces(folds);
    DeleteEdges(gone);
    return true;
}

bool RemoveFlatFlaps(Extended planeTolerance) {
    ModelState& m = model();
    std::vector<Flap> found;
    FaceSet taken;
    for (FaceNode* face : Walk(m.FaceListHead, m.FaceListTail)) {
        FaceNode* onto = const_cast<FaceNode*>(FoldedOnto(face));
        if (!onto || taken.count(onto) || FacePlaneDeviation(face, onto->plane) > planeTolerance) continue;
        // Folded onto each other, the two are a flat sheet: both go.
        const bool sheet = FoldedOnto(onto) == face;
        if (!sheet && !CoversAHole(face, onto, planeTolerance)) continue;
        found.push_back({face, onto, sheet});
        taken.insert(face);
        if (sheet) taken.insert(onto);
    }
    if (found.empty()) return false;
    KeepFoldsAtWalls(found, [](const Flap& f) { return std::array<const FaceNode*, 1>{f.face}; });
    FaceSet flaps;
    EdgeSet seams;
    for (const Flap& f : found) {
        flaps.insert(f.face);
        if (f.sheet) flaps.insert(f.onto);
        for (const EdgeUseNode* use : Walk(f.face->firstEdgeUse, f.face->lastEdgeUse))
            if (use->orientation != UseInnerLine) seams.insert(use->edge);
    }
    if (flaps.empty()) return false;
    FreeFaces(flaps);
    DeleteEdges(seams);
    return true;
}

}  // namespace kiv
