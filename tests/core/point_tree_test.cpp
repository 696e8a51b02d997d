#include "core/point_tree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace kiv {
namespace {

Extended Coordinate(const Vector3& p, int a) { return a == 0 ? p.x : a == 1 ? p.y : p.z; }

// Every node met on a search that prunes nothing, with the checks that the
// bounds of the searches rest on: each box holds its points in full extended
// precision, and knows their largest index.
struct TreeWalk {
    const PointTree& tree;
    std::vector<int> leafVisits;

    void Check(const PointTree::Node& node) const {
        int32_t largest = -1;
        for (int32_t k = node.begin; k < node.end; ++k) {
            const int32_t index = tree.PointAt(k);
            largest = std::max(largest, index);
            const Vector3& p = tree.points()[static_cast<size_t>(index)];
            const bool finite = std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
            for (int a = 0; a < 3; ++a) {
                if (finite && !std::isnan(node.low[a])) {  // a root over non-finite points has no box
                    EXPECT_LE(static_cast<Extended>(node.low[a]), Coordinate(p, a)) << index;
                    EXPECT_GE(static_cast<Extended>(node.high[a]), Coordinate(p, a)) << index;
                } else if (!finite) {
                    EXPECT_TRUE(std::isnan(node.low[a]) && std::isnan(node.high[a])) << index;
                }
            }
        }
        EXPECT_EQ(node.largestIndex, largest);
    }

    void Run() {
        leafVisits.assign(tree.points().size(), 0);
        tree.Search(
            [&](const PointTree::Node& node) {
                Check(node);
                return 0.0;
            },
            [] { return -std::numeric_limits<double>::infinity(); },
            [&](const PointTree::Node& leaf) {
                Check(leaf);
                for (int32_t k = leaf.begin; k < leaf.end; ++k) ++leafVisits[static_cast<size_t>(tree.PointAt(k))];
                return false;
            });
    }
};

TEST(PointTreeTest, BoxesHoldTheirPointsAndEveryPointIsInOneLeaf) {
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> unit(-1, 1);
    const Extended scales[] = {1, 1e-330L, 1e300L, 1e4000L};
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        std::vector<Vector3> points;
        for (int i = 0; i < 300; ++i) {
            // Digits beyond double precision, so that the boxes must round outwards.
            const Extended s = scales[round % 4] * (1 + 1e-18L * i);
            points.push_back({unit(random) * s, unit(random) * s, unit(random) * s});
            if (i % 7 == 0) points.push_back(points.back());  // duplicates
        }
        if (round >= 4) {
            points[5].x = std::numeric_limits<Extended>::quiet_NaN();
            points[9].z = -std::numeric_limits<Extended>::infinity();
        }
        const PointTree tree(points, 1 + round * 3);
        TreeWalk walk{tree, {}};
        walk.Run();
        for (size_t i = 0; i < points.size(); ++i) EXPECT_EQ(walk.leafVisits[i], 1) << i;
    }
}

TEST(PointTreeTest, BoundsOfABoxAreTheBoundsOfItsCorners) {
    PointTree::Node node;
    const double low[3] = {-1, 2, -3}, high[3] = {4, 5, -2};
    for (int a = 0; a < 3; ++a) node.low[a] = low[a], node.high[a] = high[a];
    const double p[3] = {0, 0, 0};
    EXPECT_EQ(FarthestCornerSquared(p, node), 16.0 + 25 + 9);
    PointTree::Node other = node;
    other.low[0] = 10, other.high[0] = 11;  // x from 10 to 11: 12 apart at most from -1
    EXPECT_EQ(FarthestBoxSquared(node, other), 144.0 + 9 + 1);
    const double n[3] = {1, -2, 0.5};
    double least = 0, largest = 0, scale = 0;
    DotProductRange(n, node, least, largest, scale);
    EXPECT_EQ(least, -1 - 10 - 1.5);
    EXPECT_EQ(largest, 4 - 4 - 1);
    EXPECT_EQ(scale, 4 + 10 + 1.5);
}

TEST(PointTreeTest, SearchStopsAndPrunes) {
    // Points on a line: the search for one beyond x = 90 enters only the
    // boxes that reach there, and stops at the first point it finds.
    std::vector<Vector3> points;
    for (int i = 0; i < 100; ++i) points.push_back({Extended(i), 0, 0});
    const PointTree tree(points, 4);
    int leaves = 0;
    int32_t found = -1;
    const bool stopped = tree.Search([](const PointTree::Node& node) { return node.high[0]; }, [] { return 90.5; },
                                     [&](const PointTree::Node& leaf) {
                                         ++leaves;
                                         for (int32_t k = leaf.begin; k < leaf.end; ++k)
                                             if (points[static_cast<size_t>(tree.PointAt(k))].x > 90.5) {
                                                 found = tree.PointAt(k);
                                                 return true;
                                             }
                                         return false;
                                     });
    EXPECT_TRUE(stopped);
    EXPECT_EQ(leaves, 1);  // the child of larger bound first: the leaf of the last points
    EXPECT_GT(found, 90);
    EXPECT_FALSE(tree.Search([](const PointTree::Node& node) { return node.high[0]; }, [] { return 200.0; },
                             [](const PointTree::Node&) { return true; }));
}

}  // namespace
}  // namespace kiv
