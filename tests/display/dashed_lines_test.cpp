// A dashed line taken apart: dashes and spaces from the start, the rest drawn
// whole, one pixel for a line shorter than a unit, and nothing for ends that
// are not numbers.

#include "display/dashed_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kiv {
namespace {

using Piece = std::pair<Vector2, Vector2>;

void ExpectPieces(const DashedLine& line, const std::vector<std::array<double, 4>>& expected) {
    ASSERT_FALSE(line.singlePixel);
    ASSERT_EQ(line.pieces.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const Piece& p = line.pieces[i];
        EXPECT_NEAR(static_cast<double>(p.first.x), expected[i][0], 1e-9) << i;
        EXPECT_NEAR(static_cast<double>(p.first.y), expected[i][1], 1e-9) << i;
        EXPECT_NEAR(static_cast<double>(p.second.x), expected[i][2], 1e-9) << i;
        EXPECT_NEAR(static_cast<double>(p.second.y), expected[i][3], 1e-9) << i;
    }
}

TEST(DashedLines, TwoDashesAndTheRestOverNinePixels) {
    ExpectPieces(DashedLinePieces({0, 0}, {9, 0}, 2, 1, 1), {{0, 0, 2, 0}, {4, 0, 6, 0}, {8, 0, 9, 0}});
}

TEST(DashedLines, DashesFollowTheLinesDirection) {
    // 3-4-5 triangle, length 10, unit 1, dash 2, space 3: two periods of 5, then the end reached exactly.
    ExpectPieces(DashedLinePieces({6, 8}, {0, 0}, 1, 2, 3),
                 {{6, 8, 4.8, 6.4}, {3, 4, 1.8, 2.4}, {0, 0, 0, 0}});
}

TEST(DashedLines, TheFirstDashIsDrawnEvenWhenItPassesTheEnd) {
    // Length 3 with a period of 10: one dash of 4, then nothing, as the end lies behind.
    ExpectPieces(DashedLinePieces({0, 0}, {0, 3}, 2, 2, 3), {{0, 0, 0, 4}});
}

TEST(DashedLines, ALineShorterThanAUnitIsOnePixelAtItsStart) {
    const DashedLine line = DashedLinePieces({3.5, 4.5}, {5.4, 4.5}, 2, 1, 1);
    EXPECT_TRUE(line.singlePixel);
    EXPECT_EQ(line.pixelX, 4);  // halves to even
    EXPECT_EQ(line.pixelY, 4);
    EXPECT_TRUE(line.pieces.empty());
}

TEST(DashedLines, EndsThatAreNotNumbersGiveNothing) {
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const Extended inf = std::numeric_limits<Extended>::infinity();
    for (const DashedLine& line : {DashedLinePieces({0, 0}, {nan, 1}, 2, 1, 1),
                                   DashedLinePieces({0, 0}, {inf, 1}, 2, 1, 1),
                                   DashedLinePieces({0, 0}, {1e30L, 0}, 2, 1, 1)}) {
        EXPECT_FALSE(line.singlePixel);
        EXPECT_TRUE(line.pieces.empty());
    }
}

}  // namespace
}  // namespace kiv
