#pragma once
// The six ways of the snap dialog to obtain a point, the checks of its
// entries, and the point each way constructs from a picked segment.

#include <cstdint>
#include <optional>
#include <string>

#include "core/vectors.h"
#include "dialogs/form_services.h"

namespace kiv {

enum SnapMode : int32_t {
    SnapVertex = 0,          // a vertex, end point or edge crossing
    SnapMidpoint = 1,
    SnapInnerDivision = 2,   // ratio T1 : T2 inside
    SnapOuterDivision = 3,   // ratio T1 : T2 outside
    SnapAtDistance = 4,      // T3 along the segment
    SnapObjectCentre = 5
};
inline constexpr int32_t SnapModeCount = 6;

// Which edits a mode enables, and whether it waits for OK.
struct SnapModeEdits {
    bool ratios = false, distance = false, needsOk = false;
};
SnapModeEdits EditsOfSnapMode(int32_t mode);

// The edit to focus when OK is refused (1 T1, 2 T2, 3 T3), 0 when the entries
// serve. The texts are formulas; the enabled ones get the comma rule written
// back, and a formula that fails is shown beside the dialog's frame.
int32_t RefusedSnapEdit(int32_t mode, std::string& ratio1, std::string& ratio2, std::string& distance,
                        const DialogFrame& frame = {});

// The values of the three texts as they stand, unchecked; a text that fails gives 0.
struct SnapValues {
    Extended ratio1 = 0, ratio2 = 0, distance = 0;
};
SnapValues ReadSnapValues(const std::string& ratio1, const std::string& ratio2, const std::string& distance);

// The point of modes 1 to 4 on the segment P1 P2; none when the ends
// coincide, or the ratio divides by zero.
std::optional<Vector3> SnapPointOnSegment(int32_t mode, const Vector3& p1, const Vector3& p2, Extended ratio1,
                                          Extended ratio2, Extended distance);

// The dialog's texts, English (0) and German (1), by mode.
const char* SnapModeText(int32_t mode, int32_t language);

}  // namespace kiv
