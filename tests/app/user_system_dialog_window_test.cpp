// The user coordinate system windows on the main window: the menu item opens
// the management window, "new" the definition, whose label picks three cube
// corners; OK defines the system, and the next object dialog's OK places its
// object in it.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <string>
#include <vector>

#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "app/roof_dialog_commands.h"
#include "app/solid_dialog_commands.h"
#include "app/user_system_dialog_commands.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "core/number_format.h"
#include "ui/dialogs/form_dialog.h"
#include "ui/dialogs/user_system_dialog.h"
#include "ui/dialogs/user_system_window.h"

namespace kiv {
namespace {

// The fixture adds nothing of its own: the window, the mouse clicks and WhileWaiting, which
// answers a pick while the program waits for it, are inherited.
class UserSystemDialogWindowTest : public test::PickWindowTest {};

// With a point as both arguments this is its squared distance from the world origin; with two axes
// it tells whether they are perpendicular, and with one axis twice whether its length is 1.
Extended Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

TEST_F(UserSystemDialogWindowTest, ThreePickedCornersDefineTheSystemTheNextObjectIsPlacedIn) {
    std::vector<Vector3> corners = test::ClearCubeCorners();
    ASSERT_GE(corners.size(), 3u);
    // An origin away from the world's, so that the system moves what is typed in it.
    for (size_t i = 0; i < corners.size(); ++i)
        if (Dot(corners[i], corners[i]) > 0.5) {
            // Only the first corner that qualifies is swapped to the front; going on would
            // exchange corners[0] again for each later one. The swap keeps the three picked
            // corners distinct.
            std::swap(corners[0], corners[i]);
            break;
        }
    // A disabled QAction ignores trigger(), so the menu state is brought up to date first.
    window->updateMenuState();
    window->menuItem(CommandId::UserCoordinateSystems)->trigger();
    test::ProcessEventsFor(20);
    UserSystemWindow* management = UserSystemManagement(*window);
    ASSERT_TRUE(management && management->isVisible());
    EXPECT_FALSE(management->findChild<QPushButton*>(QStringLiteral("Baktiv"))->isVisible());  // no system yet
    management->findChild<QPushButton*>(QStringLiteral("Bneu"))->click();
    test::ProcessEventsFor(20);
    UserSystemDialog* definition = UserSystemDefinition(*window);
    ASSERT_TRUE(definition && definition->isVisible());
    const auto edit = [definition](const char* name) { return definition->findChild<QLineEdit*>(QLatin1String(name)); };

    // The nesting puts the picks in order: each callback clicks its corner and only then registers
    // the next. The outermost one must be registered before LUR is clicked, because that click
    // starts the picking.
    WhileWaiting([&] {
        Click(test::PixelOfPoint(corners[0]), Qt::LeftButton);
        WhileWaiting([&] {
            Click(test::PixelOfPoint(corners[1]), Qt::LeftButton);
            WhileWaiting([&] { Click(test::PixelOfPoint(corners[2]), Qt::LeftButton); });
        });
    });
    definition->findChild<QPushButton*>(QStringLiteral("LUR"))->click();
    test::ProcessEventsFor(60);
    ASSERT_TRUE(definition->isVisible());
    // The letter of a field selects the point and its digit the coordinate: u1 is x of the first
    // corner, x2 is y of the second, y3 is z of the third. One field of each point is enough to
    // show points or coordinates taken in the wrong order.
    EXPECT_EQ(edit("u1")->text().toStdString(), FormatNumber(NumberDecimals, corners[0].x));
    EXPECT_EQ(edit("x2")->text().toStdString(), FormatNumber(NumberDecimals, corners[1].y));
    EXPECT_EQ(edit("y3")->text().toStdString(), FormatNumber(NumberDecimals, corners[2].z));
    EXPECT_TRUE(edit("Tname")->hasFocus());

    definition->findChild<QCheckBox*>(QStringLiteral("CBKSactivate"))->setChecked(true);
    const int objects = model().ObjectCount;
    definition->confirm();
    test::ProcessEventsFor(20);
    EXPECT_FALSE(definition->isVisible());
    EXPECT_EQ(model().ObjectCount, objects + 1);  // the axes object
    // The pointer is read again after the cube is placed, so the system has to stay in the list
    // until then; once Bloe is clicked the test no longer uses it.
    const BKSliste* system = model().ActiveUserSystem;
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->name, "BKS1");
    EXPECT_NEAR(system->origin.x, corners[0].x, 1e-9);
    EXPECT_NEAR(system->origin.y, corners[0].y, 1e-9);
    EXPECT_NEAR(system->origin.z, corners[0].z, 1e-9);
    // The nine products must form the identity matrix: 1 for an axis with itself, 0 for two
    // different ones.
    const Vector3 axes[3] = {system->xAxis, system->yAxis, system->zAxis};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(Dot(axes[i], axes[k]), i == k ? 1 : 0, 1e-9);
    EXPECT_TRUE(management->isVisible());
    EXPECT_EQ(management->names()->currentText().toStdString(), "BKS1");
    EXPECT_TRUE(management->findChild<QPushButton*>(QStringLiteral("Baktiv"))->isVisible());

    window->menuItem(CommandId::Cube)->trigger();
    test::ProcessEventsFor(20);
    FormDialog* cube = SolidDialogOfItem(*window, CommandId::Cube);
    ASSERT_TRUE(cube && cube->isVisible());
    cube->confirm();
    test::ProcessEventsFor(20);
    std::vector<std::string> last;
    for (const Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) last.push_back(line->line);
    // The origin was chosen away from the world's, so there must be a translation to write.
    ASSERT_FALSE(system->translationText.empty());
    std::vector<std::string> placing;
    // The rotation line is expected only if the system has a rotation text, and it stands before
    // the translation. The comparison below therefore covers the last one or two protocol lines.
    if (!system->rotationText.empty()) placing.push_back("  DG(" + system->rotationText + ")");
    placing.push_back("  T(" + system->translationText + ")");
    ASSERT_GE(last.size(), placing.size());
    EXPECT_EQ(std::vector<std::string>(last.end() - static_cast<long>(placing.size()), last.end()), placing);

    // The roof writes world coordinates whatever system is active.
    window->menuItem(CommandId::Roofs)->trigger();
    test::ProcessEventsFor(20);
    FormDialog* roof = RoofDialogWindow(*window);
    ASSERT_TRUE(roof && roof->isVisible());
    EXPECT_FALSE(roof->findChild<QCheckBox*>(QStringLiteral("CWKS"))->isEnabled());
    roof->confirm();
    test::ProcessEventsFor(20);
    // The roof's own line ends the protocol: no DG or T line of the still active system follows
    // it.
    EXPECT_EQ(model().ProtocolTail->line, "  Sxy(0,0.5*(1),0.5)");

    // Back to the world, then the system deleted: its buttons go.
    management->findChild<QPushButton*>(QStringLiteral("BWKS"))->click();
    EXPECT_EQ(model().ActiveUserSystem, nullptr);
    management->findChild<QPushButton*>(QStringLiteral("Bloe"))->click();
    EXPECT_EQ(model().UserSystemsHead, nullptr);
    EXPECT_EQ(management->names()->count(), 0);
    EXPECT_FALSE(management->findChild<QPushButton*>(QStringLiteral("Baktiv"))->isVisible());
}

}  // namespace
}  // namespace kiv
