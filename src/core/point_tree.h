#pragma once
// A k-d tree of boxes over a fixed row of points, for searches that rule out
// whole boxes at once. Each node knows the box of its points and the largest
// index among them. Boxes are kept in double precision, rounded outwards, so
// that bounds are cheap; a search allows for that rounding with a margin and
// decides on the points themselves. Points with a coordinate that is not
// finite sit in a node of their own whose box is NaN: every bound of it is NaN,
// and a search always enters it.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/vectors.h"

namespace kiv {

class PointTree {
public:
    struct Node {
        double low[3] = {0, 0, 0}, high[3] = {0, 0, 0};  // holds every point of the node
        int32_t begin = 0, end = 0;                       // its points: order()[begin, end)
        int32_t lower = -1, upper = -1;                   // the children; -1 for a leaf
        int32_t largestIndex = -1;
    };

    // The row must outlive the tree and stay unchanged. A leaf holds up to
    // leafSize points.
    PointTree(const std::vector<Vector3>& points, int32_t leafSize);

    const std::vector<Vector3>& points() const { return *points_; }
    // The index of the point at place k of the tree's order; a node holds the places [begin, end).
    int32_t PointAt(int32_t k) const { return order_[static_cast<std::size_t>(k)]; }

    template <class Each>
    void ForEachLeaf(const Each& each) const {
        for (const Node& node : nodes_)
            if (node.lower < 0 && node.end > node.begin) each(node);
    }

    // Depth first from the root. bound(node) is an upper bound of what any
    // point of the node can be worth; a node is entered unless its bound is
    // below floor(), asked just before entering so that a floor raised
    // meanwhile still prunes. Of two children the one of larger bound comes
    // first. visit(leaf) returns true to stop; the result tells whether it did.
    template <class Bound, class Floor, class Visit>
    bool Search(const Bound& bound, const Floor& floor, const Visit& visit) const {
        return !nodes_.empty() && SearchFrom(0, bound(nodes_[0]), bound, floor, visit);
    }

private:
    template <class Bound, class Floor, class Visit>
    bool SearchFrom(int32_t at, double worth, const Bound& bound, const Floor& floor, const Visit& visit) const {
        if (worth < floor()) return false;
        const Node& node = nodes_[static_cast<std::size_t>(at)];
        if (node.lower < 0) return visit(node);
        int32_t first = node.lower, second = node.upper;
        double firstWorth = bound(nodes_[static_cast<std::size_t>(first)]);
        double secondWorth = bound(nodes_[static_cast<std::size_t>(second)]);
        if (secondWorth > firstWorth) {
            std::swap(first, second);
            std::swap(firstWorth, secondWorth);
        }
        return SearchFrom(first, firstWorth, bound, floor, visit) ||
               SearchFrom(second, secondWorth, bound, floor, visit);
    }

    int32_t Build(int32_t begin, int32_t end);
    int32_t NewNode(int32_t begin, int32_t end);

    const std::vector<Vector3>* points_;
    int32_t leafSize_;
    std::vector<int32_t> order_;
    std::vector<Node> nodes_;
};

// The square of the distance from p to the farthest corner of the node's box,
// in double precision.
double FarthestCornerSquared(const double p[3], const PointTree::Node& node);
// The square of the largest distance between a point of one box and a point of
// the other, in double precision.
double FarthestBoxSquared(const PointTree::Node& a, const PointTree::Node& b);

// The least and the largest value of n·q over the node's box, and the sum of
// the largest magnitudes of its three terms (the scale of its rounding), in
// double precision.
void DotProductRange(const double n[3], const PointTree::Node& node, double& least, double& largest,
                     double& scale);

}  // namespace kiv
