// Parallel curves, evolvents, parallel polygons, trimming and rounding run by
// scripted clicks in the front view (x' = y, y' = z): the objects and lines
// they leave, the dialogs they ask, and undo.

#include "commands/offset_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "commands/trim_round_commands.h"
#include "core/preferences.h"
#include "display/undo_history.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

// Queues clicks and numbers, runs one command to its end and compares the protocol texts and new
// objects with what plane geometry gives. The comparison of protocol texts shows more than the
// objects alone: whether a refused command left them untouched, and whether a single Undo brings
// back exactly the former lines. Input has to be queued before the command starts, or from the
// callback that runs while it waits for a pick.
class OffsetCommandsTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
    }
    // Returns the objects after the first `before` ones, so it finds what a command adds at the
    // end of the list. The arc made by rounding is put at the head and has to be read from there.
    std::vector<Objektdaten*> NewObjects(size_t before) const {
        std::vector<Objektdaten*> made;
        size_t i = 0;
        for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail))
            if (++i > before) made.push_back(o);
        return made;
    }
};

// A circle of radius 3 about the origin in the y-z plane, 72 vertices.
const std::vector<std::string> Circle = {"KURVE rot,1,Projekt", "  DEF(0,3*cos(t),3*sin(t),0,360,72)"};

// Equal radii fall together in the set, so a circle about the origin gives one entry. The scale
// sets how fine the comparison is: with 1000 the radius 2 becomes 2000 and differences well below
// 0.001 vanish.
std::set<long> RoundedRadii(const Objektdaten* o, Extended scale) {
    std::set<long> radii;
    for (const PointNode* p : Walk(o->firstPoint, o->lastPoint))
        radii.insert(lroundl(VecLength(p->position) * scale));
    return radii;
}

// One click gives a curve on each side: radius 3 and distance 1 lead to 2 and 4. The vertices
// themselves lie on the new circles, unlike those of the parallel polygons further down. One Undo
// removes both curves.
TEST_F(OffsetCommandsTest, ParallelCurvesOfACircleAreConcentricAndUndoTakesThemBack) {
    Build(Circle);
    const std::vector<std::string> before = ProtocolTexts();
    ui.queueNumberText("1");
    ClickAt({0, 3, 0});
    CmdOffsetCurveOrEvolvent('P');
    const auto made = NewObjects(1);
    ASSERT_EQ(made.size(), 2u);
    std::set<long> radii;
    for (const Objektdaten* o : made) {
        const std::set<long> r = RoundedRadii(o, 1000);
        EXPECT_EQ(r.size(), 1u);
        radii.insert(*r.begin());
        // A closed chain has as many edges as points; an open one has one edge fewer.
        EXPECT_EQ(o->edgeCount, o->pointCount);  // closed like the circle
    }
    EXPECT_EQ(radii, (std::set<long>{2000, 4000}));
    ASSERT_FALSE(ui.numberQuestions().empty());
    EXPECT_EQ(ui.numberQuestions().front().caption, "Distance");
    EXPECT_EQ(ProtocolTexts().size(), before.size() + 2);
    Undo();
    EXPECT_EQ(ProtocolTexts(), before);
}

// Unlike the choice of objects for other commands, which passes over locked groups, this command
// accepts a locked curve as its model, since the curve itself is not changed.
TEST_F(OffsetCommandsTest, ACurveOfALockedGroupIsOffsetAndStaysLocked) {
    Build(Circle);
    model().ObjectListHead->group = -1;
    ui.queueNumberText("1");
    ClickAt({0, 3, 0});
    CmdOffsetCurveOrEvolvent('P');
    EXPECT_EQ(NewObjects(1).size(), 2u);
    EXPECT_EQ(model().ObjectListHead->group, -1);
}

TEST_F(OffsetCommandsTest, ACancelledDistanceWaitsForTheNextCurve) {
    Build(Circle);
    const std::vector<std::string> before = ProtocolTexts();
    // The callback runs each time the command waits for a pick. At the first wait it clicks but
    // queues no number, so the distance dialog is cancelled. At the second it checks that nothing
    // has changed, clicks the opposite side of the circle and supplies 0.5. From the third wait on
    // it adds nothing, which lets the command end.
    ui.onPickWait([this, before] {
        if (ui.picksWaited() == 1) ClickAt({0, 3, 0});
        if (ui.picksWaited() != 2) return;
        EXPECT_EQ(ProtocolTexts(), before);
        ClickAt({0, -3, 0});
        ui.queueNumberText("0.5");
    });
    CmdOffsetCurveOrEvolvent('P');
    EXPECT_GE(ui.picksWaited(), 3);
    EXPECT_EQ(NewObjects(1).size(), 2u);
}

