// The rotation dialog in the shown main window: opened from its item with one
// cube, the axis choice shows the axis points only for any line, and OK turns
// the chosen cube.

#include "app/transform_dialog_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <string>

#include "app/pick_window_fixture.h"
#include "core/list.h"
#include "dialogs/ui/transform_dialog.h"
#include "display/undo_history.h"

namespace kiv {
namespace {

class RotationDialogWindowTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        SaveUndoSnapshot();
        window->updateMenuState();
    }
    static QRadioButton* Item(QWidget* dialog, const char* group, int index) {
        return dialog->findChild<QGroupBox*>(QString::fromLatin1(group))->findChildren<QRadioButton*>().at(index);
    }
};

TEST_F(RotationDialogWindowTest, AxisChoiceAndOkTurnTheCube) {
    for (const char* name : {"Schieben1", "Drehen1", "Verschrauben1", "Bewegen1"}) {
        QAction* item = window->menuItem(QString::fromLatin1(name));
        ASSERT_TRUE(item && item->isEnabled()) << name;
    }
    window->menuItem(QStringLiteral("Drehen1"))->trigger();
    test::ProcessEventsFor(20);
    TransformDialog* dialog = TransformDialogOfItem(*window, "Drehen1");
    ASSERT_TRUE(dialog && dialog->isVisible());
    auto* x1 = dialog->findChild<QLineEdit*>(QStringLiteral("Tx1"));
    Item(dialog, "Achse", 3)->click();
    EXPECT_TRUE(x1->isVisible());
    Item(dialog, "Achse", 2)->click();
    EXPECT_FALSE(x1->isVisible());

    Item(dialog, "RGOBJ", 0)->click();
    test::ProcessEventsFor(20);
    auto* angle = dialog->findChild<QLineEdit*>(QStringLiteral("Winkel"));
    angle->setText(QStringLiteral("90"));
    dialog->confirm();
    test::ProcessEventsFor(20);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(model().ProtocolTail->line, "  D(0,0,90)");
}

}  // namespace
}  // namespace kiv
