// The measuring commands run by scripted clicks on two segments in the front
// view: what they show, where, and what they leave for copying.

#include "commands/measuring_commands.h"

#include <gtest/gtest.h>

#include "commands/info_values.h"
#include "core/list.h"
#include "core/preferences.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

// Two parallel segments along y, 2 apart in z.
const std::vector<std::string> Scene = {"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,4,0)", "STRECKE blau,1,Projekt",
                                        "  DEF(0,0,2,0,4,2)"};

class MeasuringCommandsTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
        Build(Scene);
    }
    // The texts of the measurements shown beside a click.
    std::vector<MessageRequest> Results() const {
        // Only modeless messages count as results; messages of other modes that a command may show
        // are passed over.
        std::vector<MessageRequest> shown;
        for (const MessageRequest& r : ui.messages())
            if (r.mode == MessageMode::Modeless) shown.push_back(r);
        return shown;
    }
};

TEST_F(MeasuringCommandsTest, ParallelLinesGiveTheirDistanceCentredBelowTheClick) {
    // Clicks are queued before the command runs, and it takes them in this order. Both points are
    // the middles of their segments, away from the ends.
    ClickAt({0, 2, 0});
    ClickAt({0, 2, 2});
    CmdDistanceLineLine();  // then Esc
    const std::vector<MessageRequest> shown = Results();
    ASSERT_EQ(shown.size(), 1u);
    // The leading "$" of the measurement text is no longer there when the message is shown.
    EXPECT_EQ(shown[0].text, "g1 is parallel to g2. (247)\nDistance:  2.0");
    EXPECT_EQ(shown[0].anchor, MessageAnchor::CentredOnX);
    int32_t x = 0, y = 0;
    // The message belongs to the second click, so its place is worked out from that point through
    // the current view, 15 pixels lower.
    SpacePointToPixel({0, 2, 2}, x, y);
    EXPECT_EQ(shown[0].x, x);
    EXPECT_EQ(shown[0].y, y + 15);
    EXPECT_EQ(InfoCopyText(InfoValueKind(), 0), " 2.0");
    // The command must leave picking and edge snapping switched off, or they would carry over into
    // whatever runs next.
    EXPECT_EQ(pick().SnapToEdges, 0);
    EXPECT_EQ(pick().PickActive, 0);
}

TEST_F(MeasuringCommandsTest, AnglesRepeatUntilEsc) {
    // Four clicks make two pairs, the second in reverse order, so one run of the command gives two
    // results. Both segments run along y, hence the angle 0.
    ClickAt({0, 2, 0});
    ClickAt({0, 2, 2});
    ClickAt({0, 2, 2});
    ClickAt({0, 2, 0});
    CmdAngleLineLine();
    const std::vector<MessageRequest> shown = Results();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, " Angle:  0.0");
    EXPECT_EQ(InfoValueKind(), InfoAngle);
}

TEST_F(MeasuringCommandsTest, APointIsShownInTheUserSystemFirstAndCopiedInTheWorld) {
    BKSliste* system = NewNode<BKSliste>();
    system->name = "BKS1";
    // With unturned axes and the origin at (0,4,0), the clicked end (0,4,2) of the second segment
    // becomes (0,0,2). Only the second coordinate differs, which tells the two shown lines apart.
    system->origin = {0, 4, 0};
    system->xAxis = {1, 0, 0};
    system->yAxis = {0, 1, 0};
    system->zAxis = {0, 0, 1};
    Append(system, model().UserSystemsHead, model().UserSystemsTail);
    model().ActiveUserSystem = system;
    ClickAt({0, 4, 2});
    CmdMeasurePoint();
    const std::vector<MessageRequest> shown = Results();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "BKS1: P( 0.0/ 0.0/ 2.0) \nWKS: P( 0.0/ 4.0/ 2.0) ");
    // The copied text holds the world's 4.0, not the 0.0 of the active system.
    EXPECT_EQ(InfoCopyText(InfoValueKind(), 3), " 0.0, 4.0, 2.0");
}

}  // namespace
}  // namespace kiv
