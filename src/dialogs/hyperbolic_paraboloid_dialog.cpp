/*
 * Describes one dialog whose twelve corner coordinates and subdivision count become a single DEF
 * line under the keyword KONOID. The check functions refuse coinciding corners, a count that is
 * not whole, and directrices that are not skew. DefLine then computes the director plane without
 * looking at the failure flag, so it depends on those checks having passed. Checks, field list and
 * DefLine all reach the corners through the same PointFields table.
 */
#include "dialogs/hyperbolic_paraboloid_dialog.h"

#include <cmath>
#include <optional>
#include <vector>

#include "core/intersections.h"
#include "core/number_format.h"
#include "core/vectors.h"
#include "dialogs/dialog_lines.h"

namespace kiv {

namespace {

constexpr int NotAFourSidedFigure = 57;
// Row k holds corner k+1. Rows 0 and 1 are the ends of c1 and rows 2 and 3 those of c2, which is
// what lets DefLine pick a curve's ends with 2*curve and 2*curve+1.
const char* const PointFields[4][3] = {{"x1", "y1", "z1"}, {"x2", "y2", "z2"}, {"x3", "y3", "z3"}, {"x4", "y4", "z4"}};

FieldSpec Field(const char* name, int tag, const char* text, Caption label) {
    return {name, tag, text, std::move(label), {}};
}

Vector3 Corner(const DialogEntries& e, int k) {
    return {e.value(PointFields[k][0]), e.value(PointFields[k][1]), e.value(PointFields[k][2])};
}

std::optional<CheckFailure> NoFourSidedFigure() { return CheckFailure{"x1", NotAFourSidedFigure, {}}; }

std::optional<CheckFailure> CornersDiffer(const DialogEntries& e) {
    // These are all six pairs of four corners. Equal ends would shrink a directrix to a point, {0,
    // 2} or {1, 3} would make s or r zero, and the other two would let the directrices touch.
    constexpr int Pairs[6][2] = {{0, 1}, {2, 3}, {1, 3}, {0, 2}, {1, 2}, {0, 3}};
    for (const auto& [a, b] : Pairs)
        if (PointsEqual(Corner(e, a), Corner(e, b))) return NoFourSidedFigure();
    return std::nullopt;
}

std::optional<CheckFailure> WholeSubdivision(const DialogEntries& e) {
    const Extended n = e.value("EDn");
    // The comparison with the rounded value refuses fractions: 6 passes, 2.5 and 0 do not.
    if (n != std::nearbyint(n) || n < 1) return CheckFailure{"EDn", 0, {}};  // the focus alone
    return std::nullopt;
}

// c1 from P1 to P2 and c2 from P3 to P4 must be skew; s = P3 - P1 and r = P4 - P2
// span the director plane, which must exist.
std::optional<CheckFailure> SkewDirectrices(const DialogEntries& e) {
    const Vector3 p1 = Corner(e, 0), p2 = Corner(e, 1), p3 = Corner(e, 2), p4 = Corner(e, 3);
    // A vanishing cross product means parallel directions; testing it first keeps parallel lines
    // away from LineLineIntersection.
    if (VecLength(Cross(p2 - p1, p4 - p3)) < Epsilon) return NoFourSidedFigure();
    const Vector3 s = p3 - p1, r = p4 - p2;
    Extended ts = 0, tt = 0;
    Vector3 x;
    int32_t flag = 0;
    LineLineIntersection(p1, p2, p3, p4, ts, tt, x, flag);
    if (VecLength(Cross(s, r)) < Epsilon || flag == 0) return NoFourSidedFigure();
    Plane plane;
    int32_t failed = 0;
    // s and r serve as points together with the origin, so only the direction of the plane counts.
    // With the default corners s = (10,0,-5) and r = (10,0,0), and the normal lies along the y
    // axis.
    PlaneThroughPoints({}, s, r, plane, failed);
    if (failed) return NoFourSidedFigure();
    return std::nullopt;
}

std::vector<std::string> DefLine(const DialogEntries& e) {
    const std::string n = e.text("EDn");
    std::vector<std::string> texts;
    // Each curve adds three coordinate formulas, its range 0 to 1 and n. With the normal and the
    // final n the line has 16 values, and their order is fixed by these appends.
    for (int curve = 0; curve < 2; ++curve) {
        for (int c = 0; c < 3; ++c) {
            const char* from = PointFields[2 * curve][c];
            const char* to = PointFields[2 * curve + 1][c];
            texts.push_back(DirectrixFormula(e.text(from), e.text(to), e.value(from), e.value(to)));
        }
        texts.insert(texts.end(), {"0", "1", n});
    }
    Plane plane;
    int32_t failed = 0;
    PlaneThroughPoints({}, Corner(e, 2) - Corner(e, 0), Corner(e, 3) - Corner(e, 1), plane, failed);
    for (const Extended c : {plane.normal.x, plane.normal.y, plane.normal.z})
        texts.push_back(FormatNumberDefault(c + 0.0L));  // no "-0.0"
    texts.push_back(n);
    return {ParameterLine("DEF", texts)};
}

DialogDescription MakeHyperbolicParaboloid() {
    DialogDescription d;
    d.windowName = "TFHP";
    d.caption = {"HP - Fläche", "HP - surface"};
    d.menuItem = "HPFlche1";
    const char* defaults[12] = {"0", "-5", "5", "0", "5", "0", "10", "-5", "0", "10", "5", "0"};
    for (int k = 0; k < 4; ++k)
        for (int c = 0; c < 3; ++c) {
            // For k = 2 and c = 1 this gives the label "y3:", tag 8 and the default "-5".
            const std::string label = std::string(1, static_cast<char>('x' + c)) + std::to_string(k + 1) + ":";
            d.fields.push_back(Field(PointFields[k][c], 3 * k + c + 1, defaults[3 * k + c], {label, label}));
        }
    d.fields.push_back(Field("EDn", 13, "6", {"&Unterteilungen(n):", "&subdivisions(n):"}));
    d.checks = {CornersDiffer, WholeSubdivision, SkewDirectrices};
    // Replaces the last text by a whole number, so DEF carries a plain count even if a formula was
    // entered. EDn must therefore stay the last field.
    d.complete = [](DialogEntries& e) { e.texts.back() = IntToText(static_cast<int32_t>(std::lround(e.values.back()))); };
    d.keyword = [](const DialogEntries&) { return std::string("KONOID"); };
    d.parameterLines = DefLine;
    return d;
}

}  // namespace

std::string DirectrixFormula(const std::string& e1, const std::string& e2, Extended v1, Extended v2) {
    Extended plain = 0;
    // If either end is a formula, both texts are kept: a and b give "a+(b -(a))*t". The inner
    // parentheses make the minus apply to all of a.
    if (!TryParseNumber(e1, plain) || !TryParseNumber(e2, plain)) return e1 + "+(" + e2 + " -(" + e1 + "))*t";
    const Extended dv = v2 - v1;
    const std::string D = FormatNumberDefault(dv);
    if (v1 == 0) return dv == 0 ? "0" : D + "*t";
    if (dv == 0) return e1;
    // A negative step brings its own minus sign, so only a positive one needs the "+".
    return dv > 0 ? e1 + "+" + D + "*t" : e1 + D + "*t";
}

const DirectrixPick& DirectrixPickOf(int which) {
    static const DirectrixPick picks[2] = {
        {"LP1",
         {"Leitlinie c1", "control line c1"},
         {"wähle Leitlinie1", "select control line1"},
         {"Leitlinie c1: wähle GERADE oder 1.PUNKT der GERADEN, abbrechen <esc>",
          "Control line c1: select LINE or 1.POINT of the LINE, cancel <esc>"},
         {"x1", "y1", "z1", "x2", "y2", "z2"},
         {"CHbei1", {"Leitlinie &1 beibehalten", "keep control line &1"}}},
        {"LP2",
         {"Leitlinie c2", "control line c2"},
         {"wähle Leitlinie2", "select control line2"},
         {"Leitlinie c2: wähle GERADE oder 1.PUNKT der GERADEN, abbrechen <esc>",
          "Control line c2: select LINE or 1.POINT of the LINE, cancel <esc>"},
         {"x3", "y3", "z3", "x4", "y4", "z4"},
         {"CHbei2", {"Leitlinie &2 beibehalten", "keep control line &2"}}}};
    // An index other than 0 selects c2, so the array is never left. The static table keeps the
    // returned reference valid.
    return picks[which == 0 ? 0 : 1];
}

const DialogDescription& HyperbolicParaboloidDialog() {
    static const DialogDescription d = MakeHyperbolicParaboloid();
    return d;
}

}  // namespace kiv
