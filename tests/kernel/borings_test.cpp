// Borings through boxes whose results are known by hand: the routine with its
// cross-section given, and the commands driven by scripted clicks in the front
// view (looking along x), with the corner-count question answered or cancelled.

#include "kernel/borings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "commands/boolean_commands.h"
#include "commands/borings_command.h"
#include "commands/object_information.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "display/undo_history.h"
#include "picking/pick_scene_fixture.h"
#include "protocol/object_store.h"
#include "support/boolean_cases.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

// The regular n-gon of circumradius r has the area n·r²·sin(2π/n)/2.
Extended RegularArea(int n, Extended r) { return n * r * r * std::sin(2 * Pi / n) / 2; }

// Between the rows of a table: no objects, no protocol, nothing chosen.
void StartAfresh() {
    ClearModel();
    ClearProtocolAndHistory();
    ClearSelection();
    ModelState& m = model();
    m.ErrorCode = 0;
    m.ErrorText.clear();
    m.LastKey = 0;
}

struct Drilled {
    bool done = false;
    Objektdaten* result = nullptr;
};

Drilled DrillFirstObject(const std::vector<Vector3>& section, const Vector3& direction, bool convex, bool cylinder) {
    ModelState& m = model();
    Drilled out;
    const Outcome<Objektdaten*> drilled = DrillHole(m.ObjectListHead, section, direction, convex, cylinder, "blau",
                                                    BooleanWindowCalls(false));
    out.done = drilled.ok();
    if (out.done) out.result = drilled.value();
    return out;
}

void ExpectSoundResult(Objektdaten& result, Extended volume, ShapeCounts counts, int genus,
                       Extended tolerance = 1e-5L) {
    SolidShape shape;
    shape.genus = genus;
    EXPECT_EQ(JoinedFailures(SolidCheckFailures(result, shape)), "");
    EXPECT_NEAR(SolidVolume(&result), volume, tolerance);
    if (counts.points < 0) return;
    const ShapeCounts got = CountsOf(result);
    EXPECT_EQ(got.points, counts.points);
    EXPECT_EQ(got.edges, counts.edges);
    EXPECT_EQ(got.faces, counts.faces);
}

class Borings : public PickSceneTest {
protected:
    // The section drilled along `along` through the first object leaves `left`;
    // where `left` is 0 it is refused as a section whose sides cross, and told so.
    void ExpectDrilledOrCrossing(const std::vector<Vector3>& section, const Vector3& along, Extended left,
                                 Extended tolerance) {
        ui.clear();
        const Drilled drilled = DrillFirstObject(section, along, false, false);
        EXPECT_EQ(drilled.done, left > 0);
        ASSERT_EQ(model().ObjectCount, 1);
        if (drilled.done) ExpectSoundResult(*drilled.result, left, {-1, 0, 0}, 1, tolerance);
        std::vector<std::string> told;
        for (const MessageRequest& message : ui.messages()) told.push_back(message.text);
        const std::string crossing = "The sides of the cross-section cross each other.";
        EXPECT_EQ(told, drilled.done ? std::vector<std::string>{} : std::vector<std::string>{crossing});
    }
};

// An L of area 12 in a plane across x: the square [3,7]² without its corner [5,7]².
std::vector<Vector3> LSection(Extended x) {
    return {{x, 3, 3}, {x, 7, 3}, {x, 7, 5}, {x, 5, 5}, {x, 5, 7}, {x, 3, 7}};
}

