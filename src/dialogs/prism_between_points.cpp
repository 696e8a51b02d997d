/*
 * Computes the scaling, shift and rotation that carry an upright catalogue body onto the segment
 * from A to B. The radii pick prism, pyramid or frustum, and the direction of the segment decides
 * the rotation and the sign of the height. A separate helper samples a formula curve for its two
 * end points.
 */
#include "dialogs/prism_between_points.h"

#include <cmath>

#include "core/list.h"
#include "core/number_format.h"
#include "core/vectors.h"
#include "protocol/formula_curves.h"

namespace kiv {

namespace {

std::string Number(Extended x) { return FormatNumber(NumberDecimals, x); }

std::string Line(const char* code, std::initializer_list<Extended> values) {
    std::string text = std::string("  ") + code + "(";
    bool first = true;
    for (Extended v : values) {
        if (!first) text += ",";
        text += Number(v);
        first = false;
    }
    return text + ")";
}

}  // namespace

std::vector<std::string> PrismLines::Lines() const {
    std::vector<std::string> lines{scaling};
    for (const std::string* line : {&frustum, &translation, &rotation})
        if (!line->empty()) lines.push_back(*line);
    return lines;
}

PrismLines PrismBetweenPointsLines(int32_t m, const Vector3& a, const Vector3& b, Extended r1, Extended r2) {
    PrismLines p;
    const Vector3 v = b - a;
    Extended h = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    const std::string sides = std::to_string(m);
    // A pyramid whose apex lies at A stands on B, pointing back.
    const bool apexAtA = std::fabs(r1 - r2) >= Epsilon && r2 >= Epsilon && r1 < Epsilon;
    // This has to agree with the r1 < Epsilon branch below, which gives the height its opposite
    // sign.
    const Vector3 anchor = apexAtA ? b : a;
    const Vector3 up{0, 0, 1};
    const Extended w = AngleBetweenSegments({0, 0, 0}, up, a, b);
    // Straight down needs no turn, only a negative height: A(0,0,5), B(0,0,0) gives h = -5.
    if (std::fabs(w - 180) < Epsilon) {
        h = -h;
    } else if (w > Epsilon) {
        // The axis is normal to both directions. At 0 or 180 degrees the cross product vanishes,
        // so neither case may get here.
        const Vector3 c = anchor + Cross(up, v);
        p.rotation = Line("DG", {w, anchor.x, anchor.y, anchor.z, c.x, c.y, c.z});
    }
    p.translation = Line("T", {anchor.x, anchor.y, anchor.z});
    if (std::fabs(r1 - r2) < Epsilon) {
        p.keyword = "PR" + sides + "G2";
        p.scaling = Line("S", {r1, r1, h});
    } else if (r2 < Epsilon) {
        p.keyword = "PY" + sides + "G1";
        p.scaling = Line("S", {r1, r1, h});
    } else if (r1 < Epsilon) {
        p.keyword = "PY" + sides + "G1";
        // From B the apex lies against v. In the downward case h is already negative, so -h points
        // up to A.
        p.scaling = Line("S", {r2, r2, -h});
    } else {
        p.keyword = "PR" + sides + "G2";
        p.scaling = Line("S", {r1, r1, h});
        // Both radii are at least Epsilon here, so the division holds; r1 = 2, r2 = 5 gives 2.5.
        p.frustum = Line("SZ", {r2 / r1, r2 / r1, h});
    }
    return p;
}

bool FormulaCurveEndPoints(const std::string& fx, const std::string& fy, const std::string& fz, Extended steps,
                           Extended t0, Extended t1, Vector3& first, Vector3& last) {
    OwnedList<PointNode> chain;
    // The result is not asked for: a curve that yields some points still has ends.
    SampleFormulaCurve(fx, fy, fz, t0, t1, steps, chain.ends());
    const ListEnds<PointNode>& ends = chain.ends();
    if (ends.empty()) return false;
    first = ends.head->position;
    last = ends.tail->position;
    return true;
}

}  // namespace kiv
