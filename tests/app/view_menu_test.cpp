/*
 * Drives the menus of a real main window by command id and checks captions, enabled state and
 * ticks, and what a triggered item leaves in the global view and regeneration state. The fixture
 * builds the window and registers display services for it, so a triggered item can run through to
 * a redraw without a menu being opened. Tests that need geometry first draw one cube from protocol
 * text. A typical check then reads two places: view() for the setting chosen, and the Seen fields
 * of regenerate() for what the redraw worked with.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFontInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "app/command_controls.h"
#include "app/main_window.h"
#include "app/qt_test_environment.h"
#include "app/window_display_services.h"
#include "app/window_test_fixture.h"
#include "commands/command_id.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/regenerate.h"
#include "display/view_state.h"
#include "platform/headless_ui.h"
#include "platform/message_window.h"
#include "protocol/protocol_append.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

using Captions = std::vector<std::pair<CommandId, QString>>;

class ViewMenuTest : public test::WindowTest {
protected:
    // The base set-up runs first, then the window, then the services, because the services are
    // constructed from the window. Registration comes last and passes a plain pointer; the fixture
    // keeps ownership.
    void SetUp() override {
        WindowTest::SetUp();
        window = std::make_unique<MainWindow>();
        services = std::make_unique<WindowDisplayServices>(*window);
        setDisplayServices(services.get());
    }
    void TearDown() override {
        // The reverse of the set-up. The registered pointer is cleared first so that it cannot
        // outlive the services, and the services go before the window they were constructed from.
        setDisplayServices(nullptr);
        services.reset();
        window.reset();
        WindowTest::TearDown();
    }

    // The named items of the menu, in order, with their captions.
    Captions Items(CommandId menu) const {
        // Walks the actions in menu order, so comparing the result with a list checks order as
        // well as content. The ampersands of the keyboard mnemonics stay in the text and are
        // compared too.
        Captions items;
        for (QAction* action : window->menu(menu)->actions()) {
            // An entry that opens a submenu is identified by the submenu object, a plain entry by
            // its action. The cast gives both branches the common type QObject. Entries without a
            // command, such as separators, come back as None and are left out.
            const CommandId id = CommandOfControl(action->menu() ? *static_cast<QObject*>(action->menu()) : *action);
            if (id != CommandId::None) items.emplace_back(id, action->text());
        }
        return items;
    }
    QAction* Item(CommandId name) const { return window->menuItem(name); }
    // Acts as a click on the item would: Qt sends no triggered signal for a disabled action, so
    // triggering a closed item does nothing.
    void Trigger(CommandId name) const { Item(name)->trigger(); }

    // A drawn cube, as a dialog leaves it.
    static void DrawCube() {
        // Appends the protocol text and regenerates from its first line, with the pending flag set
        // before the call. The ASSERT needs a function returning void, and when it fails it leaves
        // this helper but not the test that called it.
        Texte* first = test::AppendProtocolLines({"EW rot,1,Projekt"});
        model().ReinterpretPending = 1;
        RegenerateScene(first);
        ASSERT_EQ(model().ObjectCount, 1) << model().ErrorText;
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<WindowDisplayServices> services;
};

TEST_F(ViewMenuTest, TheViewAndFileMenusCarryTheirItemsWithTheirCaptions) {
    // The lists hold the complete set of named entries, so an item added, dropped, renamed or
    // moved in these menus must be changed here too.
    const Captions view = {
        {CommandId::ViewSettingsMenu, "&Einstellungen"},
        {CommandId::TopView, "&Grundriss"},
        {CommandId::FrontView, "&Aufriss"},
        {CommandId::SideView, "&Kreuzriss"},
        {CommandId::Axonometry, "A&xonometrie"},
        {CommandId::TopAndFrontView, "G&rund- und Aufriss"},
        {CommandId::FrontAndSideView, "Au&f- und Kreuzriss"},
        {CommandId::TopFrontAndSideView, "Grund-, Auf- und Kreu&zriss"},
        {CommandId::AuxiliaryViewsMenu, "&Seitenrisse"},
        {CommandId::ObliqueProjection, "Fr&ontalriss"},
        {CommandId::HorizontalProjection, "&Horizontalriss"},
        {CommandId::Perspective, "Zen&tralriss"},
    };
    EXPECT_EQ(Items(CommandId::ViewMenu), view);
    const Captions settings = {
        {CommandId::AxonometrySettings, "&normale Axonometrie ..."},
        {CommandId::ObliqueProjectionSettings, "&Frontalriss ..."},
        {CommandId::HorizontalProjectionSettings, "&Horizontalriss ..."},
        {CommandId::DirectionOfViewSettings, "&allgemeine Blickrichtung ..."},
        {CommandId::PerspectiveSettings, "&Zentralriss ..."},
    };
    EXPECT_EQ(Items(CommandId::ViewSettingsMenu), settings);
    const Captions sideViews = {
        {CommandId::AuxiliaryViewParallelToEdge, "// &zu Kante"},
        {CommandId::AuxiliaryViewNormalToEdge, "normal zu &Kante"},
        {CommandId::AuxiliaryViewNormalToPlane, "normal zu &Ebene"},
    };
    EXPECT_EQ(Items(CommandId::AuxiliaryViewsMenu), sideViews);
    const Captions file = Items(CommandId::FileMenu);
    // Compares just the first four named items, so later entries of the file menu are free to
    // change. The menu must have at least four, as the range is taken without a check.
    const Captions projects(file.begin(), file.begin() + 4);
    EXPECT_EQ(projects, (Captions{{CommandId::NewProject, "&Neu beginnen"},
                                  {CommandId::OpenProject, "&Öffnen (Hinzufügen) ..."},
                                  {CommandId::SaveProject, "&Projekt speichern"},
                                  {CommandId::SaveProjectAs, "P&rojekt speichern unter ..."}}));
}

TEST_F(ViewMenuTest, TheOptionsMenuCarriesTheEdgeDisplayAndTheArrangements) {
    const Captions options = Items(CommandId::OptionsMenu);
    const Captions expected = {
        {CommandId::WireframeView, "Dr&ahtmodell Ansicht"},
        {CommandId::HiddenEdgesDotted, "&verdeckte Kanten punktiert"},
        {CommandId::WithoutHiddenEdges, "&ohne verdeckte Kanten"},
        {CommandId::OutlineOnly, "&nur Umriss (Zylinder, Kegel, Kugel(>=40))"},
        {CommandId::EuropeanArrangement, "euro&päische Rissanordnung (GAK)"},
        {CommandId::EuropeanArrangementDin6, "europäische Rissanordnung DIN&6"},
        {CommandId::AmericanArrangement, "ameri&kanische Rissanordnung"},
    };
    // Each pair must match in both id and caption, but may stand anywhere in the menu; other items
    // between them are allowed. Order is checked separately for the first four.
    for (const auto& item : expected)
        EXPECT_NE(std::find(options.begin(), options.end(), item), options.end()) << item.first;
    // The edge display comes first, as the menu's first four items.
    EXPECT_EQ(Captions(options.begin(), options.begin() + 4), Captions(expected.begin(), expected.begin() + 4));

    // The same actions are read again after the switch, so the captions must change in the window
    // already built.
    window->switchToEnglish();
    EXPECT_EQ(Item(CommandId::TopView)->text(), QStringLiteral("&Top view"));
    EXPECT_EQ(Item(CommandId::Perspective)->text(), QStringLiteral("&Perspective"));
    EXPECT_EQ(Item(CommandId::NewProject)->text(), QStringLiteral("&New project"));
    EXPECT_EQ(Item(CommandId::WireframeView)->text(), QStringLiteral("wire&frame view"));
}

TEST_F(ViewMenuTest, BuiltCommandsAreEnabled) {
    // The cube is needed here because the view items are closed while the model has no objects.
    DrawCube();
    for (CommandId name : {CommandId::TopView,
                           CommandId::FrontView,
                           CommandId::SideView,
                           CommandId::Axonometry,
                           CommandId::TopAndFrontView,
                           CommandId::FrontAndSideView,
                           CommandId::TopFrontAndSideView,
                           CommandId::ObliqueProjection,
                           CommandId::HorizontalProjection,
                           CommandId::Perspective,
                           CommandId::WireframeView,
                           CommandId::HiddenEdgesDotted,
                           CommandId::WithoutHiddenEdges,
                           CommandId::OutlineOnly,
                           CommandId::EuropeanArrangement,
                           CommandId::EuropeanArrangementDin6,
                           CommandId::AmericanArrangement,
                           CommandId::NewProject,
                           CommandId::OpenProject,
                           CommandId::SaveProject,
                           CommandId::SaveProjectAs,
                           CommandId::AxonometrySettings,
                           CommandId::ObliqueProjectionSettings,
                           CommandId::HorizontalProjectionSettings,
                           CommandId::DirectionOfViewSettings,
                           CommandId::PerspectiveSettings,
                           CommandId::AuxiliaryViewParallelToEdge,
                           CommandId::AuxiliaryViewNormalToEdge,
                           CommandId::AuxiliaryViewNormalToPlane})
        EXPECT_TRUE(Item(name)->isEnabled()) << name;
    EXPECT_TRUE(Item(CommandId::SaveObjectAs)->isEnabled());  // a cube is there to save
    // Items no rule names open once they have a command: the constructions and measures.
    for (CommandId name : {CommandId::TangentAtPoint, CommandId::SegmentBisector, CommandId::IntersectLineAndCurve,
                           CommandId::ParallelAtDistance, CommandId::MeasurePoint})
        EXPECT_TRUE(Item(name)->isEnabled()) << name;
}

TEST_F(ViewMenuTest, AViewItemRedrawsTheViewAndKeepsTheStatusLine) {
    DrawCube();
    // A text is put in the status line beforehand, so that a view item which cleared or replaced
    // it would be noticed below.
    SetStatusText(" wähle 1.PUNKT");
    Trigger(CommandId::TopView);
    // A reference, not a copy: the checks after the later triggers read the current state through
    // it.
    const ViewState& v = view();
    EXPECT_EQ(v.ViewPlan, 1);
    EXPECT_EQ(v.ViewAxonometric, 0);
    EXPECT_EQ(v.ViewLatitude, 90);
    // The view flag alone would show just that the choice was stored; the Seen value shows that a
    // regeneration ran with it.
    EXPECT_EQ(regenerate().SeenViewPlan, 1);  // the driver drew the plan
    EXPECT_EQ(GetStatusText(), " wähle 1.PUNKT");

    Trigger(CommandId::TopFrontAndSideView);
    EXPECT_EQ(v.ViewPlanFrontSide, 1);
    EXPECT_EQ(regenerate().SeenViewPlanFrontSide, 1);
    Trigger(CommandId::Perspective);
    EXPECT_EQ(v.ViewPerspective, 1);
    EXPECT_EQ(regenerate().SeenViewPerspective, 1);
    EXPECT_EQ(model().ErrorCode, 0) << model().ErrorText;
}

TEST_F(ViewMenuTest, WithoutObjectsTheViewsAreClosed) {
    for (CommandId name : {CommandId::TopView, CommandId::FrontView, CommandId::SideView, CommandId::Axonometry,
                           CommandId::TopAndFrontView, CommandId::FrontAndSideView, CommandId::TopFrontAndSideView,
                           CommandId::ObliqueProjection, CommandId::HorizontalProjection, CommandId::Perspective})
        EXPECT_FALSE(Item(name)->isEnabled()) << name;
    // The item is disabled, so neither the view flag nor the value seen by the regeneration may
    // move from 0. Once the cube is drawn the same item opens, with no explicit menu update from
    // the test.
    Trigger(CommandId::FrontView);
    EXPECT_EQ(view().ViewFront, 0);
    EXPECT_EQ(regenerate().SeenViewFront, 0);
    DrawCube();
    EXPECT_TRUE(Item(CommandId::FrontView)->isEnabled());
}

TEST_F(ViewMenuTest, EdgeDisplayItemsAreTickedOneAtATimeAndRedrawTheViewShown) {
    DrawCube();
    Trigger(CommandId::FrontView);
    // The wire frame and the outline item are both ticked at the start. The three edge modes
    // exclude one another, while the outline item is a switch of its own beside them.
    EXPECT_TRUE(Item(CommandId::WireframeView)->isChecked());
    EXPECT_TRUE(Item(CommandId::OutlineOnly)->isChecked());

    Trigger(CommandId::HiddenEdgesDotted);
    // The mode is 2 for dotted edges and 3 for hidden edges left out; the wire frame is -1.
    EXPECT_EQ(view().HiddenLineMode, 2);
    EXPECT_EQ(regenerate().SeenHiddenLineMode, 2);
    EXPECT_EQ(view().ViewFront, 1);  // the view shown stays
    EXPECT_TRUE(Item(CommandId::HiddenEdgesDotted)->isChecked());
    EXPECT_FALSE(Item(CommandId::WireframeView)->isChecked());

    Trigger(CommandId::WithoutHiddenEdges);
    EXPECT_EQ(view().HiddenLineMode, 3);
    EXPECT_FALSE(Item(CommandId::HiddenEdgesDotted)->isChecked());

    // The outline item toggles: it starts ticked, so one trigger takes OutlineOnly from 1 to 0,
    // and the redraw must see the 0.
    Trigger(CommandId::OutlineOnly);
    EXPECT_EQ(view().OutlineOnly, 0);
    EXPECT_EQ(regenerate().SeenOutlineOnly, 0);
    EXPECT_FALSE(Item(CommandId::OutlineOnly)->isChecked());

    // One call sets both parts. Before it the mode is 3 and OutlineOnly is 0; after it they are 2
    // and 1, and both ticks must follow.
    window->chooseEdgeDisplay(4);  // dotted, outlines only
    EXPECT_EQ(view().HiddenLineMode, 2);
    EXPECT_EQ(view().OutlineOnly, 1);
    EXPECT_TRUE(Item(CommandId::HiddenEdgesDotted)->isChecked());
    EXPECT_TRUE(Item(CommandId::OutlineOnly)->isChecked());

    // A stopped hidden-line removal turns to the wire frame; the menu shows it when opened.
    view().HiddenLineMode = -1;
    // The mode was written directly, not through an item, so the signal QMenu sends before it
    // opens is raised by hand to bring the ticks in line with it.
    emit window->menu(CommandId::OptionsMenu)->aboutToShow();
    EXPECT_TRUE(Item(CommandId::WireframeView)->isChecked());
    EXPECT_FALSE(Item(CommandId::HiddenEdgesDotted)->isChecked());
}

TEST_F(ViewMenuTest, ArrangementItemsAreTickedOneAtATime) {
    // No cube is drawn here: the arrangement items work on an empty model, unlike the view items.
    EXPECT_TRUE(Item(CommandId::EuropeanArrangement)->isChecked());
    Trigger(CommandId::AmericanArrangement);
    EXPECT_EQ(view().EuropeanArrangement, 0);
    EXPECT_TRUE(Item(CommandId::AmericanArrangement)->isChecked());
    EXPECT_FALSE(Item(CommandId::EuropeanArrangement)->isChecked());
    Trigger(CommandId::EuropeanArrangementDin6);
    // Two flags hold the three arrangements: the American one clears EuropeanArrangement, and the
    // DIN one sets both EuropeanArrangement and DinArrangement.
    EXPECT_EQ(view().EuropeanArrangement, 1);
    EXPECT_EQ(view().DinArrangement, 1);
    EXPECT_TRUE(Item(CommandId::EuropeanArrangementDin6)->isChecked());
    EXPECT_FALSE(Item(CommandId::AmericanArrangement)->isChecked());
}

TEST_F(ViewMenuTest, NothingStartsWhileTheProtocolRuns) {
    // Idle 0 marks a drawing in progress, during which the triggered commands must leave the state
    // alone. It is set back to 1 before the checks, so a failed check cannot leave the shared
    // state busy.
    regenerate().DrawingIdle = 0;
    Trigger(CommandId::TopView);
    Trigger(CommandId::HiddenEdgesDotted);
    regenerate().DrawingIdle = 1;
    EXPECT_EQ(view().ViewPlan, 0);
    // Still the wire frame value from the start; the dotted item would have made it 2.
    EXPECT_EQ(view().HiddenLineMode, -1);
}

}  // namespace
}  // namespace kiv
