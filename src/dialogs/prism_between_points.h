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

}  // namespace kiv