TEST_F(OffsetCommandsTest, ParallelPolygonsOfARegularPolygonMoveItsSides) {
    Build(Circle);
    ui.queueNumberText("0.5");
    ClickAt({0, 3, 0});
    CmdOffsetCurveOrEvolvent('Y');
    const auto made = NewObjects(1);
    ASSERT_EQ(made.size(), 2u);
    // Each side moves by 0.5: the apothem 3·cos(2.5°) grows or shrinks by it.
    const Extended c = cosl(2.5L * DegToRad);
    std::set<long> radii;
    for (const Objektdaten* o : made) {
        EXPECT_EQ(o->pointCount, 72);
        // At a scale of 1000 the outer radius would round to 3500, the same as for a parallel
        // curve at distance 0.5. The finer scale tells the two apart.
        const std::set<long> r = RoundedRadii(o, 1e6);
        EXPECT_EQ(r.size(), 1u);
        radii.insert(*r.begin());
    }
    EXPECT_EQ(radii, (std::set<long>{lroundl((3 * c - 0.5L) / c * 1e6), lroundl((3 * c + 0.5L) / c * 1e6)}));
}

// The half circle has 36 steps and so 37 points, and the evolvent has one point for each. It
// starts on the clicked end, where nothing is unrolled yet, and it needs no distance, so no dialog
// appears.
TEST_F(OffsetCommandsTest, EvolventStartsAtThePickedVertexAndUnrolls) {
    Build({"KURVE rot,1,Projekt", "  DEF(0,3*cos(t),3*sin(t),0,180,36)"});
    ClickAt({0, 3, 0});
    CmdOffsetCurveOrEvolvent('E');
    const auto made = NewObjects(1);
    ASSERT_EQ(made.size(), 1u);
    const Objektdaten* evolvent = made.front();
    EXPECT_TRUE(PointsEqual(evolvent->firstPoint->position, {0, 3, 0}));
    EXPECT_EQ(evolvent->pointCount, 37);
    // The last point: half the circle unrolled (chords 0.1 % long) from the far end.
    const Extended arc = 3 * Pi;
    EXPECT_NEAR(VecLength(evolvent->lastPoint->position), sqrtl(9 + arc * arc), 2e-3 * arc);
    EXPECT_TRUE(ui.numberQuestions().empty());
}

TEST_F(OffsetCommandsTest, AHairpinCurveBuildsNothing) {
    // The curve goes out from y = 0 to 2 and comes back while z rises from 0 to 0.4. Its two arms
    // are thus at most 0.4 apart, less than the distance of 0.5 asked for.
    const std::vector<std::string> hairpin = {"KURVE rot,1,Projekt", "  DEF(0,2-abs(t-2),t/10,0,4,4)"};
    Build(hairpin);
    const std::vector<std::string> before = ProtocolTexts();
    ui.queueNumberText("0.5");
    ClickAt({0, 0, 0});
    CmdOffsetCurveOrEvolvent('P');
    EXPECT_EQ(model().ObjectCount, 1);
    EXPECT_EQ(ProtocolTexts(), before);
}

// Crossing segments: along y at z = 0, and along z at y = 1.
const std::vector<std::string> Crossing = {"STRECKE rot,2,Projekt", "  DEF(0,0,0,0,4,0)", "STRECKE blau,1,Projekt",
                                           "  DEF(0,1,-1,0,1,3)"};

// The lines cross at y = 1, z = 0, and each click names the part to keep: y from 1 to 4 on the
// first, z from 0 to 3 on the second. The new DEF lines start at the end that was kept and finish
// at the crossing.
TEST_F(OffsetCommandsTest, TrimmingKeepsTheClickedSidesAndTheLinesColoursAndWidths) {
    Build(Crossing);
    ClickAt({0, 3, 0});
    ClickAt({0, 1, 2});
    CmdTrimLines();
    const std::vector<std::string> expected = {"STRECKE rot,2,Projekt", "  DEF( 0.0, 4.0, 0.0, 0.0, 1.0, 0.0)",
                                               "STRECKE blau,1,Projekt", "  DEF( 0.0, 1.0, 3.0, 0.0, 1.0, 0.0)"};
    EXPECT_EQ(ProtocolTexts(), expected);
    EXPECT_EQ(model().ObjectCount, 2);
    Undo();
    // The texts come back as they were typed, with 0 and not 0.0, so Undo has restored the old
    // lines and not merely equal geometry.
    EXPECT_EQ(ProtocolTexts(), Crossing);
}

