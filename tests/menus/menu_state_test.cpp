// The main menu's enable rules over the counts of the model, decided without
// a window: a table of model states and the items each opens or closes.

#include "commands/command_id.h"
#include "menus/menu_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/model_state.h"
#include "menus/menu_counts.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

using Ids = std::vector<CommandId>;

// None of the other cases lists these ids as open, so the "everything faded" case, which appends
// them through Plus, is what proves that they can open. That they can close is proved by the
// "empty model" case, whose exact comparison records each item left disabled.
const Ids Views = {CommandId::TopView,
                   CommandId::FrontView,
                   CommandId::SideView,
                   CommandId::Axonometry,
                   CommandId::TopAndFrontView,
                   CommandId::FrontAndSideView,
                   CommandId::TopFrontAndSideView,
                   CommandId::AuxiliaryViewsMenu,
                   CommandId::ObliqueProjection,
                   CommandId::HorizontalProjection,
                   CommandId::Perspective};

// Takes the first list by value and appends to that copy, so Views can be reused unchanged. Order
// and repeats don't matter to the result, since the table test looks up each id on its own or
// turns the list into a set.
Ids Plus(Ids ids, const Ids& more) {
    ids.insert(ids.end(), more.begin(), more.end());
    return ids;
}

// Evaluates the rules once and keeps just the ids that came out enabled. An id missing from the
// result is either disabled or has no rule at all, which is why the table test checks separately
// that a rule exists.
std::set<CommandId> EnabledIds(const MenuCounts& counts) {
    std::set<CommandId> enabled;
    for (const ItemState& state : MenuEnableStates(counts))
        if (state.enabled) enabled.insert(state.id);
    return enabled;
}

// One visible unit cube, nothing else.
MenuCounts OneBox() {
    // Fields not set below keep the defaults of MenuCounts, so each case starts without points,
    // texts, a printer or snapshots unless it adds them.
    MenuCounts c;
    c.nonPoints = 1;
    c.solids = 1;
    c.faces = 6;
    c.edges = 12;
    // Two separate flags: the "one face" case clears the second and leaves the first set, which
    // closes DecomposeIntoFaces while RemoveFaces stays open.
    c.objectWithFace = c.objectWithFaces = true;
    c.singleIsSolid = true;
    c.singleEdges = 12;
    c.objects = 1;
    return c;
}

// One row of the table. The change is applied to a fresh OneBox, then the ids in on must be
// enabled and those in off disabled. An id in neither list is not checked for that row unless
// onlyThese is set, so a row need only name the items its change is about.
struct Case {
    const char* state;
    std::function<void(MenuCounts&)> change;  // applied to the model of one box
    Ids on;
    Ids off;
    bool onlyThese = false;  // every item not in `on` is disabled
};

