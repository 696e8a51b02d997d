// The View menu's view dialogs in the real window: each opens from its item,
// typed angles and OK change the view and draw it, a bad value shows its
// message and focuses its field; the side views by picking with clicks.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "app/command_runner.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "commands/view_by_picking.h"
#include "display/view_commands.h"
#include "display/view_pixels.h"
#include "display/view_settings.h"
#include "display/view_state.h"
#include "platform/message_window.h"
#include "platform/ui.h"

namespace kiv {
namespace {

class ViewDialogsTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        test::PickWindowTest::SetUp();
        ResetViewDialogFields();
        InitialiseMessageWindow();
    }
    QDialog* Open(CommandId item) {
        window->menuItem(item)->trigger();
        test::ProcessEventsFor(30);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName().startsWith(QStringLiteral("TFans"))) return qobject_cast<QDialog*>(w);
        return nullptr;
    }
    static QLineEdit* Edit(QDialog* d, const char* name) { return d->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    static void Ok(QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("BOK"))->click(); }

    QPoint PixelOf(const Vector3& point) const {
        int32_t x = 0, y = 0;
        EXPECT_TRUE(SpacePointToPixel(point, x, y));
        return {x, y};
    }
    QAbstractButton* Button(const char* name) const {
        return window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    }
    static std::vector<DisplayListEntry> Drawing() {
        std::vector<DisplayListEntry> drawing;
        for (const DisplayListEntry* e = model().DisplayListHead; e; e = e->next) drawing.push_back(*e);
        return drawing;
    }
    static bool SameDrawing(const std::vector<DisplayListEntry>& a, const std::vector<DisplayListEntry>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& e, const auto& f) {
            return fabsl(e.x - f.x) < 1e-9L && fabsl(e.y - f.y) < 1e-9L && e.penDown == f.penDown;
        });
    }
    // The command run with the clicks, each once it waits.
    void RunWithClicks(void (*command)(), std::vector<Vector3> points) {
        ClickWhileWaiting(std::move(points), [this, command] { window->commands().run(command); });
    }
    // Clicks the points, each once a pick waits, for the command that start begins.
    void ClickWhileWaiting(std::vector<Vector3> points, const std::function<void()>& start) {
        auto next = std::make_shared<size_t>(0);
        auto feed = std::make_shared<std::function<void()>>();
        *feed = [this, points, next, weak = std::weak_ptr<std::function<void()>>(feed)] {
            QTimer::singleShot(0, window.get(), [this, points, next, weak] {
                if (*next >= points.size()) return;
                if (window->pickSessions().waiting()) Click(PixelOf(points[(*next)++]), Qt::LeftButton);
                if (auto again = weak.lock()) (*again)();
            });
        };
        (*feed)();
        start();
        test::ProcessEventsFor(30);
        EXPECT_EQ(*next, points.size());
    }
};

TEST_F(ViewDialogsTest, EachItemOpensItsDialogAndShowsItsView) {
    const std::pair<CommandId, const char*> items[] = {{CommandId::AxonometrySettings, "TFansN"},
                                                       {CommandId::ObliqueProjectionSettings, "TFansF"},
                                                       {CommandId::HorizontalProjectionSettings, "TFansH"},
                                                       {CommandId::DirectionOfViewSettings, "TFansB"},
                                                       {CommandId::PerspectiveSettings, "TFansZ"}};
    for (const auto& [item, name] : items) {
        QDialog* dialog = Open(item);
        ASSERT_NE(dialog, nullptr) << item;
        EXPECT_EQ(dialog->objectName(), QString::fromLatin1(name));
        EXPECT_FALSE(dialog->isModal());
        dialog->findChild<QPushButton*>(QStringLiteral("Babbr"))->click();
        EXPECT_FALSE(dialog->isVisible());
    }
    // The frontal oblique dialog opened in the axonometry switches to its view at once.
    window->showAxonometry();
    Open(CommandId::ObliqueProjectionSettings);
    EXPECT_EQ(view().ViewFrontalOblique, 1);
    // The central one fills H from the model and shows the perspective.
    Open(CommandId::PerspectiveSettings);
    EXPECT_EQ(view().ViewPerspective, 1);
    EXPECT_EQ(view().KeepCentralSettings, 1);
}

