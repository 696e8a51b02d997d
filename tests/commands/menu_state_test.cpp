// The main menu's enable rules over the counts of the model, decided without
// a window: a table of model states and the items each opens or closes.

#include "commands/menu_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "commands/menu_counts.h"
#include "core/model_state.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

using Ids = std::vector<std::string_view>;

// These items are expected open in the row where everything is faded, and closed only through the
// empty model, whose row checks the complete set of enabled items.
const Ids Views = {"Grund", "Auf", "Kreuz", "Axo1", "GA", "AK", "GAK", "Seitenrisse1", "FRONT", "Hor", "ZENT"};

// The first list is taken by value and extended, so the caller's list and the shared Views stay
// unchanged.
Ids Plus(Ids ids, const Ids& more) {
    ids.insert(ids.end(), more.begin(), more.end());
    return ids;
}

// The set stores views and not copies of the names. The ids must therefore refer to text that
// outlives the list returned by MenuEnableStates, which is gone when the loop ends.
std::set<std::string_view> EnabledIds(const MenuCounts& counts) {
    std::set<std::string_view> enabled;
    for (const ItemState& state : MenuEnableStates(counts))
        if (state.enabled) enabled.insert(state.id);
    return enabled;
}

// One visible unit cube, nothing else.
MenuCounts OneBox() {
    // Members not set here keep their defaults, which the table relies on: no printer, no
    // snapshots to step through, no groups and an empty protocol. Changing a default changes what
    // the rows mean.
    MenuCounts c;
    c.nonPoints = 1;
    c.solids = 1;
    c.faces = 6;
    c.edges = 12;
    // The two flags differ in the number of faces: the row with one face clears objectWithFaces
    // but leaves objectWithFace set.
    c.objectWithFace = c.objectWithFaces = true;
    // The members beginning with "single" describe the only object that is not a point. A point
    // beside the box leaves them as they are, whereas the row with two boxes clears this one.
    c.singleIsSolid = true;
    c.singleEdges = 12;
    // This is the total, faded objects included: the row with a faded box beside raises it to 2
    // and sets fadedObjects to 1.
    c.objects = 1;
    return c;
}

struct Case {
    const char* state;
    // A row states only how it differs from the single box. To start from nothing it first assigns
    // an empty MenuCounts, and then has to set each count it needs, objects among them.
    std::function<void(MenuCounts&)> change;  // applied to the model of one box
    // These lists need not be complete: an item in neither is not checked in that row, unless
    // onlyThese is set.
    Ids on;
    Ids off;
    bool onlyThese = false;  // every item not in `on` is disabled
};

