// "Objekt Info" from the pop-up of a solid: the information of the object
// right-clicked, below the click, with no second pick; the status line does
// not keep telling of the work once the text is shown.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "app/command_controls.h"
#include "app/cube_corners.h"
#include "app/info_window.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"

namespace kiv {
namespace {

class ObjectInfoPopupTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        // A second object, so that the menu's command would have to ask which.
        Texte* first = test::AppendProtocolLines({"EW blau,1,Projekt", "  T(4,4,0)"});
        model().ReinterpretPending = 1;
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
        ASSERT_EQ(model().ObjectCount, 2);
        window->updateMenuState();
    }
    // The pop-up of the first cube, opened at a corner that only it has.
    QAction* PopUpItemAt(QPoint at, CommandId item) {
        Mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        test::ProcessEventsFor(10);
        menu = window->findChild<QMenu*>(ControlName(CommandId::SolidPopup));
        if (!menu || !menu->isVisible()) return nullptr;
        return menu->findChild<QAction*>(ControlName(item));
    }
    QMenu* menu = nullptr;
};

TEST_F(ObjectInfoPopupTest, ShowsTheRightClickedObjectAtTheClickWithoutASecondPick) {
    prefs().CurrentLanguage = 0;
    const std::vector<Vector3> corners = test::ClearCubeCorners();
    ASSERT_FALSE(corners.empty());
    const QPoint at = test::PixelOfPoint(corners[0]);
    SetStatusText("before");
    QAction* item = PopUpItemAt(at, CommandId::SolidPopupObjectInfo);
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    menu->hide();
    test::ProcessEventsFor(60);

    EXPECT_FALSE(window->pickSessions().waiting());
    EXPECT_EQ(pick().PickActive, 0);
    InfoWindow& info = *qtUi->infoWindow();
    ASSERT_TRUE(info.isVisible());
    const std::string shown = info.messageLabel->text().toStdString();
    EXPECT_EQ(shown.rfind(" EW", 0), 0u) << shown;
    EXPECT_NE(shown.find("color: red"), std::string::npos) << shown;  // the first cube, not the blue one
    const QPoint click = area()->mapToGlobal(at);
    EXPECT_NEAR(info.y(), click.y() + 55, 40);
    EXPECT_NE(GetStatusText(), CurrentText(PromptTexts[21]));
    EXPECT_EQ(GetStatusText(), "before");
    EXPECT_EQ(prefs().SelectionPreset, 0);
}

// The menu's command with one visible object shows it at once; the status line
// is given back afterwards as well.
TEST_F(ObjectInfoPopupTest, TheMenuCommandLeavesNoComputingText) {
    prefs().CurrentLanguage = 1;
    model().ObjectListTail->visible = 0;
    ++model().HiddenObjectCount;
    SetStatusText("vorher");
    window->menuItem(CommandId::ShowObjectInformation)->trigger();
    test::ProcessEventsFor(60);
    EXPECT_TRUE(qtUi->infoWindow()->isVisible());
    EXPECT_EQ(GetStatusText(), "vorher");
}

}  // namespace
}  // namespace kiv
