// The dilation dialog's centre pick: the dialog steps aside for the pick,
// a picked corner becomes the centre and the chosen object stays chosen, so
// that OK dilates it about that corner.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <vector>

#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "app/transform_dialog_commands.h"
#include "commands/command_id.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "picking/snap_modes.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "ui/dialogs/transform_dialog.h"
#include "ui/picking/snap_dialog.h"

namespace kiv {
namespace {

// Runs the centre pick of the dilation dialog twice: once with a plain corner click, followed
// through to the dilated cube, and once with the snap dialog in between. The pick waits for input,
// so its answers are queued with WhileWaiting before the pick label is clicked, and a step with
// several waits nests one handler in another. What holds only during a wait, such as the hidden
// dialog or the status text, is recorded inside the handler and checked after the pick has ended.
class DilationCentrePickTest : public test::PickWindowTest {};

TEST_F(DilationCentrePickTest, PickedCornerIsTheCentreOfTheDilation) {
    const std::vector<Vector3> corners = test::ClearCubeCorners();
    ASSERT_FALSE(corners.empty());
    const Vector3 centre = corners[0];
    const Objektdaten* cube = model().ObjectListHead;
    // Copied now, because the dilation changes the bounds and the expected values are computed
    // from the old ones.
    const Extended xMin = cube->xMin, xMax = cube->xMax;
    // The transformation items open once there is an object, and a disabled action would ignore
    // trigger().
    window->updateMenuState();
    window->menuItem(CommandId::ScaleAboutCentre)->trigger();
    test::ProcessEventsFor(20);
    TransformDialog* dialog = TransformDialogOfItem(*window, CommandId::ScaleAboutCentre);
    ASSERT_TRUE(dialog && dialog->isVisible());
    // The object is chosen before the picks, so that the final OK shows whether the choice
    // outlived them.
    dialog->findChild<QGroupBox*>(QStringLiteral("RGOBJ"))->findChildren<QRadioButton*>().at(0)->click();
    test::ProcessEventsFor(20);
    auto* x = dialog->findChild<QLineEdit*>(QStringLiteral("tx"));

    bool hiddenWhilePicking = false;
    // The first pick is cancelled. It must bring the dialog back and leave the centre's x at 0.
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
    // The field holds rounded text, so the corner is put through the same formatting before
    // comparing.
    EXPECT_EQ(x->text().toStdString(), FormatNumber(NumberDecimals, centre.x));
    // With the centre given, the factor is next to be typed.
    EXPECT_TRUE(dialog->findChild<QLineEdit*>(QStringLiteral("tf"))->hasFocus());

    dialog->findChild<QLineEdit*>(QStringLiteral("tf"))->setText(QStringLiteral("2"));
    dialog->confirm();
    test::ProcessEventsFor(20);
    // The dilation replaces the cube and adds no copy.
    ASSERT_EQ(model().ObjectCount, 1);
    // Fetched again, since the list may hold a new object after the dilation.
    cube = model().ObjectListHead;
    // Doubled about the centre: each bound moves away from it to twice the distance.
    EXPECT_DOUBLE_EQ(cube->xMin, 2 * xMin - centre.x);
    // centre + 2 * (x - centre) is 2 * x - centre. With the centre at 1 and bounds 0 and 1, the
    // lower bound goes to -1 and the upper one stays at 1.
    EXPECT_DOUBLE_EQ(cube->xMax, 2 * xMax - centre.x);
}

// With extended snapping the snap dialog asks first how the centre is found:
// the midpoint of two picked corners.
TEST_F(DilationCentrePickTest, ExtendedSnapAsksTheSnapDialogFirst) {
    const std::vector<Vector3> corners = test::ClearCubeCorners();
    ASSERT_GE(corners.size(), 2u);
    const Vector3 a = corners[0], b = corners[1];
    window->updateMenuState();
    window->menuItem(CommandId::ScaleAboutCentre)->trigger();
    test::ProcessEventsFor(20);
    TransformDialog* dialog = TransformDialogOfItem(*window, CommandId::ScaleAboutCentre);
    ASSERT_TRUE(dialog && dialog->isVisible());
    dialog->findChild<QCheckBox*>(QStringLiteral("CHpf"))->setChecked(true);
    // Read after the box is ticked, so the check at the end shows that the pick itself leaves the
    // preference alone.
    const auto savedSnap = prefs().ExtendedSnap;

    bool snapDialogFirst = false;
    std::string statusMeanwhile;
    // Three waits are answered in turn: the snap dialog, the click on a and the click on b.
    // Capturing by reference works because the test's locals live until the pick has ended.
    WhileWaiting([&] {
        auto* snap = qobject_cast<SnapDialog*>(QApplication::activeModalWidget());
        snapDialogFirst = snap != nullptr;
        statusMeanwhile = GetStatusText();
        // Without the snap dialog, Esc ends the wait, so the test fails at its checks instead of
        // hanging.
        if (!snap) return KeyUp(Qt::Key_Escape);
        snap->chooseMode(SnapMidpoint);
        WhileWaiting([&] {
            Click(test::PixelOfPoint(a), Qt::LeftButton);
            WhileWaiting([&] { Click(test::PixelOfPoint(b), Qt::LeftButton); });
        });
    });
    dialog->pickLabel()->click();
    test::ProcessEventsFor(40);
    EXPECT_TRUE(snapDialogFirst);
    // rfind with position 0 tests for a prefix. Either language is accepted, as this test sets
    // none.
    EXPECT_TRUE(statusMeanwhile.rfind("wähle ZENTRUM", 0) == 0 || statusMeanwhile.rfind("select CENTER", 0) == 0)
        << statusMeanwhile;
    EXPECT_TRUE(dialog->isVisible());
    const auto text = [dialog](const char* name) {
        return dialog->findChild<QLineEdit*>(QString::fromLatin1(name))->text().toStdString();
    };
    // Corners at x 0 and 1 would give 0.5.
    const Vector3 mid = 0.5L * (a + b);
    EXPECT_EQ(text("tx"), FormatNumber(NumberDecimals, mid.x));
    EXPECT_EQ(text("ty"), FormatNumber(NumberDecimals, mid.y));
    EXPECT_EQ(text("tz"), FormatNumber(NumberDecimals, mid.z));
    EXPECT_EQ(prefs().ExtendedSnap, savedSnap);
    // Back at 0, so that a later pick does not start with this one's confirmation.
    EXPECT_EQ(pick().SnapDialogConfirmed, 0);
}

}  // namespace
}  // namespace kiv
