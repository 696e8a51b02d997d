#pragma once
// The definition lines that stand a catalogue prism, pyramid or frustum on the
// segment from A to B, and the end points of a formula curve such a segment
// can start from.

#include <cstdint>
#include <string>

#include "core/vectors.h"

namespace kiv {

// Keyword and transformation texts; a text that does not apply stays empty.
// Callers write them in the order S, SZ, T, DG: scaled at the origin, moved
// to the anchor, then turned about the axis through it.
struct PrismLines {
    std::string keyword;
    std::string scale;      // S
    std::string taper;      // SZ
    std::string translate;  // T
    std::string turn;       // DG
};

// The regular n-sided solid with radius r1 at A and r2 at B: a prism when the
// radii agree, a pyramid when one of them is 0, a frustum otherwise.
void PrismBetweenPointsLines(int32_t n, const Vector3& a, const Vector3& b, Extended r1, Extended r2,
                             PrismLines& lines);

// The first and last point of the curve sampled in steps from t0 to t1; false
// when no point of it could be evaluated.
bool FormulaCurveEndPoints(const std::string& fx, const std::string& fy, const std::string& fz, Extended steps,
                           Extended t0, Extended t1, Vector3& first, Vector3& last);

}  // namespace kiv
