// Point in solid: an L-shaped prism, whose notch a convexity test would miss.

#include <gtest/gtest.h>

#include "protocol/point_in_solid.h"
#include "protocol/store_fixture.h"

namespace kiv::test {
namespace {

class PointInSolidTest : public StoreTest {};

TEST_F(PointInSolidTest, TellsInsideOutsideAndSurfaceOfANonConvexSolid) {
    Objektdaten* l = BuildPrism({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 0, 1);
    struct Case {
        Vector3 p;
        int expected;
    };
    const Case cases[] = {
        {{0.5L, 1.5L, 0.5L}, 1},   {{1.5L, 0.5L, 0.5L}, 1},   {{0.5L, 0.5L, 0.5L}, 1},
        {{1.5L, 1.5L, 0.5L}, -1},  // in the notch
        {{3, 3, 3}, -1},           {{0.5L, 0.5L, -0.2L}, -1}, {{0.5L, 0.5L, 0}, 0},
        {{1, 1.5L, 0.5L}, 0},      {{2, 0.5L, 0.25L}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << double(c.p.x) << " " << double(c.p.y) << " " << double(c.p.z));
        EXPECT_EQ(PointInSolid(l, c.p), c.expected);
    }
}

TEST_F(PointInSolidTest, NoSolidIsUndecided) {
    EXPECT_EQ(PointInSolid(nullptr, {0, 0, 0}), -2);
    EXPECT_EQ(PointInSolid(BuildSegment(), {0, 0, 0}), -2);
}

}  // namespace
}  // namespace kiv::test
