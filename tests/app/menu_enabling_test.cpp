// The main menu set from the rules: found by name, items without a command
// kept closed, the basic module's reduced menu, the column hints, and the view
// dialogs closed together.

#include "app/menu_enabling.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <initializer_list>
#include <memory>
#include <vector>

#include "app/command_controls.h"
#include "app/qt_test_environment.h"
#include "commands/command_id.h"
#include "core/preferences.h"
#include "platform/headless_ui.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

// Shown() returns the same value for a separator, so one that wrongly stays visible appears as an
// extra entry in the compared lists.
constexpr CommandId Separator = CommandId::None;

// Builds small menus by hand in a plain QWidget. The functions under test find their controls by
// object name, so a test needs just the items it is about, named through ControlName.
class MenuEnablingTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The headless interface is a member of the fixture, so TearDown takes the pointer back
        // before the fixture is destroyed.
        setUi(&headless);
        window = std::make_unique<QWidget>();
        // The window owns the bar as its Qt parent and deletes it with itself; the raw pointer
        // must not be used after window.reset().
        bar = new QMenuBar(window.get());
    }
    void TearDown() override {
        window.reset();
        setUi(nullptr);
        ModelTest::TearDown();
    }

    // A menu of the rows' items, named as the window names them; None stands for a separator.
    QMenu* Menu(QWidget* parent, CommandId name, std::initializer_list<CommandId> items) {
        // The parent has to be the menu bar or another menu, since the second cast is not checked.
        // The control name serves as caption as well as object name: Shown() reads the one, Item()
        // the other.
        QMenu* menu = qobject_cast<QMenuBar*>(parent) ? bar->addMenu(ControlName(name))
                                                      : qobject_cast<QMenu*>(parent)->addMenu(ControlName(name));
        menu->setObjectName(ControlName(name));
        for (CommandId item : items) {
            if (item == Separator)
                menu->addSeparator();
            else
                menu->addAction(ControlName(item))->setObjectName(ControlName(item));
        }
        return menu;
    }
    QAction* Item(CommandId name) const {
        // Ordinary items carry the name on their action. For a sub-menu the name sits on the
        // QMenu, so the search falls through to it and returns the action that stands for it in
        // its parent, whose enabled state is the one to test. The name must exist in the window.
        if (auto* action = window->findChild<QAction*>(ControlName(name))) return action;
        return window->findChild<QMenu*>(ControlName(name))->menuAction();
    }
    // The visible entries by their ids (the captions are the control names here); None for a separator.
    static std::vector<CommandId> Shown(const QMenu* menu) {
        std::vector<CommandId> shown;
        for (QAction* action : menu->actions()) {
            if (!action->isVisible()) continue;
            // The action of a sub-menu has the menu's title as its text, so sub-menus are found in
            // the same way as items. A caption that is no command name also gives None.
            const CommandRow* row = FindCommandByName(action->text().toStdString());
            shown.push_back(action->isSeparator() || !row ? CommandId::None : row->id);
        }
        return shown;
    }

    HeadlessUi headless;
    std::unique_ptr<QWidget> window;
    QMenuBar* bar = nullptr;
};

// The counts of a drawing that holds a single box: one solid, which is also the one object and the
// one non-point, with 6 faces and 12 edges. The other counts keep their defaults.
MenuCounts OneBox() {
    MenuCounts c;
    c.nonPoints = c.solids = c.objects = 1;
    c.faces = 6;
    c.edges = 12;
    return c;
}

TEST_F(MenuEnablingTest, ItemsOpenByRuleAndCommandMenusByRule) {
    QMenu* file = Menu(
        bar, CommandId::FileMenu,
        {CommandId::NewProject, Separator, CommandId::SaveProject, CommandId::SaveObjectAs, CommandId::PrintDrawing});
    Menu(file, CommandId::ExportMenu, {CommandId::ExportU3d});
    Menu(bar, CommandId::EditMenu, {CommandId::FunctionValues, CommandId::Test});
    Menu(bar, CommandId::TransformMenu, {CommandId::ScaleXYZ});
    // A new action is enabled, so it is closed by hand first; otherwise a later check could not
    // tell an untouched item from an opened one.
    Item(CommandId::NewProject)->setEnabled(false);
    // Stands for the items that have a command behind them. SaveObjectAs and ExportU3d are left
    // out on purpose, to show that a rule alone does not open an item.
    const std::set<CommandId> commands = {CommandId::SaveProject, CommandId::PrintDrawing, CommandId::FunctionValues};

    ApplyMenuState(window.get(), OneBox(), commands);
    EXPECT_TRUE(Item(CommandId::SaveProject)->isEnabled());
    EXPECT_FALSE(Item(CommandId::SaveObjectAs)->isEnabled()) << "its rule holds, but it has no command";
    EXPECT_FALSE(Item(CommandId::PrintDrawing)->isEnabled()) << "no printer";
    // Neither this menu nor the transform menu is in the set of commands: a menu opens by its rule
    // alone, even when, as here, its one item stays closed.
    EXPECT_TRUE(Item(CommandId::ExportMenu)->isEnabled());
    EXPECT_TRUE(Item(CommandId::TransformMenu)->isEnabled());
    EXPECT_FALSE(Item(CommandId::ExportU3d)->isEnabled());
    EXPECT_FALSE(Item(CommandId::NewProject)->isEnabled()) << "no rule names it: it keeps its state";
    EXPECT_FALSE(Item(CommandId::Test)->isVisible());

    // The same commands with nothing in the drawing, so whatever closes now does so because of the
    // counts. FunctionValues stays open, as it needs no object.
    ApplyMenuState(window.get(), MenuCounts{}, commands);
    EXPECT_FALSE(Item(CommandId::SaveProject)->isEnabled());
    EXPECT_FALSE(Item(CommandId::TransformMenu)->isEnabled());
    EXPECT_FALSE(Item(CommandId::ExportMenu)->isEnabled());
    EXPECT_TRUE(Item(CommandId::FunctionValues)->isEnabled());
}

