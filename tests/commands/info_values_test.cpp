// The copy choices of the message window and the texts they put on the
// clipboard, byte for byte.

#include "commands/info_values.h"

#include <gtest/gtest.h>

#include "core/preferences.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

using InfoValuesTest = test::ModelTest;

// The choice lists depend on both kind and language, so the language is switched halfway. Kinds 0
// and 4 offer nothing to copy.
TEST_F(InfoValuesTest, EachKindOffersItsChoicesInTheCurrentLanguage) {
    prefs().CurrentLanguage = 1;
    EXPECT_EQ(InfoCopyChoices(InfoPoint),
              (std::vector<std::string>{"x - Koordinate", "y - Koordinate", "z - Koordinate", "x,y,z"}));
    EXPECT_EQ(InfoCopyChoices(InfoFootDistance).back(), "Abstand");
    prefs().CurrentLanguage = 0;
    EXPECT_EQ(InfoCopyChoices(InfoSegment).front(), "Length of Line Segment");
    const std::vector<std::pair<uint8_t, size_t>> counts = {{0, 0}, {1, 4}, {2, 7}, {3, 3}, {4, 0},
                                                             {5, 4}, {6, 1}, {7, 1}};
    // The cast makes a failure print the kind as a number, since a uint8_t would be streamed as a
    // character.
    for (const auto& [kind, count] : counts) EXPECT_EQ(InfoCopyChoices(kind).size(), count) << int(kind);
    EXPECT_EQ(InfoCopyChoiceHeight(InfoSegment), 21);
}

// Each number begins with a blank, and a short decimal gets one closing zero: 2.5 becomes " 2.50",
// while 1/3 fills all eleven places. Choice 3 of a point joins three values; for the foot distance
// it is the single value in slot 3.
TEST_F(InfoValuesTest, CopiedNumbersCarryElevenDecimalsAndTheirBlank) {
    InfoValues() = {1, 2.5L, 0, 0, 0, 0, 0};
    EXPECT_EQ(InfoCopyText(InfoPoint, 3), " 1.0, 2.50, 0.0");
    EXPECT_EQ(InfoCopyText(InfoPoint, 1), " 2.50");
    InfoValues() = {0, 0, 0, 1.0L / 3, 0, 0, 0};
    EXPECT_EQ(InfoCopyText(InfoFootDistance, 3), " 0.33333333333");
    EXPECT_EQ(InfoCopyText(InfoAngle, 1), "");  // no such choice
    EXPECT_EQ(InfoCopyText(InfoNone, 0), "");
}

}  // namespace
}  // namespace kiv
