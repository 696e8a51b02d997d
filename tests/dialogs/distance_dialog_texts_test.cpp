// The caption and label of the one-number distance dialog, set for each use.

#include <gtest/gtest.h>

#include <string>

#include "core/preferences.h"
#include "dialogs/distance_question.h"
#include "support/headless_fixture.h"

namespace kiv::test {
namespace {

// With an insert, the text goes directly before the first colon and takes the place of blanks only
// as the rows show; "a (b: c)" becomes "a (bX: c)" even inside brackets. With a null insert, a
// bracket before the colon is cut out and the blank stays.
TEST(DistanceDialogLabel, InsertGoesBeforeTheColonAndWithoutOneTheBracketsGo) {
    struct Case {
        const char* label;
        const char* insert;
        const char* expected;
    };
    const Case cases[] = {
        {"&Abstand :", "(>0)", "&Abstand (>0):"},
        {"&Abstand (>0):", nullptr, "&Abstand :"},
        {"&Radius (0<r<2.5):", nullptr, "&Radius :"},
        {"&width :", nullptr, "&width :"},
        {"Breite (>0)", nullptr, "Breite (>0)"},
        {"Breite", "(>0)", "Breite"},
        {"a (b: c)", "X", "a (bX: c)"},
    };
    for (const Case& c : cases) EXPECT_EQ(DistanceDialogLabel(c.label, c.insert), c.expected) << c.label;
}

class DistanceDialogTexts : public HeadlessModelTest {};

TEST_F(DistanceDialogTexts, TheDialogShowsTheTextsOfTheCurrentLanguage) {
    for (const int language : {0, 1}) {
        prefs().CurrentLanguage = language;
        // Captions and labels come in pairs, language 0 first, while the insert "(>0)" serves
        // both.
        SetDistanceDialogTexts("Width of mounting link", "Laschenbreite", "&width :", "(>0)", "B&reite :");
        // The answer must be queued before the question is asked, because the headless interface
        // has no user to wait for.
        headless.queueNumberText("0.25");
        const std::optional<Extended> w = AskDistanceWithSetTexts();
        ASSERT_TRUE(w.has_value());
        EXPECT_EQ(*w, 0.25L);
        const NumberQuestion& asked = headless.numberQuestions().back();
        EXPECT_EQ(asked.caption, language == 0 ? "Width of mounting link" : "Laschenbreite");
        EXPECT_EQ(asked.label, language == 0 ? "&width (>0):" : "B&reite (>0):");
    }
    // The distance question sets its own texts again.
    prefs().CurrentLanguage = 0;
    // AskDistance must not show the caption and label left over from the loop, so the test ends
    // with a question of its own.
    headless.queueNumberText("2");
    ASSERT_TRUE(AskDistance().has_value());
    EXPECT_EQ(headless.numberQuestions().back().caption, "Distance");
    EXPECT_EQ(headless.numberQuestions().back().label, "&distance (>0):");
}

}  // namespace
}  // namespace kiv::test
