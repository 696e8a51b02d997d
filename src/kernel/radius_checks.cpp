/*
 * Checks a pipe radius given either as a formula in t or as one coordinate of a profile's points.
 * Both checks clean the end radii of rounding noise, test them as a pair, and then require the
 * inner values to reach Epsilon. The formula check evaluates its range and count first, because
 * the sampling depends on them, and passes t to the formula through the shared variable list.
 * Errors come back as text, with a position for formulas.
 */
#include "kernel/radius_checks.h"

#include <cmath>

#include "core/formula_parser.h"
#include "core/message_catalogue.h"
#include "core/number_format.h"
#include "core/variables.h"

namespace kiv {

namespace {

constexpr int32_t EvaluateAll = 0, KeepParameters = 1;
constexpr int NearlyEqualRangeMessage = 139;
constexpr int32_t RangeErrorPos = 1;
constexpr int TDecimals = 11;

Extended Coordinate(const Vector3& v, int32_t k) { return k == 1 ? v.x : k == 2 ? v.y : v.z; }

// Noise of either sign becomes exact 0, which the comparisons with 0 in EndsValid rely on.
Extended ZeroWhenTiny(Extended r) { return fabsl(r) < Epsilon ? 0 : r; }

// Radii 0 and 2 pass, as for a surface ending in a tip; 0 and 0 or -1 and 2 fail.
bool EndsValid(Extended first, Extended last) { return first >= 0 && last >= 0 && !(first == 0 && last == 0); }

void SetT(Extended t) {
    Tvarliste& entry = variables().UserVariableList.at(VariableT);
    entry.Value = t;
    entry.ValueText = FormatNumber(TDecimals, t);
}

bool RadiusAt(const std::string& radius, Extended t, Extended& r, RadiusFunctionCheck& check) {
    // t must be stored before the evaluation, as the formula text refers to it by variable.
    SetT(t);
    return EvaluateFormula(EvaluateAll, radius, r, check.errorText, check.errorPos);
}

// Returns false so that a sampling loop can record the error and stop in one statement.
bool NotPositive(RadiusFunctionCheck& check) {
    check.errorText = RadiusNotPositiveText;
    check.errorPos = RadiusNotPositivePos;
    return false;
}

bool InnerSamplesPositive(const std::string& radius, RadiusFunctionCheck& check) {
    // One sample more than the count: from 0 to 1 with count 4, t takes 0, 0.25, 0.5, 0.75 and 1.
    const int64_t n = std::llround(static_cast<double>(check.count)) + 1;
    const Extended step = (check.end - check.start) / check.count;
    for (int64_t i = 0; i < n; ++i) {
        Extended r = 0;
        // The last sample takes the end itself, so rounding in the steps cannot miss it.
        const Extended t = i == n - 1 ? check.end : check.start + static_cast<Extended>(i) * step;
        if (!RadiusAt(radius, t, r, check)) return false;
        // The two ends are exempt here because one of them may be 0; EndsValid has already judged
        // them.
        if (i > 0 && i < n - 1 && r < Epsilon) return NotPositive(check);
    }
    return true;
}

}  // namespace

RadiusFunctionCheck CheckRadiusFunction(const std::string& radius, const std::string& start,
                                        const std::string& end, const std::string& count) {
    RadiusFunctionCheck check;
    for (auto [text, value] : {std::pair{&start, &check.start}, {&end, &check.end}, {&count, &check.count}})
        if (!EvaluateFormula(KeepParameters, *text, *value, check.errorText, check.errorPos)) return check;
    // Only the distance counts, so a descending range such as 5 to 0 is accepted and gives a
    // negative step.
    if (fabsl(check.start - check.end) < 0.1L) {
        check.errorText = MessageText(NearlyEqualRangeMessage);
        check.errorPos = RangeErrorPos;
        return check;
    }
    // Judged after rounding: 0.4 becomes 0 and is refused, 0.5 becomes 1 and passes. This also
    // keeps the later division by the count away from zero.
    if (std::llround(static_cast<double>(check.count)) < 1) {
        check.errorText = SampleCountText;
        check.errorPos = RangeErrorPos;
        return check;
    }
    if (!RadiusAt(radius, check.start, check.startRadius, check)) return check;
    if (!RadiusAt(radius, check.end, check.endRadius, check)) return check;
    check.startRadius = ZeroWhenTiny(check.startRadius);
    check.endRadius = ZeroWhenTiny(check.endRadius);
    if (!EndsValid(check.startRadius, check.endRadius)) {
        NotPositive(check);
        return check;
    }
    check.errorText.clear();
    check.errorPos = 0;
    // The result can be ignored, since a failure is already recorded in check.
    InnerSamplesPositive(radius, check);
    return check;
}

void CheckRadiusProfile(const Objektdaten& profile, int32_t k, Extended& startRadius, Extended& endRadius,
                        std::string& errorText) {
    errorText.clear();
    startRadius = endRadius = 0;
    // Without the range test Coordinate would treat an unknown k as z.
    if (!profile.firstPoint || k < 1 || k > 3) {
        errorText = RadiusNotPositiveText;
        return;
    }
    startRadius = ZeroWhenTiny(Coordinate(profile.firstPoint->position, k));
    endRadius = ZeroWhenTiny(Coordinate(profile.lastPoint->position, k));
    if (!EndsValid(startRadius, endRadius)) {
        errorText = RadiusNotPositiveText;
        return;
    }
    // Begins after the first point and stops before the last, where a radius of 0 is allowed.
    for (const PointNode* p = profile.firstPoint->next; p && p != profile.lastPoint; p = p->next)
        if (Coordinate(p->position, k) < Epsilon) {
            errorText = RadiusNotPositiveText;
            return;
        }
}

}  // namespace kiv
