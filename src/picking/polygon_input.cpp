#include "picking/polygon_input.h"

namespace kiv {

void DrawPolygonByMouse(uint8_t, int32_t, int32_t, PointNode*&, PointNode*&, int32_t& count, uint8_t&) { count = 0; }
DragResult DragPolygonPoint(Objektdaten*, int32_t, int32_t, PointNode*, const Vector3&) { return {}; }
DragResult DragFreeformControlPoint(Objektdaten*, int32_t, int32_t, int32_t, int32_t, PointNode*, Plane&) {
    return {};
}
void PolygonPointNeighbours(Objektdaten*, int32_t, PointNode*& previous, PointNode*& next) {
    previous = next = nullptr;
}

}  // namespace kiv
