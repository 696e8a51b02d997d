#include "picking/plane_picker.h"

namespace kiv {

void PickPlane(const std::string&, uint8_t& ok, Vector3&, Plane&, Objektdaten*&, FaceNode*&, EdgeUseNode*&,
               uint16_t&) {
    ok = 0;
}
bool PlaneFromPickedPoints(const PointNode*, const PointNode*, const PointNode*, Plane&, Vector3&) { return false; }

}  // namespace kiv
