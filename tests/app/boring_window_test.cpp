// The boring items in the main window: the regular boring asks for its
// corners in the modal corner-count dialog, and cancelling it, or Esc in the
// drawing after OK, leaves the project as it was.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "app/command_controls.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "core/message_catalogue.h"

namespace kiv {
namespace {

using BoringWindowTest = test::PickWindowTest;

std::vector<std::string> ProtocolTexts() {
    std::vector<std::string> texts;
    for (Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) texts.push_back(line->line);
    return texts;
}

TEST_F(BoringWindowTest, TheRegularBoringAsksForItsCornersAndEndsUnchanged) {
    window->updateMenuState();
    ASSERT_TRUE(window->menuItem(CommandId::BoreRegularPrismatic)->isEnabled());
    const std::vector<std::string> before = ProtocolTexts();
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "OK, then Esc in the drawing" : "cancelled");
        QString asked;
        WhileWaiting([&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            asked = dialog->objectName();
            if (!confirm) return void(dialog->close());
            dialog->findChild<QLineEdit*>(QStringLiteral("Anz"))->setText(QStringLiteral("5"));
            WhileWaiting([this] { KeyUp(Qt::Key_Escape); });
            dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
        });
        window->menuItem(CommandId::BoreRegularPrismatic)->trigger();
        test::ProcessEventsFor(60);
        EXPECT_EQ(asked, QStringLiteral("TFeckpunkte"));
        EXPECT_EQ(ProtocolTexts(), before);
        EXPECT_EQ(model().ObjectCount, 1);
    }
}

// The section is drawn in the view and the hole runs along its direction: in a
// layout of several views the items, the solid pop-up's among them, only say so.
TEST_F(BoringWindowTest, BoringsNeedAViewWithOneImagePlane) {
    window->showPlanAndFront();
    window->updateMenuState();
    setUi(&headless);
    headless.clear();
    const std::vector<std::string> before = ProtocolTexts();
    for (CommandId item : {CommandId::BoreCylindrical, CommandId::SolidPopupBoreCylindrical,
                           CommandId::SolidPopupBoreRegularPrismatic, CommandId::SolidPopupBorePrismaticAlongCurve}) {
        SCOPED_TRACE(item);
        QAction* action = window->findChild<QAction*>(ControlName(item));
        ASSERT_NE(action, nullptr);
        action->setEnabled(true);  // a pop-up's items open with the menu
        action->trigger();
        ASSERT_EQ(headless.messages().size(), 1u);
        EXPECT_EQ(headless.messages().front().text, MessageText(22));
        headless.clear();
    }
    EXPECT_EQ(ProtocolTexts(), before);
    setUi(qtUi.get());
}

}  // namespace
}  // namespace kiv
