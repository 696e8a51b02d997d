// The mirror dialog's plane pick: shown for any plane, three picked corners
// give a plane through them, Esc leaves the plane edits as they were.

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <string>
#include <vector>

#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "app/transform_dialog_commands.h"
#include "commands/command_id.h"
#include "core/number_format.h"
#include "ui/dialogs/transform_dialog.h"

namespace kiv {
namespace {

class MirrorPlanePickTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        // Triggering a disabled action does nothing, so the menu state is brought up to date
        // before the item is used.
        window->updateMenuState();
        window->menuItem(CommandId::ReflectInPlane)->trigger();
        test::ProcessEventsFor(20);
        dialog = TransformDialogOfItem(*window, CommandId::ReflectInPlane);
        ASSERT_TRUE(dialog && dialog->isVisible());
    }
    void ChoosePlane(int item) {
        // The index counts the radio buttons in the order in which findChildren returns them from
        // the group, so it depends on how the dialog builds that group.
        dialog->findChild<QGroupBox*>(QStringLiteral("Keb"))->findChildren<QRadioButton*>().at(item)->click();
    }
    Extended Value(const char* name) const {
        // An entry that is not a number is reported under the edit's name, and the test goes on
        // with whatever v then holds.
        Extended v = 0;
        EXPECT_TRUE(TryParseNumber(dialog->findChild<QLineEdit*>(QString::fromLatin1(name))->text().toStdString(), v))
            << name;
        return v;
    }
    TransformDialog* dialog = nullptr;
};

TEST_F(MirrorPlanePickTest, ThreeCornersGiveThePlaneThroughThem) {
    ChoosePlane(1);
    EXPECT_FALSE(dialog->pickLabel()->isVisible());
    ChoosePlane(3);
    ASSERT_TRUE(dialog->pickLabel()->isVisible());

    // The answer is prepared before the click that starts the pick. Esc must leave the edit at its
    // "?", which also shows that no plane was entered before the real pick below.
    WhileWaiting([&] { KeyUp(Qt::Key_Escape); });
    dialog->pickLabel()->click();
    test::ProcessEventsFor(40);
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("EDa"))->text(), QStringLiteral("?"));

    const std::vector<Vector3> corners = test::ClearCubeCorners();
    ASSERT_GE(corners.size(), 3u);
    // Each click is prepared inside the wait before it, so the three corners are given one at a
    // time, in order.
    WhileWaiting([&] {
        Click(test::PixelOfPoint(corners[0]), Qt::LeftButton);
        WhileWaiting([&] {
            Click(test::PixelOfPoint(corners[1]), Qt::LeftButton);
            WhileWaiting([&] { Click(test::PixelOfPoint(corners[2]), Qt::LeftButton); });
        });
    });
    dialog->pickLabel()->click();
    test::ProcessEventsFor(40);
    const Vector3 normal{Value("EDa"), Value("EDb"), Value("EDc")};
    // A normal of zero with a distance of zero would satisfy the equation below for every corner,
    // so the length is checked first.
    ASSERT_GT(VecLength(normal), 0.5);
    // The edits are read as a*x + b*y + c*z = d, which each picked corner has to fulfil.
    for (const Vector3& p : {corners[0], corners[1], corners[2]})
        EXPECT_NEAR(normal.x * p.x + normal.y * p.y + normal.z * p.z, Value("EDd"), 1e-6);
}

}  // namespace
}  // namespace kiv
