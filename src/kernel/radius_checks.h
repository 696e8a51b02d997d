#pragma once
// Checks of a pipe surface's radius before its lines are written: the radius
// must be at least 0 at both ends, not 0 at both, and above 0 in between.

#include <cstdint>
#include <string>

#include "core/model_records.h"

namespace kiv {

// The error position of a radius that is not positive inside the range.
inline constexpr int32_t RadiusNotPositivePos = 1000;
inline constexpr const char* RadiusNotPositiveText = "r > 0 !";
// A sampling count below 1 would sample nothing (or divide by zero).
inline constexpr const char* SampleCountText = "n = 1,2,...";

struct RadiusFunctionCheck {
    int32_t errorPos = 0;  // 0 when valid
    std::string errorText;
    Extended startRadius = 0, endRadius = 0;
    Extended start = 0, end = 0, count = 0;
};

// r(t) sampled count times from start to end (all formula texts). The built-in
// parameter t keeps the last value it was given.
RadiusFunctionCheck CheckRadiusFunction(const std::string& radius, const std::string& start,
                                        const std::string& end, const std::string& count);

// The k-th coordinate (1 x, 2 y, 3 z) of the profile's points as its radius;
// the error text is empty when the profile is valid.
void CheckRadiusProfile(const Objektdaten& profile, int32_t k, Extended& startRadius, Extended& endRadius,
                        std::string& errorText);

}  // namespace kiv
