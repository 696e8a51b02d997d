#include "kernel/boolean_collinear_join.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_map>
#include <vector>

#include "core/edge_face_lists.h"
#include "core/model_state.h"
#include "kernel/boolean_flush_cleanup.h"
#include "kernel/boolean_reorganisation_edits.h"

namespace kiv {

namespace {

enum class EdgeEnd { HStart, HEnd, JStart, JEnd };
enum class Direction { Same, Opposite };
enum class Length { Any, JLonger, JShorter };
enum class Stretch { None, HEndToJEnd, HEndToJStart, HStartToJEnd, HStartToJStart };

// One row of the joining table: the node H and J share, the relative
// direction and length that select it, the point that goes, how H is
// stretched, and which edge is removed.
struct JoinRow {
    EdgeEnd sharedOfJ;
    EdgeEnd sharedOfH;
    Direction direction;
    Length length;
    EdgeEnd vanishing;
    Stretch stretch;
    bool removeH;
};

constexpr std::array<JoinRow, 12> JoinTable = {{
    {EdgeEnd::JStart, EdgeEnd::HEnd, Direction::Same, Length::Any, EdgeEnd::HEnd, Stretch::HEndToJEnd, false},
    {EdgeEnd::JStart, EdgeEnd::HEnd, Direction::Opposite, Length::JLonger, EdgeEnd::HStart, Stretch::None, true},
    {EdgeEnd::JStart, EdgeEnd::HEnd, Direction::Opposite, Length::JShorter, EdgeEnd::JEnd, Stretch::None, false},
    {EdgeEnd::JEnd, EdgeEnd::HEnd, Direction::Opposite, Length::Any, EdgeEnd::HEnd, Stretch::HEndToJStart, false},
    {EdgeEnd::JEnd, EdgeEnd::HEnd, Direction::Same, Length::JLonger, EdgeEnd::HStart, Stretch::None, true},
    {EdgeEnd::JEnd, EdgeEnd::HEnd, Direction::Same, Length::JShorter, EdgeEnd::JStart, Stretch::None, false},
    {EdgeEnd::JStart, EdgeEnd::HStart, Direction::Opposite, Length::Any, EdgeEnd::HStart, Stretch::HStartToJEnd, false},
    {EdgeEnd::JStart, EdgeEnd::HStart, Direction::Same, Length::JLonger, EdgeEnd::HEnd, Stretch::None, true},
    {EdgeEnd::JStart, EdgeEnd::HStart, Direction::Same, Length::JShorter, EdgeEnd::JEnd, Stretch::None, false},
    {EdgeEnd::JEnd, EdgeEnd::HStart, Direction::Same, Length::Any, EdgeEnd::HStart, Stretch::HStartToJStart, false},
    {EdgeEnd::JEnd, EdgeEnd::HStart, Direction::Opposite, Length::JLonger, EdgeEnd::HEnd, Stretch::None, true},
    {EdgeEnd::JEnd, EdgeEnd::HStart, Direction::Opposite, Length::JShorter, EdgeEnd::JStart, Stretch::None, false},
}};

bool NameSameFaces(const EdgeNode* h, const EdgeNode* j) {
    return (h->face1 == j->face1 && h->face2 == j->face2) || (h->face1 == j->face2 && h->face2 == j->face1);
}

bool ShareEndPosition(const EdgeNode* h, const EdgeNode* j) {
    for (const PointNode* a : {h->startPoint, h->endPoint})
        for (const PointNode* b : {j->startPoint, j->endPoint})
            if (PointsEqual(a->position, b->position)) return true;
    return false;
}

// The uses of a face of many corners by the ends of their edges, sorted along
// the axis on which those ends spread most: the uses whose edges may share an
// end position with a given edge are found without a walk over the face.
class FaceEnds {
public:
    static constexpr size_t ManyUses = 32;

