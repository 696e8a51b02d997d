// The screw dialog's axis pick: two corners picked in the drawing become the
// axis points, and OK screws the cube about that axis, so that the corners on
// the axis only slide along it by the shift.

#include <gtest/gtest.h>

#include <QAction>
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
#include "core/vectors.h"
#include "ui/dialogs/transform_dialog.h"

namespace kiv {
namespace {

// The dialog member starts null and the test stores the opened screw dialog in it. Edit searches
// that member, so it must not be called before then, while Item is handed its dialog.
class ScrewAxisPickTest : public test::PickWindowTest {
protected:
    // The index counts the group's radio buttons in the order in which Qt holds them as children.
    // The group must exist and the index must lie in range.
    static QRadioButton* Item(QWidget* dialog, const char* group, int index) {
        return dialog->findChild<QGroupBox*>(QString::fromLatin1(group))->findChildren<QRadioButton*>().at(index);
    }
    QLineEdit* Edit(const char* name) const { return dialog->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    TransformDialog* dialog = nullptr;
};

// Copies the positions in list order, so a copy taken before the screw stays as it was and index i
// can be compared with index i of a later copy.
std::vector<Vector3> CubePoints() {
    std::vector<Vector3> points;
    for (const PointNode* p = model().ObjectListHead->firstPoint; p; p = p->next) points.push_back(p->position);
    return points;
}

// The distance of p from the line through a with the unit direction u.
Extended DistanceFromAxis(const Vector3& p, const Vector3& a, const Vector3& u) {
    // Takes the part of d along u away and measures the rest, which is right only for a u of
    // length 1. With d = (3,4,0) and u = (1,0,0), along is 3, the rest (0,4,0) and the distance 4.
    const Vector3 d = p - a;
    const Extended along = d.x * u.x + d.y * u.y + d.z * u.z;
    return VecLength(d - along * u);
}

TEST_F(ScrewAxisPickTest, PickedCornersAreTheAxisAndOkScrewsAboutIt) {
    const std::vector<Vector3> corners = test::ClearCubeCorners();
    ASSERT_GE(corners.size(), 2u);
    const Vector3 a = corners[0], b = corners[1];
    window->updateMenuState();
    window->menuItem(CommandId::HelicalMotion)->trigger();
    test::ProcessEventsFor(20);
    dialog = TransformDialogOfItem(*window, CommandId::HelicalMotion);
    ASSERT_TRUE(dialog && dialog->isVisible());
    Item(dialog, "Achse", 0)->click();
    EXPECT_FALSE(dialog->pickLabel()->isVisible());
    EXPECT_FALSE(Edit("Tx1")->isVisible());
    Item(dialog, "Achse", 3)->click();
    ASSERT_TRUE(dialog->pickLabel()->isVisible());
    EXPECT_TRUE(dialog->findChild<QCheckBox*>(QStringLiteral("CHpf"))->isVisible());

    // Both clicks are arranged before pickLabel is clicked, as that click starts the pick. The
    // click on b is set up inside the first handler, so it answers the second wait.
    WhileWaiting([&] {
        Click(test::PixelOfPoint(a), Qt::LeftButton);
        WhileWaiting([&] { Click(test::PixelOfPoint(b), Qt::LeftButton); });
    });
    dialog->pickLabel()->click();
    test::ProcessEventsFor(40);
    const auto number = [](Extended v) { return QString::fromStdString(FormatNumber(NumberDecimals, v)); };
    const char* names[6] = {"Tx1", "Ty1", "Tz1", "Tx2", "Ty2", "Tz2"};
    const Extended expected[6] = {a.x, a.y, a.z, b.x, b.y, b.z};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Edit(names[i])->text(), number(expected[i])) << names[i];

    const std::vector<Vector3> before = CubePoints();
    Item(dialog, "RGOBJ", 0)->click();
    test::ProcessEventsFor(20);
    Edit("Winkel")->setText(QStringLiteral("90"));
    Edit("versch")->setText(QStringLiteral("2"));
    dialog->confirm();
    test::ProcessEventsFor(20);
    EXPECT_FALSE(dialog->isVisible());

    std::vector<std::string> lines;
    for (const Texte* t = model().ProtocolHead; t; t = t->next) lines.push_back(t->line);
    ASSERT_GE(lines.size(), 3u);
    // rfind with start 0 finds a match at the very beginning or none, so this tests for a prefix.
    // The turn is the last line but one, the shift the last.
    EXPECT_EQ(lines[lines.size() - 2].rfind("  DG(90,", 0), 0u) << lines[lines.size() - 2];
    EXPECT_EQ(lines.back().rfind("  T((2)*(", 0), 0u) << lines.back();

    // Points from the first picked corner to the second. The order matters: with b and a
    // exchanged, the shift of 2 expected below would run the other way.
    const Vector3 u = (1 / VecLength(b - a)) * (b - a);
    const std::vector<Vector3> after = CubePoints();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        // On the axis: only shifted along it; elsewhere at the same distance from it and moved.
        if (DistanceFromAxis(before[i], a, u) < 1e-9)
            EXPECT_NEAR(VecLength(after[i] - (before[i] + 2 * u)), 0, 1e-6) << i;
        else
            EXPECT_GT(VecLength(after[i] - (before[i] + 2 * u)), 1e-3) << i;
        // A turn by 90 degrees moves a point at distance r by r times the root of 2, beyond the
        // shift, yet keeps r itself.
        EXPECT_NEAR(DistanceFromAxis(after[i], a, u), DistanceFromAxis(before[i], a, u), 1e-6) << i;
    }
}

}  // namespace
}  // namespace kiv
