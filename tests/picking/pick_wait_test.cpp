/*
 * Feeds scripted clicks and keys to WaitForDrawingClick and compares the pixel, button and key it
 * hands back. The fixture holds these four outputs as members, passed by reference, so a test sees
 * both what the wait wrote and what it left alone. The recorder installed as display services
 * keeps the overlays drawn meanwhile. The last test covers the flags that BeginPickMode and
 * EndPickMode switch.
 */
#include "picking/pick_wait.h"

#include <gtest/gtest.h>

#include "core/model_state.h"
#include "display/regenerate.h"
#include "platform/display_services.h"
#include "platform/pick_state.h"
#include "support/headless_fixture.h"

namespace kiv {
namespace {

// Keeps a copy of each overlay; the other display calls do nothing.
struct OverlayRecorder : DisplayServices {
    void highlightObject(Objektdaten*) override {}
    void drawMarkedSegments() override {}
    void drawPointMarkers(ListEnds<PointNode>) override {}
    void setOverlay(const PickOverlay& overlay) override { overlays.push_back(overlay); }
    std::vector<PickOverlay> overlays;
};

class PickWaitTest : public test::HeadlessModelTest {
protected:
    // One hidden object out of two keeps the counts unequal, so a wait does not return at once.
    void SetUp() override {
        HeadlessModelTest::SetUp();
        setDisplayServices(&recorder);
        model().ObjectCount = 2;
        model().HiddenObjectCount = 1;
    }
    // The recorder is a member of the fixture, so it must be unhooked before it is destroyed.
    void TearDown() override {
        setDisplayServices(nullptr);
        HeadlessModelTest::TearDown();
    }
    OverlayRecorder recorder;
    // Start values that no event in these tests delivers, so an output still holding one was not
    // written.
    int32_t x = -5, y = -6, button = -7;
    uint16_t key = 99;
};

TEST_F(PickWaitTest, EveryObjectFadedOutReturnsAtOnceWithTheOutputsUntouched) {
    model().HiddenObjectCount = model().ObjectCount;
    headless.queueClick(10, 20);
    WaitForDrawingClick(true, x, y, button, key);
    EXPECT_EQ(headless.picksWaited(), 0);
    EXPECT_EQ(std::tie(x, y, button, key), std::make_tuple(-5, -6, -7, uint16_t{99}));
    EXPECT_TRUE(recorder.overlays.empty());
}

TEST_F(PickWaitTest, EventsBecomeTheCallersResults) {
    struct Case {
        PickEvent event;
        bool cross;
        int32_t x, y, button;
        uint16_t key;
        bool crossDrawn;
    };
    // Only a left click with the cross asked for draws it.
    const Case cases[] = {
        {{40, 50, LeftButton, 0, false}, true, 40, 50, 1, 0, true},
        {{40, 50, LeftButton, 0, false}, false, 40, 50, 1, 0, false},
        {{41, 51, RightButton, 0, false}, true, 41, 51, 3, 0, false},
        {{42, 52, MiddleButton, 0, false}, true, 42, 52, 2, 0, false},
        // A key leaves the pixel as it was and reports no button.
        {{0, 0, NoButton, PickEscKey, false}, true, -5, -6, 0, 27, false},
        {{0, 0, NoButton, PickEnterKey, false}, true, -5, -6, 0, 13, false},
        {{0, 0, NoButton, PickSpaceKey, false}, true, -5, -6, 0, 32, false},
        {{70, 80, NoButton, 0, true}, true, 70, 80, 0, 0, false},
    };
    for (const Case& c : cases) {
        // The outputs are shared by all cases: without this reset a key case would show the
        // previous case's pixel instead of -5, -6.
        x = -5, y = -6, button = -7, key = 99;
        recorder.overlays.clear();
        headless.queuePick(c.event);
        WaitForDrawingClick(c.cross, x, y, button, key);
        EXPECT_EQ(std::tie(x, y, button, key), std::make_tuple(c.x, c.y, c.button, c.key));
        // Must stop the test on a mismatch, as the overlay is indexed below.
        ASSERT_EQ(recorder.overlays.size(), c.crossDrawn ? 1u : 0u);
        if (c.crossDrawn) {
            const auto& lines = recorder.overlays[0].lines;
            ASSERT_EQ(lines.size(), 2u);
            // The arms reach 8 pixels either side of the click at (40, 50): x from 32 to 48, then
            // y from 42 to 58.
            EXPECT_EQ(std::tie(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2), std::make_tuple(32, 50, 48, 50));
            EXPECT_EQ(std::tie(lines[1].x1, lines[1].y1, lines[1].x2, lines[1].y2), std::make_tuple(40, 42, 40, 58));
            EXPECT_EQ(lines[0].colour, 0x0000FF);
        }
    }
}

TEST_F(PickWaitTest, MovesAreAskedForOnlyWhileReported) {
    for (uint8_t report : {0, 1}) {
        pick().ReportMouseMoves = report;
        WaitForDrawingClick(false, x, y, button, key);
        EXPECT_EQ(headless.lastWaitReportedMoves(), report != 0);
    }
}

TEST_F(PickWaitTest, CancellingTheWaitEndsItWithEscAndNoButton) {
    // Had the wait taken this click, the button would be 1 and the key 0.
    headless.queueClick(1, 2);
    headless.onPickWait([] { ui().cancelPick(); });
    WaitForDrawingClick(true, x, y, button, key);
    EXPECT_EQ(key, PickEscKey);
    EXPECT_EQ(button, NoButton);
}

TEST_F(PickWaitTest, PickModeMarksTheDrawingAsNoLongerClean) {
    // Set beforehand so that the clearing by BeginPickMode shows.
    regenerate().DrawingUpToDate = 1;
    BeginPickMode();
    EXPECT_EQ(pick().PickActive, 1);
    EXPECT_EQ(regenerate().DrawingUpToDate, 0);
    EndPickMode();
    EXPECT_EQ(pick().PickActive, 0);
}

}  // namespace
}  // namespace kiv
