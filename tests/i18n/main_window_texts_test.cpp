/*
 * Checks the main window's text table, where a row holds an English and a German text under a
 * control name and a text kind. The tests start with rules for the whole table, go on to single
 * rows and then to the lookup that picks a language from prefs().CurrentLanguage, with 0 for
 * English and 1 for German. The last tests cover a language switch: which captions are translated,
 * and when the status line gets a new text or stays as it is.
 */
#include "i18n/main_window_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "core/model_state.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "protocol/project_management.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

using MainWindowTextsTest = test::ModelTest;

TEST_F(MainWindowTextsTest, EveryRowHasBothLanguagesAndOneKey) {
    std::set<std::pair<std::string_view, TextKind>> keys;
    for (const WindowTextRow& row : MainWindowTexts()) {
        SCOPED_TRACE(std::string(row.control));
        EXPECT_EQ(row.window, MainWindowName);
        EXPECT_FALSE(row.control.empty());
        EXPECT_FALSE(row.english.empty());
        EXPECT_FALSE(row.german.empty());
        // A control may have several rows as long as their kinds differ; insert reports false in
        // second when the pair is already there.
        EXPECT_TRUE(keys.insert({row.control, row.kind}).second) << "twice";
    }
}

TEST_F(MainWindowTextsTest, QuotedTextsStandByteForByte) {
    struct Quoted {
        std::string_view control;
        TextKind kind;
        const char* english;  // nullptr where only the German text is fixed
        const char* german;
    };
    // The two escapes are the UTF-8 bytes of ä. The second one ends at the r because r is no hex
    // digit.
    const Quoted quoted[] = {
        {MainWindowName, TextKind::Caption, "new project", "neues Projekt"},
        {"Panlstext", TextKind::Caption, "Line sizes", "Linienst\xC3\xA4rken"},
        {"StaticText1", TextKind::Caption, "Hidden lines", "Sichtbarkeit"},
    };
    for (const Quoted& q : quoted) {
        SCOPED_TRACE(std::string(q.control));
        const WindowTextRow* row = FindMainWindowText(q.control, q.kind);
        ASSERT_NE(row, nullptr);
        // Comparing a string with a null char pointer is undefined, so a row without a fixed
        // English text has to skip this check.
        if (q.english) {
            EXPECT_EQ(row->english, q.english);
        }
        EXPECT_EQ(row->german, q.german);
    }
}

TEST_F(MainWindowTextsTest, LookupFollowsTheCurrentLanguage) {
    EXPECT_EQ(MainWindowText("Label2"), "Objektfarbe");  // every start is German
    prefs().CurrentLanguage = 0;
    EXPECT_EQ(MainWindowText("Label2"), "Object color");
    EXPECT_EQ(MainWindowText("keinSolches"), "");
    EXPECT_EQ(FindMainWindowText("keinSolches"), nullptr);
}

TEST_F(MainWindowTextsTest, TheCaptionOfANewProjectIsTheOneTheCoreShows) {
    const WindowTextRow* row = FindMainWindowText(MainWindowName);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->english, NewProjectCaption[0]);
    EXPECT_EQ(row->german, NewProjectCaption[1]);
}

// Only the exact text counts: a path that ends in the same words and a caption with a capital N
// both come back unchanged.
TEST_F(MainWindowTextsTest, OnlyANewProjectsCaptionIsTranslated) {
    EXPECT_EQ(MainWindowCaptionAfterSwitch("neues Projekt", 0), "new project");
    EXPECT_EQ(MainWindowCaptionAfterSwitch("new project", 1), "neues Projekt");
    EXPECT_EQ(MainWindowCaptionAfterSwitch("new project", 0), "new project");
    EXPECT_EQ(MainWindowCaptionAfterSwitch("neues Projekt", 1), "neues Projekt");
    EXPECT_EQ(MainWindowCaptionAfterSwitch("/home/u/neues Projekt.kvp", 0), "/home/u/neues Projekt.kvp");
    EXPECT_EQ(MainWindowCaptionAfterSwitch("Neues Projekt", 0), "Neues Projekt");
}

TEST_F(MainWindowTextsTest, StatusLineAfterASwitch) {
    prefs().CurrentLanguage = 0;
    EXPECT_EQ(StatusTextAfterSwitch(), NoObjectsStatusText());
    model().ObjectCount = 3;
    model().HiddenObjectCount = 3;
    EXPECT_EQ(StatusTextAfterSwitch(), std::nullopt);  // all faded out: the line stays
    model().HiddenObjectCount = 1;
    ASSERT_TRUE(StatusTextAfterSwitch());
    EXPECT_EQ(*StatusTextAfterSwitch(), ModelStatusText());
    // The counters were raised without adding any objects, so they return to zero before the test
    // ends.
    model().ObjectCount = 0;
    model().HiddenObjectCount = 0;
}

}  // namespace
}  // namespace kiv