TEST_F(MenuEnablingTest, BasicModuleLeavesTheReducedMenuOnce) {
    QMenu* edit = Menu(bar, CommandId::EditMenu, {CommandId::UserCoordinateSystems, Separator});
    // Order and separators matter, because the expected result further down is given by position,
    // counted from 0 with separators included. Seven items and a separator come first, so
    // ParallelToLine stands at 8; CommonPerpendicular comes to 20 and NormalFromPoint to 28.
    QMenu* construct = Menu(edit, CommandId::ConstructMenu,
                            {CommandId::IntersectPlaneAndLine,
                             CommandId::IntersectLineAndCurve,
                             CommandId::IntersectCurves,
                             CommandId::IntersectPlaneAndCurve,
                             CommandId::IntersectPlanes,
                             CommandId::TrimLines,
                             CommandId::RoundLines,
                             Separator,
                             CommandId::ParallelToLine,
                             CommandId::ParallelAtDistance,
                             CommandId::PerpendicularToLine,
                             CommandId::AngleBisectors,
                             CommandId::SegmentBisector,
                             Separator,
                             CommandId::NormalToPlane,
                             CommandId::ParallelPlane,
                             CommandId::ParallelPlaneAtDistance,
                             CommandId::NormalPlaneThroughPointToLine,
                             CommandId::NormalPlaneThroughLineToPlane,
                             Separator,
                             CommandId::CommonPerpendicular,
                             Separator,
                             CommandId::SymmetryPlane,
                             CommandId::TangentAtPoint,
                             CommandId::TangentFromPoint,
                             CommandId::TangentParallelToLine,
                             CommandId::CommonTangent,
                             CommandId::NormalAtPoint,
                             CommandId::NormalFromPoint,
                             Separator});
    // The two circle menus follow the 30 entries above, at positions 30 and 31. Only the first of
    // them is to remain.
    Menu(construct, CommandId::StandardCirclesMenu, {CommandId::CircleThreePoints});
    Menu(construct, CommandId::SpecialCirclesMenu, {CommandId::CircleTwoPointsCurve});
    // These entries come after the two sub-menus, at positions 32 to 38, so they cannot be part of
    // the list given to Menu().
    for (CommandId item : {Separator, CommandId::ParabolaFourPoints, CommandId::ConicFivePoints, Separator,
                           CommandId::OffsetCurve, CommandId::Involute, CommandId::OffsetPolygon}) {
        if (item == Separator)
            construct->addSeparator();
        else
            construct->addAction(ControlName(item))->setObjectName(ControlName(item));
    }
    // 30 entries from the list, 2 sub-menus and 7 added after them. It is an ASSERT because one
    // entry more or less would shift the positions and make the comparison below meaningless.
    ASSERT_EQ(construct->actions().size(), 39);
    Menu(edit, CommandId::LayerActionsMenu, {CommandId::NewLayer});
    QMenu* transform = Menu(bar, CommandId::TransformMenu,
                            {CommandId::ScaleXYZ, CommandId::Translate, CommandId::Rotate, CommandId::HelicalMotion,
                             CommandId::ReflectInPlane, CommandId::MoveAndAlign, CommandId::Shear, CommandId::ScaleXY,
                             CommandId::ScaleAboutCentre, Separator, CommandId::MatrixTransform});
    Menu(bar, CommandId::OptionsMenu, {CommandId::BasicModule});
    auto* icon = new QLabel(window.get());
    icon->setObjectName(QStringLiteral("Pvar"));
    // A child widget counts as visible only while its window is shown. Without this the check that
    // the icon is hidden would pass even if nothing had hidden it.
    window->show();

    SwitchOnBasicModule(window.get());
    // The repeated call must leave the menus as they are and add no second entry to the status
    // history.
    SwitchOnBasicModule(window.get());

    // Edit > Construct keeps positions 8-12, 20, 25-28 and 30, and no separator.
    EXPECT_EQ(Shown(construct),
              (std::vector<CommandId>{
                  CommandId::ParallelToLine, CommandId::ParallelAtDistance, CommandId::PerpendicularToLine,
                  CommandId::AngleBisectors, CommandId::SegmentBisector, CommandId::CommonPerpendicular,
                  CommandId::TangentParallelToLine, CommandId::CommonTangent, CommandId::NormalAtPoint,
                  CommandId::NormalFromPoint, CommandId::StandardCirclesMenu}));
    // The separator and the layer menu after it are gone, while the construct menu stays with its
    // reduced contents.
    EXPECT_EQ(Shown(edit), (std::vector<CommandId>{CommandId::UserCoordinateSystems, CommandId::ConstructMenu}));
    // Of the eleven entries six remain; HelicalMotion, MoveAndAlign, Shear, the separator and
    // MatrixTransform are hidden.
    EXPECT_EQ(Shown(transform),
              (std::vector<CommandId>{CommandId::ScaleXYZ, CommandId::Translate, CommandId::Rotate,
                                      CommandId::ReflectInPlane, CommandId::ScaleXY, CommandId::ScaleAboutCentre}));
    EXPECT_FALSE(icon->isVisible());
    EXPECT_TRUE(Item(CommandId::BasicModule)->isChecked());
    EXPECT_EQ(prefs().BasicModuleMode, 1);
    EXPECT_EQ(headless.statusHistory().size(), 1u) << "the second switch changes nothing";
}