TEST_F(ViewDialogsTest, TypedAnglesAndOkChangeTheViewAndABadOneIsRefused) {
    QDialog* dialog = Open(CommandId::DirectionOfViewSettings);
    ASSERT_NE(dialog, nullptr);
    Edit(dialog, "TL")->setText(QStringLiteral("60"));
    Edit(dialog, "TB")->setText(QStringLiteral("30"));
    model().DisplayListCount = 0;
    Ok(dialog);
    EXPECT_EQ(view().AxoLongitude, 60);
    EXPECT_EQ(view().ViewLatitude, 30);
    EXPECT_EQ(view().ViewAxonometric, 1);
    EXPECT_GT(model().DisplayListCount, 0);  // drawn again
    EXPECT_TRUE(dialog->isVisible());        // OK keeps it open

    Edit(dialog, "TB")->setText(QStringLiteral("95"));
    Ok(dialog);
    EXPECT_TRUE(ui().messageVisible());
    EXPECT_EQ(dialog->focusWidget(), Edit(dialog, "TB"));
    EXPECT_EQ(view().ViewLatitude, 30);
    HideMessageWindow();
}

// A side view is shown under the axonometry's button and stays through a
// change of the edge display; the axonometry keeps its own angles.
TEST_F(ViewDialogsTest, SideViewsByPickingSetTheViewAngles) {
    const ViewState& v = view();
    const Extended axoLongitude = v.AxoLongitude, axoLatitude = v.AxoLatitude;
    window->showPlan();
    // Normal to the plan's diagonal of the cube: horizontal, across it.
    RunWithClicks(&CmdSideViewNormalToSegment, {{0, 0, 0}, {1, 1, 0}});
    EXPECT_EQ(v.ViewAxonometric, 1);
    EXPECT_NEAR(static_cast<double>(v.ViewLongitude), -45, 1e-9);
    EXPECT_EQ(v.ViewLatitude, 0);
    window->removeHiddenLines();
    EXPECT_EQ(v.HiddenLineMode, HiddenRemovedMode);
    EXPECT_NEAR(static_cast<double>(v.ViewLongitude), -45, 1e-9);
    EXPECT_EQ(v.ViewLatitude, 0);
    window->showWireFrame();

    // Along a vertical edge from its upper end: looking down, the plan.
    window->showFront();
    RunWithClicks(&CmdSideViewAlongSegment, {{0, 0, 1}, {0, 0, 0}});
    EXPECT_EQ(v.ViewLatitude, 90);
    EXPECT_EQ(v.ViewAxonometric, 1);
    EXPECT_EQ(v.AxoLongitude, axoLongitude);
    EXPECT_EQ(v.AxoLatitude, axoLatitude);
}

// After a side view from the palette, the AXO button and key 7 show the
// axonometry at once, drawn as before the side view.
TEST_F(ViewDialogsTest, AxonometryButtonAfterSideView) {
    const ViewState& v = view();
    window->showAxonometry();
    const Extended longitude = v.ViewLongitude, latitude = v.ViewLatitude;
    const std::vector<DisplayListEntry> axonometry = Drawing();
    ASSERT_FALSE(axonometry.empty());
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"AXO button", [this] { Button("ansAXO")->click(); }},
        {"key 7", [this] { KeyUp(Qt::Key_7); }},
    };
    for (const auto& [name, showAxonometry] : ways) {
        SCOPED_TRACE(name);
        window->showPlan();
        ClickWhileWaiting({{0, 0, 0}, {1, 1, 0}}, [this] {
            Button("ansSR")->click();
            Button("PSR1")->click();  // normal to an edge
        });
        ASSERT_NEAR(static_cast<double>(v.ViewLongitude), -45, 1e-9);
        ASSERT_EQ(v.ViewLatitude, 0);
        ASSERT_FALSE(SameDrawing(Drawing(), axonometry));

        showAxonometry();
        test::ProcessEventsFor(30);
        EXPECT_EQ(CurrentViewTag(), AxonometricViewTag);
        EXPECT_EQ(v.ProjectionType, ProjectionAxonometric);
        EXPECT_EQ(v.ViewLongitude, longitude);
        EXPECT_EQ(v.ViewLatitude, latitude);
        EXPECT_TRUE(SameDrawing(Drawing(), axonometry));
        EXPECT_TRUE(Button("ansAXO")->isChecked());
    }
}

}  // namespace
}  // namespace kiv
