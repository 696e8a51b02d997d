// The circle items in the main window: an item sets its variant and runs the
// command, here a circle through three corners of the cube.

#include <gtest/gtest.h>

#include <QAction>
#include <functional>
#include <vector>

#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "commands/circle_commands.h"
#include "commands/command_id.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "platform/pick_state.h"

namespace kiv {
namespace {

class CircleConstructionWindowTest : public test::PickWindowTest {
protected:
    void Answer(std::vector<std::function<void()>> steps, size_t from = 0) {
        if (from >= steps.size()) return;
        WhileWaiting([this, steps, from] {
            steps[from]();
            Answer(steps, from + 1);
        });
    }
    std::function<void()> ClickAt(const Vector3& p) {
        return [this, p] { Click(test::PixelOfPoint(p), Qt::LeftButton); };
    }
};

TEST_F(CircleConstructionWindowTest, TheThreePointItemAddsTheCircleThroughThreeCorners) {
    prefs().CurrentLanguage = 0;
    const std::vector<Vector3> corners = test::ClearCubeCorners();
    ASSERT_GE(corners.size(), 3u);
    const int32_t before = model().ObjectCount;
    circleCommands().CircleConstructionMode = TwoPointsAndTangent;
    Answer({ClickAt(corners[0]), ClickAt(corners[1]), ClickAt(corners[2]), [this] { KeyUp(Qt::Key_Escape); }});
    QAction* item = window->menuItem(CommandId::CircleThreePoints);
    // The construction items have no enable rule yet and stay disabled: the
    // item's signal is sent directly.
    emit item->triggered(false);
    test::ProcessEventsFor(60);
    EXPECT_EQ(circleCommands().CircleConstructionMode, ThreePoints);
    ASSERT_EQ(model().ObjectCount, before + 1);
    const Objektdaten* circle = model().ObjectListTail;
    EXPECT_GE(circle->pointCount, 40);
    const Extended radius = PointDistance(circle->insidePoint, corners[0]);
    for (const Vector3& c : {corners[1], corners[2]}) EXPECT_NEAR(PointDistance(circle->insidePoint, c), radius, 1e-9L);
    EXPECT_EQ(pick().PickActive, 0);
}

}  // namespace
}  // namespace kiv
