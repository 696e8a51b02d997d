#include "kernel/boolean_flat_flaps.h"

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
// no further face is flat.
void KeepFoldsAtWalls(std::vector<Flap>& flaps) {
    EdgeSet seams;
    for (const Flap& f : flaps)
        for (const EdgeUseNode* use : Walk(f.face->firstEdgeUse, f.face->lastEdgeUse)) seams.insert(use->edge);
    std::unordered_map<const EdgeNode*, int> uses =
        CountEdgeUses(seams, [](const EdgeUseNode* use) { return use->orientation != UseInnerLine; });
    std::erase_if(flaps, [&uses](const Flap& f) {
        for (const EdgeUseNode* use : Walk(f.face->firstEdgeUse, f.face->lastEdgeUse))
            if (use->orientation != UseInnerLine && uses[use->edge] > 2) return true;
        return false;
    });
}

}  // namespace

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
    KeepFoldsAtWalls(found);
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
