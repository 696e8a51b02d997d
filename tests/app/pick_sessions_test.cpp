// Waits for picks in the real drawing area: clicks, pick keys and moves end
// them with what happened, nested waits answer innermost first and keep their
// callers' cursors, and the overlay lies over the picture without touching it.

#include "app/pick_sessions.h"

#include <gtest/gtest.h>

#include <QImage>
#include <tuple>
#include <vector>

#include "app/pick_window_fixture.h"
#include "picking/pick_wait.h"
#include "platform/pick_state.h"

namespace kiv {
namespace {

using test::PickWindowTest;

// Input has to be queued before the wait it is meant for: WhileWaiting only sets a zero timer, and
// Wait then blocks until that timer fires and its step sends the event. Nested waits work the same
// way, with a running step queuing another step and calling Wait itself. What ended a wait comes
// back in a Waited, whose starting key of 999 matches no expected key, so a key left unwritten
// shows up.
struct Waited {
    int32_t x = -1, y = -1, button = -1;
    uint16_t key = 999;
};

class PickSessionsTest : public PickWindowTest {
protected:
    // Begins and ends pick mode around one wait and hands over the members of w to be filled. It
    // returns only when a queued event, a cancel or the fixture's watchdog ends the wait.
    Waited Wait(bool cross = false) {
        Waited w;
        BeginPickMode();
        WaitForDrawingClick(cross, w.x, w.y, w.button, w.key);
        EndPickMode();
        return w;
    }
};

TEST_F(PickSessionsTest, AClickOrAPickKeyEndsTheWait) {
    struct Case {
        Qt::MouseButton click;  // or, with none, the key
        int qtKey;
        int32_t x, y, button;
        uint16_t key;
    };
    // A click reports its point and button with key 0. A key reports -1, -1 and NoButton with its
    // character code, so Qt::Key_Return is expected as 13, not as Qt's own value.
    const Case cases[] = {
        {Qt::LeftButton, 0, 40, 50, LeftButton, 0},
        {Qt::RightButton, 0, 40, 50, RightButton, 0},
        {Qt::MiddleButton, 0, 40, 50, MiddleButton, 0},
        {Qt::NoButton, Qt::Key_Escape, -1, -1, NoButton, 27},
        {Qt::NoButton, Qt::Key_Return, -1, -1, NoButton, 13},
        {Qt::NoButton, Qt::Key_Space, -1, -1, NoButton, 32},
    };
    for (const Case& c : cases) {
        WhileWaiting([&] {
            if (c.click != Qt::NoButton) Click({40, 50}, c.click);
            else KeyUp(c.qtKey);
        });
        const Waited w = Wait();
        EXPECT_EQ(std::tie(w.x, w.y, w.button, w.key), std::tie(c.x, c.y, c.button, c.key));
        // All cases share one window, so a session left waiting here would carry over into the
        // next case.
        EXPECT_FALSE(window->pickSessions().waiting());
    }
}

TEST_F(PickSessionsTest, MovesEndAWaitOnlyWhileReported) {
    // The move comes first: had it ended the wait, the result would be 10, 20 instead of the
    // click's 30, 40.
    WhileWaiting([&] {
        MoveTo({10, 20});
        Click({30, 40}, Qt::LeftButton);
    });
    Waited w = Wait();
    EXPECT_EQ(std::tie(w.x, w.y, w.button), std::make_tuple(30, 40, int32_t{LeftButton}));

    pick().ReportMouseMoves = 1;
    WhileWaiting([&] { MoveTo({60, 70}); });
    w = Wait();
    EXPECT_EQ(std::tie(w.x, w.y, w.button, w.key), std::make_tuple(60, 70, int32_t{NoButton}, uint16_t{0}));
}

TEST_F(PickSessionsTest, ALeftClickWithTheCrossMarksItOverThePictureOnly) {
    DrawingArea& drawing = *window->drawingArea;
    // The right click is the counter-check: it ends a wait that has the cross switched on, yet
    // must leave no lines.
    WhileWaiting([&] { Click({100, 80}, Qt::RightButton); });
    Wait(true);
    EXPECT_TRUE(drawing.overlay().lines.empty());
    // The deep copy keeps the pixels from before the marking click, for the comparison at the end.
    const QImage picture = drawing.drawingImage().copy();
    WhileWaiting([&] { Click({100, 80}, Qt::LeftButton); });
    Wait(true);
    EXPECT_EQ(drawing.overlay().lines.size(), 2u);
    EXPECT_EQ(drawing.drawingImage(), picture);
}

TEST_F(PickSessionsTest, NestedWaitsAnswerTheInnerFirstAndKeepTheirCallersCursors) {
    std::vector<int> depths;
    Waited inner;
    WhileWaiting([&] {
        qtUi->setDrawingCursor(DrawingCursor::Point);
        // Queued inside the outer wait's step, this runs in the inner wait, where two sessions are
        // open, hence the depth of 2.
        WhileWaiting([&] {
            depths.push_back(window->pickSessions().depth());
            Click({11, 12}, Qt::LeftButton);
        });
        inner = Wait();
        area()->setCursor(Qt::WaitCursor);  // a handler's cursor does not outlive the wait
        // The inner wait has used up its own click, so the outer one needs another. It is
        // delivered once this step has returned to the outer wait.
        WhileWaiting([&] { Click({21, 22}, Qt::LeftButton); });
    });
    // This cursor is the one that must be back at the end, although the steps set Point and the
    // wait cursor in between.
    qtUi->setDrawingCursor(DrawingCursor::Pick);
    const Waited outer = Wait();
    EXPECT_EQ(depths, std::vector<int>{2});
    EXPECT_EQ(std::tie(inner.x, inner.y), std::make_tuple(11, 12));
    EXPECT_EQ(std::tie(outer.x, outer.y), std::make_tuple(21, 22));
    EXPECT_EQ(area()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(PickSessionsTest, CancellingEndsEveryWaitingSessionWithEsc) {
    std::vector<uint16_t> keys;
    WhileWaiting([&] {
        // One cancel at depth two has to end both waits. The outer one gets no event of its own
        // and must still return 27.
        WhileWaiting([&] { qtUi->cancelPick(); });
        keys.push_back(Wait().key);
    });
    keys.push_back(Wait().key);
    EXPECT_EQ(keys, (std::vector<uint16_t>{27, 27}));
}

TEST_F(PickSessionsTest, TheOverlayLiesOverThePictureAndANewPictureTakesItAway) {
    DrawingArea& drawing = *window->drawingArea;
    const QImage picture = drawing.drawingImage().copy();
    PickOverlay overlay;
    overlay.lines.push_back({10, 30, 90, 30, 0x00FF00});
    // The cross reaches 8 pixels from (200, 100), so (192, 100) and (200, 108) are arm ends.
    // Overlay colours hold red in the lowest byte: 0x0000FF is drawn as qRgb(255, 0, 0).
    AddOverlayCross(overlay, 200, 100, 8, 0x0000FF);
    displayServices().setOverlay(overlay);
    // The grab renders the widget with its overlay, while drawingImage() is the picture alone.
    // Converting to one format lets pixels and whole images be compared.
    const QImage shown = drawing.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(50, 30), qRgb(0, 255, 0));
    EXPECT_EQ(shown.pixel(192, 100), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(200, 108), qRgb(255, 0, 0));
    EXPECT_EQ(drawing.drawingImage(), picture);

    displayServices().setOverlay({});
    EXPECT_EQ(drawing.grab().toImage().convertToFormat(QImage::Format_RGB32),
              picture.convertToFormat(QImage::Format_RGB32));
    // The overlay is set again so that clearing the picture has lines to take away.
    displayServices().setOverlay(overlay);
    displayServices().clearDrawingImage();
    EXPECT_TRUE(drawing.overlay().lines.empty());
}

}  // namespace
}  // namespace kiv
