#include "picking/snap_modes.h"

namespace kiv {

SnapModeEdits EditsOfSnapMode(int32_t) { return {}; }
int32_t RefusedSnapEdit(int32_t, const std::string&, const std::string&, const std::string&) { return 0; }
std::optional<Vector3> SnapPointOnSegment(int32_t, const Vector3&, const Vector3&, Extended, Extended, Extended) {
    return std::nullopt;
}
const char* SnapModeText(int32_t, int32_t) { return ""; }

}  // namespace kiv