// The table is a function-local static, built on the first call from a running test. By then the
// namespace-scope list Views has been initialised, which the row using Plus depends on. Later
// calls return the same table.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"one box",
         [](MenuCounts&) {},
         {CommandId::SaveProject,
          CommandId::SaveProjectAs,
          CommandId::SaveObjectAs,
          CommandId::ExportMenu,
          CommandId::DuplicateObjects,
          CommandId::DeleteObjects,
          CommandId::DuplicateFaces,
          CommandId::ShowObjectInformation,
          CommandId::MeasureMenu,
          CommandId::ChangeMenu,
          CommandId::ChangeFaceColour,
          CommandId::ChangeTransparency,
          CommandId::ChangeEdgeCharacteristic,
          CommandId::RepeatLastCommand,
          CommandId::Redraw,
          CommandId::ConstructMenu,
          CommandId::UserCoordinateSystems,
          CommandId::SaveLayer,
          CommandId::ChangeLayerColour,
          CommandId::ChangeLayerLineWidth,
          CommandId::SetLayerTransparency,
          CommandId::PolygonSpline,
          CommandId::TextObjectMenu,
          CommandId::TransformMenu,
          CommandId::ModellingMenu,
          CommandId::ChamferMenu,
          CommandId::DecomposeIntoEdges,
          CommandId::DecomposeIntoFaces,
          CommandId::RemoveEdges,
          CommandId::RemoveFaces,
          CommandId::AddFaces,
          CommandId::NetMenu,
          CommandId::GlueTabs,
          CommandId::DeleteGlueTabs,
          CommandId::BoresMenu,
          CommandId::CutByPlane,
          CommandId::SaveSlide,
          CommandId::FunctionValues,
          CommandId::VariablesAndAnimations,
          CommandId::EditProtocol},
         {CommandId::PrintDrawing,
          CommandId::PrintAsPicture,
          CommandId::PrintProtocol,
          CommandId::ExportU3d,
          CommandId::Undo,
          CommandId::Redo,
          CommandId::BackToTheBeginning,
          CommandId::FadeOutObjects,
          CommandId::FadeOutTheRest,
          CommandId::DeleteAllPoints,
          CommandId::FadeOutAllPoints,
          CommandId::FadeInAllObjects,
          CommandId::Shade,
          CommandId::ChangeSegmentLength,
          CommandId::ChangeLayer,
          CommandId::Bookmarks,
          CommandId::ActivateLayer,
          CommandId::RenameLayer,
          CommandId::SwitchLayer,
          CommandId::FadeOutLayer,
          CommandId::FadeOutOtherLayers,
          CommandId::DeleteLayer,
          CommandId::FadeInLayer,
          CommandId::LockLayer,
          CommandId::UnlockLayer,
          CommandId::FadeOutTextObjects,
          CommandId::DeleteTextObjects,
          CommandId::ChangeTextObject,
          CommandId::FadeInAllTextObjects,
          CommandId::FreeFormSurfaces,
          CommandId::Union,
          CommandId::Difference,
          CommandId::Intersection,
          CommandId::CombineAllIntersections,
          CommandId::SortAndCleanCurve,
          CommandId::RoundPolygonCorners,
          CommandId::CommonOutline,
          CommandId::CommonArea,
          CommandId::CutAlongCurve}},
        {"a printer",
         [](MenuCounts& c) { c.printer = true; },
         {CommandId::PrintDrawing, CommandId::PrintAsPicture, CommandId::PrintProtocol},
         {}},
        {"a printer, only points",
         [](MenuCounts& c) {
             // Resetting drops the box, so the printer and one point are all that remain.
             // PrintProtocol opens here but PrintDrawing and PrintAsPicture don't, which shows
             // that the printer alone is not enough for those two.
             c = {};
             c.points = 1;
             c.objects = 1;
             c.printer = true;
         },
         {CommandId::PrintProtocol, CommandId::TransformMenu, CommandId::DuplicateObjects, CommandId::DeleteObjects,
          CommandId::TextObjectMenu},
         {CommandId::PrintDrawing, CommandId::PrintAsPicture, CommandId::SaveProject, CommandId::ExportMenu,
          CommandId::SaveSlide, CommandId::ChangeMenu, CommandId::ModellingMenu}},
        {"the U3D converter", [](MenuCounts& c) { c.u3dConverter = true; }, {CommandId::ExportU3d}, {}},
        {"first of two snapshots",
         [](MenuCounts& c) {
             // The index counts from 1: at 1 of 2 there is a later snapshot to redo but no earlier
             // one to undo.
             c.snapshotIndex = 1;
             c.snapshotCount = 2;
         },
         {CommandId::Redo},
         {CommandId::Undo, CommandId::BackToTheBeginning}},
        {"second of three snapshots",
         [](MenuCounts& c) {
             // Index 2 of 3 has a neighbour on either side, so both directions are open.
             c.snapshotIndex = 2;
             c.snapshotCount = 3;
         },
         {CommandId::Undo, CommandId::Redo, CommandId::BackToTheBeginning},
         {}},
        {"last snapshot",
         [](MenuCounts& c) {
             // When the index equals the count, nothing later is left and Redo closes, while the
             // way back stays open.
             c.snapshotIndex = 3;
             c.snapshotCount = 3;
         },
         {CommandId::Undo, CommandId::BackToTheBeginning},
         {CommandId::Redo}},
        {"a box and a point",
         [](MenuCounts& c) {
             // Points are included in objects but not in nonPoints: one box and one point give
             // objects 2 and nonPoints 1. The second object also opens FadeOutObjects and
             // FadeOutTheRest, which are closed for the lone box.
             c.points = 1;
             c.objects = 2;
         },
         {CommandId::DeleteAllPoints, CommandId::FadeOutAllPoints, CommandId::FadeOutObjects,
          CommandId::FadeOutTheRest},
         {}},
        {"a box and a text",
         [](MenuCounts& c) {
             // Texts are counted apart from objects, which stays at 1 here. FadeOutObjects and
             // FadeOutTheRest still open, so a text beside one box has to count as a second thing
             // to fade.
             c.texts = 1;
             c.visibleText = true;
         },
         {CommandId::FadeOutObjects, CommandId::FadeOutTheRest, CommandId::FadeOutTextObjects,
          CommandId::DeleteTextObjects, CommandId::ChangeTextObject},
         {CommandId::FadeInAllTextObjects}},
        {"two boxes",
         [](MenuCounts& c) {
             // With two objects there is no single one, so singleIsSolid is cleared. ChamferMenu
             // must stay open all the same; the row "a single object that is no solid" closes it
             // with the same flag cleared but only one object.
             c.nonPoints = c.solids = c.objects = 2;
             c.singleIsSolid = false;
         },
         {CommandId::Union, CommandId::Difference, CommandId::Intersection, CommandId::CombineAllIntersections,
          CommandId::FadeOutObjects, CommandId::FadeOutTheRest, CommandId::ChamferMenu, CommandId::DecomposeIntoEdges},
         {}},
        {"a faded box beside",
         [](MenuCounts& c) {
             // A faded object still belongs to objects, while nonPoints stays at 1 for the visible
             // box: 2 objects less 1 faded leaves 1 visible. FadeInLayer stays closed because no
             // group is marked as faded.
             c.objects = 2;
             c.fadedObjects = 1;
         },
         {CommandId::FadeInAllObjects},
         {CommandId::FadeInLayer}},
        {"a faded text",
         [](MenuCounts& c) {
             // The faded text alone opens FadeInAllObjects, though fadedObjects is untouched.
             // FadeOutTextObjects stays closed because visibleText is not set.
             c.fadedTexts = 1;
             c.fadedText = true;
         },
         {CommandId::FadeInAllObjects, CommandId::FadeInAllTextObjects},
         {CommandId::FadeOutTextObjects}},
        {"coloured faces", [](MenuCounts& c) { c.colouredFaces = true; }, {CommandId::Shade}, {}},
        {"two groups",
         [](MenuCounts& c) { c.groups = 2; },
         {CommandId::ChangeLayer, CommandId::ActivateLayer, CommandId::RenameLayer, CommandId::SwitchLayer,
          CommandId::FadeOutLayer, CommandId::FadeOutOtherLayers, CommandId::DeleteLayer, CommandId::LockLayer},
         {CommandId::FadeInLayer, CommandId::UnlockLayer}},
        {"two groups, one faded",
         [](MenuCounts& c) {
             // Two groups less one faded leaves one, and the items that fade, lock or delete a
             // layer close. In the row before, with both groups visible, they are open.
             c.groups = 2;
             c.fadedGroups = c.fadedOrLockedGroups = 1;
             c.objects = 2;
             c.fadedObjects = 1;
         },
         {CommandId::ActivateLayer, CommandId::FadeInLayer},
         {CommandId::FadeOutLayer, CommandId::FadeOutOtherLayers, CommandId::DeleteLayer, CommandId::LockLayer}},
        {"three groups, two locked",
         [](MenuCounts& c) {
             // Locked and faded groups weigh differently. For LockLayer 3 less 2 leaves one group
             // and it closes; FadeOutLayer stays open because fadedGroups is untouched and locked
             // groups don't count against it.
             c.groups = 3;
             c.fadedOrLockedGroups = 2;
             c.lockedGroup = true;
         },
         {CommandId::FadeOutLayer, CommandId::UnlockLayer},
         {CommandId::LockLayer}},
        {"three groups, one locked",
         [](MenuCounts& c) {
             // The counterpart to the row above: 3 less 1 leaves two groups that are neither faded
             // nor locked, and LockLayer opens again.
             c.groups = 3;
             c.fadedOrLockedGroups = 1;
             c.lockedGroup = true;
         },
         {CommandId::LockLayer},
         {}},
        {"a box and a curve",
         [](MenuCounts& c) {
             // One curve is enough for the curve items, and the box gives CutAlongCurve something
             // to cut. FreeFormSurfaces stays closed at curvesAndSegments 1; the row "two curves"
             // opens it at 2.
             c.nonPoints = c.objects = 2;
             c.curves = c.curvesAndSegments = 1;
         },
         {CommandId::SortAndCleanCurve, CommandId::RoundPolygonCorners, CommandId::CutAlongCurve},
         {CommandId::FreeFormSurfaces}},
        {"only a curve",
         [](MenuCounts& c) {
             // Without the box CutAlongCurve closes, though the curve is still there. The three
             // edges of the single object open DecomposeIntoEdges and RemoveEdges, while with no
             // faces RemoveFaces and NetMenu close.
             c = {};
             c.nonPoints = c.objects = 1;
             c.curves = 1;
             c.singleEdges = 3;
             c.edges = 3;
         },
         {CommandId::SortAndCleanCurve, CommandId::DecomposeIntoEdges, CommandId::RemoveEdges},
         {CommandId::CutAlongCurve, CommandId::ChamferMenu, CommandId::RemoveFaces, CommandId::NetMenu}},
        {"enough curves or segments",
         [](MenuCounts& c) { c.enoughCurvesOrSegments = true; },
         {CommandId::CommonOutline, CommandId::CommonArea},
         {}},
        {"a mesh grid", [](MenuCounts& c) { c.meshGrids = 1; }, {CommandId::FreeFormSurfaces}, {}},
        {"two curves", [](MenuCounts& c) { c.curvesAndSegments = 2; }, {CommandId::FreeFormSurfaces}, {}},
        {"a triangulated grid", [](MenuCounts& c) { c.solidGrid = true; }, {CommandId::FreeFormSurfaces}, {}},
        {"a two-point object", [](MenuCounts& c) { c.twoPointObject = true; }, {CommandId::ChangeSegmentLength}, {}},
        {"a protocol", [](MenuCounts& c) { c.protocolEmpty = false; }, {CommandId::Bookmarks}, {}},
        {"everything faded, a user system",
         [](MenuCounts& c) {
             // Nothing is visible, since the one object is also the one faded object.
             // UserCoordinateSystems is open only because of the active user system; the next row
             // leaves that flag out and expects it closed.
             c = {};
             c.objects = c.fadedObjects = 1;
             c.userSystemActive = true;
         },
         {CommandId::UserCoordinateSystems, CommandId::FadeInAllObjects, CommandId::TransformMenu},
         {CommandId::SaveProject}},
        {"everything faded",
         [](MenuCounts& c) {
             // The views need an object to exist, not a visible one: here objects is 1 with all of
             // them faded, and they open. In the empty model they close.
             c = {};
             c.objects = c.fadedObjects = 1;
         },
         Plus({CommandId::TransformMenu}, Views),
         {CommandId::UserCoordinateSystems}},
        {"an empty model",
         [](MenuCounts& c) { c = {}; },
         {CommandId::FunctionValues, CommandId::VariablesAndAnimations, CommandId::EditProtocol},
         {},
         true},
        // The solid counted is not the first visible object, which is locked.
        {"a single object that is no solid",
         [](MenuCounts& c) { c.singleIsSolid = false; },
         {CommandId::BoresMenu},
         {CommandId::ChamferMenu}},
        {"one face",
         [](MenuCounts& c) {
             // A lone face can be removed, but there is nothing to decompose it into. With solids
             // at 0 BoresMenu closes too, unlike in the row above, where solids stays at 1 and
             // only singleIsSolid is cleared.
             c.faces = 1;
             c.edges = 3;
             c.objectWithFaces = false;
             c.singleIsSolid = false;
             c.solids = 0;
         },
         {CommandId::GlueTabs, CommandId::RemoveFaces, CommandId::NetMenu},
         {CommandId::DecomposeIntoFaces, CommandId::ChamferMenu, CommandId::BoresMenu}},
        // Nothing but one segment: there is nothing to take apart or remove.
        {"one segment",
         [](MenuCounts& c) {
             c = {};
             c.nonPoints = c.objects = c.segments = c.edges = c.singleEdges = 1;
         },
         {CommandId::ExportMenu, CommandId::TransformMenu, CommandId::ModellingMenu},
         {CommandId::DecomposeIntoEdges, CommandId::RemoveEdges, CommandId::AddFaces}},
        {"one segment and a point",
         [](MenuCounts& c) {
             // The point makes the difference for AddFaces: one edge and one point suffice, one
             // edge alone does not. The items that need several edges stay closed, as singleEdges
             // is still 1.
             c = {};
             c.nonPoints = c.segments = c.edges = c.singleEdges = c.points = 1;
             c.objects = 2;
         },
         {CommandId::AddFaces},
         {CommandId::DecomposeIntoEdges, CommandId::RemoveEdges}},
        {"two edges",
         [](MenuCounts& c) {
             // Two edges are the lower bound for taking an object apart, and they open AddFaces
             // without any point.
             c = {};
             c.nonPoints = c.objects = 1;
             c.edges = c.singleEdges = 2;
         },
         {CommandId::AddFaces, CommandId::DecomposeIntoEdges, CommandId::RemoveEdges},
         {}},
        // The table of the rules lets two points open "Ändern"; the table holds.
        {"two points",
         [](MenuCounts& c) {
             // ChangeMenu opens at two points; with the single point of "a printer, only points"
             // it is closed.
             c = {};
             c.points = c.objects = 2;
         },
         {CommandId::DuplicateObjects, CommandId::DeleteObjects, CommandId::ChangeMenu, CommandId::TransformMenu},
         {CommandId::ModellingMenu, CommandId::AddFaces, CommandId::SaveProject}},
        {"three points",
         [](MenuCounts& c) {
             // The third point is the threshold for ModellingMenu and AddFaces, which the row
             // above keeps closed at two.
             c = {};
             c.points = c.objects = 3;
         },
         {CommandId::ModellingMenu, CommandId::AddFaces},
         {CommandId::CombineAllIntersections, CommandId::CutByPlane}},
    };
    return cases;
}

