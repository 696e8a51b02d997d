#include "picking/snap_points.h"

namespace kiv {

void SnapToEdgeIntersection(EdgeNode*, EdgeNode*, bool, uint8_t& ok, bool) { ok = 0; }
void MarkPointCross(const Vector3&) {}
void AppendMarkedPoint(const Vector3&) {}

}  // namespace kiv