TEST_F(MenuEnablingTest, HintsFollowTagLanguageAndHover) {
    auto* views = new QWidget(window.get());
    views->setObjectName(QStringLiteral("Abb"));
    auto* tools = new QWidget(window.get());
    tools->setObjectName(QStringLiteral("konstr"));
    // The tag is a dynamic property on a plain label. The labels get no object name, so only the
    // parent's name and the tag can tell which hint belongs to them.
    auto tagged = [](QWidget* parent, int tag) {
        auto* control = new QLabel(parent);
        control->setProperty("tag", tag);
        return control;
    };
    QLabel* plan = tagged(views, 0);
    QLabel* colour = tagged(views, 10);
    QLabel* width = tagged(views, 17);
    QLabel* group = tagged(views, 22);
    QLabel* layers = tagged(tools, 19);
    // This label has no tag and sits directly in the window, so its object name is what identifies
    // it.
    auto* size3 = new QLabel(window.get());
    size3->setObjectName(QStringLiteral("IMls3"));
    // The current width and the group name become part of the hints for tags 17 and 22, so both
    // are set before the hints are made.
    prefs().CurrentLineWidth = 3;
    prefs().ActiveGroupName = "Dach";

    // With false as second argument every label gets its hint, which also gives the second call a
    // German text that it can either replace or leave.
    SetMainHintsGerman(window.get(), false);
    EXPECT_EQ(plan->toolTip(), QStringLiteral("Grundriss(1)"));
    EXPECT_EQ(colour->toolTip(), QStringLiteral("Zeichenfarbe wählen"));
    EXPECT_EQ(width->toolTip(), QStringLiteral("Linienstärke 3 ändern"));
    EXPECT_EQ(group->toolTip(), QStringLiteral("aktive Gruppe: Dach"));
    EXPECT_EQ(layers->toolTip(), QStringLiteral("Gruppen Aktionen"));
    EXPECT_EQ(size3->toolTip(), QStringLiteral("Linienstärke 3"));

    // While the panels open on hover their buttons keep the hint they had.
    SetMainHintsEnglish(window.get(), true);
    EXPECT_EQ(plan->toolTip(), QStringLiteral("Top view(1)"));
    // Still the German text of the first call, which shows that this control was passed over; the
    // plan, layer and line size hints around it have turned English.
    EXPECT_EQ(colour->toolTip(), QStringLiteral("Zeichenfarbe wählen"));
    EXPECT_EQ(layers->toolTip(), QStringLiteral("Layer actions"));
    EXPECT_EQ(size3->toolTip(), QStringLiteral("Line size 3"));
}

TEST_F(MenuEnablingTest, ViewDialogsCloseTogether) {
    // Both are plain top-level widgets that differ in their object names, so the name decides
    // which one is closed. CloseViewDialogs takes no argument and has to find the open windows
    // itself.
    QWidget oblique, other;
    oblique.setObjectName(QStringLiteral("TFansF"));
    other.setObjectName(QStringLiteral("TFdrehen"));
    oblique.show();
    other.show();
    CloseViewDialogs();
    EXPECT_FALSE(oblique.isVisible());
    // A window that is not one of the view dialogs must stay open, so closing every top-level
    // window would fail here.
    EXPECT_TRUE(other.isVisible());
}

}  // namespace
}  // namespace kiv