TEST_F(Borings, HolesThroughBoxes) {
    struct Case {
        const char* name;
        Vector3 low, size;
        std::vector<Vector3> section;
        Vector3 direction;
        bool convex, cylinder;
        Extended volume;
        ShapeCounts counts;
    };
    std::vector<Vector3> clockwiseL = LSection(-2);
    std::reverse(clockwiseL.begin(), clockwiseL.end());
    const Case cases[] = {
        {"cylinder r 2 along z through [0,10]³", {0, 0, 0}, {10, 10, 10},
         RegularSectionCorners({5, 5, 0}, {0, 0, 1}, 2, 40), {0, 0, 1}, true, true, 874.852428L, {88, 132, 46}},
        {"the same drilled from below, section far off the origin", {0, 0, 0}, {10, 10, 10},
         RegularSectionCorners({5, 5, 37}, {0, 0, 1}, 2, 40), {0, 0, -3}, true, true, 874.852428L, {88, 132, 46}},
        {"hexagon r 1 along z through [0,4]³", {0, 0, 0}, {4, 4, 4},
         RegularSectionCorners({2, 2, 0}, {0, 0, 1}, 1, 6), {0, 0, 1}, true, false, 64 - 4 * RegularArea(6, 1),
         {20, 30, 12}},
        {"L-shaped section along x, anticlockwise", {0, 0, 0}, {10, 10, 10}, LSection(-2), {1, 0, 0}, false,
         false, 1000 - 10 * 12, {20, 30, 12}},
        {"L-shaped section along x, clockwise", {0, 0, 0}, {10, 10, 10}, clockwiseL, {1, 0, 0}, false, false,
         1000 - 10 * 12, {20, 30, 12}},
    };
    EXPECT_NEAR(64 - 4 * RegularArea(6, 1), 53.6076952L, 1e-7L);
    EXPECT_NEAR(1000 - 10 * RegularArea(40, 2), 874.852428L, 1e-6L);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(BoxLines(c.low, c.size));
        const Drilled drilled = DrillFirstObject(c.section, c.direction, c.convex, c.cylinder);
        ASSERT_TRUE(drilled.done) << model().ErrorText;
        EXPECT_EQ(model().ObjectCount, 1);
        ExpectSoundResult(*drilled.result, c.volume, c.counts, 1);
        StartAfresh();
    }
}

