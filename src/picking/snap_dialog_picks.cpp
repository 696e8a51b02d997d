#include "picking/snap_dialog_picks.h"

namespace kiv {

bool PickPointIntoEdits(const std::string&, int32_t, bool, std::string&, std::string&, std::string&) { return false; }
void PickSegmentBySnapDialog(const std::string&, PointNode*&, PointNode*&, EdgeNode*&, Objektdaten*&, uint8_t& ok,
                             uint16_t&) {
    ok = 0;
}
void PickPlaneBySnapDialog(const std::string&, Plane&, Vector3&, Objektdaten*&, uint8_t& ok, uint16_t&) { ok = 0; }

}  // namespace kiv
