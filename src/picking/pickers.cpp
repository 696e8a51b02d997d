#include "picking/pickers.h"

namespace kiv {

void PickPoint(const std::string&, PointNode*&, uint8_t& ok, Objektdaten*&, uint16_t&) { ok = 0; }
void PickPointInPlane(const std::string&, const Plane&, PointNode*&, Vector3&, uint8_t& ok, Objektdaten*&,
                      uint16_t&) {
    ok = 0;
}
void PickSegment(const std::string&, PointNode*&, PointNode*&, EdgeNode*&, Objektdaten*&, uint8_t& ok, uint16_t&) {
    ok = 0;
}
void FindObjectAtPixel(int32_t, int32_t, int32_t, Objektdaten*& object) { object = nullptr; }
bool PickObjectAtClick(bool, Objektdaten*&, uint16_t&) { return false; }
void PickObject(bool, const std::string&, Objektdaten*&, uint8_t& ok, uint16_t&) { ok = 0; }
void SnapToCurveEnd(bool, int32_t, int32_t, PointNode*&, Objektdaten*) {}

}  // namespace kiv