// The cutter alone: its line, its corners at both reaches, its faces facing
// outwards whichever way the section runs, and its volume area × length.
TEST_F(Borings, TheCutterReachesFromEndToEndAndFacesOutwards) {
    struct Case {
        const char* name;
        std::vector<Vector3> section;
        bool convex, cylinder;
        const char* line;
        Extended area;
    };
    std::vector<Vector3> clockwiseL = LSection(4);
    std::reverse(clockwiseL.begin(), clockwiseL.end());
    const Case cases[] = {
        {"L anticlockwise", LSection(-2), false, false, "PR6G2 gelb", 12},
        {"L clockwise", clockwiseL, false, false, "PR6G2 gelb", 12},
        {"40-gon", RegularSectionCorners({9, 1, 1}, {1, 0, 0}, 2, 40), true, true, "DZ2 gelb", RegularArea(40, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome<Objektdaten*> built =
            BuildDrillingPrism(c.section, {-2, 0, 0}, -1, 11, c.convex, c.cylinder, "gelb", 1);
        ASSERT_TRUE(built.ok());
        Objektdaten* cutter = built.value();
        EXPECT_EQ(cutter->firstLine->line, c.line);
        EXPECT_EQ(cutter->firstLine, model().ProtocolTail);
        EXPECT_NEAR(OrientedLoopVolume(*cutter), 12 * c.area, 1e-9L);
        const size_t n = c.section.size();
        size_t i = 0;
        for (const PointNode* point : Walk(cutter->firstPoint, cutter->lastPoint)) {
            EXPECT_NEAR(-point->position.x, i < n ? -1 : 11, 1e-12L) << i;  // reach along (-1, 0, 0)
            ++i;
        }
        EXPECT_EQ(i, 2 * n);
        StartAfresh();
    }
    EXPECT_FALSE(BuildDrillingPrism(RegularSectionCorners({}, {0, 0, 1}, 1, 6), {0, 0, 1}, 0, 1, true, true, "rot", 1)
                     .ok());  // a cylinder is drilled with 40 sides only
}

// A refused section leaves the box and the protocol as they were and says why:
// a face of the cutter without a plane, or sides that cross.
TEST_F(Borings, SectionsThatDrillNothing) {
    prefs().CurrentLanguage = 0;
    const std::string noPlane = MessageText(219);
    const std::string crossing = "The sides of the cross-section cross each other.";
    struct Case {
        const char* name;
        std::vector<Vector3> section;
        bool drilled;
        std::string told;
    };
    const Case cases[] = {
        {"a hexagon beside the box", RegularSectionCorners({20, 20, 0}, {0, 0, 1}, 1, 6), true, ""},
        {"two points", {{0, 2, 2}, {0, 3, 3}}, false, ""},
        {"nothing", {}, false, ""},
        {"a bow tie", {{1, 1, 0}, {3, 3, 0}, {3, 1, 0}, {1, 3, 0}}, false, crossing},
        {"a pentagram", {{2, 3.5L, 0}, {2.9L, 0.8L, 0}, {0.6L, 2.5L, 0}, {3.4L, 2.5L, 0}, {1.1L, 0.8L, 0}}, false,
         crossing},
        {"all on one line", {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}}, false, noPlane},
        {"narrower than the tolerance", {{1, 1, 0}, {3, 1, 0}, {2, 1 + 5e-6L, 0}}, false, noPlane},
        {"a side shorter than the tolerance", {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {3 - 5e-6L, 3, 0}}, false, noPlane},
        {"a 40-gon of sides 0.8 tolerances", RegularSectionCorners({2, 2, 0}, {0, 0, 1}, 5e-5L, 40), false,
         noPlane},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(BoxLines({0, 0, 0}, {4, 4, 4}));
        const ModelState& m = model();
        const uint32_t lines = m.ProtocolLineCount;
        Objektdaten* box = m.ObjectListHead;
        ui.clear();
        const Drilled drilled = DrillFirstObject(c.section, {0, 0, 1}, true, c.section.size() == 40);
        EXPECT_EQ(drilled.done, c.drilled);
        ASSERT_EQ(m.ObjectCount, 1);
        if (c.drilled) ExpectSoundResult(*drilled.result, 64, {8, 12, 6}, 0);
        if (!c.drilled) {
            EXPECT_EQ(m.ObjectListHead, box);
            EXPECT_EQ(m.ProtocolLineCount, lines);
            EXPECT_EQ(m.SelectionHead, nullptr);
        }
        std::vector<std::string> told;
        for (const MessageRequest& message : ui.messages()) told.push_back(message.text);
        EXPECT_EQ(told, c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
        StartAfresh();
    }
}

// Corners of a section given in the plane z = 0 as x, y pairs.
std::vector<Vector3> Flat(const std::vector<std::pair<Extended, Extended>>& corners) {
    std::vector<Vector3> section;
    for (const auto& [x, y] : corners) section.push_back({x, y, 0});
    return section;
}

// p turned by D(0,0,30), then D(25,0,0), and moved by shift.
Vector3 TurnedPoint(const Vector3& p, const Vector3& shift) {
    const Extended c = std::cos(Pi / 6), s = std::sin(Pi / 6), c2 = std::cos(25 * Pi / 180), s2 = std::sin(25 * Pi / 180);
    const Vector3 z{c * p.x - s * p.y, s * p.x + c * p.y, p.z};
    return Vector3{z.x, c2 * z.y - s2 * z.z, s2 * z.y + c2 * z.z} + shift;
}

// The slab and its section turned so and moved far.
const ObjectLines TurnedFar{"  D(0,0,30)", "  D(25,0,0)", "  T(1000,-2000,500)"};
Vector3 TurnedFarPoint(const Vector3& p) { return TurnedPoint(p, {1000, -2000, 500}); }

// Sections with sides on one line that share no point (the arms of a U, the
// teeth of a comb, the ends of a dumbbell, corners in a row) drill through
// the slab [0,4]² × [0,1], also turned and far, where the rounding moves the
// corners off the lines they share; sides on one line that overlap or touch
// are refused as sides that cross.
TEST_F(Borings, SectionsWithSidesOnOneLineDrill) {
    prefs().CurrentLanguage = 0;
    struct Case {
        const char* name;
        std::vector<Vector3> section;
        Extended area;  // 0: refused
    };
    const Case cases[] = {
        {"a U whose arms end on one line",
         Flat({{0.5L, 0.5L}, {3.5L, 0.5L}, {3.5L, 2.5L}, {2.5L, 2.5L}, {2.5L, 1.5L}, {1.5L, 1.5L}, {1.5L, 2.5L},
               {0.5L, 2.5L}}),
         3 * 2 - 1},
        {"a comb of three teeth",
         Flat({{0.5L, 0.5L}, {3.5L, 0.5L}, {3.5L, 3.5L}, {3, 3.5L}, {3, 1.5L}, {2.25L, 1.5L}, {2.25L, 3.5L},
               {1.75L, 3.5L}, {1.75L, 1.5L}, {1, 1.5L}, {1, 3.5L}, {0.5L, 3.5L}}),
         3 * 1 + 3 * 0.5L * 2},
        {"a dumbbell",
         Flat({{0.5L, 0.5L}, {1.5L, 0.5L}, {1.5L, 1.5L}, {2.5L, 1.5L}, {2.5L, 0.5L}, {3.5L, 0.5L}, {3.5L, 3.5L},
               {2.5L, 3.5L}, {2.5L, 2.5L}, {1.5L, 2.5L}, {1.5L, 3.5L}, {0.5L, 3.5L}}),
         3 + 3 + 1},
        {"four corners in a row along one side",
         Flat({{0.5L, 0.5L}, {1.5L, 0.5L}, {2.5L, 0.5L}, {3.5L, 0.5L}, {3.5L, 3.5L}, {0.5L, 3.5L}}), 9},
        {"a U whose arms overlap on one line",
         Flat({{0.5L, 0.5L}, {3.5L, 0.5L}, {3.5L, 2.5L}, {1.5L, 2.5L}, {1.5L, 1.5L}, {2.5L, 1.5L}, {2.5L, 2.5L},
               {0.5L, 2.5L}}),
         0},
        {"a U whose arms touch end to end",
         Flat({{0.5L, 0.5L}, {3.5L, 0.5L}, {3.5L, 2.5L}, {2, 2.5L}, {2.5L, 1.5L}, {1.5L, 1.5L}, {2, 2.5L},
               {0.5L, 2.5L}}),
         0},
    };
    for (const bool turned : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (turned ? ", turned and far" : ""));
            ObjectLines slab = BoxLines({0, 0, 0}, {4, 4, 1});
            std::vector<Vector3> section = c.section;
            Vector3 along{0, 0, 1};
            if (turned) {
                slab.insert(slab.end(), TurnedFar.begin(), TurnedFar.end());
                for (Vector3& corner : section) corner = TurnedFarPoint(corner);
                along = TurnedFarPoint(along) - TurnedFarPoint({0, 0, 0});
            }
            Build(slab);
            ASSERT_TRUE(ObjectHasPoint(TurnedFarPoint({4, 4, 1}), model().ObjectListHead) == turned);
            ExpectDrilledOrCrossing(section, along, c.area > 0 ? 16 - c.area : 0, 1e-6L);
            StartAfresh();
        }
    }
}

