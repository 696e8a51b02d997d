// The rules of shading that need no picture: angles to levels, the colour of a
// level, and the fill that must not pass a diagonal one-pixel border.

#include "display/shading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "display/shade_levels.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

using ShadingTest = test::ModelTest;

TEST_F(ShadingTest, TheAngleOfSightGivesTheLevel) {
    struct Case {
        Extended degreesFromNormal;  // between the view direction and the face normal
        int32_t level;
    };
    const Vector3 normal{0, 0, 1};
    for (const Case c : {Case{0, 15}, Case{85, 0}, Case{90, 0}, Case{45, 7}, Case{60, 4}}) {
        const Extended r = c.degreesFromNormal * 3.14159265358979323846L / 180;
        const Vector3 direction{std::sin(r) * 3, 0, std::cos(r) * 3};
        EXPECT_EQ(ShadeLevelOfAngle(AngleToPlane(normal, direction)), c.level) << c.degreesFromNormal;
    }
}

TEST_F(ShadingTest, OnlyTrueColoursAreLightened) {
    struct Case {
        int32_t colour, level, filled;
    };
    for (const Case c : {
             Case{0x0000FF, 2, 0x1C1CFF},  // pure red, steps of 14
             Case{0x919191, 1, 0x999999},  // light grey, steps of 8
             Case{0x0000B7, 0, 0x0000B7},
             Case{0x000000, 15, 0x000000},  // black, white and the grey of the xy plane stay
             Case{0xFFFFFF, 15, 0xFFFFFF},
             Case{0xE1E1E1, 15, 0xE1E1E1},
         })
        EXPECT_EQ(ShadeFillColour(c.level, c.colour), c.filled) << std::hex << c.colour;
}

TEST(FillToBorder, StopsAtADiagonalBorderOfSinglePixels) {
    constexpr int32_t Size = 8;
    constexpr uint32_t Blank = 0xFFFFFFFF, Line = 0xFF000000, Paint = 0xFFFF0000;
    std::vector<uint32_t> pixels(Size * Size, Blank);
    for (int32_t i = 0; i < Size; ++i) pixels[i * Size + i] = Line;  // joined only at the corners
    ShadeRaster raster{pixels.data(), Size, Size, Size};
    EXPECT_EQ(FillToBorder(raster, Size - 1, 0, Line, Paint), Size * (Size - 1) / 2);
    for (int32_t y = 0; y < Size; ++y)
        for (int32_t x = 0; x < y; ++x) EXPECT_EQ(raster.at(x, y), Blank) << x << ", " << y;
    EXPECT_EQ(FillToBorder(raster, Size - 1, 0, Line, Paint), 0);  // filled already
}

}  // namespace
}  // namespace kiv
