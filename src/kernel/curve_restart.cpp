/*
 * Rebuilds a closed curve so that its point list starts at a chosen vertex: the positions are
 * gathered in the new order, the old object is deleted and a polyline is made from them.
 */
#include "kernel/curve_restart.h"

#include <cstdlib>
#include <string>

#include "core/groups.h"
#include "core/linear_solver.h"
#include "core/list.h"
#include "kernel/polyline_objects.h"
#include "protocol/object_store.h"

namespace kiv {

namespace {

// The vertex, its successors, then the head on round to the vertex again: the
// repeated end closes the new polyline.
void PositionsFrom(const Objektdaten& object, const PointNode* vertex, matrix& x, matrix& y, matrix& z) {
    auto take = [&](const PointNode* p) {
        x.push_back(p->position.x);
        y.push_back(p->position.y);
        z.push_back(p->position.z);
    };
    for (const PointNode* p : Walk(vertex, static_cast<const PointNode*>(object.lastPoint))) take(p);
    // With points 1 2 3 4 and vertex 3, the first walk gives 3 4 and this one 1 2 3.
    for (const PointNode* p : Walk(static_cast<const PointNode*>(object.firstPoint), vertex)) take(p);
}

}  // namespace

void RestartClosedCurveAt(int32_t faceMode, const PointNode* vertex, Objektdaten*& object) {
    if (!object || !vertex || object->edgeCount != object->pointCount) return;
    if (IndexOf<PointNode>(vertex, object->firstPoint, object->lastPoint) <= 0) return;
    matrix x, y, z;
    PositionsFrom(*object, vertex, x, y, z);
    // Positions and attributes are copied before the deletion, after which neither the old object
    // nor vertex may be read.
    const std::string colour = object->colourName;
    const int32_t lineWidth = object->lineWidth;
    const std::string group = GroupName(std::abs(object->group));
    DeleteObject(1, object);
    object = CreatePolylineObject(faceMode, colour, lineWidth, group, false, nullptr, nullptr, x, y, z);
}

}  // namespace kiv