// Works in two passes: first each row is checked against the rules, then the ids collected on the
// way show whether each rule was seen both open and closed. A new rule therefore fails this test
// until the table covers it.
TEST(MenuStateTable, EachStateOpensAndClosesItsItems) {
    std::set<CommandId> named;
    // Only the ids are taken from these states; the default counts serve merely to get the list of
    // rules.
    for (const ItemState& state : MenuEnableStates({})) named.insert(state.id);
    std::set<CommandId> seenOn, seenOff;
    for (const Case& test : Cases()) {
        // A fresh box for each row, so that no change carries over into the next one.
        MenuCounts counts = OneBox();
        test.change(counts);
        const std::set<CommandId> enabled = EnabledIds(counts);
        for (CommandId id : test.on) {
            EXPECT_TRUE(named.count(id)) << id << " has no rule";
            EXPECT_TRUE(enabled.count(id)) << test.state << ": " << id << " should be enabled";
            seenOn.insert(id);
        }
        for (CommandId id : test.off) {
            // Without this check an item that has no rule would pass as disabled, because it can
            // never turn up in the enabled set.
            EXPECT_TRUE(named.count(id)) << id << " has no rule";
            EXPECT_FALSE(enabled.count(id)) << test.state << ": " << id << " should be disabled";
            seenOff.insert(id);
        }
        if (!test.onlyThese) continue;
        // Compares whole sets, so an item that opens unexpectedly fails here even though the row
        // doesn't name it. The loop below then counts the remaining rules as seen disabled.
        EXPECT_EQ(enabled, std::set<CommandId>(test.on.begin(), test.on.end())) << test.state;
        for (CommandId id : named)
            if (!enabled.count(id)) seenOff.insert(id);
    }
    // Every rule is seen to hold and to fail, but the ones that always hold.
    const std::set<CommandId> alwaysOn = {CommandId::FunctionValues, CommandId::VariablesAndAnimations,
                                          CommandId::EditProtocol};
    for (CommandId id : named) {
        EXPECT_TRUE(seenOn.count(id)) << id << " never seen enabled";
        if (!alwaysOn.count(id)) {
            EXPECT_TRUE(seenOff.count(id)) << id << " never seen disabled";
        }
    }
}

