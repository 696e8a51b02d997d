// The general cylinder's direction taken from the drawing: two cube corners
// give a vector, three give a plane whose unit normal becomes the direction;
// the pick label is there only for those two choices.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <string>
#include <vector>

#include "app/cube_corners.h"
#include "app/curve_surface_dialog_commands.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/vectors.h"
#include "ui/dialogs/cylinder_dialog.h"

namespace kiv {
namespace {

// Drives the general cylinder dialog through the main window, with radio buttons, pick label and
// mouse clicks used as a user would. SetUp opens the dialog from its menu item and gathers the
// cube corners that can be clicked. Each test chooses how the direction is given, queues the
// answers to the coming waits and then clicks the pick label, in that order, so that an answer is
// ready when the pick starts waiting. The result is read back from the dialog's text fields, and
// in the first test also from the protocol line written on OK.
class CylinderDirectionPickTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        // Set before the dialog opens, because the tests compare the label with its English text.
        prefs().CurrentLanguage = 2;
        window->menuItem(CommandId::CylinderSurfaces)->trigger();
        test::ProcessEventsFor(20);
        // A dialog of another type gives null here, and the next line then fails SetUp, which
        // keeps the test body from running on it.
        dialog = dynamic_cast<CylinderDialog*>(CurveSurfaceDialogOfItem(*window, CommandId::CylinderSurfaces));
        ASSERT_TRUE(dialog && dialog->isVisible());
        corners = test::ClearCubeCorners();
        // The plane test indexes corners 0 to 2 without a check of its own.
        ASSERT_GE(corners.size(), 3u);
    }
    // Finds the button by its object name, so 4 clicks "modell4". A click() also emits clicked,
    // which setChecked() would not.
    void Choose(int item) {
        dialog->findChild<QRadioButton*>(QString::fromStdString("modell" + std::to_string(item)))->click();
    }
    QLineEdit* Edit(const char* name) const { return dialog->findChild<QLineEdit*>(QLatin1String(name)); }
    Extended Value(const char* name) const {
        Extended v = 0;
        // EXPECT rather than ASSERT, because a function that returns a value cannot use the fatal
        // form; the field's name in the message tells which one failed.
        EXPECT_TRUE(TryParseNumber(Edit(name)->text().toStdString(), v)) << name;
        return v;
    }
    Vector3 Direction() const { return {Value("tx"), Value("ty"), Value("tz")}; }
    // Answers the waits of the next pick with clicks on the points, in order.
    void ClickInTurn(std::vector<Vector3> points, size_t from = 0) {
        if (from >= points.size()) return;
        // The points are captured by copy, since the handler runs after this call has returned and
        // its parameter is gone.
        WhileWaiting([this, points, from] {
            Click(test::PixelOfPoint(points[from]), Qt::LeftButton);
            // Queues the next answer from inside the current one, so one wait gets one click: for
            // {a, b} the calls run with from 0, 1 and 2, and the last returns at once.
            ClickInTurn(points, from + 1);
        });
    }
    CylinderDialog* dialog = nullptr;
    std::vector<Vector3> corners;
};

TEST_F(CylinderDirectionPickTest, TwoCornersGiveTheVectorAndItsLengthAndTheSurfaceFollowsIt) {
    EXPECT_FALSE(dialog->pickLabel()->isVisible());  // "x - Richtung"
    Choose(4);
    ASSERT_TRUE(dialog->pickLabel()->isVisible());
    EXPECT_EQ(dialog->pickLabel()->text().trimmed(), QStringLiteral("select  vector"));
    EXPECT_TRUE(dialog->findChild<QCheckBox*>(QStringLiteral("CHpf"))->isVisible());
    // Corners whose vector leaves the profile's plane x = 0.
    Vector3 a, b;
    bool found = false;
    // The flag keeps the first pair that fits, since the two loops run on to their end. With equal
    // x the direction would lie in the profile's own plane and the surface would be flat.
    for (const Vector3& p : corners)
        for (const Vector3& q : corners)
            if (!found && std::fabs(q.x - p.x) > 0.5) a = p, b = q, found = true;
    ASSERT_TRUE(found);

    ClickInTurn({a, b});
    dialog->pickLabel()->click();
    test::ProcessEventsFor(40);
    ASSERT_TRUE(dialog->isVisible());
    // The vector runs from the first click to the second, so swapping the clicks would turn its
    // sign. The tolerance allows for the rounding of the field texts.
    EXPECT_LT(VecLength(Direction() - (b - a)), 1e-6);
    EXPECT_NEAR(Value("tL"), VecLength(b - a), 1e-6);
    EXPECT_TRUE(dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->hasFocus());

    // Fields may carry blanks that the protocol line lacks. The expected line is built from the
    // shown texts, not from the numbers, so that it must match character for character.
    auto trimmed = [this](const char* name) { return Edit(name)->text().trimmed().toStdString(); };
    const std::string def = "  DEF(0,t,2+t*t/4,-4,4,40," + trimmed("tx") + "," + trimmed("ty") + "," + trimmed("tz") + ")";
    dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    test::ProcessEventsFor(20);
    EXPECT_FALSE(dialog->isVisible()) << model().ErrorText;
    // The fixture's cube and the new surface.
    ASSERT_EQ(model().ObjectCount, 2);
    EXPECT_EQ(model().ObjectListTail->firstLine->next->line, def);
    EXPECT_GT(model().ObjectListTail->faceCount, 0);
}

TEST_F(CylinderDirectionPickTest, ThreeCornersGiveTheUnitNormalOfTheirPlaneAndEscKeepsTheDirection) {
    Choose(3);
    ASSERT_TRUE(dialog->pickLabel()->isVisible());
    EXPECT_EQ(dialog->pickLabel()->text().trimmed(), QStringLiteral("select  a plane"));
    // Kept as text, so that even a rewrite of the same number in another format would show.
    const std::vector<std::string> before = {Edit("tx")->text().toStdString(), Edit("ty")->text().toStdString(),
                                             Edit("tz")->text().toStdString(), Edit("tL")->text().toStdString()};
    WhileWaiting([&] { KeyUp(Qt::Key_Escape); });
    dialog->pickLabel()->click();
    test::ProcessEventsFor(40);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ((std::vector<std::string>{Edit("tx")->text().toStdString(), Edit("ty")->text().toStdString(),
                                        Edit("tz")->text().toStdString(), Edit("tL")->text().toStdString()}),
              before);

    ClickInTurn({corners[0], corners[1], corners[2]});
    dialog->pickLabel()->click();
    test::ProcessEventsFor(40);
    ASSERT_TRUE(dialog->isVisible());
    const Vector3 n = Direction();
    // Unlike the two-corner vector, which keeps its length, the normal is scaled to 1.
    EXPECT_NEAR(VecLength(n), 1, 1e-6);
    EXPECT_NEAR(Value("tL"), 1, 1e-6);
    // A normal is perpendicular to two sides of the triangle. Either sign passes, so the test does
    // not fix which way the normal points.
    for (const Vector3& side : {corners[1] - corners[0], corners[2] - corners[0]})
        EXPECT_NEAR(n.x * side.x + n.y * side.y + n.z * side.z, 0, 1e-6);

    // Back to an axis: the label goes.
    Choose(2);
    EXPECT_FALSE(dialog->pickLabel()->isVisible());
    EXPECT_EQ(Edit("tz")->text(), QStringLiteral("1"));
}

}  // namespace
}  // namespace kiv