// The extended lines would meet at y = 3, z = 0, which lies outside both segments. Each keeps the
// end farther from that point, y = 0 and z = 4, and is drawn out to it from there.
TEST_F(OffsetCommandsTest, TrimmingExtendsLinesThatDoNotMeetFromTheirFarEnds) {
    const std::vector<std::string> apart = {"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,2,0)", "STRECKE blau,1,Projekt",
                                            "  DEF(0,3,1,0,3,4)"};
    Build(apart);
    ClickAt({0, 1.5L, 0});
    ClickAt({0, 3, 2});
    CmdTrimLines();
    const std::vector<std::string> expected = {"STRECKE rot,1,Projekt", "  DEF( 0.0, 0.0, 0.0, 0.0, 3.0, 0.0)",
                                               "STRECKE blau,1,Projekt", "  DEF( 0.0, 3.0, 4.0, 0.0, 3.0, 0.0)"};
    EXPECT_EQ(ProtocolTexts(), expected);
}

TEST_F(OffsetCommandsTest, ParallelLinesAreNotTrimmed) {
    const std::vector<std::string> parallel = {"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,4,0)",
                                               "STRECKE blau,1,Projekt", "  DEF(0,0,2,0,4,2)"};
    Build(parallel);
    ClickAt({0, 1, 0});
    ClickAt({0, 1, 2});
    CmdTrimLines();
    // The old spelling of the numbers shows that the lines were not written anew with the same
    // ends.
    EXPECT_EQ(ProtocolTexts(), parallel);
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back().text, "LINES are (nearly) identical or they do not cross.");
}

// Perpendicular segments meeting at the origin.
const std::vector<std::string> Corner = {"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,4,0)", "STRECKE blau,1,Projekt",
                                         "  DEF(0,0,0,0,0,4)"};

// At a right angle the arc touches each line at a distance of one radius from the corner. Radius 1
// therefore shortens both lines to start at 1, and the centre is (0, 1, 1). The limit of 4.0 in
// the label is the length of the lines.
TEST_F(OffsetCommandsTest, RoundingPerpendicularLinesAddsAQuarterArcTangentToBoth) {
    Build(Corner);
    ui.queueNumberText("1");
    ClickAt({0, 3, 0});
    ClickAt({0, 0, 3});
    CmdRoundLines();
    ASSERT_FALSE(ui.numberQuestions().empty());
    EXPECT_EQ(ui.numberQuestions().front().caption, "Radius");
    EXPECT_EQ(ui.numberQuestions().front().label, "&radius (0<r< 4.0):");
    const std::vector<std::string> lines = ProtocolTexts();
    // Two texts for each shortened line and one for the arc, which comes first and begins with a
    // tilde.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].front(), '~');
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
              (std::vector<std::string>{"STRECKE rot,1,Projekt", "  DEF( 0.0, 4.0, 0.0, 0.0, 1.0, 0.0)",
                                        "STRECKE blau,1,Projekt", "  DEF( 0.0, 0.0, 4.0, 0.0, 0.0, 1.0)"}));
    const Objektdaten* arc = model().ObjectListHead;
    // The quarter circle is an open chain of ten edges, 9° each, so it has one point more than
    // edges.
    ASSERT_EQ(arc->pointCount, 11);
    EXPECT_EQ(arc->edgeCount, 10);
    for (const PointNode* p : Walk(arc->firstPoint, arc->lastPoint))
        EXPECT_NEAR(PointDistance(p->position, {0, 1, 1}), 1, 1e-9);
    Undo();
    EXPECT_EQ(ProtocolTexts(), Corner);
}

// The limit itself is excluded: with radius 4 the arc would touch both lines at their far ends and
// nothing would be left of them.
TEST_F(OffsetCommandsTest, ARadiusAtTheLimitChangesNothing) {
    Build(Corner);
    ui.queueNumberText("4");
    ClickAt({0, 3, 0});
    ClickAt({0, 0, 3});
    CmdRoundLines();
    EXPECT_EQ(ProtocolTexts(), Corner);
}

}  // namespace
}  // namespace kiv