// The U [0.5,3.5]² less a slot from y = 1.5 up through its top, the slot's
// sides running from x = leftTop at the top to leftBottom at its foot, and
// from rightBottom to rightTop.
std::vector<Vector3> USection(Extended leftTop, Extended leftBottom, Extended rightBottom, Extended rightTop) {
    return Flat({{0.5L, 0.5L}, {3.5L, 0.5L}, {3.5L, 3.5L}, {rightTop, 3.5L}, {rightBottom, 1.5L}, {leftBottom, 1.5L},
                 {leftTop, 3.5L}, {0.5L, 3.5L}});
}

// A section is judged by its own shape, not by its distance from the origin:
// a U whose slot is 1.2e-5 or 1e-4 wide drills the cube [0,4]³ along z alike
// at the origin, moved near 1e4 and turned there, leaving 64 − 4·(9 − 2·gap),
// 28.000096 for the narrower slot; a U whose slot's sides cross, or overlap
// at its top, is refused in every place.
TEST_F(Borings, SectionsDrillAlikeFarFromTheOrigin) {
    prefs().CurrentLanguage = 0;
    struct Placement {
        const char* name;
        ObjectLines lines;
        bool turned;
        Vector3 shift;
        Vector3 Place(const Vector3& p) const { return turned ? TurnedPoint(p, shift) : p + shift; }
    };
    const Vector3 far{10000, -10000, 10000};
    const Placement placements[] = {
        {"at the origin", {}, false, {0, 0, 0}},
        {"moved near 1e4", {"  T(10000,-10000,10000)"}, false, far},
        {"turned and moved near 1e4", {"  D(0,0,30)", "  D(25,0,0)", "  T(10000,-10000,10000)"}, true, far},
    };
    struct Case {
        const char* name;
        std::vector<Vector3> section;
        Extended left;  // 0: refused
    };
    const Extended narrow = 1.2e-5L, wide = 1e-4L;
    const Case cases[] = {
        {"a slot 1.2e-5 wide", USection(2 - narrow / 2, 2 - narrow / 2, 2 + narrow / 2, 2 + narrow / 2),
         64 - 4 * (9 - 2 * narrow)},
        {"a slot 1e-4 wide", USection(2 - wide / 2, 2 - wide / 2, 2 + wide / 2, 2 + wide / 2),
         64 - 4 * (9 - 2 * wide)},
        {"a slot whose sides cross, their ends 1.2e-5 apart",
         USection(2 - narrow / 2, 2 + narrow / 2, 2 - narrow / 2, 2 + narrow / 2), 0},
        {"a slot whose sides overlap by 1.2e-5 at its top",
         USection(2 + narrow / 2, 2 + narrow / 2, 2 - narrow / 2, 2 - narrow / 2), 0},
    };
    EXPECT_NEAR(cases[0].left, 28.000096L, 1e-12L);
    for (const Case& c : cases) {
        for (const Placement& place : placements) {
            SCOPED_TRACE(std::string(c.name) + ", " + place.name);
            ObjectLines cube = BoxLines({0, 0, 0}, {4, 4, 4});
            cube.insert(cube.end(), place.lines.begin(), place.lines.end());
            Build(cube);
            ASSERT_TRUE(ObjectHasPoint(place.Place({4, 4, 4}), model().ObjectListHead));
            std::vector<Vector3> section = c.section;
            for (Vector3& corner : section) corner = place.Place(corner);
            ExpectDrilledOrCrossing(section, place.Place({0, 0, 1}) - place.Place({0, 0, 0}), c.left, 1e-9L);
            StartAfresh();
        }
    }
}

