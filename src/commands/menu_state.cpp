/*
 * Works out from the counts of a scene which menu entries are enabled, and holds the fixed lists
 * of entries, icons and dialogs that get special treatment. The rule functions append pairs of id
 * and flag to one vector; MenuEnableStates runs them in turn, and HasEnableRule and
 * MenuItemEnabled search the result by id. The flags depend on nothing but the MenuCounts passed
 * in, so changed counts need a new call. Lookup compares ids exactly, so a spelling changed here
 * no longer matches a caller that uses the old one.
 */
#include "commands/menu_state.h"

#include <algorithm>
#include <array>

namespace kiv {

namespace {

using Ids = std::initializer_list<std::string_view>;

// Gives all the listed ids the same flag. The callers pass string literals, which live as long as
// the program, so the views handed on do not dangle.
void Set(std::vector<ItemState>& states, Ids ids, bool enabled) {
    for (std::string_view id : ids) states.push_back({id, enabled});
}

// Nothing but single segments (and points) is visible.
bool OnlySegments(const MenuCounts& c) { return c.visibleObjects() - c.points == c.segments; }

void FileRules(std::vector<ItemState>& s, const MenuCounts& c) {
    const int n = c.nonPoints;
    Set(s, {"ProtSpei", "Projektspeichernunter1", "Objektspeichernunter1"}, n >= 1);
    Set(s, {"Druck", "Bilddrucken1"}, n >= 1 && c.printer);
    Set(s, {"Exp"}, n >= 1);
    // The converter flag alone decides this entry, so it can be on in an empty scene.
    Set(s, {"U3D1"}, c.u3dConverter);
}

void EditRules(std::vector<ItemState>& s, const MenuCounts& c) {
    const int n = c.nonPoints, p = c.points;
    // Back needs a snapshot before the current one, forward needs one after it: at index 1 of 3
    // only nachvor1 is on, at 2 of 3 both are, at 3 of 3 only zurck1.
    Set(s, {"zurck1"}, c.snapshotIndex > 1);
    Set(s, {"nachvor1"}, c.snapshotIndex < c.snapshotCount);
    Set(s, {"protdru"}, c.objects >= 1 && c.printer);
    Set(s, {"Kop", "Objloeschen"}, n >= 1 || p >= 1);
    Set(s, {"Seitrenflchenduplizieren1"}, c.faces >= 1);
    Set(s, {"allePUNKTObektelschen1", "allePUNKTObjekteausblenden1"}, n >= 1 && p >= 1);
    // Two objects that are not points are enough; when single() holds, one point or one text
    // beside it is enough too.
    Set(s, {"aus", "denRestausblenden1"}, n >= 2 || (c.single() && (p >= 1 || c.texts >= 1)));
    Set(s, {"ein"}, c.fadedObjects >= 1 || c.fadedTexts >= 1 || c.unbuiltFaded);
    Set(s, {"Schattieren1"}, n >= 1 && c.colouredFaces);
    Set(s, {"Objektinformationen1", "Messen1"}, n >= 1);
    // Points alone count from two upwards: n = 0 with p = 1 leaves the entry off, p = 2 turns it
    // on.
    Set(s, {"ndern1"}, n >= 1 || p >= 2);
    Set(s, {"Seitenflchenfarbe1", "ransparenzVrml1"}, c.faces >= 1);
    Set(s, {"Kantenmerkmal1"}, c.edges >= 1);
    Set(s, {"Streckenlnge1"}, c.twoPointObject);
    Set(s, {"Gruppe1"}, c.groups >= 2);
    Set(s, {"Testen1"}, c.snapshotIndex >= 2);
    Set(s, {"letztenBefehlwiederholen1", "neuzeichnen1", "Konstruieren3D1"}, n >= 1);
    Set(s, {"Lesezeichen1"}, !c.protocolEmpty);
    Set(s, {"Funktionswerte1"}, true);
    Set(s, {"protedit", "Variable1"}, true);
    Set(s, {"Benutzerkoordinatensysteme1"}, c.userSystemActive || c.visibleObjects() >= 1);
}

void GroupRules(std::vector<ItemState>& s, const MenuCounts& c) {
    const int g = c.groups;
    Set(s, {"Gruppeaktivieren1", "Gruppeumbenennen1"}, g >= 2);
    // Holds while at least two groups are not faded, so that one is left after the command: with g
    // = 3, one faded group gives 2 < 3 and on, two give 3 < 3 and off.
    Set(s, {"ausblenden8", "restlicheGruppenausblenden1"}, c.fadedGroups + 1 < g);
    Set(s, {"einblenden1"}, g >= 2 && c.fadedObjects >= 1);
    Set(s, {"lschen8"}, c.fadedGroups + 1 < g);
    Set(s, {"wechseln1"}, g >= 2);
    Set(s, {"speichern5"}, c.nonPoints >= 1);
    // Needs two groups that are not faded, and two that are neither faded nor locked. With g = 4
    // and one faded, a combined count of 2 gives 3 < 4 and on; a combined count of 3 gives 4 < 4
    // and off.
    Set(s, {"sperren"}, g - c.fadedGroups >= 2 && c.fadedOrLockedGroups + 1 < g);
    Set(s, {"entsperren"}, g >= 2 && c.lockedGroup);
    Set(s, {"FRarbendern1", "Linienstrkendern5", "ranm1"}, c.nonPoints >= 1);
}

void ObjectRules(std::vector<ItemState>& s, const MenuCounts& c) {
    Set(s, {"Polygon1"}, c.nonPoints >= 1);
    Set(s, {"extobjekt1"}, c.nonPoints >= 1 || c.points >= 1);
    Set(s, {"ausblenden1", "ausblenden2", "ndern2"}, c.visibleText);
    Set(s, {"alleeinblenden1"}, c.fadedText);
    // Any one of three sources is enough: a mesh grid, two curves or segments taken together, or a
    // solid that serves as grid.
    Set(s, {"Freiformflchen1"}, c.meshGrids >= 1 || c.curvesAndSegments >= 2 || c.solidGrid);
    Set(s, {"Haendern"}, c.objects >= 1);
}

void ModellingRules(std::vector<ItemState>& s, const MenuCounts& c) {
    const int n = c.nonPoints, p = c.points, e = c.edges;
    // A single object must have two edges of its own, or there is nothing to split; otherwise one
    // object that is not a point will do. A scene of nothing but segments is ruled out in both
    // cases.
    const bool splitEdges = (c.single() ? c.singleEdges >= 2 : n >= 1) && !OnlySegments(c);
    Set(s, {"Hmodellieren"}, n >= 1 || p >= 3);
    Set(s, {"Ver", "Dif", "Dur"}, c.solids >= 2);
    // One solid among several objects is enough, but when single() holds, that one must itself be
    // the solid.
    Set(s, {"Fas"}, c.solids >= 1 && (!c.single() || c.singleIsSolid));
    Set(s, {"all"}, n >= 2);
    Set(s, {"PolygonKurvesortierensubern1"}, c.curves >= 1);
    Set(s, {"PolygoneUmriss1", "polygoneBereich1"}, c.enoughCurvesOrSegments);
    Set(s, {"PolygonEckeabrunden1"}, c.curves >= 1);
    Set(s, {"zerlegen1"}, splitEdges);
    Set(s, {"zerlegenFlchen1"}, c.objectWithFaces);
    // OnlySegments compares counts: 5 visible objects with 2 points and 3 segments give 5 - 2 ==
    // 3, so the entry is off. It also holds when both sides are 0.
    Set(s, {"Kan"}, !OnlySegments(c));
    Set(s, {"Fla"}, c.faces >= 1);
    // Two edges, one edge with a point, or three points: e = 1 with p = 0 stays off, and so does e
    // = 0 with p = 2.
    Set(s, {"Flchenhinzufgen1"}, e >= 2 || (e == 1 && p >= 1) || p >= 3);
    Set(s, {"Net"}, c.faces >= 1);
    Set(s, {"Klebelaschen1", "Klebelaschenlschen1"}, c.objectWithFace);
    Set(s, {"Bohrungen1"}, c.solids >= 1);
    Set(s, {"trennenebenerSchnitt1"}, n >= 1);
    Set(s, {"trennenlngsKurve1"}, n >= 2 && c.curves >= 1);
}

void ViewRules(std::vector<ItemState>& s, const MenuCounts& c) {
    Set(s, {"Grund", "Auf", "Kreuz", "Axo1", "GA", "AK", "GAK", "Seitenrisse1", "FRONT", "Hor", "ZENT"},
        c.objects >= 1);
    Set(s, {"Diaspeichern1"}, c.nonPoints >= 1);
}

constexpr auto AlwaysHidden = std::to_array<std::string_view>({"testen2", "VerzeichnisfrtempreDateien1"});

// The array size is deduced from the list, so ids can be added or removed without keeping a count
// in step.
constexpr auto BasicHidden = std::to_array<std::string_view>({
    // Edit.
    "Gruppe1", "GruppenLayersManagement1", "Variable1", "Funktionswerte1", "GruppenLayers1",
    // Edit > Construct: all but the parallels, normals, bisectors, common
    // perpendicular, two tangents and the standard circles.
    "GeradexEbene1", "GeradexKurve1", "KurvexKurve1", "EbenexKurve1", "EbenexEbene1", "trimmen1", "abrunden1",
    "NormaleaufEbene1", "Parallelebene1", "ParallelebeneAbstand1", "NormalebenedurchPaufGerade1",
    "NormalebenedurchgeradeaufEbene1", "Symmetrieebene1", "angente1", "angenteausP1", "Kreisspezial1",
    "ParabelP14", "c2P12345", "Parallelkurve1", "Evolvente1", "Parallelpolygon1",
    // 3D objects > more.
    "Drehparaboloid1", "Raumkurven1", "Flchenzfxy1", "Flchenxxuvyyuvzzuv1", "Sch1", "Rohrflchen1",
    "konoidaleFlchen1", "HPFlche1", "RegelflcheTorse1", "RegelflcheVerbindungstorse1", "Freiformflchen1",
    // Transform.
    "Verschrauben1", "Bewegen1", "Scherung1", "Matrix331",
});
constexpr auto BasicSeparatorsBefore = std::to_array<std::string_view>({"Konstruieren3D1", "Matrix331"});
constexpr auto BasicMenusWithoutSeparators = std::to_array<std::string_view>({"Konstruieren3D1"});
constexpr auto BasicIcons = std::to_array<std::string_view>({"Stgru", "Stgruppe", "Pgruw", "Pgru", "Pvar", "Pdfx"});
constexpr auto GroupChoiceDialogs = std::to_array<std::string_view>(
    {"TFverschieben", "TFdrehen", "TFschraubung", "TFspiegeln", "TFBewegen", "TFstreck", "TFMatrix33"});
constexpr auto ViewDialogs = std::to_array<std::string_view>({"TFansB", "TFansZ", "TFansN", "TFansF", "TFansH"});

}  // namespace

// The order of the calls is the order of the result. Were an id given in two rules,
// MenuItemEnabled would take the earlier one.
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

// Each rule sets its ids whatever the counts are, and the counts change just the flags. A list
// made once from default counts therefore names all the ids that have a rule.
bool HasEnableRule(std::string_view id) {
    static const std::vector<ItemState> named = MenuEnableStates(MenuCounts{});
    return std::any_of(named.begin(), named.end(), [id](const ItemState& state) { return state.id == id; });
}

// Builds the whole list for one id, so a caller with many ids does better to call MenuEnableStates
// once. An id without a rule also gives false; HasEnableRule tells the two cases apart.
bool MenuItemEnabled(const MenuCounts& counts, std::string_view id) {
    for (const ItemState& state : MenuEnableStates(counts))
        if (state.id == id) return state.enabled;
    return false;
}

// This span and those below view constant arrays of static storage, so callers may keep them
// without copying.
std::span<const std::string_view> AlwaysHiddenItems() { return AlwaysHidden; }
std::span<const std::string_view> BasicModuleHiddenItems() { return BasicHidden; }
std::span<const std::string_view> BasicModuleSeparatorsBefore() { return BasicSeparatorsBefore; }
std::span<const std::string_view> BasicModuleMenusWithoutSeparators() { return BasicMenusWithoutSeparators; }
std::span<const std::string_view> BasicModuleHiddenIcons() { return BasicIcons; }
std::span<const std::string_view> BasicModuleGroupChoiceDialogs() { return GroupChoiceDialogs; }
std::span<const std::string_view> ViewDialogNames() { return ViewDialogs; }

}  // namespace kiv
