#include "kernel/boolean_short_edges.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/edge_face_lists.h"
#include "core/model_state.h"
#include "kernel/boolean_reorganisation_edits.h"

namespace kiv {

namespace {

// Points joined through short edges; each group is led by a point of it.
// Members are kept in the order met, so that the means come out the same on
// every run.
class PointGroups {
public:
    void Join(PointNode* a, PointNode* b) {
        PointNode* ra = Leader(a);
        PointNode* rb = Leader(b);
        if (ra != rb) up_[rb] = ra;
    }

    // Whether the point is in a group; it is replaced by the group's leader.
    bool Redirect(PointNode*& point) {
        if (!up_.count(point)) return false;
        point = Leader(point);
        return true;
    }

    // The point each group became.
    void Leaders(std::vector<PointNode*>& out) {
        for (PointNode* point : members_)
            if (Leader(point) == point) out.push_back(point);
    }

    // Each leader goes to the mean of its group; the farthest any point moved.
    Extended MoveLeadersToMeans() {
        std::unordered_map<PointNode*, std::pair<Vector3, int>> sums;
        for (PointNode* point : members_) {
            auto& [sum, count] = sums[Leader(point)];
            sum = sum + point->position;
            ++count;
        }
        Extended moved = 0;
        for (PointNode* point : members_) {
            const auto& [sum, count] = sums[Leader(point)];
            moved = std::max(moved, VecLength(point->position - (Extended(1) / Extended(count)) * sum));
        }
        for (auto& [leader, sum] : sums) leader->position = (Extended(1) / Extended(sum.second)) * sum.first;
        return moved;
    }

private:
    PointNode* Leader(PointNode* point) {
        auto [at, fresh] = up_.try_emplace(point, point);
        if (fresh) members_.push_back(point);
        while (at->second != at->first) at = up_.find(at->second);
        return at->second;
    }

    std::unordered_map<PointNode*, PointNode*> up_;
    std::vector<PointNode*> members_;
};

FaceNode* LoneFace(const EdgeNode* edge) {
    if (edge->face1 && !edge->face2) return edge->face1;
    if (edge->face2 && !edge->face1) return edge->face2;
    return nullptr;
}

// The edge's one face takes `kept` instead, beside kept's one face.
bool FoldInto(EdgeNode* edge, EdgeNode* kept) {
    FaceNode* face = LoneFace(edge);
    FaceNode* keptFace = LoneFace(kept);
    if (!face || !keptFace || face == keptFace) return false;
    RedirectEdgeUses(face, edge, kept);
    (kept->face1 ? kept->face2 : kept->face1) = face;
    edge->face1 = edge->face2 = nullptr;
    return true;
}

struct EndsHash {
    size_t operator()(const std::pair<const PointNode*, const PointNode*>& ends) const {
        return std::hash<const void*>()(ends.first) * 31 + std::hash<const void*>()(ends.second);
    }
};

// Edges at a joined point that lost all their faces go; two that join the
// same points, each left beside one face, become one. Where that is the same
// face, the two are a slit without area in it, whose other sides went with a
// sliver: both go.
void JoinDoubledEdges(const std::vector<EdgeNode*>& atJoinedPoints) {
    std::unordered_map<std::pair<const PointNode*, const PointNode*>, EdgeNode*, EndsHash> first;
    EdgeSet gone;
    for (EdgeNode* edge : atJoinedPoints) {
        if (!edge->face1 && !edge->face2) {
            gone.insert(edge);
            continue;
        }
        const auto ends = std::minmax<const PointNode*>(edge->startPoint, edge->endPoint);
        const auto [at, fresh] = first.try_emplace(ends, edge);
        if (fresh) continue;
        if (LoneFace(edge) && LoneFace(edge) == LoneFace(at->second)) {
            gone.insert(edge);
            gone.insert(at->second);
            first.erase(at);
        } else if (FoldInto(edge, at->second)) {
            gone.insert(edge);
        }
    }
    DeleteEdges(gone);
}

// The edges after their ends went to the leaders.
struct RedirectedEdges {
    EdgeSet vanished;                     // both ends in one group
    std::vector<FaceNode*> losing;        // the faces of those
    std::vector<EdgeNode*> atJoinedPoints;  // the others with an end in a group
};

RedirectedEdges RedirectEdgeEnds(PointGroups& groups) {
    ModelState& m = model();
    RedirectedEdges r;
    for (EdgeNode* edge : Walk(m.EdgeListHead, m.EdgeListTail)) {
        const bool fromStart = groups.Redirect(edge->startPoint);
        const bool fromEnd = groups.Redirect(edge->endPoint);
        if (edge->startPoint == edge->endPoint) {
            r.vanished.insert(edge);
            r.losing.insert(r.losing.end(), {edge->face1, edge->face2});
        } else if (fromStart || fromEnd) {
            r.atJoinedPoints.push_back(edge);
        }
    }
    return r;
}

// Only faces that lost an edge here are judged: any other fault is the check's to name.
void FreeFacesLeftOpen(const std::vector<FaceNode*>& losing) {
    FaceSet degenerate;
    for (const FaceNode* face : losing)
        if (face && face->edgeCount < 3) degenerate.insert(face);
    FreeFaces(degenerate);
}

}  // namespace

Extended CollapseShortEdges(Extended tolerance, std::vector<PointNode*>* joined) {
    ModelState& m = model();
    PointGroups groups;
    bool any = false;
    for (EdgeNode* edge : Walk(m.EdgeListHead, m.EdgeListTail))
        if (PointsEqual(edge->startPoint->position, edge->endPoint->position, tolerance)) {
            groups.Join(edge->startPoint, edge->endPoint);
            any = true;
        }
    if (!any) return 0;
    const Extended moved = groups.MoveLeadersToMeans();
    if (joined) groups.Leaders(*joined);
    const RedirectedEdges edges = RedirectEdgeEnds(groups);
    DeleteEdges(edges.vanished);
    FreeFacesLeftOpen(edges.losing);
    JoinDoubledEdges(edges.atJoinedPoints);
    return moved;
}

}  // namespace kiv
