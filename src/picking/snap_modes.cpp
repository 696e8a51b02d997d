/*
 * Turns a snap mode and three formula texts into checked numbers, and those numbers with a segment
 * into a point. EditsOfSnapMode decides which texts count. RefusedSnapEdit evaluates just those
 * and names the edit that blocks OK, while ReadSnapValues evaluates all three and judges none.
 * Since such values may be unchecked, SnapPointOnSegment tests its divisors again itself. No state
 * is kept between calls.
 */
#include "picking/snap_modes.h"

#include <array>
#include <cmath>
#include <vector>

namespace kiv {

namespace {

// The tags are both the slots the values are read from and the codes RefusedSnapEdit returns, so 0
// must stay free to mean no objection.
constexpr int Ratio1Tag = 1, Ratio2Tag = 2, DistanceTag = 3;

constexpr std::array<std::array<const char*, 2>, SnapModeCount> ModeTexts = {{
    {"point...", "Punkt,Endp.,Schnittp."},
    {"point (halve)", "Halbierungspunkt"},
    {"point (proportion,inside)", "Teilungspunkt, innen"},
    {"point (proportion,outside)", "Teilungspunkt, aussen"},
    {"point (distance)", "Punkt (Abstand)"},
    {"center point", "Mittelpunkt (Objekt)"},
}};

bool IsMode(int32_t mode) { return mode >= 0 && mode < SnapModeCount; }

std::vector<FormField> SnapFields(const std::string& ratio1, const std::string& ratio2,
                                  const std::string& distance, const SnapModeEdits& edits) {
    return {{Ratio1Tag, ratio1, edits.ratios}, {Ratio2Tag, ratio2, edits.ratios},
            {DistanceTag, distance, edits.distance}};
}

// Both ratios must be positive. Equal ratios such as 2 : 2 serve inside the segment but are
// refused outside, where their difference is the divisor.
int32_t RefusedRatio(int32_t mode, const FormValues& values) {
    const Extended a = values.slot(Ratio1Tag), b = values.slot(Ratio2Tag);
    if (a < Epsilon) return Ratio1Tag;
    if (b < Epsilon) return Ratio2Tag;
    if (mode == SnapOuterDivision && fabsl(a - b) < Epsilon) return Ratio2Tag;
    return 0;
}

}  // namespace

SnapModeEdits EditsOfSnapMode(int32_t mode) {
    switch (mode) {
    case SnapInnerDivision:
    case SnapOuterDivision: return {true, false, true};
    case SnapAtDistance: return {false, true, true};
    default: return {};
    }
}

int32_t RefusedSnapEdit(int32_t mode, std::string& ratio1, std::string& ratio2, std::string& distance,
                        const DialogFrame& frame) {
    const SnapModeEdits edits = EditsOfSnapMode(mode);
    if (!edits.needsOk) return 0;
    std::vector<FormField> fields = SnapFields(ratio1, ratio2, distance, edits);
    FormValues values;
    const FormReadResult read = ReadFormValues(fields, frame, values);
    // The texts go back before the result is looked at, so the caller also gets them when a
    // formula failed.
    ratio1 = fields[0].text;
    ratio2 = fields[1].text;
    distance = fields[2].text;
    if (!read.ok) return read.errorTag;
    // Only a distance near zero is refused; a negative one passes and leads from P1 away from P2.
    if (edits.distance) return fabsl(values.slot(DistanceTag)) < Epsilon ? DistanceTag : 0;
    return RefusedRatio(mode, values);
}

SnapValues ReadSnapValues(const std::string& ratio1, const std::string& ratio2, const std::string& distance) {
    FormValues values;
    ReadFormValuesQuiet(SnapFields(ratio1, ratio2, distance, {true, true, true}), values);
    return {values.slot(Ratio1Tag), values.slot(Ratio2Tag), values.slot(DistanceTag)};
}

std::optional<Vector3> SnapPointOnSegment(int32_t mode, const Vector3& p1, const Vector3& p2, Extended ratio1,
                                          Extended ratio2, Extended distance) {
    // A segment without length has no midpoint, ratio or direction to speak of.
    if (PointsEqual(p1, p2)) return std::nullopt;
    const Vector3 along = p2 - p1;
    switch (mode) {
    case SnapMidpoint: return Midpoint(p1, p2);
    case SnapInnerDivision:
        if (fabsl(ratio1 + ratio2) < Epsilon) return std::nullopt;
        // 1 : 3 gives the factor 1/4, a point a quarter of the way from P1 to P2.
        return p1 + (ratio1 / (ratio1 + ratio2)) * along;
    case SnapOuterDivision:
        if (fabsl(ratio1 - ratio2) < Epsilon) return std::nullopt;
        // 3 : 1 gives 3/2, a point beyond P2; 1 : 3 gives -1/2, a point before P1.
        return p1 + (ratio1 / (ratio1 - ratio2)) * along;
    case SnapAtDistance: return p1 + distance * Unit(along);
    default: return std::nullopt;
    }
}

const char* SnapModeText(int32_t mode, int32_t language) {
    if (!IsMode(mode)) return "";
    // Every language number other than 0 selects the German text.
    return ModeTexts[static_cast<size_t>(mode)][language == 0 ? 0 : 1];
}

}  // namespace kiv
