/*
 * Decides from a plain record of counts which menu entries are enabled, and holds the fixed lists
 * of entries, icons and dialogs that get special treatment. Each rule function appends id and
 * state pairs to one vector, and the queries at the end either return that vector or search it.
 * Nothing here reads the model or touches a menu, so the same counts give the same answer.
 */
#include "menus/menu_state.h"

#include <algorithm>
#include <array>

namespace kiv {

namespace {

using Ids = std::initializer_list<CommandId>;

// Appends without looking for an earlier entry of the same id. MenuItemEnabled stops at the first
// match, so a second rule for an id would have no effect there.
void Set(std::vector<ItemState>& states, Ids ids, bool enabled) {
    for (CommandId id : ids) states.push_back({id, enabled});
}

// Nothing but single segments (and points) is visible.
bool OnlySegments(const MenuCounts& c) { return c.visibleObjects() - c.points == c.segments; }

// Most of these entries need a visible object that is not a point; printing needs a printer as
// well, and the U3D entry looks at the converter alone.
void FileRules(std::vector<ItemState>& s, const MenuCounts& c) {
    const int n = c.nonPoints;
    Set(s, {CommandId::SaveProject, CommandId::SaveProjectAs, CommandId::SaveObjectAs}, n >= 1);
    Set(s, {CommandId::PrintDrawing, CommandId::PrintAsPicture}, n >= 1 && c.printer);
    Set(s, {CommandId::ExportMenu}, n >= 1);
    Set(s, {CommandId::ExportU3d}, c.u3dConverter);
}

void EditRules(std::vector<ItemState>& s, const MenuCounts& c) {
    const int n = c.nonPoints, p = c.points;
    // Snapshot numbers start at 1 for this rule: at 1 of 3 only Redo is on, at 2 of 3 both are, at
    // 3 of 3 only Undo.
    Set(s, {CommandId::Undo}, c.snapshotIndex > 1);
    Set(s, {CommandId::Redo}, c.snapshotIndex < c.snapshotCount);
    Set(s, {CommandId::PrintProtocol}, c.objects >= 1 && c.printer);
    Set(s, {CommandId::DuplicateObjects, CommandId::DeleteObjects}, n >= 1 || p >= 1);
    Set(s, {CommandId::DuplicateFaces}, c.faces >= 1);
    Set(s, {CommandId::DeleteAllPoints, CommandId::FadeOutAllPoints}, n >= 1 && p >= 1);
    // Something must be left to see after fading: a second object, or a point or text beside a
    // single one.
    Set(s, {CommandId::FadeOutObjects, CommandId::FadeOutTheRest}, n >= 2 || (c.single() && (p >= 1 || c.texts >= 1)));
    // The last condition covers faded objects that exist only in the protocol and so are missing
    // from both counts.
    Set(s, {CommandId::FadeInAllObjects}, c.fadedObjects >= 1 || c.fadedTexts >= 1 || c.unbuiltFaded);
    Set(s, {CommandId::Shade}, n >= 1 && c.colouredFaces);
    Set(s, {CommandId::ShowObjectInformation, CommandId::MeasureMenu}, n >= 1);
    // Two points are enough here, even with no other object visible.
    Set(s, {CommandId::ChangeMenu}, n >= 1 || p >= 2);
    Set(s, {CommandId::ChangeFaceColour, CommandId::ChangeTransparency}, c.faces >= 1);
    Set(s, {CommandId::ChangeEdgeCharacteristic}, c.edges >= 1);
    Set(s, {CommandId::ChangeSegmentLength}, c.twoPointObject);
    Set(s, {CommandId::ChangeLayer}, c.groups >= 2);
    Set(s, {CommandId::BackToTheBeginning}, c.snapshotIndex >= 2);
    Set(s, {CommandId::RepeatLastCommand, CommandId::Redraw, CommandId::ConstructMenu}, n >= 1);
    Set(s, {CommandId::Bookmarks}, !c.protocolEmpty);
    // Entries that are always on still need a rule, because MenuItemEnabled answers false for an
    // id without one.
    Set(s, {CommandId::FunctionValues}, true);
    Set(s, {CommandId::EditProtocol, CommandId::VariablesAndAnimations}, true);
    Set(s, {CommandId::UserCoordinateSystems}, c.userSystemActive || c.visibleObjects() >= 1);
}

void GroupRules(std::vector<ItemState>& s, const MenuCounts& c) {
    const int g = c.groups;
    Set(s, {CommandId::ActivateLayer, CommandId::RenameLayer}, g >= 2);
    // At least two groups must be free of faded objects: with g = 3, one faded group gives 2 < 3
    // and the entries are on, two give 3 < 3 and they are off.
    Set(s, {CommandId::FadeOutLayer, CommandId::FadeOutOtherLayers}, c.fadedGroups + 1 < g);
    // Counts faded objects, not groups, so one faded object is enough once there are two groups.
    Set(s, {CommandId::FadeInLayer}, g >= 2 && c.fadedObjects >= 1);
    Set(s, {CommandId::DeleteLayer}, c.fadedGroups + 1 < g);
    Set(s, {CommandId::SwitchLayer}, g >= 2);
    Set(s, {CommandId::SaveLayer}, c.nonPoints >= 1);
    // Two groups must be without faded objects, and two must be neither faded nor locked. With g =
    // 4 and one faded group, one more locked group gives 2 + 1 < 4 and the entry is on; two more
    // give 3 + 1 < 4, which is off.
    Set(s, {CommandId::LockLayer}, g - c.fadedGroups >= 2 && c.fadedOrLockedGroups + 1 < g);
    Set(s, {CommandId::UnlockLayer}, g >= 2 && c.lockedGroup);
    Set(s, {CommandId::ChangeLayerColour, CommandId::ChangeLayerLineWidth, CommandId::SetLayerTransparency},
        c.nonPoints >= 1);
}

void ObjectRules(std::vector<ItemState>& s, const MenuCounts& c) {
    Set(s, {CommandId::PolygonSpline}, c.nonPoints >= 1);
    Set(s, {CommandId::TextObjectMenu}, c.nonPoints >= 1 || c.points >= 1);
    Set(s, {CommandId::FadeOutTextObjects, CommandId::DeleteTextObjects, CommandId::ChangeTextObject}, c.visibleText);
    Set(s, {CommandId::FadeInAllTextObjects}, c.fadedText);
    // Any one of the three sources is enough: a mesh grid, two curves or segments together, or a
    // solid grid.
    Set(s, {CommandId::FreeFormSurfaces}, c.meshGrids >= 1 || c.curvesAndSegments >= 2 || c.solidGrid);
    // Counts faded objects too, so the menu stays on when everything is faded out.
    Set(s, {CommandId::TransformMenu}, c.objects >= 1);
}

void ModellingRules(std::vector<ItemState>& s, const MenuCounts& c) {
    const int n = c.nonPoints, p = c.points, e = c.edges;
    // A single object needs two edges before there is anything to split; with several objects
    // their number is enough. Single segments are already edges, so a view of nothing else is
    // ruled out: two segments and one point give 3 - 1 == 2.
    const bool splitEdges = (c.single() ? c.singleEdges >= 2 : n >= 1) && !OnlySegments(c);
    Set(s, {CommandId::ModellingMenu}, n >= 1 || p >= 3);
    Set(s, {CommandId::Union, CommandId::Difference, CommandId::Intersection}, c.solids >= 2);
    // When only one object is counted, that object itself must be the solid.
    Set(s, {CommandId::ChamferMenu}, c.solids >= 1 && (!c.single() || c.singleIsSolid));
    Set(s, {CommandId::CombineAllIntersections}, n >= 2);
    Set(s, {CommandId::SortAndCleanCurve}, c.curves >= 1);
    Set(s, {CommandId::CommonOutline, CommandId::CommonArea}, c.enoughCurvesOrSegments);
    Set(s, {CommandId::RoundPolygonCorners}, c.curves >= 1);
    Set(s, {CommandId::DecomposeIntoEdges}, splitEdges);
    Set(s, {CommandId::DecomposeIntoFaces}, c.objectWithFaces);
    // In an empty drawing OnlySegments compares 0 with 0 and is true, so this entry is off there
    // as well.
    Set(s, {CommandId::RemoveEdges}, !OnlySegments(c));
    Set(s, {CommandId::RemoveFaces}, c.faces >= 1);
    // The cases are those that can span a plane: two edges, an edge and a point, or three points.
    Set(s, {CommandId::AddFaces}, e >= 2 || (e == 1 && p >= 1) || p >= 3);
    Set(s, {CommandId::NetMenu}, c.faces >= 1);
    Set(s, {CommandId::GlueTabs, CommandId::DeleteGlueTabs}, c.objectWithFace);
    Set(s, {CommandId::BoresMenu}, c.solids >= 1);
    Set(s, {CommandId::CutByPlane}, n >= 1);
    // The curve counts among the objects, so a second one is needed to be cut.
    Set(s, {CommandId::CutAlongCurve}, n >= 2 && c.curves >= 1);
}

// Views depend on all geometric objects, faded ones included, whereas saving a slide needs a
// visible one that is not a point.
void ViewRules(std::vector<ItemState>& s, const MenuCounts& c) {
    Set(s,
        {CommandId::TopView, CommandId::FrontView, CommandId::SideView, CommandId::Axonometry,
         CommandId::TopAndFrontView, CommandId::FrontAndSideView, CommandId::TopFrontAndSideView,
         CommandId::AuxiliaryViewsMenu, CommandId::ObliqueProjection, CommandId::HorizontalProjection,
         CommandId::Perspective},
        c.objects >= 1);
    Set(s, {CommandId::SaveSlide}, c.nonPoints >= 1);
}

constexpr auto AlwaysHidden = std::to_array<CommandId>({CommandId::Test, CommandId::TemporaryFilesFolder});

// Being listed here is independent of the enable rules: ChangeLayer, for example, has a rule as
// well and keeps getting a state.
constexpr auto BasicHidden = std::to_array<CommandId>({
    // Edit.
    CommandId::ChangeLayer,
    CommandId::LayersManagement,
    CommandId::VariablesAndAnimations,
    CommandId::FunctionValues,
    CommandId::LayerActionsMenu,
    // Edit > Construct: all but the parallels, normals, bisectors, common
    // perpendicular, two tangents and the standard circles.
    CommandId::IntersectPlaneAndLine,
    CommandId::IntersectLineAndCurve,
    CommandId::IntersectCurves,
    CommandId::IntersectPlaneAndCurve,
    CommandId::IntersectPlanes,
    CommandId::TrimLines,
    CommandId::RoundLines,
    CommandId::NormalToPlane,
    CommandId::ParallelPlane,
    CommandId::ParallelPlaneAtDistance,
    CommandId::NormalPlaneThroughPointToLine,
    CommandId::NormalPlaneThroughLineToPlane,
    CommandId::SymmetryPlane,
    CommandId::TangentAtPoint,
    CommandId::TangentFromPoint,
    CommandId::SpecialCirclesMenu,
    CommandId::ParabolaFourPoints,
    CommandId::ConicFivePoints,
    CommandId::OffsetCurve,
    CommandId::Involute,
    CommandId::OffsetPolygon,
    // 3D objects > more.
    CommandId::ParaboloidOfRevolution,
    CommandId::SpaceCurves,
    CommandId::FunctionSurfaces,
    CommandId::ParametricSurfaces,
    CommandId::HelicalSurfaces,
    CommandId::ProfileSurfaces,
    CommandId::Conoid,
    CommandId::HyperbolicParaboloid,
    CommandId::Developable,
    CommandId::ConnectingDevelopable,
    CommandId::FreeFormSurfaces,
    // Transform.
    CommandId::HelicalMotion,
    CommandId::MoveAndAlign,
    CommandId::Shear,
    CommandId::MatrixTransform,
});
// MatrixTransform is itself in the list above, while ConstructMenu is not.
constexpr auto BasicSeparatorsBefore = std::to_array<CommandId>({CommandId::ConstructMenu, CommandId::MatrixTransform});
constexpr auto BasicMenusWithoutSeparators = std::to_array<CommandId>({CommandId::ConstructMenu});
// Icons and dialogs are identified by name here, not by CommandId, so a renamed control must be
// changed in these lists too.
constexpr auto BasicIcons = std::to_array<std::string_view>({"Stgru", "Stgruppe", "Pgruw", "Pgru", "Pvar", "Pdfx"});
constexpr auto GroupChoiceDialogs = std::to_array<std::string_view>(
    {"TFverschieben", "TFdrehen", "TFschraubung", "TFspiegeln", "TFBewegen", "TFstreck", "TFMatrix33"});
constexpr auto ViewDialogs = std::to_array<std::string_view>({"TFansB", "TFansZ", "TFansN", "TFansF", "TFansH"});

}  // namespace

// The states come in the order of these calls, one for each id named in a rule, enabled or not.
std::vector<ItemState> MenuEnableStates(const MenuCounts& counts) {
    std::vector<ItemState> states;
    FileRules(states, counts);
    EditRules(states, counts);
    GroupRules(states, counts);
    ObjectRules(states, counts);
    ModellingRules(states, counts);
    ViewRules(states, counts);
    return states;
}

bool HasEnableRule(CommandId id) {
    // Empty counts are enough because the rule functions name their ids whatever the counts are. A
    // rule set only under a condition could be missed here, and the list is built just once.
    static const std::vector<ItemState> named = MenuEnableStates(MenuCounts{});
    return std::any_of(named.begin(), named.end(), [id](const ItemState& state) { return state.id == id; });
}

// Works out every rule for one answer; for many entries, call MenuEnableStates once and use its
// list. False can also mean that the id has no rule, which HasEnableRule tells apart.
bool MenuItemEnabled(const MenuCounts& counts, CommandId id) {
    for (const ItemState& state : MenuEnableStates(counts))
        if (state.id == id) return state.enabled;
    return false;
}

// This span and those below view constant arrays with static storage, so callers may keep them.
std::span<const CommandId> AlwaysHiddenItems() { return AlwaysHidden; }
std::span<const CommandId> BasicModuleHiddenItems() { return BasicHidden; }
std::span<const CommandId> BasicModuleSeparatorsBefore() { return BasicSeparatorsBefore; }
std::span<const CommandId> BasicModuleMenusWithoutSeparators() { return BasicMenusWithoutSeparators; }
std::span<const std::string_view> BasicModuleHiddenIcons() { return BasicIcons; }
std::span<const std::string_view> BasicModuleGroupChoiceDialogs() { return GroupChoiceDialogs; }
std::span<const std::string_view> ViewDialogNames() { return ViewDialogs; }

}  // namespace kiv