TEST(MenuStateTable, BasicModuleLeavesTheStandardConstructions) {
    // The begin and end come from two separate calls, so they form a range only as long as
    // BasicModuleHiddenItems returns a reference to the same container each time.
    const std::set<CommandId> hidden(BasicModuleHiddenItems().begin(), BasicModuleHiddenItems().end());
    for (CommandId kept :
         {CommandId::ParallelToLine, CommandId::ParallelAtDistance, CommandId::PerpendicularToLine,
          CommandId::AngleBisectors, CommandId::SegmentBisector, CommandId::CommonPerpendicular,
          CommandId::TangentParallelToLine, CommandId::CommonTangent, CommandId::NormalAtPoint,
          CommandId::NormalFromPoint, CommandId::StandardCirclesMenu, CommandId::ConstructMenu, CommandId::BasicModule})
        EXPECT_FALSE(hidden.count(kept)) << kept;
    // The set drops repeats, so it is smaller than the list exactly when an id occurs twice.
    EXPECT_EQ(hidden.size(), BasicModuleHiddenItems().size()) << "an item is listed twice";
}

// The same rules over models built by running protocol lines.
class MenuStateSceneTest : public test::HeadlessModelTest {
protected:
    // Counts the model anew on each call, so a result taken before more protocol lines run is out
    // of date. The first argument is true because ASingleSegmentCannotBeTakenApart expects
    // PrintDrawing, which the table opens only with a printer.
    static std::set<CommandId> Enabled() { return EnabledIds(CountForMenus(true, false)); }
};

