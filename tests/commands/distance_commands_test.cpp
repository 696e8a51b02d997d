// The parallels and parallel planes at a distance run by scripted clicks in the
// front view: the distance dialog's refusals, Cancel, and what the commands append.

#include "commands/distance_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "commands/command_prompts.h"
#include "core/preferences.h"
#include "dialogs/distance_question.h"
#include "display/undo_history.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

// The line along y in the plane x = 0, a segment above it in that plane, one beside it off the plane.
const std::vector<std::string> Scene = {"STRECKE rot,1,Projekt",  "  DEF(0,0,0,0,4,0)", "STRECKE blau,1,Projekt",
                                        "  DEF(0,1,3,0,3,3)",     "STRECKE gelb,1,Projekt", "  DEF(2,6,0,2,8,0)"};
// Each constant is a click point on one of the three segments. In the front view x runs along the
// line of sight, so a click is told apart by y and z alone. OffPlane is the middle of the segment
// at x = 2, parallel to the plane x = 0 but 2 away from it.
const Vector3 OnLine{0, 1, 0}, AboveLine{0, 1, 3}, OffPlane{2, 7, 0};

class DistanceCommandsTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
        // The dialog opens with this text and each accepted distance replaces it, so it is set
        // again here or a test would see the distance left by the one before.
        LastDistanceText() = "1";
    }
    // Clicks placed at each wait, in the view as it then stands.
    void ClickEachWait(std::vector<Vector3> points) {
        // The points are captured by value because the handler runs later, inside the command,
        // when the caller's list is gone.
        ui.onPickWait([this, points] {
            // The wait under way is already counted, so the first wait takes point 0. A test that
            // runs the command twice needs ui.clear() in between, or the second run would start
            // beyond its points.
            const size_t wait = static_cast<size_t>(ui.picksWaited()) - 1;
            if (wait < points.size()) ClickAt(points[wait]);
        });
    }
    // The construction plane x = 0 by the line's edge and a point, then the line near its start.
    void PickParallelsOfTheLine() { ClickEachWait({OnLine, AboveLine, OnLine}); }
    std::vector<std::string> Appended() const {
        const std::vector<std::string> all = ProtocolTexts();
        // The smaller size is taken so that a protocol shorter than the scene gives an empty list
        // and not a start past the end.
        return {all.begin() + static_cast<long>(std::min(all.size(), Scene.size())), all.end()};
    }
};

TEST_F(DistanceCommandsTest, TheDialogRefusesValuesNearZero) {
    struct Case {
        std::string typed;
        bool accepted;
        Extended value;
    };
    // The limit applies to the magnitude: -3 passes with its sign kept, while 1e-6 is still
    // refused on either side of zero. Text is evaluated, so 5/2 gives 2.5 and the unfinished 2* is
    // refused.
    const Case cases[] = {{"2.5", true, 2.5L},   {"-3", true, -3}, {"5/2", true, 2.5L}, {"0", false, 0},
                          {"1e-6", false, 0},    {"", false, 0},   {"   ", false, 0},  {"2*", false, 0},
                          {"-0.000001", false, 0}};
    for (const Case& c : cases) {
        std::string text = c.typed;
        Extended value = 0;
        EXPECT_EQ(AcceptDistanceText(text, {}, value), c.accepted) << c.typed;
        if (c.accepted) {
            EXPECT_NEAR(value, c.value, 1e-15) << c.typed;
        }
    }
}

TEST_F(DistanceCommandsTest, ParallelsLieAtTheDistanceOnBothSidesWithTheLinesLength) {
    Build(Scene);
    // The sign of the distance only swaps which parallel comes first, so the two definitions are
    // compared as a set, the same for 2.5 and -2.5.
    const std::set<std::string> expected = {"  DEF( 0.0, 0.0, 2.50, 0.0, 4.0, 2.50)",
                                              "  DEF( 0.0, 0.0, -2.50, 0.0, 4.0, -2.50)"};
    for (const std::string typed : {"2.5", "-2.5"}) {
        ui.clear();
        // The second round starts from the first one's result. One Undo must take away both
        // parallels, as the next check requires.
        if (ProtocolTexts().size() > Scene.size()) Undo();
        ASSERT_EQ(ProtocolTexts(), Scene);
        ui.queueNumberText(typed);
        PickParallelsOfTheLine();
        CmdParallelAtDistance();  // the second dialog is cancelled
        const std::vector<std::string> lines = Appended();
        // Two parallels of two lines each: headers at 0 and 2, definitions at 1 and 3.
        ASSERT_EQ(lines.size(), 4u) << typed;
        const std::string header = "STRECKE " + CurrentColourName() + ",1,Projekt";
        EXPECT_EQ(lines[0], header);
        EXPECT_EQ(lines[2], header);
        EXPECT_EQ((std::set<std::string>{lines[1], lines[3]}), expected) << typed;
        EXPECT_EQ(ui.numberQuestions().size(), 2u);
        EXPECT_EQ(pick().PickActive, 0);
        EXPECT_EQ(model().ObjectCount, 5);
    }
    Undo();
    EXPECT_EQ(ProtocolTexts(), Scene);
}

