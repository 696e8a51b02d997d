/*
 * Checks the status line, the prompt tables and the waiting time. The status functions take no
 * arguments: they read counts, active user system, group and language from model() and prefs(), so
 * a test sets those globals first and then compares the whole string. Language 0 gives English and
 * 1 German; a test that sets no language expects German from the fixture.
 */
#include "core/status_texts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/model_state.h"
#include "core/preferences.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

using StatusTextsTest = test::ModelTest;

TEST_F(StatusTextsTest, ModelStatusTextCases) {
    struct Case {
        int language, objects, hidden, basic;
        std::string expected;
    };
    // The number shown is objects minus hidden, so 5 and 2 give 3. Both 0 and 1 take the singular,
    // and basic = 1 drops the part about the active layer or group.
    const Case cases[] = {
        {0, 1, 0, 0, "1 object,...active Layer: Projekt"},
        {0, 5, 2, 0, "3 objects (2 faded out),...active Layer: Projekt"},
        {0, 0, 0, 1, "0 object"},
        {0, 2, 0, 1, "2 objects"},
        {0, 3, 2, 1, "1 object (2 faded out)"},
        {1, 1, 0, 0, "1 Objekt,...aktive Gruppe: Projekt"},
        {1, 5, 2, 0, "3 Objekte (2 ausgeblendet),...aktive Gruppe: Projekt"},
        {1, 0, 0, 1, "0 Objekt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        prefs().CurrentLanguage = c.language;
        prefs().BasicModuleMode = static_cast<uint8_t>(c.basic);
        model().ObjectCount = c.objects;
        model().HiddenObjectCount = c.hidden;
        EXPECT_EQ(ModelStatusText(), c.expected);
    }
    model().ObjectCount = 0;
    model().HiddenObjectCount = 0;
}

TEST_F(StatusTextsTest, ModelStatusTextNamesTheActiveUserSystemAndGroup) {
    BKSliste system;
    system.name = "S1";
    model().ObjectCount = 2;
    model().ActiveUserSystem = &system;
    prefs().ActiveGroupName = "Dach";
    EXPECT_EQ(ModelStatusText(), "2 Objekte   BKS:S1,...aktive Gruppe: Dach");
    // system lives on this function's stack, so the global pointer must let go of it before the
    // body ends and TearDown runs.
    model().ActiveUserSystem = nullptr;
    model().ObjectCount = 0;
}

TEST_F(StatusTextsTest, NoObjectsStatusText) {
    EXPECT_EQ(NoObjectsStatusText(),
              "Öffne ein Projekt oder erzeuge ein Objekt mit 2(3)D-Objekte, aktive Gruppe: Projekt");
    prefs().CurrentLanguage = 0;
    prefs().BasicModuleMode = 1;
    EXPECT_EQ(NoObjectsStatusText(), "Open a project or generate an object by menu 2(3)D-Primitives");
}

TEST_F(StatusTextsTest, TablesFollowTheCurrentLanguage) {
    EXPECT_EQ(CurrentText(PromptTexts[0]), " wähle 1.PUNKT");
    EXPECT_EQ(CurrentText(MessageWindowTexts[YesButtonText]), "&Ja");
    prefs().CurrentLanguage = 0;
    EXPECT_EQ(CurrentText(PromptTexts[21]), " Data computing...");
    EXPECT_EQ(CurrentText(MessageWindowTexts[NoButtonText]), "&No");
    for (const TextPair& pair : PromptTexts) {
        EXPECT_FALSE(pair[0].empty());
        EXPECT_FALSE(pair[1].empty());
    }
}

TEST_F(StatusTextsTest, WaitSecondsWaitsLongerThanAsked) {
    using std::chrono::milliseconds;
    EXPECT_EQ(WaitTime(0), milliseconds(10));
    EXPECT_EQ(WaitTime(-3), milliseconds(10));
    // Seconds become milliseconds plus 10, so 2 gives 2010; a negative request counts as 0.
    EXPECT_EQ(WaitTime(2), milliseconds(2010));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(WaitSeconds(0));
    EXPECT_TRUE(WaitSeconds(-3));
    // Two waits of at least 10 ms each add up to 20.
    EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(20));
}

}  // namespace
}  // namespace kiv