// A small solid drills as a large one: a box of side 2s with a square and a
// 40-sided hole of circumradius s/2 along z through its middle, s down to
// 1e-3 (the 40-gon's sides are then 7.8 tolerances long). What is left is the
// box less the section's area times the depth, to a millionth.
TEST_F(Borings, SmallBoringsDrill) {
    struct Hole {
        const char* name;
        int corners;
        bool cylinder;
        ShapeCounts counts;
    };
    const Hole holes[] = {{"square", 4, false, {16, 24, 10}}, {"cylinder", 40, true, {88, 132, 46}}};
    for (const Extended s : {1.0L, 0.1L, 0.01L, 0.002L, 0.001L}) {
        for (const Hole& hole : holes) {
            SCOPED_TRACE(std::string(hole.name) + " at scale " + std::to_string(static_cast<double>(s)));
            Build(BoxLines({0, 0, 0}, {2 * s, 2 * s, 2 * s}));
            const Extended r = s / 2;
            const Drilled drilled = DrillFirstObject(RegularSectionCorners({s, s, 0}, {0, 0, 1}, r, hole.corners),
                                                     {0, 0, 1}, true, hole.cylinder);
            ASSERT_TRUE(drilled.done) << model().ErrorText;
            const Extended volume = 8 * s * s * s - 2 * s * RegularArea(hole.corners, r);
            ExpectSoundResult(*drilled.result, volume, hole.counts, 1, 1e-6L * volume);
            StartAfresh();
        }
    }
}