TEST_F(DistanceCommandsTest, RefusedValuesKeepTheDialogOpenAndCancelEndsTheCommand) {
    Build(Scene);
    ui.queueNumberText("0");
    ui.queueNumberText("0.000001");
    CmdParallelAtDistance();
    // Both refusals happen within one question. With no text left the dialog is cancelled, before
    // any pick is waited for.
    EXPECT_EQ(ui.refusedNumberTexts(), (std::vector<std::string>{"0", "0.000001"}));
    ASSERT_EQ(ui.numberQuestions().size(), 1u);
    EXPECT_EQ(ui.numberQuestions()[0].caption, "Distance");
    EXPECT_EQ(ui.numberQuestions()[0].label, "&distance (>0):");
    EXPECT_EQ(ui.numberQuestions()[0].text, "1");
    EXPECT_EQ(ui.picksWaited(), 0);
    EXPECT_EQ(ProtocolTexts(), Scene);
    EXPECT_EQ(pick().PickActive, 0);
}

TEST_F(DistanceCommandsTest, TheDialogAsksAgainEachCycleShowingTheLastDistance) {
    Build(Scene);
    prefs().CurrentLanguage = 1;
    ui.queueNumberText("2");
    ui.queueNumberText("3");
    // Two cycles of three clicks: two for the plane, one for the line. The third question finds no
    // text and ends the command.
    ClickEachWait({OnLine, AboveLine, OnLine, OnLine, AboveLine, OnLine});
    CmdParallelAtDistance();
    ASSERT_EQ(ui.numberQuestions().size(), 3u);
    EXPECT_EQ(ui.numberQuestions()[0].caption, "Abstand");
    EXPECT_EQ(ui.numberQuestions()[0].label, "&Abstand (>0):");
    EXPECT_EQ(ui.numberQuestions()[1].text, "2");
    EXPECT_EQ(ui.numberQuestions()[2].text, "3");
    const std::vector<std::string> lines = Appended();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[5].substr(lines[5].size() - 4), "3.0)") << lines[5];
}

TEST_F(DistanceCommandsTest, ALineOutsideTheConstructionPlaneIsRefused) {
    Build(Scene);
    ui.queueNumberText("1");
    // The first two clicks set the plane x = 0 properly, so the refusal can only come from the
    // third.
    ClickEachWait({OnLine, AboveLine, OffPlane});
    CmdParallelAtDistance();
    EXPECT_EQ(ProtocolTexts(), Scene);
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back().text, std::string(CommandPromptsB[0][0]));
}

TEST_F(DistanceCommandsTest, ParallelPlanesAreSquaresOnBothSidesAboveTheModelsCentre) {
    Build(Scene);
    ui.queueNumberText("1.5");
    ClickEachWait({OnLine, AboveLine});  // the plane x = 0
    CmdParallelPlaneAtDistance();
    ASSERT_EQ(model().ObjectCount, 5);
    // The box of the visible objects spans x 0..2, y 0..8, z 0..3: its centre's foot is (0, 4, 1.5).
    std::set<int> sides;
    for (const int n : {4, 5}) {
        const Objektdaten* patch = ObjectNumber(n);
        ASSERT_EQ(Length(patch->firstPoint, patch->lastPoint), 4);
        Vector3 sum{};
        for (const PointNode* p : Walk(patch->firstPoint, patch->lastPoint)) sum = sum + p->position;
        // The mean of the four corners is the patch's centre, expected at (1.5, 4, 1.5) or (-1.5,
        // 4, 1.5).
        const Vector3 centre = (1.0L / 4) * sum;
        EXPECT_NEAR(fabsl(centre.x), 1.5, 1e-9);
        EXPECT_NEAR(centre.y, 4, 1e-9);
        EXPECT_NEAR(centre.z, 1.5, 1e-9);
        // Equal x for all corners makes the patch parallel to x = 0. The distance also sets the
        // size: each corner lies 1.5 from the centre, which gives a square a side of about 2.12.
        for (const PointNode* p : Walk(patch->firstPoint, patch->lastPoint)) {
            EXPECT_NEAR(p->position.x, centre.x, 1e-9);
            EXPECT_NEAR(PointDistance(p->position, centre), 1.5, 1e-9);
        }
        // The loop accepts either sign of x, so two patches on the same side would pass it. The
        // set then holds one entry and the check below fails.
        sides.insert(centre.x > 0 ? 1 : -1);
    }
    EXPECT_EQ(sides, (std::set<int>{-1, 1}));
    EXPECT_EQ(ProtocolTexts().size(), Scene.size() + 2);
    // Both planes belong to one undo step, so a single Undo leaves the three segments.
    Undo();
    EXPECT_EQ(model().ObjectCount, 3);
}

}  // namespace
}  // namespace kiv
