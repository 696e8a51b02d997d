#pragma once
// The lines that place a catalogue prism, pyramid or frustum of m sides with
// its axis on the segment from A (radius r1) to B (radius r2).

#include <cstdint>
#include <string>
#include <vector>

#include "core/model_records.h"

namespace kiv {

struct PrismLines {
    std::string keyword;  // "PR<m>G2" or "PY<m>G1"
    // In the order written: S always, then SZ, T and DG when not empty.
    std::string scaling, frustum, translation, rotation;
    std::vector<std::string> Lines() const;
};
PrismLines PrismBetweenPointsLines(int32_t m, const Vector3& a, const Vector3& b, Extended r1, Extended r2);

// The first and last point of the curve sampled in steps from t0 to t1, where
// such a segment can start; false when no point of it could be evaluated.
bool FormulaCurveEndPoints(const std::string& fx, const std::string& fy, const std::string& fz, Extended steps,
                           Extended t0, Extended t1, Vector3& first, Vector3& last);

}  // namespace kiv