    explicit FaceEnds(FaceNode* face) {
        uint32_t place = 0;
        Extended low[3] = {0, 0, 0}, high[3] = {0, 0, 0};
        for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
            uses_.push_back(use);
            for (const PointNode* p : {use->edge->startPoint, use->edge->endPoint}) {
                const Extended at[3] = {p->position.x, p->position.y, p->position.z};
                for (int k = 0; k < 3; ++k) {
                    if (ends_.empty()) low[k] = high[k] = at[k];
                    low[k] = std::min(low[k], at[k]);
                    high[k] = std::max(high[k], at[k]);
                }
                ends_.push_back({0, place});
            }
            ++place;
        }
        for (int k = 1; k < 3; ++k)
            if (high[k] - low[k] > high[axis_] - low[axis_]) axis_ = k;
        for (size_t i = 0; i < ends_.size(); ++i) {
            const EdgeNode* e = uses_[ends_[i].place]->edge;
            ends_[i].key = Key((i % 2 == 0 ? e->startPoint : e->endPoint)->position);
        }
        std::sort(ends_.begin(), ends_.end(), [](const End& a, const End& b) { return a.key < b.key; });
    }

    // The uses after the one at `place`, in face order, whose edges have an
    // end within the tolerance of an end of `edge` along the axis, and perhaps
    // a few more; each once.
    void Later(uint32_t place, const EdgeNode* edge, std::vector<uint32_t>& out) const {
        out.clear();
        for (const PointNode* p : {edge->startPoint, edge->endPoint}) {
            const Extended key = Key(p->position);
            const auto from = std::lower_bound(ends_.begin(), ends_.end(), key - 2 * Epsilon,
                                               [](const End& e, Extended k) { return e.key < k; });
            for (auto it = from; it != ends_.end() && it->key <= key + 2 * Epsilon; ++it)
                if (it->place > place) out.push_back(it->place);
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }

    EdgeUseNode* use(uint32_t place) const { return uses_[place]; }

private:
    struct End {
        Extended key;
        uint32_t place;
    };
    Extended Key(const Vector3& p) const { return axis_ == 0 ? p.x : axis_ == 1 ? p.y : p.z; }

    std::vector<EdgeUseNode*> uses_;
    std::vector<End> ends_;  // two per use, sorted by key
    int axis_ = 0;
};

bool ManyUses(const FaceNode* face) {
    size_t count = 0;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        (void)use;
        if (++count >= FaceEnds::ManyUses) return true;
    }
    return false;
}

// The joining with its own indexes of the edges at each point and the faces
// using each edge, so that neither question walks a global list. Edges and
// points it deletes leave the counts and the indexes at once and the lists in
// one sweep at the end. The indexes are built when the first pair passes the
// geometric tests, before anything changes: most results have no such pair.
class CollinearJoiner {
public:
    explicit CollinearJoiner(const std::function<bool()>& stop) : stop_(stop) {}

    bool Run() {
        ModelState& m = model();
        bool cancelled = false;
        for (FaceNode* face : Walk(m.FaceListHead, m.FaceListTail)) {
            if (cancelled || !JoinInFace(face)) cancelled = true;
        }
        // The counts already went down when the records died.
        SweepList(m.EdgeListHead, m.EdgeListTail, [this](const EdgeNode* e) { return deadEdges_.count(e) != 0; });
        SweepList(m.PointListHead, m.PointListTail, [this](const PointNode* p) { return deadPoints_.count(p) != 0; });
        return !cancelled;
    }

private:
    std::vector<EdgeNode*>& EdgesAt(const PointNode* point) {
        BuildIndexes();
        return edgesAt_[point];
    }

    std::vector<FaceNode*>& FacesOf(const EdgeNode* edge) {
        BuildIndexes();
        return facesOf_[edge];
    }

    void BuildIndexes() {
        if (indexed_) return;
        indexed_ = true;
        ModelState& m = model();
        for (EdgeNode* edge : Walk(m.EdgeListHead, m.EdgeListTail)) AddEnds(edge);
        for (FaceNode* face : Walk(m.FaceListHead, m.FaceListTail))
            for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
                std::vector<FaceNode*>& faces = facesOf_[use->edge];
                if (std::find(faces.begin(), faces.end(), face) == faces.end()) faces.push_back(face);
            }
    }

