// The polygon dialog's point list and plane: the line format and its reader
// with the caret at each fault, the drop of near points, the plane edits, and
// drawn points moved onto the plane.

#include "dialogs/point_list_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/spline_plane.h"
#include "support/headless_fixture.h"

namespace kiv {
namespace {

class PointListTest : public test::HeadlessModelTest {};

TEST_F(PointListTest, LinesReadBackTheirPoints) {
    // The values cover a fraction, a negative number, zero and a large number, so the reading back
    // below tests more than one number format.
    const std::vector<Vector3> points = {{1.5L, -2, 0}, {0.125L, 3, 1e3L}};
    const std::vector<std::string> lines = PointListLines(points);
    EXPECT_EQ(lines[0], "P1( 1.50,  -2.0,  0.0)");
    EXPECT_EQ(lines[1].substr(0, 3), "P2(");
    // The syntax check comes first because PointOfEntry is meant for entries that passed it. The
    // tolerance of 1e-12 then demands that 0.125 survives the written form without rounding to two
    // decimals.
    ASSERT_FALSE(CheckPointListSyntax(lines, 2).found);
    for (size_t i = 0; i < points.size(); ++i) EXPECT_LT(PointDistance(PointOfEntry(lines[i]), points[i]), 1e-12L);
    // Any name before "(" and formulas for the coordinates.
    EXPECT_LT(PointDistance(PointOfEntry("Q(2*3, sqrt(4), (1+1)/4)"), {6, 2, 0.5L}), 1e-12L);
}

TEST_F(PointListTest, EachFaultNamesItsLineAndPlacesTheCaret) {
    struct Case {
        std::string line;
        // Zero-based position in the whole entry, including the name and the bracket, even where
        // the message quotes only the text between the brackets.
        size_t column;
        std::string english;
        std::string german;
    };
    // With no "(" the caret goes to 0; with only ")" missing it goes to the end, 10 in "P2(1, 2,
    // 3". A wrong number of coordinates places it just behind the bracket, at 3. The ";" in "P2(1,
    // 2;5, 3)" stands at 7.
    const std::vector<Case> cases = {
        {"P2 1, 2, 3", 0, "( or ) is missing\nP2 1, 2, 3", "( oder ) fehlt\nP2 1, 2, 3"},
        {"P2(1, 2, 3", 10, "( or ) is missing\nP2(1, 2, 3", "( oder ) fehlt\nP2(1, 2, 3"},
        {"P2(1, 2)", 3, "Too much (less) coordinates\n1, 2", "zu viele (wenige) Koordinaten\n1, 2"},
        {"P2(1, 2, 3, 4)", 3, "Too much (less) coordinates\n1, 2, 3, 4", "zu viele (wenige) Koordinaten\n1, 2, 3, 4"},
        {"P2(1, 2;5, 3)", 7, "character \";\" ?\n1, 2;5, 3", "Zeichen \";\" ?\n1, 2;5, 3"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> entries = {"P1(0, 0, 0)", c.line, "P3(x y z"};
        const PointListFault english = CheckPointListSyntax(entries, 2);
        ASSERT_TRUE(english.found) << c.line;
        EXPECT_EQ(english.line, 1u) << c.line;
        EXPECT_EQ(english.column, c.column) << c.line;
        EXPECT_EQ(english.message, c.english);
        // The last argument selects the language of the message, 2 for English and 1 for German.
        EXPECT_EQ(CheckPointListSyntax(entries, 1).message, c.german);
    }
}

TEST_F(PointListTest, AFormulaFaultPointsIntoItsCoordinate) {
    // The message takes the name before the bracket, here "Pa", and not the entry's number. The
    // second coordinate begins behind the comma at 4, so a position inside the formula has to be
    // shifted by the text before it.
    const PointListFault f = CheckPointListSyntax({"P1(0, 0, 0)", "Pa(1, 2+*3, 4)"}, 2);
    ASSERT_TRUE(f.found);
    EXPECT_EQ(f.line, 1u);
    EXPECT_EQ(f.message.rfind("Error in Pa:\n", 0), 0u) << f.message;
    EXPECT_GT(f.message.size(), std::string("Error in Pa:\n").size());  // the formula's own message follows
    EXPECT_GE(f.column, 6u);  // within the second coordinate " 2+*3"
    EXPECT_LE(f.column, 10u);
    // An unknown name such as "zz" is a formula fault as well.
    EXPECT_EQ(CheckPointListSyntax({"P1(0, 0, zz)"}, 1).message.rfind("Fehler in P1:\n", 0), 0u);
}

TEST_F(PointListTest, NearPointsAreDroppedAndTheMemoKeepsNoClosingCopy) {
    // Typed as the user closes it: the first line is appended once more.
    const std::vector<std::string> memo = {"P1(0,0,0)", "P2(1,0,0)", "P3(1,0.01,0)", "P4(1,1,0)"};
    std::vector<std::string> entries = memo;
    // The closing copy equals the first point but follows P4, from which it is far away, so the
    // drop of near points must not remove it.
    entries.push_back(memo.front());
    const KeptPoints kept = ReadPointListValues(entries);
    EXPECT_TRUE(kept.dropped);
    ASSERT_EQ(kept.points.size(), 4u);  // P3 dropped, the closing copy kept
    EXPECT_LT(PointDistance(kept.points.back(), {0, 0, 0}), 1e-12L);
    // Five entries became four kept points, and the rewritten memo has three lines: P3 is gone,
    // the closing copy is left out, and the old P4 is renumbered to P3.
    EXPECT_EQ(RewrittenPointList(kept, memo.size()),
              PointListLines({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
    EXPECT_TRUE(ReadPointListValues(memo).dropped);
    // A distance of 0.05 is still kept, while the 0.01 between P2 and P3 above is not, so the
    // limit lies between the two.
    EXPECT_FALSE(ReadPointListValues({"P1(0,0,0)", "P2(0.05,0,0)"}).dropped);
}

TEST_F(PointListTest, TrimmingDropsEmptyLinesAndTheDefaultPartsGiveFortyPoints) {
    EXPECT_EQ(TrimPointListLines({"  P1(0,0,0) ", "", "   ", "P2(1,1,1)"}),
              (std::vector<std::string>{"P1(0,0,0)", "P2(1,1,1)"}));
    // The number of parts falls to 0 for two points.
    EXPECT_EQ(PartsForAboutFortyPoints(4), 14);
    EXPECT_EQ(PartsForAboutFortyPoints(2), 0);
}

// ---------------------------------------------------------------- the plane

TEST_F(PointListTest, ChoicesSetTheCoordinatePlanesAndTheirEdits) {
    struct Case {
        int choice;
        Vector3 normal;
        std::array<std::string, 4> texts;
        int focus;
    };
    // Choices 0 to 2 fix the normal to the z, x and y axis and put the focus on the fourth edit,
    // the plane's d. Choice 3 leaves the normal open with "?" and starts at the first edit; choice
    // 4 blanks the edits and has no focus, shown as -1.
    const std::vector<Case> cases = {
        {0, {0, 0, 1}, {"0", "0", "1", "0"}, 3},
        {1, {1, 0, 0}, {"1", "0", "0", "0"}, 3},
        {2, {0, 1, 0}, {"0", "1", "0", "0"}, 3},
        {3, {0, 0, 0}, {"?", "?", "?", "?"}, 0},
        {4, {0, 0, 0}, {"", "", "", ""}, -1},
    };
    for (const Case& c : cases) {
        // Starting from fives shows that the call overwrites the whole plane, including d, even
        // for the choices that end with a zero normal.
        Plane plane{{5, 5, 5}, 5};
        const PlaneEditsView view = PlaneEditsForChoice(c.choice, plane);
        EXPECT_LT(PointDistance(plane.normal, c.normal), 1e-15L) << c.choice;
        EXPECT_EQ(plane.d, 0);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(view.texts[i], c.texts[i]) << c.choice;
        EXPECT_EQ(view.focus, c.focus);
        EXPECT_EQ(view.pickShown, c.choice == 3);
        // The fourth edit is open for choices 0 to 3, the first one only where the normal itself
        // is typed.
        EXPECT_EQ(view.enabled[3], c.choice < 4);
        EXPECT_EQ(view.enabled[0], c.choice == 3);
    }
}

TEST_F(PointListTest, APolygonsPlaneGivesItsKindAndCurveCode) {
    // The kind depends on the normal's direction, not on its length or sign: 0,0,2 counts as z and
    // -1,0,0 as x. An oblique normal gives 3, and the flag true gives 4 whatever the normal.
    EXPECT_EQ(PolygonPlaneKind({{0, 0, 2}, 4}, false), 0);
    EXPECT_EQ(PolygonPlaneKind({{-1, 0, 0}, 0}, false), 1);
    EXPECT_EQ(PolygonPlaneKind({{0, 1, 0}, 0}, false), 2);
    EXPECT_EQ(PolygonPlaneKind({{0, 1, 1}, 0}, false), 3);
    EXPECT_EQ(PolygonPlaneKind({{0, 0, 1}, 0}, true), 4);
    // The d shown belongs to the unit normal: 4 divided by the length 2 is 2. The normal's texts
    // have no value for this kind, which differs from an empty text.
    EXPECT_EQ(*PlaneEditsOfKind(0, {{0, 0, 2}, 4}).texts[3], " 2.0");
    EXPECT_FALSE(PlaneEditsOfKind(0, {{0, 0, 2}, 4}).texts[0].has_value());
    // A z plane keeps code 0 only through the origin; with d = 2 it is coded like an oblique
    // plane, 3.
    EXPECT_EQ(SplineCurvePlaneCode(0, {{0, 0, 1}, 2}), 3);
    EXPECT_EQ(SplineCurvePlaneCode(0, {{0, 0, 1}, 0}), 0);
    EXPECT_EQ(SplineCurvePlaneCode(4, {}), 4);
}

TEST_F(PointListTest, PlaneEditsReadWithTheirOwnMessage) {
    std::array<std::string, 4> texts = {"0", "0,5", "0", "1"};
    Plane plane;
    EXPECT_EQ(ReadSplinePlaneEdits(texts, plane, 2).fault, PlaneEditFault::None);
    // The decimal comma is replaced in the caller's array, so the edits can show the corrected
    // text.
    EXPECT_EQ(texts[1], "0.5");
    EXPECT_EQ(plane.normal.y, 0.5L);
    // Every text is a valid number here, but a zero normal describes no plane, which has its own
    // message in both languages.
    texts = {"0", "0", "0", "1"};
    EXPECT_EQ(ReadSplinePlaneEdits(texts, plane, 2).errorText, "no plane!");
    EXPECT_EQ(ReadSplinePlaneEdits(texts, plane, 1).errorText, "keine Ebene!");
    texts = {"1", "2+", "0", "1"};
    EXPECT_EQ(ReadSplinePlaneEdits(texts, plane, 2).fault, PlaneEditFault::FieldB);
}

TEST_F(PointListTest, DrawnPointsMoveAlongTheirRayOntoThePlane) {
    const Plane plane{{0, 2, 0}, 2};  // y = 1, not normalised
    const Vector3 direction = Unit(Vector3{1, 2, -1});
    const Vector3 centre{10, 20, 30};
    for (const bool perspective : {false, true}) {
        const std::vector<Vector3> drawn = {{0, 0, 0}, {3, -4, 5}, {-2, 7, 1}};
        std::vector<Vector3> points = drawn;
        // Parallel rays move 0,0,0 by half of 1,2,-1 to 0.5,1,-0.5, while -2,7,1 has to go
        // backwards to reach y = 1. In perspective the ray runs through the centre, and 0,0,0
        // lands at 0.5,1,1.5.
        ProjectPointsOntoPlane(points, plane, direction, perspective, centre);
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(static_cast<double>(points[i].y), 1.0, 1e-12);
            // Still on the ray through the drawn point.
            const Vector3 ray = perspective ? drawn[i] - centre : direction;
            // The cross product vanishes when the displacement is parallel to the ray, whichever
            // way the point moved.
            EXPECT_LT(VecLength(Cross(points[i] - drawn[i], ray)), 1e-9L);
        }
    }
    // A ray along x never meets the plane y = 1, so the point must keep its y of 5 instead of
    // being moved by a division by zero.
    std::vector<Vector3> parallel = {{1, 5, 1}};
    ProjectPointsOntoPlane(parallel, plane, {1, 0, 0}, false, centre);
    EXPECT_EQ(parallel[0].y, 5);
}

}  // namespace
}  // namespace kiv