const std::vector<Case>& Cases() {
    // Many rows come in neighbouring pairs that pin a limit. Of three groups, two faded or locked
    // leave one and close "sperren", while one leaves two and opens it. "ausblenden8" stays open
    // with two locked, since only faded groups count against it. "Flchenhinzufgen1" is closed for
    // one segment or two points, but open for a segment with a point, two edges or three points.
    // Snapshots count from 1: at 1 of 2 only "nachvor1" is open, at 3 of 3 only "zurck1".
    static const std::vector<Case> cases = {
        {"one box", [](MenuCounts&) {},
         {"ProtSpei", "Projektspeichernunter1", "Objektspeichernunter1", "Exp", "Kop", "Objloeschen",
          "Seitrenflchenduplizieren1", "Objektinformationen1", "Messen1", "ndern1", "Seitenflchenfarbe1",
          "ransparenzVrml1", "Kantenmerkmal1", "letztenBefehlwiederholen1", "neuzeichnen1", "Konstruieren3D1",
          "Benutzerkoordinatensysteme1", "speichern5", "FRarbendern1", "Linienstrkendern5", "ranm1", "Polygon1",
          "extobjekt1", "Haendern", "Hmodellieren", "Fas", "zerlegen1", "zerlegenFlchen1", "Kan", "Fla",
          "Flchenhinzufgen1", "Net", "Klebelaschen1", "Klebelaschenlschen1", "Bohrungen1", "trennenebenerSchnitt1",
          "Diaspeichern1", "Funktionswerte1", "Variable1", "protedit"},
         {"Druck", "Bilddrucken1", "protdru", "U3D1", "zurck1", "nachvor1", "Testen1", "aus", "denRestausblenden1",
          "allePUNKTObektelschen1", "allePUNKTObjekteausblenden1", "ein", "Schattieren1", "Streckenlnge1", "Gruppe1",
          "Lesezeichen1", "Gruppeaktivieren1", "Gruppeumbenennen1", "wechseln1", "ausblenden8",
          "restlicheGruppenausblenden1", "lschen8", "einblenden1", "sperren", "entsperren", "ausblenden1",
          "ausblenden2", "ndern2", "alleeinblenden1", "Freiformflchen1", "Ver", "Dif", "Dur", "all",
          "PolygonKurvesortierensubern1", "PolygonEckeabrunden1", "PolygoneUmriss1", "polygoneBereich1",
          "trennenlngsKurve1"}},
        {"a printer", [](MenuCounts& c) { c.printer = true; }, {"Druck", "Bilddrucken1", "protdru"}, {}},
        {"a printer, only points", [](MenuCounts& c) { c = {}; c.points = 1; c.objects = 1; c.printer = true; },
         {"protdru", "Haendern", "Kop", "Objloeschen", "extobjekt1"},
         {"Druck", "Bilddrucken1", "ProtSpei", "Exp", "Diaspeichern1", "ndern1", "Hmodellieren"}},
        {"the U3D converter", [](MenuCounts& c) { c.u3dConverter = true; }, {"U3D1"}, {}},
        {"first of two snapshots", [](MenuCounts& c) { c.snapshotIndex = 1; c.snapshotCount = 2; }, {"nachvor1"},
         {"zurck1", "Testen1"}},
        {"second of three snapshots", [](MenuCounts& c) { c.snapshotIndex = 2; c.snapshotCount = 3; },
         {"zurck1", "nachvor1", "Testen1"}, {}},
        {"last snapshot", [](MenuCounts& c) { c.snapshotIndex = 3; c.snapshotCount = 3; }, {"zurck1", "Testen1"},
         {"nachvor1"}},
        {"a box and a point", [](MenuCounts& c) { c.points = 1; c.objects = 2; },
         {"allePUNKTObektelschen1", "allePUNKTObjekteausblenden1", "aus", "denRestausblenden1"}, {}},
        {"a box and a text", [](MenuCounts& c) { c.texts = 1; c.visibleText = true; },
         {"aus", "denRestausblenden1", "ausblenden1", "ausblenden2", "ndern2"}, {"alleeinblenden1"}},
        {"two boxes",
         [](MenuCounts& c) { c.nonPoints = c.solids = c.objects = 2; c.singleIsSolid = false; },
         {"Ver", "Dif", "Dur", "all", "aus", "denRestausblenden1", "Fas", "zerlegen1"}, {}},
        {"a faded box beside", [](MenuCounts& c) { c.objects = 2; c.fadedObjects = 1; }, {"ein"}, {"einblenden1"}},
        {"a faded text", [](MenuCounts& c) { c.fadedTexts = 1; c.fadedText = true; }, {"ein", "alleeinblenden1"},
         {"ausblenden1"}},
        {"coloured faces", [](MenuCounts& c) { c.colouredFaces = true; }, {"Schattieren1"}, {}},
        {"two groups", [](MenuCounts& c) { c.groups = 2; },
         {"Gruppe1", "Gruppeaktivieren1", "Gruppeumbenennen1", "wechseln1", "ausblenden8",
          "restlicheGruppenausblenden1", "lschen8", "sperren"},
         {"einblenden1", "entsperren"}},
        {"two groups, one faded",
         [](MenuCounts& c) { c.groups = 2; c.fadedGroups = c.fadedOrLockedGroups = 1; c.objects = 2; c.fadedObjects = 1; },
         {"Gruppeaktivieren1", "einblenden1"}, {"ausblenden8", "restlicheGruppenausblenden1", "lschen8", "sperren"}},
        {"three groups, two locked",
         [](MenuCounts& c) { c.groups = 3; c.fadedOrLockedGroups = 2; c.lockedGroup = true; },
         {"ausblenden8", "entsperren"}, {"sperren"}},
        {"three groups, one locked",
         [](MenuCounts& c) { c.groups = 3; c.fadedOrLockedGroups = 1; c.lockedGroup = true; }, {"sperren"}, {}},
        {"a box and a curve",
         [](MenuCounts& c) { c.nonPoints = c.objects = 2; c.curves = c.curvesAndSegments = 1; },
         {"PolygonKurvesortierensubern1", "PolygonEckeabrunden1", "trennenlngsKurve1"}, {"Freiformflchen1"}},
        {"only a curve", [](MenuCounts& c) { c = {}; c.nonPoints = c.objects = 1; c.curves = 1; c.singleEdges = 3; c.edges = 3; },
         {"PolygonKurvesortierensubern1", "zerlegen1", "Kan"}, {"trennenlngsKurve1", "Fas", "Fla", "Net"}},
        {"enough curves or segments", [](MenuCounts& c) { c.enoughCurvesOrSegments = true; },
         {"PolygoneUmriss1", "polygoneBereich1"}, {}},
        {"a mesh grid", [](MenuCounts& c) { c.meshGrids = 1; }, {"Freiformflchen1"}, {}},
        {"two curves", [](MenuCounts& c) { c.curvesAndSegments = 2; }, {"Freiformflchen1"}, {}},
        {"a triangulated grid", [](MenuCounts& c) { c.solidGrid = true; }, {"Freiformflchen1"}, {}},
        {"a two-point object", [](MenuCounts& c) { c.twoPointObject = true; }, {"Streckenlnge1"}, {}},
        {"a protocol", [](MenuCounts& c) { c.protocolEmpty = false; }, {"Lesezeichen1"}, {}},
        {"everything faded, a user system", [](MenuCounts& c) { c = {}; c.objects = c.fadedObjects = 1; c.userSystemActive = true; },
         {"Benutzerkoordinatensysteme1", "ein", "Haendern"}, {"ProtSpei"}},
        {"everything faded", [](MenuCounts& c) { c = {}; c.objects = c.fadedObjects = 1; },
         Plus({"Haendern"}, Views), {"Benutzerkoordinatensysteme1"}},
        {"an empty model", [](MenuCounts& c) { c = {}; }, {"Funktionswerte1", "Variable1", "protedit"}, {}, true},
        // The solid counted is not the first visible object, which is locked.
        {"a single object that is no solid", [](MenuCounts& c) { c.singleIsSolid = false; }, {"Bohrungen1"},
         {"Fas"}},
        {"one face", [](MenuCounts& c) { c.faces = 1; c.edges = 3; c.objectWithFaces = false; c.singleIsSolid = false; c.solids = 0; },
         {"Klebelaschen1", "Fla", "Net"}, {"zerlegenFlchen1", "Fas", "Bohrungen1"}},
        // Nothing but one segment: there is nothing to take apart or remove.
        {"one segment", [](MenuCounts& c) { c = {}; c.nonPoints = c.objects = c.segments = c.edges = c.singleEdges = 1; },
         {"Exp", "Haendern", "Hmodellieren"}, {"zerlegen1", "Kan", "Flchenhinzufgen1"}},
        {"one segment and a point",
         [](MenuCounts& c) { c = {}; c.nonPoints = c.segments = c.edges = c.singleEdges = c.points = 1; c.objects = 2; },
         {"Flchenhinzufgen1"}, {"zerlegen1", "Kan"}},
        {"two edges", [](MenuCounts& c) { c = {}; c.nonPoints = c.objects = 1; c.edges = c.singleEdges = 2; },
         {"Flchenhinzufgen1", "zerlegen1", "Kan"}, {}},
        // The table of the rules lets two points open "Ändern"; the table holds.
        {"two points", [](MenuCounts& c) { c = {}; c.points = c.objects = 2; },
         {"Kop", "Objloeschen", "ndern1", "Haendern"}, {"Hmodellieren", "Flchenhinzufgen1", "ProtSpei"}},
        {"three points", [](MenuCounts& c) { c = {}; c.points = c.objects = 3; },
         {"Hmodellieren", "Flchenhinzufgen1"}, {"all", "trennenebenerSchnitt1"}},
    };
    // The table is built at the first call and handed out by reference. Its ids are views of
    // string literals, so they stay valid as long as the program runs.
    return cases;
}

