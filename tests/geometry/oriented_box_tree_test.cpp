// The tree's bounds hold every point of a node, its searches see every point
// once, and on a curved surface a search beyond a tangent plane opens a few
// leaves, however fine the surface.

#include "geometry/oriented_box_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "geometry/principal_axes.h"

namespace kiv {
namespace {

using Node = OrientedBoxTree::Node;

std::vector<const Node*> AllNodes(const OrientedBoxTree& tree) {
    std::vector<const Node*> nodes;
    // The bound 0 lies above a threshold of minus infinity, so no node is skipped, and a leaf
    // callback that returns false never ends the search. The collected pointers refer to the nodes
    // passed in by the tree, so the tree has to outlive the list.
    tree.Search(
        [&](const Node& node) {
            nodes.push_back(&node);
            return 0.0;
        },
        [] { return -std::numeric_limits<double>::infinity(); }, [](const Node&) { return false; });
    return nodes;
}

double Rounded(Extended x) { return static_cast<double>(x); }

// n points evenly over the unit sphere, centred at c.
std::vector<Vector3> SpherePoints(int n, const Vector3& c = {}) {
    std::vector<Vector3> points;
    // Turning by the golden angle, about 137.5 degrees, from point to point keeps neighbours from
    // lining up.
    const Extended golden = Pi * (3 - sqrtl(5));
    for (int i = 0; i < n; ++i) {
        // z takes the middles of n slabs of equal height, which cut equal areas from the sphere.
        // With n = 500 the first is 1 - 2 * 0.5 / 500 = 0.998, so no point falls on a pole.
        const Extended z = 1 - 2 * (i + 0.5L) / n, r = sqrtl(1 - z * z);
        points.push_back({c.x + r * cosl(golden * i), c.y + r * sinl(golden * i), c.z + z});
    }
    return points;
}

// Tests each bounded node in three ways with random input: the range of dot products with a
// vector, the farthest distance from a point, and the farthest distance to another node's box.
void ExpectBoundsHold(const OrientedBoxTree& tree, std::mt19937_64& random) {
    std::uniform_real_distribution<double> unit(-1, 1);
    const std::vector<const Node*> nodes = AllNodes(tree);
    // k is a place in the tree's own order; PointAt turns it into the index of the point in the
    // input.
    auto point = [&](int32_t k) {
        const Vector3& p = tree.points()[static_cast<size_t>(tree.PointAt(k))];
        return std::array<double, 3>{Rounded(p.x), Rounded(p.y), Rounded(p.z)};
    };
    for (const Node* node : nodes) {
        if (std::isnan(node->radius)) continue;  // no bounds: every search enters it
        // The vector is deliberately not scaled to unit length: the range has to hold for other
        // lengths too.
        const double n[3] = {unit(random), unit(random), unit(random)};
        double least = 0, largest = 0, scale = 0;
        DotProductRange(n, *node, least, largest, scale);
        const double q[3] = {3 * unit(random), 3 * unit(random), 3 * unit(random)};
        // The partner may be the node itself, one of its ancestors or an unrelated node. If it has
        // no bounds, the condition in the inner loop skips the comparison.
        const Node* other = nodes[static_cast<size_t>(random() % nodes.size())];
        const bool otherBounded = !std::isnan(other->radius);
        for (int32_t k = node->begin; k < node->end; ++k) {
            const auto p = point(k);
            const double value = n[0] * p[0] + n[1] * p[1] + n[2] * p[2];
            // Up to a rounding far below the margins that the searches allow.
            EXPECT_GE(value, least - 1e-13 * scale);
            EXPECT_LE(value, largest + 1e-13 * scale);
            const double dq = (p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                              (p[2] - q[2]) * (p[2] - q[2]);
            // No margin is granted here or for the box distance below, so both bounds must already
            // cover their own rounding.
            EXPECT_LE(dq, FarthestCornerSquared(q, *node));
            for (int32_t l = other->begin; otherBounded && l < other->end; ++l) {
                const auto o = point(l);
                const double d = (p[0] - o[0]) * (p[0] - o[0]) + (p[1] - o[1]) * (p[1] - o[1]) +
                                 (p[2] - o[2]) * (p[2] - o[2]);
                EXPECT_LE(d, FarthestBoxSquared(*node, *other));
            }
        }
    }
}

TEST(OrientedBoxTreeTest, BoundsHoldEveryPointAndEveryPointIsInOneLeaf) {
    // The fixed seed gives the same points and the same queries on each run.
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        // Odd rounds put 500 sphere points about a million units away from the points near the
        // origin, so one tree has to hold two distant groups.
        std::vector<Vector3> points = round % 2 ? SpherePoints(500, {1e6L, -2, 3}) : std::vector<Vector3>{};
        for (int i = 0; i < 300; ++i) {
            const Extended s = round == 4 ? 1e-40L : 1;
            // Round 2 is flat in z, which gives boxes without thickness, and round 4 shrinks
            // everything to about 1e-40.
            points.push_back({unit(random) * s, unit(random) * s, round == 2 ? 0 : unit(random) * s});
            if (i % 7 == 0) points.push_back(points.back());  // duplicates
        }
        if (round >= 5) {
            // Points that double precision holds only roughly.
            points[5].x = std::numeric_limits<Extended>::quiet_NaN();
            points[9].z = -std::numeric_limits<Extended>::infinity();
            // This is below the smallest double, about 4.9e-324, and rounds to 0. The 1e300 after
            // it fits a double but its square overflows, and 1e4000 is itself beyond the double
            // range.
            points[11].y = 1e-330L;
            points[12].y = 1e300L;
            points[13].x = 1e4000L;
        }
        const OrientedBoxTree tree(points, 1 + round * 3);
        // Counted by input index: exactly one visit each means that the leaves split the points
        // without gap or overlap, duplicates included.
        std::vector<int> visits(points.size(), 0);
        tree.ForEachLeaf([&](const Node& leaf) {
            for (int32_t k = leaf.begin; k < leaf.end; ++k) {
                const Vector3& p = points[static_cast<size_t>(tree.PointAt(k))];
                ++visits[static_cast<size_t>(tree.PointAt(k))];
                const double* rounded = tree.RoundedAt(k);
                for (int a = 0; a < 3; ++a) {
                    const double expected = Rounded(a == 0 ? p.x : a == 1 ? p.y : p.z);
                    // NaN is unequal to itself, so a coordinate that is NaN on both sides needs
                    // its own test.
                    EXPECT_TRUE(rounded[a] == expected || (std::isnan(rounded[a]) && std::isnan(expected)));
                }
            }
        });
        for (size_t i = 0; i < points.size(); ++i) EXPECT_EQ(visits[i], 1) << i;
        for (const Node* node : AllNodes(tree)) {
            int32_t smallest = std::numeric_limits<int32_t>::max(), largest = -1;
            for (int32_t k = node->begin; k < node->end; ++k) {
                smallest = std::min(smallest, tree.PointAt(k));
                largest = std::max(largest, tree.PointAt(k));
            }
            // An empty node has no smallest index to compare, but its largest index must be -1,
            // the start value above.
            if (node->end > node->begin) {
                EXPECT_EQ(node->smallestIndex, smallest);
            }
            EXPECT_EQ(node->largestIndex, largest);
        }
        ExpectBoundsHold(tree, random);
    }
}

TEST(OrientedBoxTreeTest, PointsBeyondATangentPlaneOpenAFewLeaves) {
    // Is any point of a sphere more than 1e-9 beyond the tangent plane at one
    // of its points? None is; the leaves opened to show it stay few as the
    // sphere gets finer.
    for (const int n : {2000, 20000, 80000}) {
        SCOPED_TRACE(n);
        const std::vector<Vector3> points = SpherePoints(n);
        const OrientedBoxTree tree(points, 8);
        int opened = 0, faces = 0;
        // The step of n / 50 gives 50 planes at each of the three sizes.
        for (int i = 0; i < n; i += n / 50) {
            const Vector3& t = points[static_cast<size_t>(i)];
            const double normal[3] = {Rounded(t.x), Rounded(t.y), Rounded(t.z)};
            // The normal is the point itself, so d is the dot product of the point with itself,
            // computed from the rounded values instead of assumed to be 1.
            const double d = normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2];
            const bool found = tree.Search(
                [&](const Node& node) {
                    double least = 0, largest = 0, scale = 0;
                    DotProductRange(normal, node, least, largest, scale);
                    // This is the farthest that the node can reach beyond the plane; a node that
                    // stays below the threshold of 1e-9 need not be opened.
                    return largest - d;
                },
                [] { return 1e-9; },
                [&](const Node& leaf) {
                    ++opened;
                    for (int32_t k = leaf.begin; k < leaf.end; ++k) {
                        const Vector3& p = points[static_cast<size_t>(tree.PointAt(k))];
                        if (Rounded(p.x) * normal[0] + Rounded(p.y) * normal[1] + Rounded(p.z) * normal[2] > d + 1e-9)
                            return true;
                    }
                    return false;
                });
            EXPECT_FALSE(found);
            ++faces;
        }
        // That is fewer than 600 leaves for the 50 planes, the same limit at 2000 points as at
        // 80000.
        EXPECT_LT(opened, 12 * faces);
    }
}

TEST(PrincipalAxesTest, AxesAreOrthonormalAndOfFallingSpread) {
    // The covariance of spreads 9, 4 and 1 along three turned axes.
    const double c = cos(0.3), s = sin(0.3);
    // The rows are orthonormal, so summing spread times the outer product of each row gives a
    // matrix with these rows as eigenvectors and the spreads as eigenvalues.
    const double turned[3][3] = {{c, s, 0}, {-s * c, c * c, s}, {s * s, -c * s, c}};
    // The spreads are out of order on purpose, so that the falling order must come from
    // PrincipalAxes.
    const double spread[3] = {1, 9, 4};
    double covariance[3][3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) covariance[i][j] += spread[k] * turned[k][i] * turned[k][j];
    double axes[3][3];
    PrincipalAxes(covariance, axes);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double dot = axes[i][0] * axes[j][0] + axes[i][1] * axes[j][1] + axes[i][2] * axes[j][2];
            EXPECT_NEAR(dot, i == j ? 1 : 0, 1e-15);
        }
    const int expected[3] = {1, 2, 0};  // the turned axes of spread 9, 4, 1
    for (int i = 0; i < 3; ++i) {
        const double* u = turned[expected[i]];
        // An axis may point either way, so only the size of the dot product counts.
        EXPECT_NEAR(std::fabs(axes[i][0] * u[0] + axes[i][1] * u[1] + axes[i][2] * u[2]), 1, 1e-12);
    }
    // A covariance with a NaN must give the coordinate axes instead of passing the NaN on.
    const double broken[3][3] = {{std::nan(""), 0, 0}, {0, 1, 0}, {0, 0, 1}};
    PrincipalAxes(broken, axes);
    EXPECT_EQ(axes[0][0], 1);
    EXPECT_EQ(axes[1][1], 1);
    EXPECT_EQ(axes[2][2], 1);
}

}  // namespace
}  // namespace kiv
