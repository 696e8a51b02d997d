#pragma once
// Indexes of an object's points, edges and faces for the duplicate searches.
// Each takes the nodes of a stretch in order, a node's place being its place
// in that order, and the places already gone (none when empty); nodes can
// then only be dropped. The relations asked for depend on the positions of
// points and edge ends alone: an index stays right while its family only
// loses nodes and no edge end moves.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/model_records.h"
#include "core/point_grid.h"

namespace kiv {

inline constexpr size_t NoPlace = SIZE_MAX;

// The nodes of the stretch from first to last, in order.
template <class N> std::vector<N*> StretchNodes(N* first, N* last) {
    std::vector<N*> nodes;
    if (first)
        for (N* node = first;; node = node->next) {
            nodes.push_back(node);
            if (node == last || !node->next) break;
        }
    return nodes;
}

// The edges have the same end positions (PointsEqual), in either order.
bool SameEndpoints(const EdgeNode* e, const EdgeNode* f);
// Every edge of `face`, by its end positions, is an edge of `other`'s boundary.
bool FaceEdgesWithin(const FaceNode* face, const FaceNode* other);

template <class N> class DuplicateIndex {
public:
    size_t size() const { return nodes_.size(); }
    N* at(size_t place) const { return nodes_[place]; }
    bool dropped(size_t place) const { return dropped_[place] != 0; }
    void Drop(size_t place) { dropped_[place] = 1; }

protected:
    template <class Pred> size_t FirstNear(const Vector3& position, size_t after, Pred taken) const {
        size_t best = NoPlace;
        grid_.ForEachNear(position, [&](uint32_t item) {
            const size_t place = item;
            if ((after == NoPlace || place > after) && place < best && !dropped_[place] && taken(place))
                best = place;
        });
        return best;
    }
    DuplicateIndex(std::vector<N*> nodes, const std::vector<uint8_t>& gone)
        : nodes_(std::move(nodes)), dropped_(gone.empty() ? std::vector<uint8_t>(nodes_.size(), 0) : gone) {}

    std::vector<N*> nodes_;
    std::vector<uint8_t> dropped_;
    PointGrid grid_;
};

class PointTwins : public DuplicateIndex<PointNode> {
public:
    explicit PointTwins(std::vector<PointNode*> points, const std::vector<uint8_t>& gone = {});
    // The first point after the place that is equal to it; NoPlace when none.
    size_t FirstLaterTwin(size_t place) const;
};

class EdgeTwins : public DuplicateIndex<EdgeNode> {
public:
    explicit EdgeTwins(std::vector<EdgeNode*> edges, const std::vector<uint8_t>& gone = {});
    // The first edge after the place with the same endpoints; NoPlace when none.
    size_t FirstLaterTwin(size_t place) const;
};

class FaceRepeats : public DuplicateIndex<FaceNode> {
public:
    explicit FaceRepeats(std::vector<FaceNode*> faces, const std::vector<uint8_t>& gone = {});
    // The first other face, anywhere in the stretch, with the face's edge count
    // whose boundary holds every edge of the face; NoPlace when none.
    size_t FirstRepeating(size_t place) const;
};

}  // namespace kiv