const std::vector<std::string> Segment = {"STRECKE schwarz,1,Projekt", "  DEF(0,0,0,2,0,0)"};
const std::vector<std::string> Point = {"PUNKT rot,1,Projekt", "  S(0.2,0.2,0.2)", "  T(1,1,1)"};

TEST_F(MenuStateSceneTest, AnEmptyModelOpensOnlyTheFunctionValuesVariablesAndProtocolEditor) {
    EXPECT_EQ(Enabled(), (std::set<CommandId>{CommandId::FunctionValues, CommandId::VariablesAndAnimations,
                                              CommandId::EditProtocol}));
}

TEST_F(MenuStateSceneTest, ASingleSegmentCannotBeTakenApart) {
    // Has to be an ASSERT: had the lines failed, the model would be empty and the checks for
    // closed items below would pass without testing anything.
    ASSERT_TRUE(test::RunProtocolLines(Segment));
    const auto enabled = Enabled();
    EXPECT_TRUE(enabled.count(CommandId::ExportMenu) && enabled.count(CommandId::TransformMenu) &&
                enabled.count(CommandId::PrintDrawing));
    EXPECT_FALSE(enabled.count(CommandId::DecomposeIntoEdges));
    EXPECT_FALSE(enabled.count(CommandId::RemoveEdges));
}

