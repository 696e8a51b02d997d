/*
 * Drives RunRepeatingCommand with small commands whose returned CommandStep decides what the loop
 * does next. Appended makes the loop run the new protocol lines at once and start the command
 * again, an invalid pick either shows a message and restarts or ends the loop, and Stop ends it.
 * Clicks are queued in the fake user interface before the loop starts, and a pick that finds the
 * queue empty ends like Esc. The tests then compare the protocol, the object count and the
 * recorded drawing calls.
 */
#include "commands/command_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/command_prompts.h"
#include "core/message_catalogue.h"
#include "core/preferences.h"
#include "display/view_pixels.h"
#include "platform/message_window.h"
#include "support/command_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

using test::CommandTest;

// A command that joins two picked points.
CommandStep SegmentBetweenPoints() {
    Vector3 start, end;
    uint16_t key = 0;
    // Succeeds only if a point was found and no key was pressed. The entry selects the prompt
    // text.
    const auto picked = [&key](size_t entry, Vector3& point) {
        return PickConstructionPosition(CommandPrompt(CommandPromptsA[entry]), point, key) && key == 0;
    };
    // The second pick is skipped when the first fails. The key left by the failing pick tells
    // AfterInvalidPick an Esc from a click that missed, for which message 76 is shown.
    if (!picked(43, start) || !picked(44, end))
        return AfterInvalidPick(key, 76);
    AppendSegmentObject(start, end, "rot", 1, 1);
    return CommandStep::Appended;
}

// A command that joins the origin to every left click (a tenth of its pixel).
CommandStep SegmentToClick() {
    const PickEvent event = ui().waitForDrawingClick(false);
    // Any button but the left one counts as an invalid pick, and its key decides how the loop goes
    // on.
    if (event.button != LeftButton) return AfterInvalidPick(event.key, 76);
    AppendSegmentObject({0, 0, 0}, {event.x / 10.0L, event.y / 10.0L, 0}, "rot", 1, 1);
    return CommandStep::Appended;
}

// The scene is built in SetUp because picks need drawn points to hit.
class CommandLoopTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
        RegenerateScene(nullptr);
    }
};

TEST_F(CommandLoopTest, RunsEachResultAndEndsOnEscWithTheDrawingClean) {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Clicks are given in pixels, so two points of the scene are projected first. The view must
    // not change between here and the picks.
    ASSERT_TRUE(SpacePointToPixel({1, 0, 0}, x1, y1));
    ASSERT_TRUE(SpacePointToPixel({0, 1, 1}, x2, y2));
    ui.queueClick(x1, y1);
    ui.queueClick(x2, y2);
    ui.queueClick(1, 1);  // no point there: the message, then a new start
    ui.queueClick(x2, y2);
    ui.queueClick(x1, y1);
    int waitsInPickMode = 0;
    // Each wait adds 1 only while a pick is active and the drawing is marked as out of date, so
    // the sum must equal the number of waits.
    ui.onPickWait([&] { waitsInPickMode += pick().PickActive && !regenerate().DrawingUpToDate; });

    RunRepeatingCommand(SegmentBetweenPoints);

    const std::vector<std::string> expected = {"EW rot,1,Projekt", "STRECKE rot,1,Projekt",
                                               "  DEF( 1.0, 0.0, 0.0, 0.0, 1.0, 1.0)", "STRECKE rot,1,Projekt",
                                               "  DEF( 0.0, 1.0, 1.0, 1.0, 0.0, 0.0)"};
    EXPECT_EQ(ProtocolTexts(), expected);
    // The EW object and two segments. The click that missed adds none.
    EXPECT_EQ(model().ObjectCount, 3);  // each result was run at once
    EXPECT_TRUE(PointsEqual(model().ObjectListTail->lastPoint->position, {1, 0, 0}));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].text.find("(76)"), std::string::npos);
    // Two picks for the first segment, one that misses, two for the second segment and a last one
    // that ends the loop: 2 + 1 + 2 + 1 = 6.
    EXPECT_EQ(ui.picksWaited(), 6);
    EXPECT_EQ(waitsInPickMode, 6);
    EXPECT_EQ(pick().PickActive, 0);
    EXPECT_EQ(regenerate().DrawingUpToDate, 1);
    EXPECT_EQ(drawing.overlayLines, 0);
    EXPECT_EQ(GetStatusText(), ModelStatusText());
}

TEST_F(CommandLoopTest, AClosingWindowEndsTheCommandWithoutDrawing) {
    ui.queueClick(10, 20);
    int clearsAtClose = -1;
    ui.onPickWait([&] {
        // The first wait passes untouched so that one segment is written. The window closes during
        // the second.
        if (ui.picksWaited() < 2) return;
        pick().MainWindowClosing = 1;
        // Cancelling releases the wait. The clears are counted at this moment, so any later one
        // would come from the loop's ending.
        ui.cancelPick();
        clearsAtClose = drawing.clears;
        SetStatusText("closing");
    });

    RunRepeatingCommand(SegmentToClick);

    // The EW line plus the header and DEF line of the one segment finished before the close.
    EXPECT_EQ(ProtocolTexts().size(), 3u);
    EXPECT_EQ(drawing.clears, clearsAtClose);
    // An ordinary end leaves 0 here. The -1 shows that the overlay was not touched after closing.
    EXPECT_EQ(drawing.overlayLines, -1);
    EXPECT_EQ(GetStatusText(), "closing");
}

// A point where a marker stands writes nothing, records no undo step and runs nothing.
TEST_F(CommandLoopTest, APointThatStandsAlreadyOnlyRedraws) {
    ASSERT_TRUE(test::RunProtocolLines({"PUNKT rot,1,Projekt", "  S(0.2,0.2,0.2)", "  T(1,1,1)"}));
    const std::vector<std::string> before = ProtocolTexts();
    const int objects = model().ObjectCount;
    int passes = 0;
    // Set beforehand so that the loop has a pending snapshot to drop: the flag must be cleared
    // while the snapshot count stays 0.
    model().UndoSnapshotPending = 1;

    RunRepeatingCommand([&] {
        // The first pass tries the marker and the second stops the loop, which would otherwise
        // repeat without end.
        if (passes++ > 0) return CommandStep::Stop;
        AppendPointObject({1, 1, 1}, "rot");
        return CommandStep::PointAppended;
    });

    EXPECT_EQ(ProtocolTexts(), before);
    EXPECT_EQ(model().ObjectCount, objects);
    // A null first line tells that this pass wrote no object, so there is nothing to run.
    EXPECT_EQ(protocolComposition().NewObjectFirstLine, nullptr);
    EXPECT_EQ(model().UndoSnapshotPending, 0);
    EXPECT_EQ(model().SnapshotCount, 0);
}

TEST(CommandPrompt, EndsWithTheCancelHintInTheCurrentLanguage) {
    const TextPair entry = {"MEASURE: select point(s)", "AUSWERTEN: wähle Punkt(e)"};
    // The language is a global preference, and this test has no fixture to reset it, so the old
    // value is put back before the checks.
    const int32_t language = prefs().CurrentLanguage;
    prefs().CurrentLanguage = 0;
    const std::string english = CommandPrompt(entry);
    prefs().CurrentLanguage = 1;
    const std::string german = CommandPrompt(entry);
    prefs().CurrentLanguage = language;
    EXPECT_EQ(english, "MEASURE: select point(s), cancel <esc>");
    EXPECT_EQ(german, "AUSWERTEN: wähle Punkt(e), abbrechen <esc>");
}

}  // namespace
}  // namespace kiv
