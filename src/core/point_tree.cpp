/*
 * Builds a binary tree of bounding boxes over a point array and computes bounds on distances and
 * dot products from such boxes. The points stay where they are: order_ is a permutation of their
 * indices, and each node covers a range of it. The constructor puts points with finite coordinates
 * first, and Build halves that range until the leaf size is reached. The tree keeps only the
 * address of the array, which must therefore outlive any use of the points through it.
 */
#include "core/point_tree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kiv {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

bool IsFinite(const Vector3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

Extended Coordinate(const Vector3& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

// The nearest double at or below x, and at or above x.
double Down(Extended x) {
    // The cast may round to either side of x, so a result above it is moved one double down; Up
    // mirrors this. Boxes rounded outward this way still enclose the Extended coordinates.
    const double d = static_cast<double>(x);
    return d > x ? std::nextafter(d, -Infinity) : d;
}
double Up(Extended x) {
    const double d = static_cast<double>(x);
    return d < x ? std::nextafter(d, Infinity) : d;
}

// On a tie the lower axis stays: extents 2, 5, 5 give axis 1.
int LongestAxis(const PointTree::Node& node) {
    int axis = 0;
    for (int a = 1; a < 3; ++a)
        if (node.high[a] - node.low[a] > node.high[axis] - node.low[axis]) axis = a;
    return axis;
}

}  // namespace

// A leaf size below 1 is raised to 1, since Build would otherwise split a single point into
// nothing and itself without end.
PointTree::PointTree(const std::vector<Vector3>& points, int32_t leafSize)
    : points_(&points), leafSize_(std::max(leafSize, 1)) {
    const int32_t count = static_cast<int32_t>(points.size());
    if (count == 0) return;
    order_.reserve(points.size());
    for (int32_t i = 0; i < count; ++i)
        if (IsFinite(points[static_cast<std::size_t>(i)])) order_.push_back(i);
    const int32_t finite = static_cast<int32_t>(order_.size());
    for (int32_t i = 0; i < count; ++i)
        if (!IsFinite(points[static_cast<std::size_t>(i)])) order_.push_back(i);
    // Halving a range longer than the leaf size leaves at least half a leaf's points in each part,
    // so there are at most 4n / leafSize_ nodes from splitting. The 3 covers a lone leaf plus the
    // root and the leaf of non-finite points.
    nodes_.reserve(4 * points.size() / static_cast<std::size_t>(leafSize_) + 3);
    if (finite == count) {
        Build(0, count);
        return;
    }
    // A root over both parts, and a leaf of the points that no box can hold.
    const int32_t root = NewNode(0, count);
    // NewNode's minimum and maximum depend on the order of the points once NaN is among them, so
    // the boxes of this leaf and the root are overwritten with NaN below. Their largestIndex stays
    // valid, and the finite subtree keeps its real box.
    const int32_t rest = NewNode(finite, count);
    const int32_t lower = finite > 0 ? Build(0, finite) : NewNode(0, 0);
    for (const int32_t at : {root, rest})
        for (int a = 0; a < 3; ++a)
            nodes_[static_cast<std::size_t>(at)].low[a] = nodes_[static_cast<std::size_t>(at)].high[a] =
                std::numeric_limits<double>::quiet_NaN();
    nodes_[static_cast<std::size_t>(root)].lower = lower;
    nodes_[static_cast<std::size_t>(root)].upper = rest;
}

// A node over order_[begin, end) with its box and largest index; a leaf as yet.
int32_t PointTree::NewNode(int32_t begin, int32_t end) {
    Node node;
    const std::vector<Vector3>& points = *points_;
    for (int32_t k = begin; k < end; ++k) {
        const int32_t index = order_[static_cast<std::size_t>(k)];
        const Vector3& p = points[static_cast<std::size_t>(index)];
        for (int a = 0; a < 3; ++a) {
            const Extended c = Coordinate(p, a);
            // The first point seeds the box, so the node's initial bounds never mix in; an empty
            // range keeps them.
            node.low[a] = k == begin ? Down(c) : std::min(node.low[a], Down(c));
            node.high[a] = k == begin ? Up(c) : std::max(node.high[a], Up(c));
        }
        node.largestIndex = std::max(node.largestIndex, index);
    }
    node.begin = begin;
    node.end = end;
    nodes_.push_back(node);
    return static_cast<int32_t>(nodes_.size()) - 1;
}

int32_t PointTree::Build(int32_t begin, int32_t end) {
    const int32_t at = NewNode(begin, end);
    if (end - begin <= leafSize_) return at;
    const int axis = LongestAxis(nodes_[static_cast<std::size_t>(at)]);
    // At least two points are left here, so neither half is empty. With leaf size 4, the range 0
    // to 9 splits into 0 to 4 and 4 to 9, and the latter into 4 to 6 and 6 to 9.
    const int32_t middle = begin + (end - begin) / 2;
    const std::vector<Vector3>& points = *points_;
    std::nth_element(order_.begin() + begin, order_.begin() + middle, order_.begin() + end,
                     [&](int32_t a, int32_t b) {
                         const Extended ca = Coordinate(points[static_cast<std::size_t>(a)], axis);
                         const Extended cb = Coordinate(points[static_cast<std::size_t>(b)], axis);
                         // The index breaks ties, so coinciding points are still split by count
                         // and the content of each half is fixed. NaN would break this ordering,
                         // which is why only finite points get here.
                         return ca < cb || (ca == cb && a < b);
                     });
    const int32_t lower = Build(begin, middle);
    const int32_t upper = Build(middle, end);
    // The node is looked up by index again because the recursive calls append to nodes_, which may
    // move its elements.
    nodes_[static_cast<std::size_t>(at)].lower = lower;
    nodes_[static_cast<std::size_t>(at)].upper = upper;
    return at;
}

// Takes the farther face on each axis: from 1 to the interval 0 to 4 the reach is 3, adding 9. A
// NaN box yields NaN, for which every ordered comparison is false.
double FarthestCornerSquared(const double p[3], const PointTree::Node& node) {
    double sum = 0;
    for (int a = 0; a < 3; ++a) {
        const double reach = std::max(std::fabs(node.low[a] - p[a]), std::fabs(node.high[a] - p[a]));
        sum += reach * reach;
    }
    return sum;
}

double FarthestBoxSquared(const PointTree::Node& a, const PointTree::Node& b) {
    double sum = 0;
    for (int k = 0; k < 3; ++k) {
        // The greatest separation joins opposite faces: 0 to 1 against 3 to 5 gives the larger of
        // 5 and 2.
        const double reach = std::max(std::fabs(b.high[k] - a.low[k]), std::fabs(a.high[k] - b.low[k]));
        sum += reach * reach;
    }
    return sum;
}

void DotProductRange(const double n[3], const PointTree::Node& node, double& least, double& largest,
                     double& scale) {
    least = largest = scale = 0;
    for (int a = 0; a < 3; ++a) {
        // A negative component swaps the roles of low and high: n = -2 over 1 to 3 gives least -6
        // and largest -2. The scale adds 6 here; it sums magnitudes, so terms of opposite sign do
        // not cancel in it.
        const double v0 = node.low[a] * n[a], v1 = node.high[a] * n[a];
        least += std::min(v0, v1);
        largest += std::max(v0, v1);
        scale += std::max(std::fabs(v0), std::fabs(v1));
    }
}

}  // namespace kiv
