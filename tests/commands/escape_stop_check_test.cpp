// The window's check of a stoppable run: an earlier Esc is no request, an Esc
// during the run stops it for good and is spent on it.

#include "commands/escape_stop_check.h"

#include <gtest/gtest.h>

#include "platform/headless_ui.h"
#include "platform/ui.h"

namespace kiv {
namespace {

class EscapeStopCheckTest : public ::testing::Test {
protected:
    void SetUp() override { setUi(&ui); }
    void TearDown() override { setUi(nullptr); }
    HeadlessUi ui;
};

TEST_F(EscapeStopCheckTest, AnEarlierEscIsNoRequest) {
    ui.pressEscapeAfterPolls(0);
    ASSERT_TRUE(ui.escapePressed());  // pressed before the run began
    const StopCheck check = EscapeStopCheck();
    EXPECT_FALSE(check());
    EXPECT_FALSE(check());
}

TEST_F(EscapeStopCheckTest, AnEscDuringTheRunStopsItAndIsSpent) {
    const StopCheck check = EscapeStopCheck();
    ui.pressEscapeAfterPolls(2);
    EXPECT_FALSE(check());
    EXPECT_FALSE(check());
    EXPECT_TRUE(check());
    EXPECT_TRUE(check());  // the run stays stopped
    EXPECT_FALSE(ui.escapePressed());  // the drawing after the stop is not stopped by it
}

}  // namespace
}  // namespace kiv
