#pragma once
// The corners of a face's holes in a k-d tree, asked for one corner's nearest
// hole corners one at a time, nearest first. Equally far corners come in the
// order of their holes in the hole list, then of their places in the ring, so
// that a caller that used to sort every pair gets the same sequence. The
// corners of a hole can be taken out once the hole is reached.

#include <cstddef>
#include <cstdint>
#include <queue>
#include <vector>

#include "core/model_records.h"

namespace kiv {

struct HoleCorner {
    Extended distance = 0;
    size_t hole = 0;    // the hole's place in the hole list
    size_t corner = 0;  // the corner's place in its ring
};

class HoleCornerTree {
public:
    // rings[holes[k]] is the k-th hole.
    HoleCornerTree(const std::vector<std::vector<const PointNode*>>& rings, const std::vector<size_t>& holes);
    // Takes out the corners of the k-th hole.
    void Remove(size_t hole);

private:
    friend class NearestHoleCorners;
    struct Node {
        uint32_t begin = 0, end = 0;
        int32_t left = -1, right = -1;
        Vector3 low, high;
        uint32_t alive = 0;
    };
    struct Corner {
        Vector3 position;
        uint32_t hole = 0, corner = 0;
        bool alive = true;
    };
    int32_t Build(uint32_t begin, uint32_t end);
    void Kill(uint32_t place);

    std::vector<Corner> corners_;                   // in tree order
    std::vector<std::vector<uint32_t>> placesOf_;  // by hole: its corners' places
    std::vector<Node> nodes_;
};

// The hole corners still in the tree in rising distance from one point, the
// tree unchanged while it is asked.
class NearestHoleCorners {
public:
    NearestHoleCorners(const HoleCornerTree& tree, const Vector3& from);
    // False when no corner is left.
    bool Next(HoleCorner& corner);

private:
    struct Entry {
        Extended distance;
        bool node;  // a node before a corner at the same distance
        uint32_t hole, corner, index;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const;
    };
    void Open(uint32_t node);

    const HoleCornerTree& tree_;
    Vector3 from_;
    std::priority_queue<Entry, std::vector<Entry>, Later> queue_;
};

}  // namespace kiv