TEST(MenuStateTable, EachStateOpensAndClosesItsItems) {
    // The names come from empty counts, so the test relies on MenuEnableStates listing each item
    // whatever the model holds, with only the enabled flag changing.
    std::set<std::string_view> named;
    for (const ItemState& state : MenuEnableStates({})) named.insert(state.id);
    // These two sets grow over all rows and are judged after the loop, so an item may be seen open
    // in one row and closed in another.
    std::set<std::string_view> seenOn, seenOff;
    for (const Case& test : Cases()) {
        // Each row starts from a fresh box, so no change leaks into the next and rows can be moved
        // or added freely.
        MenuCounts counts = OneBox();
        test.change(counts);
        const std::set<std::string_view> enabled = EnabledIds(counts);
        for (std::string_view id : test.on) {
            EXPECT_TRUE(named.count(id)) << id << " has no rule";
            EXPECT_TRUE(enabled.count(id)) << test.state << ": " << id << " should be enabled";
            seenOn.insert(id);
        }
        for (std::string_view id : test.off) {
            // An id without a rule is never enabled, so a misspelt one would pass the check for
            // being disabled. Looking it up among the known names first exposes the mistake.
            EXPECT_TRUE(named.count(id)) << id << " has no rule";
            EXPECT_FALSE(enabled.count(id)) << test.state << ": " << id << " should be disabled";
            seenOff.insert(id);
        }
        // Rows without onlyThese end here. For the others the enabled set has to match exactly, so
        // one extra open item is a failure too.
        if (!test.onlyThese) continue;
        EXPECT_EQ(enabled, std::set<std::string_view>(test.on.begin(), test.on.end())) << test.state;
        // Having matched exactly, the row proves all remaining items closed. They count as seen
        // closed without being written out, which the view items depend on.
        for (std::string_view id : named)
            if (!enabled.count(id)) seenOff.insert(id);
    }
    // Every rule is seen to hold and to fail, but the ones that always hold.
    const std::set<std::string_view> alwaysOn = {"Funktionswerte1", "Variable1", "protedit"};
    // A new rule therefore needs at least one row that opens its item and, unless it is listed as
    // always on, one that closes it. Otherwise the test fails although the rule itself may be
    // right.
    for (std::string_view id : named) {
        EXPECT_TRUE(seenOn.count(id)) << id << " never seen enabled";
        if (!alwaysOn.count(id)) {
            EXPECT_TRUE(seenOff.count(id)) << id << " never seen disabled";
        }
    }
}

