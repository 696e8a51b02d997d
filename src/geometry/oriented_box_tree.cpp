/*
 * Sorts points into a binary tree of boxes turned to the points' principal axes, and bounds dot
 * products and distances over whole nodes. Each node covers a run of places in order_, which holds
 * point indices; Build halves that run until it fits a leaf. Box ends are offsets from the node's
 * centre, and a radius round the same centre gives a second bound. Points that FitsDouble rejects
 * go to a leaf of their own without bounds. No points give no nodes.
 */
#include "geometry/oriented_box_tree.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/principal_axes.h"

namespace kiv {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Zero, or of a magnitude whose squares and products double precision holds
// with its full relative precision.
bool FitsDouble(Extended x) {
    // A NaN or infinite coordinate fails as well, since no comparison lets it through.
    const Extended magnitude = fabsl(x);
    return magnitude == 0 || (magnitude >= 1e-100L && magnitude <= 1e100L);
}

bool FitsDouble(const Vector3& p) { return FitsDouble(p.x) && FitsDouble(p.y) && FitsDouble(p.z); }

double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// An upper bound of v·o over the offsets o from the node's centre.
double Reach(const double v[3], const OrientedBoxTree::Node& node) {
    double reach = 0;
    for (int k = 0; k < 3; ++k) {
        const double along = Dot(v, node.axes[k]);
        reach += std::max(node.low[k] * along, node.high[k] * along);
    }
    // The sphere can be the tighter bound: for v = (1,1,0), ends of -1 and 1 on the x and y axes
    // and radius 1, the box gives 2 and the sphere about 1.41.
    return std::min(reach, std::sqrt(Dot(v, v)) * node.radius);
}

}  // namespace

OrientedBoxTree::OrientedBoxTree(const std::vector<Vector3>& points, int32_t leafSize)
    : points_(&points), leafSize_(std::max(leafSize, 1)) {
    const int32_t count = static_cast<int32_t>(points.size());
    if (count == 0) return;
    rounded_.reserve(points.size());
    for (const Vector3& p : points)
        rounded_.push_back({static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z)});
    order_.reserve(points.size());
    for (int32_t i = 0; i < count; ++i)
        if (FitsDouble(points[static_cast<std::size_t>(i)])) order_.push_back(i);
    const int32_t fitting = static_cast<int32_t>(order_.size());
    for (int32_t i = 0; i < count; ++i)
        if (!FitsDouble(points[static_cast<std::size_t>(i)])) order_.push_back(i);
    // A node that splits has more than leafSize places, so a half has at least leafSize / 2. That
    // makes at most 2n / leafSize leaves and fewer than 4n / leafSize nodes; the 3 leaves room for
    // the two odd nodes and a root too small to split.
    nodes_.reserve(4 * points.size() / static_cast<std::size_t>(leafSize_) + 3);
    if (fitting == count) {
        Build(0, count);
    } else {
        // A root over both parts, and a leaf of the points that no box can hold.
        const int32_t root = OddNode(0, count);
        const int32_t rest = OddNode(fitting, count);
        // With no fitting point the lower child is an empty leaf, so the root has two children
        // either way.
        const int32_t lower = fitting > 0 ? Build(0, fitting) : NewNode(0, 0);
        nodes_[static_cast<std::size_t>(root)].lower = lower;
        nodes_[static_cast<std::size_t>(root)].upper = rest;
    }
    // Copied only now because Build rearranges order_; afterwards the coordinates lie in place
    // order and the copy in index order can go.
    placed_.reserve(points.size());
    for (const int32_t index : order_) placed_.push_back(rounded_[static_cast<std::size_t>(index)]);
    rounded_ = {};
}

// The range stays true when Build reorders the places, since points move only within their own
// node.
void OrientedBoxTree::SetIndexRange(Node& node) const {
    for (int32_t k = node.begin; k < node.end; ++k) {
        node.smallestIndex = k == node.begin ? PointAt(k) : std::min(node.smallestIndex, PointAt(k));
        node.largestIndex = std::max(node.largestIndex, PointAt(k));
    }
}

// A node without bounds: every one of them is NaN.
int32_t OrientedBoxTree::OddNode(int32_t begin, int32_t end) {
    Node node;
    // The bound functions at the end return NaN for such a node, and an ordered comparison with
    // NaN is false, so a test that drops a node only when a comparison holds will keep this one.
    std::fill(&node.centre[0], &node.centre[0] + 3, NaN);
    std::fill(&node.axes[0][0], &node.axes[0][0] + 9, NaN);
    std::fill(&node.low[0], &node.low[0] + 3, NaN);
    std::fill(&node.high[0], &node.high[0] + 3, NaN);
    node.radius = NaN;
    node.begin = begin;
    node.end = end;
    SetIndexRange(node);
    nodes_.push_back(node);
    return static_cast<int32_t>(nodes_.size()) - 1;
}