TEST_F(MenuStateSceneTest, PointsOpenCopyingAndFromThreeTheModelling) {
    ASSERT_TRUE(test::RunProtocolLines(Point));
    // Running the same lines again adds another point at the same place, and it must count
    // separately.
    ASSERT_TRUE(test::RunProtocolLines(Point));
    auto enabled = Enabled();
    EXPECT_TRUE(enabled.count(CommandId::DuplicateObjects));
    EXPECT_TRUE(enabled.count(CommandId::ChangeMenu));  // the table's rule, not the edge case that says otherwise
    EXPECT_FALSE(enabled.count(CommandId::ModellingMenu));
    EXPECT_FALSE(enabled.count(CommandId::AddFaces));
    ASSERT_TRUE(test::RunProtocolLines(Point));
    // The earlier set is a copy from when there were two points, so it has to be fetched again
    // after the third.
    enabled = Enabled();
    EXPECT_TRUE(enabled.count(CommandId::ModellingMenu));
    EXPECT_TRUE(enabled.count(CommandId::AddFaces));
}

TEST_F(MenuStateSceneTest, CubesCountAsSolidsWithFaces) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
    MenuCounts c = CountForMenus(false, false);
    // Six faces and twelve edges are the numbers written by hand in OneBox, so this ties the
    // table's starting model to what counting a real cube yields.
    EXPECT_EQ(c.faces, 6);
    EXPECT_EQ(c.edges, 12);
    EXPECT_TRUE(c.single() && c.singleIsSolid);
    EXPECT_FALSE(MenuItemEnabled(c, CommandId::Union));
    EXPECT_TRUE(MenuItemEnabled(c, CommandId::ChamferMenu));
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
    // Counts again rather than using c, which still describes the model with one cube.
    EXPECT_TRUE(MenuItemEnabled(CountForMenus(false, false), CommandId::Union));
}

