// The dilation dialog's centre pick: the dialog steps aside for the pick,
// a picked corner becomes the centre and the chosen object stays chosen, so
// that OK dilates it about that corner.

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <vector>

#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "app/transform_dialog_commands.h"
#include "core/number_format.h"
#include "dialogs/ui/transform_dialog.h"

namespace kiv {
namespace {

class DilationCentrePickTest : public test::PickWindowTest {};

TEST_F(DilationCentrePickTest, PickedCornerIsTheCentreOfTheDilation) {
    const std::vector<Vector3> corners = test::ClearCubeCorners();
    ASSERT_FALSE(corners.empty());
    const Vector3 centre = corners[0];
    const Objektdaten* cube = model().ObjectListHead;
    const Extended xMin = cube->xMin, xMax = cube->xMax;
    window->updateMenuState();
    window->menuItem(QStringLiteral("zentrischeStreckung1"))->trigger();
    test::ProcessEventsFor(20);
    TransformDialog* dialog = TransformDialogOfItem(*window, "zentrischeStreckung1");
    ASSERT_TRUE(dialog && dialog->isVisible());
    dialog->findChild<QGroupBox*>(QStringLiteral("RGOBJ"))->findChildren<QRadioButton*>().at(0)->click();
    test::ProcessEventsFor(20);
    auto* x = dialog->findChild<QLineEdit*>(QStringLiteral("tx"));

    bool hiddenWhilePicking = false;
    WhileWaiting([&] {
        hiddenWhilePicking = !dialog->isVisible();
        KeyUp(Qt::Key_Escape);
    });
    dialog->pickLabel()->click();
    test::ProcessEventsFor(40);
    EXPECT_TRUE(hiddenWhilePicking);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(x->text(), QStringLiteral("0"));

    WhileWaiting([&] { Click(test::PixelOfPoint(centre), Qt::LeftButton); });
    dialog->pickLabel()->click();
    test::ProcessEventsFor(40);
    EXPECT_EQ(x->text().toStdString(), FormatNumber(NumberDecimals, centre.x));
    EXPECT_TRUE(dialog->findChild<QLineEdit*>(QStringLiteral("tf"))->hasFocus());

    dialog->findChild<QLineEdit*>(QStringLiteral("tf"))->setText(QStringLiteral("2"));
    dialog->confirm();
    test::ProcessEventsFor(20);
    ASSERT_EQ(model().ObjectCount, 1);
    cube = model().ObjectListHead;
    // Doubled about the centre: each bound moves away from it to twice the distance.
    EXPECT_DOUBLE_EQ(cube->xMin, 2 * xMin - centre.x);
    EXPECT_DOUBLE_EQ(cube->xMax, 2 * xMax - centre.x);
}

}  // namespace
}  // namespace kiv
