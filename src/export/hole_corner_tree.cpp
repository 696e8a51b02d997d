/*
 * Builds a k-d tree over hole corners and hands them out by rising distance from a point. Build
 * orders the corners so that each node covers one range of places, and Remove lowers the living
 * counts along the path to each corner. NearestHoleCorners keeps boxes and corners in one queue
 * and opens a box only when nothing nearer is waiting. It does not recheck queued corners, so
 * start a new search after a Remove.
 */
#include "export/hole_corner_tree.h"

#include <algorithm>
#include <tuple>

namespace kiv {

namespace {

constexpr uint32_t LeafSize = 8;

Extended& At(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
Extended At(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Never more than the distance PointDistance gives to any point of the box:
// each coordinate gap is no larger than the difference it computes, and the
// length is formed the same way.
Extended DistanceToBox(const Vector3& p, const Vector3& low, const Vector3& high) {
    Vector3 gap;
    for (int a = 0; a < 3; ++a) {
        const Extended c = At(p, a);
        At(gap, a) = c < At(low, a) ? At(low, a) - c : c > At(high, a) ? c - At(high, a) : 0;
    }
    return VecLength(gap);
}

}  // namespace

HoleCornerTree::HoleCornerTree(const std::vector<std::vector<const PointNode*>>& rings,
                               const std::vector<size_t>& holes)
    : placesOf_(holes.size()) {
    for (size_t h = 0; h < holes.size(); ++h)
        for (size_t i = 0; i < rings[holes[h]].size(); ++i)
            corners_.push_back({rings[holes[h]][i]->position, uint32_t(h), uint32_t(i), true});
    if (corners_.empty()) return;
    Build(0, uint32_t(corners_.size()));
    // Only after Build, which moves the corners about.
    for (uint32_t place = 0; place < corners_.size(); ++place) placesOf_[corners_[place].hole].push_back(place);
}

int32_t HoleCornerTree::Build(uint32_t begin, uint32_t end) {
    const int32_t index = int32_t(nodes_.size());
    nodes_.push_back({begin, end, -1, -1, corners_[begin].position, corners_[begin].position, end - begin});
    // Worked on as a copy, because the recursive calls grow nodes_ and may move its elements; it
    // is stored back at the end.
    Node node = nodes_.back();
    for (uint32_t k = begin; k < end; ++k)
        for (int a = 0; a < 3; ++a) {
            At(node.low, a) = std::min(At(node.low, a), At(corners_[k].position, a));
            At(node.high, a) = std::max(At(node.high, a), At(corners_[k].position, a));
        }
    if (end - begin > LeafSize) {
        int axis = 0;
        for (int a = 1; a < 3; ++a)
            if (At(node.high, a) - At(node.low, a) > At(node.high, axis) - At(node.low, axis)) axis = a;
        // Splitting by count leaves neither half empty, even when all corners coincide: 9 corners
        // give 4 and 5.
        const uint32_t middle = begin + (end - begin) / 2;
        std::nth_element(corners_.begin() + begin, corners_.begin() + middle, corners_.begin() + end,
                         [axis](const Corner& a, const Corner& b) { return At(a.position, axis) < At(b.position, axis); });
        node.left = Build(begin, middle);
        node.right = Build(middle, end);
    }
    nodes_[size_t(index)] = node;
    return index;
}

// Boxes keep their size and only the counts fall. With 9 corners, place 5 is not below the left
// end 4, so the root drops to 8 and the right child to 4. The alive test stops a second call from
// counting twice.
void HoleCornerTree::Kill(uint32_t place) {
    if (!corners_[place].alive) return;
    corners_[place].alive = false;
    for (int32_t n = 0; n >= 0;) {
        Node& node = nodes_[size_t(n)];
        --node.alive;
        if (node.left < 0) break;
        n = place < nodes_[size_t(node.left)].end ? node.left : node.right;
    }
}

void HoleCornerTree::Remove(size_t hole) {
    for (const uint32_t place : placesOf_[hole]) Kill(place);
}

bool NearestHoleCorners::Later::operator()(const Entry& a, const Entry& b) const {
    // The queue serves the entry that is later than no other, so the smallest distance comes
    // first. The node flags are swapped to put a box before a corner at equal distance, since it
    // may hold an equally far corner of an earlier hole.
    return std::tie(a.distance, b.node, a.hole, a.corner) > std::tie(b.distance, a.node, b.hole, b.corner);
}

NearestHoleCorners::NearestHoleCorners(const HoleCornerTree& tree, const Vector3& from) : tree_(tree), from_(from) {
    if (!tree_.nodes_.empty() && tree_.nodes_[0].alive > 0) Open(0);
}

void NearestHoleCorners::Open(uint32_t index) {
    const HoleCornerTree::Node& node = tree_.nodes_[index];
    queue_.push({DistanceToBox(from_, node.low, node.high), true, 0, 0, index});
}

// A box's distance is a lower bound for its corners. With a box at 2 and a corner at 3, the box is
// opened first, as it may hold a corner at 2.5.
bool NearestHoleCorners::Next(HoleCorner& corner) {
    while (!queue_.empty()) {
        const Entry top = queue_.top();
        queue_.pop();
        if (!top.node) {
            corner = {top.distance, top.hole, top.corner};
            return true;
        }
        const HoleCornerTree::Node& node = tree_.nodes_[top.index];
        if (node.left >= 0) {
            for (const int32_t child : {node.left, node.right})
                if (tree_.nodes_[size_t(child)].alive > 0) Open(uint32_t(child));
            continue;
        }
        for (uint32_t k = node.begin; k < node.end; ++k) {
            const HoleCornerTree::Corner& c = tree_.corners_[k];
            if (c.alive) queue_.push({PointDistance(from_, c.position), false, c.hole, c.corner, k});
        }
    }
    return false;
}

}  // namespace kiv
