#pragma once
// A tree over a fixed row of points whose nodes hold their points in boxes
// turned to the points' principal axes. On a curved surface such a box is thin
// across the surface, so that bounds of a linear function or of a distance
// over a node come close to the true extremes: a search for the points beyond
// a tangent plane, or for the pairs near the largest distance, opens a few
// nodes per level instead of a band of them.
//
// Boxes are kept in double precision, a shade wider than their points; a
// search allows for the rounding with a margin and decides on the points
// themselves. Points that double precision holds only roughly (not finite,
// or of a magnitude beyond 1e100 or below 1e-100 but not zero) sit in a node
// of their own whose bounds are NaN: every search enters it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/vectors.h"

namespace kiv {

class OrientedBoxTree {
public:
    struct Node {
        double centre[3] = {0, 0, 0};
        double axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // orthonormal rows
        double low[3] = {0, 0, 0}, high[3] = {0, 0, 0};          // offsets from the centre along the axes
        double radius = 0;                                      // largest distance from the centre
        int32_t begin = 0, end = 0;                             // its points: PointAt(begin .. end - 1)
        int32_t lower = -1, upper = -1;                         // the children; -1 for a leaf
        int32_t smallestIndex = -1, largestIndex = -1;
    };

    // The row must outlive the tree and stay unchanged. A leaf holds up to
    // leafSize points.
    OrientedBoxTree(const std::vector<Vector3>& points, int32_t leafSize);

    const std::vector<Vector3>& points() const { return *points_; }
    // The index of the point at place k of the tree's order.
    int32_t PointAt(int32_t k) const { return order_[static_cast<std::size_t>(k)]; }
    // That point rounded to double precision; the places of a node lie side by side.
    const double* RoundedAt(int32_t k) const { return placed_[static_cast<std::size_t>(k)].data(); }

    bool empty() const { return nodes_.empty(); }
    // Node 0 is the root; a node names its children by their numbers.
    const Node& NodeAt(int32_t at) const { return nodes_[static_cast<std::size_t>(at)]; }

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
    int32_t OddNode(int32_t begin, int32_t end);
    void SetIndexRange(Node& node) const;

    const std::vector<Vector3>* points_;
    std::vector<std::array<double, 3>> rounded_;  // by index, while the tree grows
    std::vector<std::array<double, 3>> placed_;   // by place
    int32_t leafSize_;
    std::vector<int32_t> order_;
    std::vector<Node> nodes_;
};

// The least and the largest value of n·q over the node's points, and the sum
// of the magnitudes of the terms that make them up (the scale of their
// rounding), in double precision.
void DotProductRange(const double n[3], const OrientedBoxTree::Node& node, double& least, double& largest,
                     double& scale);
// An upper bound of the square of the distance from p to the node's points.
double FarthestCornerSquared(const double p[3], const OrientedBoxTree::Node& node);
// An upper bound of the square of the largest distance between a point of one
// node and a point of the other.
double FarthestBoxSquared(const OrientedBoxTree::Node& a, const OrientedBoxTree::Node& b);

}  // namespace kiv