TEST(MenuStateTable, BasicModuleLeavesTheStandardConstructions) {
    // Building a set drops repeated names, which the size comparison at the end uses to find an
    // item listed twice.
    const std::set<std::string_view> hidden(BasicModuleHiddenItems().begin(), BasicModuleHiddenItems().end());
    // Only absence from the hidden list is checked, so a misspelt name would pass unnoticed here.
    // Compare new entries with the menu's own ids.
    for (std::string_view kept : {"ParallelezuGeraden1", "ParalleleAbstand1", "NormaleaufGerade1",
                                  "Winkelsymmetralen2", "Streckensymmetrale1", "Gemeinlot1", "angenteparallelg1",
                                  "gemeinsameTangente1", "Normale1", "NormaleausP1", "KreisStandard1",
                                  "Konstruieren3D1", "BASISMODUL1"})
        EXPECT_FALSE(hidden.count(kept)) << kept;
    EXPECT_EQ(hidden.size(), BasicModuleHiddenItems().size()) << "an item is listed twice";
}

// The same rules over models built by running protocol lines.
class MenuStateSceneTest : public test::HeadlessModelTest {
protected:
    // The first argument stands for the printer: with true, the single segment below opens
    // "Druck", which the table keeps closed without one. Each call counts the model again, so a
    // stored result does not follow later changes.
    static std::set<std::string_view> Enabled() { return EnabledIds(CountForMenus(true, false)); }
};

const std::vector<std::string> Segment = {"STRECKE schwarz,1,Projekt", "  DEF(0,0,0,2,0,0)"};
const std::vector<std::string> Point = {"PUNKT rot,1,Projekt", "  S(0.2,0.2,0.2)", "  T(1,1,1)"};

TEST_F(MenuStateSceneTest, AnEmptyModelOpensOnlyTheFunctionValuesVariablesAndProtocolEditor) {
    // The result equals the table's row for an empty model, even though a printer is reported
    // here: with nothing to print, the printer opens no item.
    EXPECT_EQ(Enabled(), (std::set<std::string_view>{"Funktionswerte1", "Variable1", "protedit"}));
}