TEST_F(MenuStateSceneTest, TextObjectFlagsAreRefreshed) {
    ASSERT_TRUE(test::RunProtocolLines(Segment));
    ASSERT_TRUE(test::RunProtocolLines({"TEXT rot,1,Projekt", "  DEF(0,0,0,0,0,0,0,12,Arial,Aufriss)"}));
    // The text was added last, so it is at the tail of the object list. The check on the next line
    // stops the test before a null pointer or an object without text data is used.
    Objektdaten* text = model().ObjectListTail;
    ASSERT_TRUE(text && text->textData);
    EXPECT_TRUE(CountForMenus(false, false).visibleText);
    text->visible = 0;  // faded out as the fade command leaves it
    // No fade command runs here, so the count of hidden texts has to be set by hand along with the
    // flag on the object, and both before counting.
    model().HiddenTextObjectCount = 1;
    const MenuCounts c = CountForMenus(false, false);
    EXPECT_TRUE(c.fadedText);
    EXPECT_FALSE(c.visibleText);
    // The test never sets this field itself, so counting for the menus must also bring the model's
    // own flag up to date, not just fill the returned counts.
    EXPECT_EQ(model().FadedTextObjectExists, 1);
    EXPECT_TRUE(MenuItemEnabled(c, CommandId::FadeInAllTextObjects));
    EXPECT_TRUE(MenuItemEnabled(c, CommandId::FadeInAllObjects));
    // The only text is now hidden, so there is none left to fade out.
    EXPECT_FALSE(MenuItemEnabled(c, CommandId::FadeOutTextObjects));
}

}  // namespace
}  // namespace kiv