    // False when Esc ended the scan. Every pair of uses in face order, the
    // scan begun afresh after each join; on a face of many corners only the
    // pairs whose edges may share an end are tried, the others failing the
    // first test of a join.
    bool JoinInFace(FaceNode* face) {
        for (bool restart = true; restart;) {
            restart = false;
            if (face->firstEdgeUse == face->lastEdgeUse) return true;
            if (ManyUses(face)) {
                if (!JoinInLargeFace(face, restart)) return false;
                continue;
            }
            for (EdgeUseNode* h : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
                if (stop_ && stop_()) return false;
                for (EdgeUseNode* j = h; j != face->lastEdgeUse && !restart;) {
                    j = j->next;
                    restart = TryJoin(face, h->edge, j->edge);
                }
                if (restart) break;
            }
        }
        return true;
    }

    // One scan of a face of many corners; restart set after a join.
    bool JoinInLargeFace(FaceNode* face, bool& restart) {
        const FaceEnds ends(face);
        std::vector<uint32_t> later;
        uint32_t place = 0;
        for (EdgeUseNode* h : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
            if (stop_ && stop_()) return false;
            ends.Later(place++, h->edge, later);
            for (const uint32_t j : later)
                if (TryJoin(face, h->edge, ends.use(j)->edge)) {
                    restart = true;
                    return true;
                }
        }
        return true;
    }

    bool TryJoin(FaceNode* face, EdgeNode* h, EdgeNode* j) {
        if (h == j || !ShareEndPosition(h, j) || !NameSameFaces(h, j)) return false;
        const Vector3 dh = h->endPoint->position - h->startPoint->position;
        const Vector3 dj = j->endPoint->position - j->startPoint->position;
        if (VecLength(Cross(dh, dj)) >= Epsilon) return false;
        FaceNode* other = (h->face1 == face) ? h->face2 : h->face1;
        if ((j->startPoint == h->startPoint && j->endPoint == h->endPoint)
            || (j->startPoint == h->endPoint && j->endPoint == h->startPoint))
            return RemoveEdgeFromFacePair(j, face, other);
        const JoinRow* row = MatchingRow(h, j, dh, dj);
        if (!row) return false;
        PointNode* vanishing = EndPoint(row->vanishing, h, j);
        EdgeNode* removed = row->removeH ? h : j;
        EdgeNode* kept = row->removeH ? j : h;
        if (!MayGo(vanishing, removed, kept)) return false;
        // H may only grow over J where J leaves every face: a third face
        // keeping J would be left with the two overlapping.
        if (row->stretch != Stretch::None && ThirdFace(j, face, other)) return false;
        Stretch(h, j, row->stretch);
        const bool changed = RemoveEdgeFromFacePair(removed, face, other);
        if (EdgesAt(vanishing).empty()) {
            deadPoints_.insert(vanishing);
            --model().PointCount;
        }
        return changed;
    }

    static PointNode* EndPoint(EdgeEnd end, EdgeNode* h, EdgeNode* j) {
        switch (end) {
            case EdgeEnd::HStart: return h->startPoint;
            case EdgeEnd::HEnd: return h->endPoint;
            case EdgeEnd::JStart: return j->startPoint;
            case EdgeEnd::JEnd: return j->endPoint;
        }
        return nullptr;
    }

    static const JoinRow* MatchingRow(EdgeNode* h, EdgeNode* j, const Vector3& dh, const Vector3& dj) {
        const Direction direction = VecDot(dh, dj) > Epsilon ? Direction::Same : Direction::Opposite;
        const Extended lh = VecLength(dh);
        const Extended lj = VecLength(dj);
        for (const JoinRow& row : JoinTable) {
            if (EndPoint(row.sharedOfJ, h, j) != EndPoint(row.sharedOfH, h, j) || row.direction != direction) continue;
            if (row.length == Length::JLonger && !(lj > lh)) continue;
            if (row.length == Length::JShorter && !(lj < lh)) continue;
            return &row;
        }
        return nullptr;
    }

