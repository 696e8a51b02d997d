// The free-form surface dialog in the shown main window: opened from its
// item with two support polygons in the model, chosen with Enter or by picks,
// OK makes the surface through them.

#include "app/freeform_dialog_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "commands/freeform_dialog.h"
#include "core/grid_sizes.h"
#include "core/list.h"
#include "kernel/polyline_objects.h"
#include "protocol/object_store.h"
#include "ui/dialogs/freeform_dialog.h"

namespace kiv {
namespace {

// Builds two open polylines in place of the fixture's cube, opens the dialog, feeds the choice
// started by LP1 with keys or clicks, and checks the surface that OK puts at the end of the object
// list. The input has to be queued before LP1 is clicked, as the choice then waits for it. One
// test checks the number of faces, the other the grid's corner points, which show the direction of
// the curves.
class FreeFormDialogWindowTest : public test::PickWindowTest {
protected:
    FreeFormDialog* OpenDialog() {
        QAction* item = window->menuItem(CommandId::FreeFormSurfaces);
        // The polylines were added after the window was set up, so the menu state is refreshed
        // before the item's enabled state is read.
        window->updateMenuState();
        if (!item || !item->isEnabled()) return nullptr;
        item->trigger();
        test::ProcessEventsFor(20);
        FreeFormDialog* dialog = FreeFormDialogOf(*window);
        if (!dialog || !dialog->isVisible()) return nullptr;
        // Fixed entries, so that the face count and grid size expected by the tests do not depend
        // on the dialog's defaults.
        dialog->field(0)->setText(QStringLiteral("3"));
        dialog->field(1)->setText(QStringLiteral("2"));
        return dialog;
    }
    // Each event once the choice waits again.
    void FeedWaits(std::vector<std::function<void()>> events) {
        // Shared, because the timers run after this function has returned.
        auto left = std::make_shared<std::vector<std::function<void()>>>(std::move(events));
        auto feed = std::make_shared<std::function<void()>>();
        *feed = [this, left, weak = std::weak_ptr<std::function<void()>>(feed)] {
            // The window is the timer's context object, so a pending call is dropped if the window
            // is destroyed.
            QTimer::singleShot(0, window.get(), [this, left, weak] {
                if (left->empty()) return;
                // When no choice is waiting, the event stays at the front and is tried again on
                // the next turn.
                if (window->pickSessions().waiting()) {
                    const std::function<void()> event = left->front();
                    left->erase(left->begin());
                    event();
                }
                // The function holds only a weak pointer to itself; a shared one would form a
                // cycle and never be freed.
                if (auto again = weak.lock()) (*again)();
            });
        };
        (*feed)();
        // Keeps the function alive for later turns. Without it the lock would fail after the first
        // turn and the remaining events would never be sent.
        feeds.push_back(feed);
    }
    std::vector<std::shared_ptr<std::function<void()>>> feeds;
};

TEST_F(FreeFormDialogWindowTest, TwoChosenPolygonsMakeTheSurface) {
    DeleteObject(1, model().ObjectListHead);  // the fixture's cube
    for (int i = 0; i < 2; ++i) {
        // Two parallel curves with the same bump in z, at y = 0 and y = 2.
        matrix x{0, 1, 2, 3}, y(4, 2.0L * i), z{0, 0.5L, 0.5L, 0};
        CreateOpenPolylineObject("rot", 1, "", x, y, z, nullptr, nullptr);
    }
    FreeFormDialog* dialog = OpenDialog();
    ASSERT_TRUE(dialog);
    WhenPickWaits([this] { KeyUp(Qt::Key_Return); });
    dialog->findChild<QPushButton*>(QStringLiteral("LP1"))->click();
    test::ProcessEventsFor(50);
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("Lleit"))->text().startsWith(QStringLiteral(" \n2")));
    dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    test::ProcessEventsFor(20);
    EXPECT_FALSE(dialog->isVisible());
    const Objektdaten* surface = model().ObjectListTail;
    ASSERT_TRUE(IsFreeFormObject(surface)) << model().ErrorText;
    // That is 6 * 2 = 12 cells with four faces each, 48 in all.
    EXPECT_EQ(surface->faceCount, 4 * 6 * 2);  // 3·2 by 1·2 cells
}

// Picked at their ends at x = 0, curves drawn in opposite directions are
// turned to run the same way, so the surface's corners are their ends in
// that order and the surface has no twist.
TEST_F(FreeFormDialogWindowTest, CurvesDrawnInOppositeDirectionsGiveAnUntwistedSurface) {
    DeleteObject(1, model().ObjectListHead);
    const matrix z{0, 0.5L, 0.5L, 0};
    CreateOpenPolylineObject("rot", 1, "", matrix{0, 1, 2, 3}, matrix(4, 0), z, nullptr, nullptr);
    // Drawn from x = 3 back to 0, so the pick at (0,2,0) hits this curve's last point, while the
    // pick at (0,0,0) hits the first curve's first point.
    CreateOpenPolylineObject("rot", 1, "", matrix{3, 2, 1, 0}, matrix(4, 2), z, nullptr, nullptr);
    RegenerateScene(nullptr);
    FreeFormDialog* dialog = OpenDialog();
    ASSERT_TRUE(dialog);
    FeedWaits({[this] { Click(test::PixelOfPoint({0, 0, 0}), Qt::LeftButton); },
               [this] { Click(test::PixelOfPoint({0, 2, 0}), Qt::LeftButton); },
               [this] { KeyUp(Qt::Key_Return); }});
    dialog->findChild<QPushButton*>(QStringLiteral("LP1"))->click();
    test::ProcessEventsFor(50);
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("Lleit"))->text().startsWith(QStringLiteral(" \n2")));
    dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    test::ProcessEventsFor(20);
    const Objektdaten* surface = model().ObjectListTail;
    ASSERT_TRUE(IsFreeFormObject(surface)) << model().ErrorText;
    int32_t n = 0, m = 0;
    TriangulatedGridSize(surface, n, m);
    ASSERT_EQ(n, 6);
    ASSERT_EQ(m, 2);
    const auto corner = [surface](int i) { return At(i, surface->firstPoint, surface->lastPoint)->position; };
    // Six cells need seven points per row, and points count from 1. The corners are therefore
    // points 1, 7, 15 and 21; a twisted surface would have the last two swapped.
    const int row = n + 1;
    EXPECT_TRUE(PointsEqual(corner(1), {0, 0, 0}));
    EXPECT_TRUE(PointsEqual(corner(row), {3, 0, 0}));
    EXPECT_TRUE(PointsEqual(corner(m * row + 1), {0, 2, 0}));
    EXPECT_TRUE(PointsEqual(corner((m + 1) * row), {3, 2, 0}));
}

}  // namespace
}  // namespace kiv