TEST_F(MenuStateSceneTest, ASingleSegmentCannotBeTakenApart) {
    // The counts are now taken from a real object and not written by hand. One segment has a
    // single edge, so there is nothing to take apart.
    ASSERT_TRUE(test::RunProtocolLines(Segment));
    const auto enabled = Enabled();
    EXPECT_TRUE(enabled.count("Exp") && enabled.count("Haendern") && enabled.count("Druck"));
    EXPECT_FALSE(enabled.count("zerlegen1"));
    EXPECT_FALSE(enabled.count("Kan"));
}

TEST_F(MenuStateSceneTest, PointsOpenCopyingAndFromThreeTheModelling) {
    // Running the same lines again adds another object instead of replacing the first, so two runs
    // give two points and the third run below reaches the limit of three.
    ASSERT_TRUE(test::RunProtocolLines(Point));
    ASSERT_TRUE(test::RunProtocolLines(Point));
    auto enabled = Enabled();
    EXPECT_TRUE(enabled.count("Kop"));
    EXPECT_TRUE(enabled.count("ndern1"));  // the table's rule, not the edge case that says otherwise
    EXPECT_FALSE(enabled.count("Hmodellieren"));
    EXPECT_FALSE(enabled.count("Flchenhinzufgen1"));
    ASSERT_TRUE(test::RunProtocolLines(Point));
    // The set from before still describes two points, so it has to be worked out again after the
    // third.
    enabled = Enabled();
    EXPECT_TRUE(enabled.count("Hmodellieren"));
    EXPECT_TRUE(enabled.count("Flchenhinzufgen1"));
}

TEST_F(MenuStateSceneTest, CubesCountAsSolidsWithFaces) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
    // The counts are a copy taken while there is one cube. The checks on c keep that state, and
    // the second cube needs a new count.
    MenuCounts c = CountForMenus(false, false);
    EXPECT_EQ(c.faces, 6);
    EXPECT_EQ(c.edges, 12);
    EXPECT_TRUE(c.single() && c.singleIsSolid);
    // "Ver" needs a second solid, while "Fas" is content with one. Together they show that the
    // cube is counted once and recognised as a solid.
    EXPECT_FALSE(MenuItemEnabled(c, "Ver"));
    EXPECT_TRUE(MenuItemEnabled(c, "Fas"));
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
    EXPECT_TRUE(MenuItemEnabled(CountForMenus(false, false), "Ver"));
}

TEST_F(MenuStateSceneTest, TextObjectFlagsAreRefreshed) {
    ASSERT_TRUE(test::RunProtocolLines(Segment));
    ASSERT_TRUE(test::RunProtocolLines({"TEXT rot,1,Projekt", "  DEF(0,0,0,0,0,0,0,12,Arial,Aufriss)"}));
    // New objects are appended, so the text just run is the last in the list. Its pointer and text
    // data are checked before use, because the test writes to the object below.
    Objektdaten* text = model().ObjectListTail;
    ASSERT_TRUE(text && text->textData);
    EXPECT_TRUE(CountForMenus(false, false).visibleText);
    // The fade command is not run here, so the flag on the object and the model's count of hidden
    // texts have to be set together by hand. Setting only one would describe a state that does not
    // agree with itself.
    text->visible = 0;  // faded out as the fade command leaves it
    model().HiddenTextObjectCount = 1;
    // Counting also writes to the model: it brings FadedTextObjectExists up to date, which is read
    // back below. The only text is now faded, so fadedText replaces visibleText and the items for
    // showing and hiding texts change places.
    const MenuCounts c = CountForMenus(false, false);
    EXPECT_TRUE(c.fadedText);
    EXPECT_FALSE(c.visibleText);
    EXPECT_EQ(model().FadedTextObjectExists, 1);
    // These match the table's row for a faded text, now reached through counts taken from the
    // model.
    EXPECT_TRUE(MenuItemEnabled(c, "alleeinblenden1"));
    EXPECT_TRUE(MenuItemEnabled(c, "ein"));
    EXPECT_FALSE(MenuItemEnabled(c, "ausblenden1"));
}

}  // namespace
}  // namespace kiv