Outcome<BooleanRunResult> FailingEngine(const BooleanOptions&, const RunControl&) {
    return Fail(Fault::NoResult, 62);
}

// The failed difference has put back the state before it: the cutter's line is
// gone, the box is whole again (a new record: the old pointers are dangling).
TEST_F(Borings, AFailedDifferenceLeavesTheBoxAsItWas) {
    Build(BoxLines({0, 0, 0}, {4, 4, 4}));
    SaveUndoSnapshot();
    ModelState& m = model();
    std::vector<std::string> before;
    for (const Texte* line : Walk(m.ProtocolHead, m.ProtocolTail)) before.push_back(line->line);
    booleanCommands().Engine = FailingEngine;
    const Drilled drilled = DrillFirstObject(RegularSectionCorners({2, 2, 0}, {0, 0, 1}, 1, 6), {0, 0, 1}, true, false);
    booleanCommands().Engine = nullptr;
    EXPECT_FALSE(drilled.done);
    std::vector<std::string> after;
    for (const Texte* line : Walk(m.ProtocolHead, m.ProtocolTail)) after.push_back(line->line);
    EXPECT_EQ(after, before);
    ASSERT_EQ(m.ObjectCount, 1);
    EXPECT_NEAR(SolidVolume(m.ObjectListHead), 64, 1e-9L);
    EXPECT_EQ(m.SelectionHead, nullptr);
    EXPECT_EQ(m.BooleanMode, 0);
}

// The box [0,10]³ seen from the front: a centre click at (5,5) and an edge
// click 2 units to the right give the axis and circumradius 2 along x.
struct CommandCase {
    const char* name;
    int32_t kind;
    std::optional<int32_t> corners;       // the corner-count question's answer
    int clicks;                           // 0, 1 or both
    bool drilled;
    Extended volume;
};

TEST_F(Borings, CommandsDrillAlongTheViewOrChangeNothing) {
    const CommandCase cases[] = {
        {"cylindrical", CylindricalBoring, std::nullopt, 2, true, 1000 - 10 * RegularArea(40, 2)},
        {"regular, 6 corners", RegularBoring, 6, 2, true, 1000 - 10 * RegularArea(6, 2)},
        {"regular, question cancelled", RegularBoring, std::nullopt, 2, false, 1000},
        {"regular, drawing cancelled", RegularBoring, 5, 0, false, 1000},
        {"prismatic, one click and Enter", PrismaticBoring, std::nullopt, 1, false, 1000},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build(BoxLines({0, 0, 0}, {10, 10, 10}));
        ModelState& m = model();
        const uint32_t lines = m.ProtocolLineCount;
        int questions = 0;
        const CornerCountQuestion ask = [&] {
            ++questions;
            return c.corners;
        };
        if (c.clicks >= 1) ClickAt({0, 5, 5});
        if (c.clicks >= 2) ClickAt({0, 7, 5});
        if (c.kind == PrismaticBoring) ui.queueKey(PickEnterKey);
        uint8_t ok = 9;
        DrillHoleCommand(c.kind, 0, ask, ok);
        EXPECT_EQ(ok, c.drilled ? 1 : 0);
        EXPECT_EQ(questions, c.kind == RegularBoring ? 1 : 0);
        ASSERT_EQ(m.ObjectCount, 1);
        EXPECT_NEAR(SolidVolume(m.ObjectListTail), c.volume, 1e-5L);
        if (c.drilled) EXPECT_EQ(JoinedFailures(SolidCheckFailures(*m.ObjectListTail, {1, 1})), "");
        else EXPECT_EQ(m.ProtocolLineCount, lines);
        EXPECT_EQ(prefs().PickSolidsOnly, 0);
        StartAfresh();
        ui.clear();
    }
}

}  // namespace
}  // namespace kiv::test
