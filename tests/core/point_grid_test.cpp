// The grid must never miss an equal position: every position that PointsEqual
// takes for another lies in one of the cells the grid searches for it.

#include "core/point_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <vector>

namespace kiv {
namespace {

bool Within(const GridCell& c, const GridCell& low, const GridCell& high) {
    return c.x >= low.x && c.x <= high.x && c.y >= low.y && c.y <= high.y && c.z >= low.z && c.z <= high.z;
}

// Pairs just inside the tolerance, about cell borders and at every magnitude
// up to where neighbouring long doubles lie farther apart than the tolerance.
TEST(PointGridTest, EqualPositionsLieInTheSearchedCells) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> unit(-1, 1);
    const std::vector<Extended> magnitudes = {0, 1e-3L, 1, 1e3L, 1e6L, 1e9L, 1e12L, 1.44e12L, 1e13L, 1e15L, 1e20L};
    const std::vector<Extended> gaps = {0, 0.5e-5L, 0.9e-5L, 0.999e-5L, 0.99999999e-5L, 1e-5L};
    auto coordinate = [&](Extended magnitude) {
        const Extended v = magnitude * unit(random);
        if (random() % 2) return v;
        // At or about a cell border: cells are 2e-5 wide.
        return nearbyintl(v / 2e-5L) * 2e-5L + Extended(random() % 3) * 1e-12L * unit(random);
    };
    int pairs = 0;
    for (int i = 0; i < 200000; ++i) {
        const Extended magnitude = magnitudes[random() % magnitudes.size()];
        const Vector3 p{coordinate(magnitude), coordinate(magnitude), coordinate(magnitude)};
        Vector3 q = p;
        for (Extended* c : {&q.x, &q.y, &q.z}) *c += gaps[random() % gaps.size()] * (random() % 2 ? 1 : -1);
        if (!PointsEqual(p, q)) continue;
        ++pairs;
        GridCell low, high;
        CellsNear(p, low, high);
        ASSERT_TRUE(Within(CellOf(q), low, high)) << double(p.x) << " " << double(q.x);
        CellsNear(q, low, high);
        ASSERT_TRUE(Within(CellOf(p), low, high)) << double(p.x) << " " << double(q.x);
    }
    EXPECT_GT(pairs, 10000);
}

// A position's cell is the floor of its quotient by the cell size, also where
// the quotient lies a few units in the last place off a whole number, on
// either side of 0 and up to the grid's end.
TEST(PointGridTest, CellsAreTheFloorOfTheQuotient) {
    std::mt19937_64 random(5);
    const Extended cell = 2 * Epsilon;
    for (const Extended magnitude : {1e-5L, 1.0L, 1e3L, 1e6L, 9e10L, 1e11L, 4e11L, 1.4e12L})
        for (int i = 0; i < 2000; ++i) {
            const Extended whole = nearbyintl(magnitude / cell * (Extended(random() % 2001) / 1000 - 1));
            Extended v = whole * cell;
            for (int step = static_cast<int>(random() % 7) - 3; step != 0; step += step > 0 ? -1 : 1)
                v = nextafterl(v, step > 0 ? 1e30L : -1e30L);
            const int64_t expected = static_cast<int64_t>(floorl(v / cell));
            ASSERT_EQ(CellOf({v, -v, 0}).x, expected) << double(v);
            ASSERT_EQ(CellOf({v, -v, 0}).y, static_cast<int64_t>(floorl(-v / cell))) << double(v);
        }
}

TEST(PointGridTest, ItemsNearAPositionAndNotFarFromIt) {
    std::vector<PointGrid::Entry> entries;
    const std::vector<Vector3> positions = {{0, 0, 0}, {0.9e-5L, 0, 0}, {1.1e-5L, 0, 0}, {0, -1.9e-5L, 0},
                                            {1, 1, 1}, {0, 0, 4e-5L}};
    for (size_t i = 0; i < positions.size(); ++i) entries.push_back({CellOf(positions[i]), uint32_t(i)});
    entries.push_back({CellOf(positions[0]), 9});  // an item filed twice in a cell
    const PointGrid grid(entries);
    std::multiset<uint32_t> near;
    grid.ForEachNear({0, 0, 0}, [&near](uint32_t item) { near.insert(item); });
    EXPECT_TRUE(near.count(0) == 1 && near.count(1) == 1 && near.count(9) == 1);
    EXPECT_EQ(near.count(4), 0u);
    EXPECT_EQ(near.count(5), 0u);  // two cells up
    int none = 0;
    PointGrid().ForEachNear({0, 0, 0}, [&none](uint32_t) { ++none; });
    EXPECT_EQ(none, 0);
}

// Infinite and NaN coordinates, which PointsEqual takes for equal to nothing,
// and magnitudes beyond the grid find their cells without overflow.
TEST(PointGridTest, CoordinatesBeyondTheGrid) {
    const Extended inf = std::numeric_limits<Extended>::infinity();
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const Extended max = std::numeric_limits<Extended>::max();
    for (const Vector3& p : {Vector3{inf, -inf, nan}, Vector3{max, -max, 1e300L}, Vector3{-1e30L, 1e30L, 0}}) {
        GridCell low, high;
        CellsNear(p, low, high);
        EXPECT_TRUE(Within(CellOf(p), low, high));
        EXPECT_LE(high.x - low.x, 2);
    }
    EXPECT_EQ(CellOf({1e30L, 0, 0}).x, CellOf({2e30L, 0, 0}).x);
}

}  // namespace
}  // namespace kiv
