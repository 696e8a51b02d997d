#include "kernel/boolean_boundary_order.h"

#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "geometry/face_corner_pairs.h"
#include "kernel/boolean_reorganisation_edits.h"
#include "kernel/boolean_reorganisation_regions.h"

namespace kiv {

namespace {

// A slit of two edges cut into a triangle passes a corner twice with five
// uses; two regions touching at a corner need six.
constexpr int32_t FewestToPassTwice = 5;
constexpr int32_t FewestForTwoRegions = 6;

// Buffers kept from face to face: most faces pass no corner twice.
struct Scratch {
    std::vector<EdgeUseNode*> uses, drawn, order;
    UseEndLinks links;
    std::vector<char> walked;
};

// The uses in the order the boundary runs, loop after loop, each from its
// first use listed along that use's edge; false where a walk does not come
// back to where it began.
bool WalkInOrder(Scratch& s) {
    const int n = static_cast<int>(s.uses.size());
    s.walked.assign(n, 0);
    s.order.clear();
    for (int first = 0; first < n; ++first) {
        if (s.walked[first]) continue;
        s.walked[first] = 1;
        s.order.push_back(s.uses[first]);
        for (int leaving = 2 * first + 1;;) {
            const int entering = s.links.onward[leaving];
            if (entering < 0) return false;
            const int use = entering / 2;
            if (use == first) {
                if (entering % 2 != 0) return false;
                break;
            }
            if (s.walked[use]) return false;
            s.walked[use] = 1;
            s.order.push_back(s.uses[use]);
            leaving = entering ^ 1;
        }
    }
    return true;
}

void ListInOrder(FaceNode* face, Scratch& s) {
    if (face->edgeCount < FewestToPassTwice) return;
    s.uses.clear();
    s.drawn.clear();
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        (use->orientation == UseBoundary ? s.uses : s.drawn).push_back(use);
    if (!LinkUseEnds(face, s.uses, s.links) || !s.links.passedTwice || !WalkInOrder(s) || s.order == s.uses) return;
    face->firstEdgeUse = face->lastEdgeUse = nullptr;
    for (EdgeUseNode* use : s.order) Append(use, face->firstEdgeUse, face->lastEdgeUse);
    for (EdgeUseNode* use : s.drawn) Append(use, face->firstEdgeUse, face->lastEdgeUse);
}

}  // namespace

void SettleCornersPassedTwice() {
    ModelState& m = model();
    std::vector<FaceNode*> faces;
    for (FaceNode* face : Walk(m.FaceListHead, m.FaceListTail))
        if (face->edgeCount >= FewestForTwoRegions) faces.push_back(face);
    for (FaceNode* face : faces) SplitSeparateRegions(face, UseSet{});
    Scratch scratch;
    for (FaceNode* face : Walk(m.FaceListHead, m.FaceListTail)) ListInOrder(face, scratch);
}

}  // namespace kiv