    // The point may go when no edge but the removed one and the kept one ends
    // there: a third edge at it would be left at a freed point.
    bool MayGo(const PointNode* point, const EdgeNode* removed, const EdgeNode* kept) {
        const std::vector<EdgeNode*>& edges = EdgesAt(point);
        bool removedThere = false;
        for (const EdgeNode* edge : edges) {
            if (edge == removed) removedThere = true;
            else if (edge != kept) return false;
        }
        return removedThere;
    }

    void Stretch(EdgeNode* h, EdgeNode* j, Stretch stretch) {
        switch (stretch) {
            case Stretch::None: return;
            case Stretch::HEndToJEnd: return MoveEnd(h, h->endPoint, j->endPoint);
            case Stretch::HEndToJStart: return MoveEnd(h, h->endPoint, j->startPoint);
            case Stretch::HStartToJEnd: return MoveEnd(h, h->startPoint, j->endPoint);
            case Stretch::HStartToJStart: return MoveEnd(h, h->startPoint, j->startPoint);
        }
    }

    void MoveEnd(EdgeNode* edge, PointNode*& end, PointNode* to) {
        RemoveEnds(edge);
        end = to;
        AddEnds(edge);
    }

    // When a third face uses the edge, only the faces among the three that
    // stand first in a coincident pair lose it; otherwise it goes.
    bool RemoveEdgeFromFacePair(EdgeNode* edge, FaceNode* faceA, FaceNode* faceB) {
        FaceNode* third = ThirdFace(edge, faceA, faceB);
        if (third) {
            bool changed = false;
            for (FaceNode* face : {faceA, faceB, third}) {
                if (!FaceInCoplanarList(face)) continue;
                if (!EdgeUseOfEdge(edge, {face->firstEdgeUse, face->lastEdgeUse})) return changed;
                FreeUsesOfEdge(face, edge, false);
                FreeUsesOfEdge(face, edge, false);
                if (!EdgeUseOfEdge(edge, {face->firstEdgeUse, face->lastEdgeUse})) ForgetFace(edge, face);
                changed = true;
            }
            return changed;
        }
        for (FaceNode* face : {faceA, faceB})
            if (face) FreeUsesOfEdge(face, edge, true);
        RemoveEnds(edge);
        facesOf_.erase(edge);
        deadEdges_.insert(edge);
        --model().EdgeCount;
        return true;
    }

    FaceNode* ThirdFace(const EdgeNode* edge, const FaceNode* faceA, const FaceNode* faceB) {
        for (FaceNode* face : FacesOf(edge))
            if (face != faceA && face != faceB) return face;
        return nullptr;
    }

    void ForgetFace(const EdgeNode* edge, const FaceNode* face) {
        std::vector<FaceNode*>& faces = FacesOf(edge);
        faces.erase(std::remove(faces.begin(), faces.end(), face), faces.end());
    }

    void AddEnds(EdgeNode* edge) {
        edgesAt_[edge->startPoint].push_back(edge);
        if (edge->endPoint != edge->startPoint) edgesAt_[edge->endPoint].push_back(edge);
    }

    void RemoveEnds(EdgeNode* edge) {
        for (const PointNode* point : {edge->startPoint, edge->endPoint}) {
            std::vector<EdgeNode*>& edges = EdgesAt(point);
            edges.erase(std::remove(edges.begin(), edges.end(), edge), edges.end());
        }
    }

    const std::function<bool()>& stop_;
    bool indexed_ = false;
    std::unordered_map<const PointNode*, std::vector<EdgeNode*>> edgesAt_;
    std::unordered_map<const EdgeNode*, std::vector<FaceNode*>> facesOf_;
    EdgeSet deadEdges_;
    PointSet deadPoints_;
};

}  // namespace

bool JoinCollinearEdges(const std::function<bool()>& stop) { return CollinearJoiner(stop).Run(); }

}  // namespace kiv
