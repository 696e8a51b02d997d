#include "kernel/boolean_touching_seams.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "core/edge_face_lists.h"
#include "core/list.h"
#include "core/model_state.h"
#include "kernel/boolean_reorganisation_edits.h"

namespace kiv {

namespace {

struct Seam {
    FaceNode* face;
    EdgeNode* kept;
    EdgeNode* dropped;
};

std::uintptr_t Key(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// The face's pairs of edges between the same points that no other of its
// edges meets.
void FindSeams(FaceNode* face, std::vector<Seam>& seams) {
    using Ends = std::tuple<std::uintptr_t, std::uintptr_t, EdgeNode*>;
    std::vector<Ends> edges;
    std::vector<std::uintptr_t> points;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (!use->edge || use->orientation == UseInnerLine) continue;
        const std::uintptr_t a = Key(use->edge->startPoint), b = Key(use->edge->endPoint);
        edges.emplace_back(std::min(a, b), std::max(a, b), use->edge);
        points.insert(points.end(), {a, b});
    }
    std::sort(edges.begin(), edges.end());
    std::sort(points.begin(), points.end());
    const auto alone = [&points](std::uintptr_t point) {
        const auto [from, to] = std::equal_range(points.begin(), points.end(), point);
        return to - from == 2;
    };
    for (size_t i = 1; i < edges.size(); ++i) {
        const auto& [a, b, edge] = edges[i];
        const auto& [a0, b0, edge0] = edges[i - 1];
        if (a != a0 || b != b0 || edge == edge0 || !alone(a) || !alone(b)) continue;
        FaceNode* beyond = OtherFaceOfEdge(edge, face);
        FaceNode* beyond0 = OtherFaceOfEdge(edge0, face);
        if (beyond && beyond0 && beyond != beyond0) seams.push_back({face, edge0, edge});
    }
}

}  // namespace

bool LiftTouchingSeams() {
    ModelState& m = model();
    std::vector<Seam> seams;
    for (FaceNode* face : Walk(m.FaceListHead, m.FaceListTail)) FindSeams(face, seams);
    EdgeSet gone;
    for (const Seam& s : seams) {
        FaceNode* beyond = OtherFaceOfEdge(s.dropped, s.face);
        FreeUsesOfEdge(s.face, s.kept, true);
        FreeUsesOfEdge(s.face, s.dropped, true);
        RedirectEdgeUses(beyond, s.dropped, s.kept);
        (s.kept->face1 == s.face ? s.kept->face1 : s.kept->face2) = beyond;
        s.dropped->face1 = s.dropped->face2 = nullptr;
        gone.insert(s.dropped);
    }
    DeleteEdges(gone);
    return !seams.empty();
}

}  // namespace kiv
