#pragma once
// The profile surface: a tube of m sides along a centre curve, its radius
// constant, linear from r1 to r2, or a function r(t); centre and radius
// function typed as formulas in t or taken from the drawing.

#include <cstdint>
#include <optional>
#include <string>

#include "core/model_records.h"
#include "dialogs/dialog_description.h"

namespace kiv {

const DialogDescription& ProfileSurfaceDialog();

// The centre formulas of a typed centre curve written; the next showing starts from them.
void RememberProfileCentreFormulas(const std::string& x, const std::string& y, const std::string& z);

// The most samples a radius curve is resampled with to meet the centre's segments.
inline constexpr int64_t LargestResampling = 20000;
// The samples that carry a radius curve of k segments onto e centre segments,
// lcm(e, k); a refusal when they exceed LargestResampling.
std::optional<CheckFailure> ResamplingRefusal(int32_t e, int32_t k, int64_t& samples);

// The straight centre object as a formula curve in t from 0 to 1: "x,y,z,0,1,n".
std::string StraightCentreLineFormula(const Objektdaten& centre);

}  // namespace kiv
