// The rotation dialog in the shown main window: opened from its item with one
// cube, the axis choice shows the axis points only for any line, and OK turns
// the chosen cube.

#include "app/transform_dialog_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "core/number_format.h"
#include "display/undo_history.h"
#include "ui/dialogs/transform_dialog.h"

namespace kiv {
namespace {

// Starts with an undo snapshot and a refreshed menu, so that the items of the motion dialogs can
// be triggered.
class RotationDialogWindowTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        SaveUndoSnapshot();
        window->updateMenuState();
    }
    static QRadioButton* Item(QWidget* dialog, const char* group, int index) {
        // The index counts the radio buttons in the order findChildren returns them, so
        // rearranging a group's buttons changes what the tests choose.
        return dialog->findChild<QGroupBox*>(QString::fromLatin1(group))->findChildren<QRadioButton*>().at(index);
    }
};

TEST_F(RotationDialogWindowTest, AxisChoiceAndOkTurnTheCube) {
    for (CommandId name :
         {CommandId::Translate, CommandId::Rotate, CommandId::HelicalMotion, CommandId::MoveAndAlign}) {
        QAction* item = window->menuItem(name);
        ASSERT_TRUE(item && item->isEnabled()) << name;
    }
    window->menuItem(CommandId::Rotate)->trigger();
    test::ProcessEventsFor(20);
    TransformDialog* dialog = TransformDialogOfItem(*window, CommandId::Rotate);
    ASSERT_TRUE(dialog && dialog->isVisible());
    auto* x1 = dialog->findChild<QLineEdit*>(QStringLiteral("Tx1"));
    // isVisible is true only if the dialog is shown as well, so these checks need the open window.
    // Choice 3 is the free line with its two points; choice 2 needs none and hides the fields
    // again.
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
    // Choice 2 was the last axis clicked, so the 90 stands in the third place and the other two
    // angles are 0.
    EXPECT_EQ(model().ProtocolTail->line, "  D(0,0,90)");
}

TEST_F(RotationDialogWindowTest, AxisPickShownForAnyLineFillsBothPoints) {
    const std::vector<Vector3> corners = test::ClearCubeCorners();
    ASSERT_GE(corners.size(), 2u);
    const Vector3 a = corners[0], b = corners[1];
    window->menuItem(CommandId::Rotate)->trigger();
    test::ProcessEventsFor(20);
    TransformDialog* dialog = TransformDialogOfItem(*window, CommandId::Rotate);
    ASSERT_TRUE(dialog && dialog->isVisible());
    auto* snap = dialog->findChild<QCheckBox*>(QStringLiteral("CHpf"));
    // Clicked first so that the pick label and the snap box are seen hidden before choice 3 brings
    // them up.
    Item(dialog, "Achse", 2)->click();
    EXPECT_FALSE(dialog->pickLabel()->isVisible());
    EXPECT_FALSE(snap->isVisible());
    Item(dialog, "Achse", 3)->click();
    ASSERT_TRUE(dialog->pickLabel()->isVisible());
    EXPECT_TRUE(snap->isVisible());

    // The second click is armed from within the first, so that a answers the first wait and b the
    // second. Both must be prepared before the pick label is clicked, since that starts the
    // waiting.
    WhileWaiting([&] {
        Click(test::PixelOfPoint(a), Qt::LeftButton);
        WhileWaiting([&] { Click(test::PixelOfPoint(b), Qt::LeftButton); });
    });
    dialog->pickLabel()->click();
    test::ProcessEventsFor(40);
    const auto text = [dialog](const char* name) {
        return dialog->findChild<QLineEdit*>(QString::fromLatin1(name))->text().toStdString();
    };
    // The fields hold rounded text, so the expected coordinates go through the same formatting and
    // are compared as strings; comparing numbers would fail on the digits cut off.
    const auto number = [](Extended v) { return FormatNumber(NumberDecimals, v); };
    EXPECT_EQ(text("Tx1"), number(a.x));
    EXPECT_EQ(text("Ty1"), number(a.y));
    EXPECT_EQ(text("Tz1"), number(a.z));
    // The second pick must land in the second point and leave the first as it was.
    EXPECT_EQ(text("Tx2"), number(b.x));
    EXPECT_EQ(text("Ty2"), number(b.y));
    EXPECT_EQ(text("Tz2"), number(b.z));
}

}  // namespace
}  // namespace kiv
