#include "kernel/boolean_touching_seams.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "core/edge_face_lists.h"
#include "core/list.h"
#include "core/model_state.h"
#include "kernel/boolean_reorganisation_edits.h"

namespace kiv {

namespace {

std::uintptr_t Key(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// How many of the face's boundary edges end at the point.
size_t EdgesAt(const FaceNode* face, const PointNode* point) {
    size_t count = 0;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (use->edge && use->orientation != UseInnerLine)
            count += (use->edge->startPoint == point) + (use->edge->endPoint == point);
    return count;
}

struct Seam {
    FaceNode* face;
    DoubledSeam edges;
};

// Whether two of the face's boundary edges run between the same points, asked
// pair by pair of a face of few edges: most faces have none, and need no sort.
bool MayHoldSeam(const FaceNode* face) {
    constexpr int32_t Few = 16;
    if (face->edgeCount > Few) return true;
    const EdgeNode* edges[Few];
    int32_t count = 0;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (!use->edge || use->orientation == UseInnerLine) continue;
        if (count == Few) return true;
        for (int32_t k = 0; k < count; ++k)
            if (edges[k] != use->edge && SameEnds(edges[k], use->edge)) return true;
        edges[count++] = use->edge;
    }
    return false;
}

}  // namespace

void FindDoubledSeams(const FaceNode* face, std::vector<DoubledSeam>& seams) {
    seams.clear();
    if (!MayHoldSeam(face)) return;
    // The ends in either order, then the use's place in the face, so that the
    // seam's first edge is the one the face meets first, whatever the
    // addresses: an edge used twice is a bridge.
    using Ends = std::tuple<std::uintptr_t, std::uintptr_t, size_t, EdgeNode*>;
    std::vector<Ends> edges;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (!use->edge || use->orientation == UseInnerLine) continue;
        const std::uintptr_t a = Key(use->edge->startPoint), b = Key(use->edge->endPoint);
        edges.emplace_back(std::min(a, b), std::max(a, b), edges.size(), use->edge);
    }
    std::sort(edges.begin(), edges.end());
    for (size_t i = 1; i < edges.size(); ++i) {
        const auto& [a, b, place, edge] = edges[i];
        const auto& [a0, b0, place0, edge0] = edges[i - 1];
        if (a == a0 && b == b0 && edge != edge0) seams.push_back({edge0, edge});
    }
}

TouchingSeams LiftTouchingSeams() {
    ModelState& m = model();
    TouchingSeams met;
    std::vector<Seam> lifted;
    std::vector<DoubledSeam> found;
    // An edge in two seams, of this face and of the face beyond, is lifted
    // with the first: the second would find it gone.
    EdgeSet taken;
    for (FaceNode* face : Walk(m.FaceListHead, m.FaceListTail)) {
        FindDoubledSeams(face, found);
        for (const DoubledSeam& s : found) {
            FaceNode* beyond = OtherFaceOfEdge(s.first, face);
            FaceNode* beyond2 = OtherFaceOfEdge(s.second, face);
            // Two more edges at an end: the seam meets the face's boundary there.
            const bool free = EdgesAt(face, s.first->startPoint) == 2 && EdgesAt(face, s.first->endPoint) == 2;
            if (free && beyond && beyond2 && beyond != beyond2 && !taken.count(s.first) && !taken.count(s.second)) {
                lifted.push_back({face, s});
                taken.insert(s.first);
                taken.insert(s.second);
            } else {
                met.left = true;
            }
        }
    }
    EdgeSet gone;
    std::vector<FaceNode*> redirected;
    for (const auto& [face, s] : lifted) {
        FaceNode* beyond = OtherFaceOfEdge(s.second, face);
        FreeUsesOfEdge(face, s.first, true);
        FreeUsesOfEdge(face, s.second, true);
        RedirectEdgeUses(beyond, s.second, s.first);
        (s.first->face1 == face ? s.first->face1 : s.first->face2) = beyond;
        s.second->face1 = s.second->face2 = nullptr;
        gone.insert(s.second);
        redirected.push_back(beyond);
    }
    DeleteEdges(gone);
    // A face beyond took the other edge's place; no face else changed.
    for (const FaceNode* face : redirected) {
        FindDoubledSeams(face, found);
        met.left = met.left || !found.empty();
    }
    met.lifted = !lifted.empty();
    return met;
}

}  // namespace kiv
