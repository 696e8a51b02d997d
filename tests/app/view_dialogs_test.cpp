// The View menu's view dialogs in the real window: each opens from its item,
// typed angles and OK change the view and draw it, a bad value shows its
// message and focuses its field; the side views by picking with clicks.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QTimer>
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
    // The command run with the clicks, each once it waits.
    void RunWithClicks(void (*command)(), std::vector<Vector3> points) {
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
        window->commands().run(command);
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

TEST_F(ViewDialogsTest, SideViewsByPickingSetTheAxonometricAngles) {
    window->showPlan();
    // Normal to the plan's diagonal of the cube: horizontal, across it.
    RunWithClicks(&CmdSideViewNormalToSegment, {{0, 0, 0}, {1, 1, 0}});
    EXPECT_EQ(view().ViewAxonometric, 1);
    EXPECT_NEAR(static_cast<double>(view().AxoLongitude), -45, 1e-9);
    EXPECT_EQ(view().AxoLatitude, 0);

    // Along a vertical edge from its upper end: looking down, the plan.
    window->showFront();
    RunWithClicks(&CmdSideViewAlongSegment, {{0, 0, 1}, {0, 0, 0}});
    EXPECT_EQ(view().AxoLatitude, 90);
    EXPECT_EQ(view().ViewLatitude, 90);
    EXPECT_EQ(view().ViewAxonometric, 1);
}

}  // namespace
}  // namespace kiv
