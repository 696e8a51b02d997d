// The busy cursor goes through the seam, and stays alone while an animation runs.

#include "platform/wait_cursor.h"

#include <gtest/gtest.h>

#include "core/model_state.h"
#include "platform/headless_ui.h"
#include "support/headless_fixture.h"

namespace kiv {
namespace {

class WaitCursorTest : public test::HeadlessModelTest {};

TEST_F(WaitCursorTest, ArrowEndsTheBusyStateAnyOtherKindStartsIt) {
    SetWaitCursor(HourglassCursor);
    EXPECT_TRUE(headless.busy());
    SetWaitCursor(ArrowCursor);
    EXPECT_FALSE(headless.busy());
    SetWaitCursor(1);
    EXPECT_TRUE(headless.busy());
}

TEST_F(WaitCursorTest, AnimationKeepsTheCursorAsItIs) {
    model().AnimationRunning = 1;
    SetWaitCursor(HourglassCursor);
    EXPECT_FALSE(headless.busy());
}

}  // namespace
}  // namespace kiv
