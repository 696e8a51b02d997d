/*
 * Checks how colour texts become packed colour numbers, how such a number is looked up in the
 * colour table, split into channels and lightened. The lookup and the fallback for unreadable
 * texts depend on the preferences, which some tests change half way. Their expectations therefore
 * hold only in the order written, with the untouched values checked first.
 */
#include "core/colour_text.h"

#include <gtest/gtest.h>

#include <array>

#include "core/preferences.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

// Red is in the lowest byte, so Rgb(0, 255, 0) is 65280. Each channel must stay within 0 to 255,
// or it carries into the next.
constexpr int32_t Rgb(int red, int green, int blue) { return red + green * 256 + blue * 65536; }

class ColourTextTest : public test::ModelTest {};

TEST_F(ColourTextTest, ValidColourTexts) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"rot", true},       {"  ROT ", true},    {"GRÜN", true},      {"HellGrün", true},
        {"weiss", true},     {"cyan", true},      {"255", true},       {" 16777215 ", true},
        {"-5", true},        {"red", false},      {"grun", false},     {"weiß", false},
        {"xy", false},       {"", false},         {"   ", false},      {"12a", false},
        {"1.5", false},      {"rot blau", false}, {"99999999999", false},
    };
    // Case and outer blanks do not matter, even for umlauts, but spelling does. Numbers must be
    // whole and fit: -5 passes although it is no RGB value, while 99999999999 exceeds 32 bits.
    for (const Case& c : cases) EXPECT_EQ(IsValidColourText(c.text), c.valid) << '"' << c.text << '"';
}

TEST_F(ColourTextTest, ColourFromText) {
    EXPECT_EQ(ColourFromText(" Rot "), Rgb(183, 0, 0));
    EXPECT_EQ(ColourFromText("GRÜN"), Rgb(0, 183, 0));
    EXPECT_EQ(ColourFromText("hellgrün"), Rgb(0, 255, 0));
    EXPECT_EQ(ColourFromText("blaugrau"), Rgb(22, 102, 147));
    EXPECT_EQ(ColourFromText("255"), 255);
    EXPECT_EQ(ColourFromText(" 9857552 "), 9857552);

    // Unreadable and empty texts give the drawing colour, whatever it is.
    prefs().DrawingColour = Rgb(1, 2, 3);
    EXPECT_EQ(ColourFromText("red"), Rgb(1, 2, 3));
    EXPECT_EQ(ColourFromText(""), Rgb(1, 2, 3));
    EXPECT_EQ(ColourFromText("xy"), Rgb(1, 2, 3));
}

TEST_F(ColourTextTest, TableIndex) {
    EXPECT_EQ(ColourTableIndex(Rgb(0, 0, 0)), 0);
    EXPECT_EQ(ColourTableIndex(Rgb(183, 0, 0)), 1);
    EXPECT_EQ(ColourTableIndex(Rgb(255, 255, 255)), 15);
    EXPECT_EQ(ColourTableIndex(Rgb(225, 225, 225)), 16);
    // A colour that is not in the table gives 17, which is also the index of the mixed colour's
    // slot.
    EXPECT_EQ(ColourTableIndex(Rgb(1, 2, 3)), 17);
    EXPECT_EQ(ColourTableIndex(-1), 17);

    // With two equal entries the later one is found.
    prefs().ColourValues[5] = Rgb(183, 0, 0);
    EXPECT_EQ(ColourTableIndex(Rgb(183, 0, 0)), 5);
    // The slot of the mixed colour is not searched.
    prefs().ColourValues[17] = Rgb(1, 2, 3);
    EXPECT_EQ(ColourTableIndex(Rgb(1, 2, 3)), 17);

    // A table of its own is searched instead of the user's.
    std::array<int32_t, ColourTableSize> own = prefs().ColourValues;
    // The copy was taken after slot 5 became red, so it has that change too; slot 3 differs only
    // in the copy, and the user's table still answers 17.
    own[3] = Rgb(1, 2, 3);
    EXPECT_EQ(ColourTableIndex(Rgb(1, 2, 3), own), 3);
    EXPECT_EQ(ColourTableIndex(Rgb(183, 0, 0), own), 5);
    EXPECT_EQ(ColourTableIndex(Rgb(1, 2, 3)), 17);
}

TEST_F(ColourTextTest, SplitRgb) {
    int r = -1, g = -1, b = -1;
    ASSERT_TRUE(SplitRgb(Rgb(22, 102, 147), r, g, b));
    EXPECT_EQ(r, 22);
    EXPECT_EQ(g, 102);
    EXPECT_EQ(b, 147);
    ASSERT_TRUE(SplitRgb(0xFFFFFF, r, g, b));
    EXPECT_EQ(r + g + b, 3 * 255);
    EXPECT_FALSE(SplitRgb(-1, r, g, b));
    // The refused call has overwritten the three 255s left by white with zeros.
    EXPECT_EQ(r + g + b, 0);
    EXPECT_FALSE(SplitRgb(0x1000000, r, g, b));
}

TEST_F(ColourTextTest, LightenColour) {
    struct Case {
        int steps;
        int32_t rgb;
        int32_t expected;
    };
    const Case cases[] = {
        {2, Rgb(255, 0, 0), Rgb(255, 28, 28)},         // pure colours step by 14
        {1, Rgb(0, 255, 255), Rgb(14, 255, 255)},
        {1, Rgb(145, 145, 145), Rgb(153, 153, 153)},   // every other colour by 8
        {1, Rgb(183, 0, 0), Rgb(191, 8, 8)},
        {1, Rgb(250, 100, 0), Rgb(250, 108, 8)},        // a channel that would pass 255 stays
        {3, Rgb(240, 0, 0), Rgb(248, 24, 24)},          // 240 + 8 = 248; the next step would pass 255
        {0, Rgb(145, 145, 145), Rgb(145, 145, 145)},
        {15, Rgb(0, 0, 0), Rgb(120, 120, 120)},          // black is no pure colour
        {19, Rgb(0, 0, 255), Rgb(252, 252, 255)},        // 18 * 14 = 252, then it stays
    };
    // The step size follows from the starting colour: pure red stays at 14 in its second step,
    // though (255, 14, 14) is no longer pure. Each channel stops by itself while the others go on.
    for (const Case& c : cases) EXPECT_EQ(LightenColour(c.steps, c.rgb), c.expected) << c.steps << " " << c.rgb;
    // White has no channel left to raise, so it stays white for any of these step counts.
    for (int steps = 0; steps <= 20; ++steps) EXPECT_EQ(LightenColour(steps, 0xFFFFFF), 0xFFFFFF);
}

}  // namespace
}  // namespace kiv