// A node over the places [begin, end) with its box and largest index; a leaf as yet.
int32_t OrientedBoxTree::NewNode(int32_t begin, int32_t end) {
    Node node;
    node.begin = begin;
    node.end = end;
    const double count = end - begin;
    for (int32_t k = begin; k < end; ++k) {
        const std::array<double, 3>& p = rounded_[static_cast<std::size_t>(PointAt(k))];
        for (int a = 0; a < 3; ++a) node.centre[a] += p[a] / count;
    }
    SetIndexRange(node);
    double covariance[3][3] = {};
    for (int32_t k = begin; k < end; ++k) {
        const std::array<double, 3>& p = rounded_[static_cast<std::size_t>(PointAt(k))];
        const double o[3] = {p[0] - node.centre[0], p[1] - node.centre[1], p[2] - node.centre[2]};
        // The sums are not divided by the count, which would scale the matrix but leave its axes
        // as they are.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) covariance[i][j] += o[i] * o[j];
    }
    PrincipalAxes(covariance, node.axes);
    for (int32_t k = begin; k < end; ++k) {
        const std::array<double, 3>& p = rounded_[static_cast<std::size_t>(PointAt(k))];
        const double o[3] = {p[0] - node.centre[0], p[1] - node.centre[1], p[2] - node.centre[2]};
        for (int a = 0; a < 3; ++a) {
            const double along = Dot(o, node.axes[a]);
            node.low[a] = k == begin ? along : std::min(node.low[a], along);
            node.high[a] = k == begin ? along : std::max(node.high[a], along);
        }
        node.radius = std::max(node.radius, std::sqrt(Dot(o, o)));
    }
    // Room for the rounding of the offsets and of the axes' lengths and angles.
    const double slack = 1e-12 * node.radius;
    for (int a = 0; a < 3; ++a) {
        node.low[a] -= slack;
        node.high[a] += slack;
    }
    node.radius += slack;
    nodes_.push_back(node);
    return static_cast<int32_t>(nodes_.size()) - 1;
}

int32_t OrientedBoxTree::Build(int32_t begin, int32_t end) {
    const int32_t at = NewNode(begin, end);
    if (end - begin <= leafSize_) return at;
    // This reference and direction are used only before the recursion: the children append to
    // nodes_, so the links are set through the index instead.
    const Node& node = nodes_[static_cast<std::size_t>(at)];
    int axis = 0;
    for (int a = 1; a < 3; ++a)
        if (node.high[a] - node.low[a] > node.high[axis] - node.low[axis]) axis = a;
    const double* direction = node.axes[axis];
    std::vector<std::pair<double, int32_t>> keyed;
    keyed.reserve(static_cast<std::size_t>(end - begin));
    for (int32_t k = begin; k < end; ++k)
        keyed.emplace_back(Dot(rounded_[static_cast<std::size_t>(PointAt(k))].data(), direction), PointAt(k));
    // Halving by count ends the recursion even when all points coincide: 5 places with leafSize 2
    // split into 2 and 3, and the 3 into 1 and 2. Equal keys are ordered by point index.
    const int32_t middle = begin + (end - begin) / 2;
    std::nth_element(keyed.begin(), keyed.begin() + (middle - begin), keyed.end());
    for (int32_t k = begin; k < end; ++k)
        order_[static_cast<std::size_t>(k)] = keyed[static_cast<std::size_t>(k - begin)].second;
    const int32_t lower = Build(begin, middle);
    const int32_t upper = Build(middle, end);
    nodes_[static_cast<std::size_t>(at)].lower = lower;
    nodes_[static_cast<std::size_t>(at)].upper = upper;
    return at;
}

// Adds the box's extremes along n to the centre's product, each held to what the sphere allows.
// With n = (1,0,0), centre (10,0,0), ends -1 and 2 along x and radius 2 the range is 9 to 12. It
// is not widened for rounding; scale, here 12, tells how large the summed terms can be.
void DotProductRange(const double n[3], const OrientedBoxTree::Node& node, double& least, double& largest,
                     double& scale) {
    double up = 0, down = 0;
    for (int k = 0; k < 3; ++k) {
        const double along = Dot(n, node.axes[k]);
        const double a = node.low[k] * along, b = node.high[k] * along;
        up += std::max(a, b);
        down += std::min(a, b);
    }
    const double cap = std::sqrt(Dot(n, n)) * node.radius;
    const double atCentre = Dot(n, node.centre);
    least = atCentre + std::max(down, -cap);
    largest = atCentre + std::min(up, cap);
    scale = std::fabs(n[0] * node.centre[0]) + std::fabs(n[1] * node.centre[1]) + std::fabs(n[2] * node.centre[2]) +
            (std::fabs(n[0]) + std::fabs(n[1]) + std::fabs(n[2])) * node.radius;
}

// Expands |apart + o|² and bounds its terms separately, so the result may exceed the true maximum.
// With centres 3 apart, ends of -1 and 1 along that line and radius 1 it is 9 + 6 + 1 = 16, or 4
// squared, before the small margin for rounding.
double FarthestCornerSquared(const double p[3], const OrientedBoxTree::Node& node) {
    const double apart[3] = {node.centre[0] - p[0], node.centre[1] - p[1], node.centre[2] - p[2]};
    const double bound = Dot(apart, apart) + 2 * Reach(apart, node) + node.radius * node.radius;
    return bound * (1 + 1e-12);
}

// The same expansion with an offset in each box; a's offset counts against apart, hence the
// reversed vector. Two such boxes 4 apart give 16 + 8 + 8 + 4 = 36, or 6 squared.
double FarthestBoxSquared(const OrientedBoxTree::Node& a, const OrientedBoxTree::Node& b) {
    const double apart[3] = {b.centre[0] - a.centre[0], b.centre[1] - a.centre[1], b.centre[2] - a.centre[2]};
    const double back[3] = {-apart[0], -apart[1], -apart[2]};
    const double radii = a.radius + b.radius;
    const double bound = Dot(apart, apart) + 2 * Reach(apart, b) + 2 * Reach(back, a) + radii * radii;
    return bound * (1 + 1e-12);
}

}  // namespace kiv
