/*
 * Writes the definition texts that place a unit catalogue solid on the segment from a to b, and
 * reads the end points of a sampled formula curve. The anchor is chosen first, then the turn from
 * the z axis to the segment, and last the keyword and scale from the radii. The order matters,
 * since the turn may flip the sign of h that the scale texts use.
 */
#include "modelling/prism_between_points.h"

#include <cmath>

#include "core/list.h"
#include "core/model_records.h"
#include "core/number_format.h"
#include "protocol/formula_curves.h"

namespace kiv {

namespace {

std::string Number(Extended x) { return FormatNumber(NumberDecimals, x); }

std::string Triple(Extended x, Extended y, Extended z) { return Number(x) + "," + Number(y) + "," + Number(z); }

std::string Line(const std::string& code, const std::string& values) { return "  " + code + "(" + values + ")"; }

}  // namespace

void PrismBetweenPointsLines(int32_t n, const Vector3& a, const Vector3& b, Extended r1, Extended r2,
                             PrismLines& lines) {
    lines = {};
    const Vector3 v = b - a;
    Extended h = VecLength(v);
    // With the tip at a, the solid is anchored at its base in b and scaled by -h, so it reaches
    // back to a. For a = (0,0,0), b = (0,0,5), r1 = 0, r2 = 2 the texts are T(0,0,5) and
    // S(2,2,-5).
    const bool apexAtA = fabsl(r1 - r2) >= Epsilon && r2 >= Epsilon && r1 < Epsilon;
    const Vector3 p = apexAtA ? b : a;
    lines.translate = Line("T", Triple(p.x, p.y, p.z));

    const Vector3 z{0, 0, 1};
    const Extended w = AngleBetweenSegments({0, 0, 0}, z, a, b);
    // Opposite directions have a zero cross product, which would give the turn no axis, so this
    // case is settled by the sign of h.
    if (fabsl(w - 180) < Epsilon) {
        h = -h;  // the catalogue solid stretched downwards needs no turn
    } else if (w > Epsilon) {
        Vector3 axis;
        VecCross(z, v, axis);
        const Vector3 c = p + axis;
        lines.turn = Line("DG", Number(w) + "," + Triple(p.x, p.y, p.z) + "," + Triple(c.x, c.y, c.z));
    }

    const std::string sides = std::to_string(n);
    if (fabsl(r1 - r2) < Epsilon) {
        lines.keyword = "PR" + sides + "G2";
        lines.scale = Line("S", Triple(r1, r1, h));
    } else if (r2 < Epsilon) {
        lines.keyword = "PY" + sides + "G1";
        lines.scale = Line("S", Triple(r1, r1, h));
    } else if (apexAtA) {
        lines.keyword = "PY" + sides + "G1";
        lines.scale = Line("S", Triple(r2, r2, -h));
    } else {
        // The branches above leave only an r1 of at least Epsilon, so the quotient exists; r1 = 4
        // and r2 = 2 give k = 0.5.
        const Extended k = r2 / r1;
        lines.keyword = "PR" + sides + "G2";
        lines.scale = Line("S", Triple(r1, r1, h));
        lines.taper = Line("SZ", Triple(k, k, h));
    }
}

// On false, first and last keep their old values. The chain owns the sampled nodes, so the
// positions are copied out before it goes.
bool FormulaCurveEndPoints(const std::string& fx, const std::string& fy, const std::string& fz, Extended steps,
                           Extended t0, Extended t1, Vector3& first, Vector3& last) {
    OwnedList<PointNode> chain;
    SampleFormulaCurve(fx, fy, fz, t0, t1, steps, chain.ends());
    const ListEnds<PointNode>& ends = chain.ends();
    if (ends.empty()) return false;
    first = ends.head->position;
    last = ends.tail->position;
    return true;
}

}  // namespace kiv
