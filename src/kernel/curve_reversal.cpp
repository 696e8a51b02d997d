/*
 * Reverses a curve by copying its points backwards, deleting the object and building a new
 * polyline, and tells from a picked vertex or edge which half of a curve was meant. The two jobs
 * share no state.
 */
#include "kernel/curve_reversal.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "core/groups.h"
#include "core/linear_solver.h"
#include "core/list.h"
#include "kernel/polyline_objects.h"
#include "protocol/object_store.h"

namespace kiv {

namespace {

// Open: n .. 1. Closed: 1, n .. 2 and 1 again, which closes the new polyline.
std::vector<Vector3> ReversedPositions(const Objektdaten& object) {
    std::vector<Vector3> points;
    for (const PointNode* p : Walk(object.firstPoint, object.lastPoint)) points.push_back(p->position);
    const bool closed = object.edgeCount == object.pointCount;
    std::vector<Vector3> reversed;
    if (closed) reversed.push_back(points.front());
    // The test comes before the decrement, so the unsigned index stops at 1 or 0 without wrapping.
    // A closed 1 2 3 4 becomes 1 4 3 2 1.
    for (size_t i = points.size(); i-- > (closed ? 1u : 0u);) reversed.push_back(points[i]);
    if (closed) reversed.push_back(points.front());
    return reversed;
}

}  // namespace

void ReverseCurveObject(int32_t faceMode, Objektdaten*& object, const FaceQuestion& askFace) {
    if (!object || !object->firstPoint) return;
    matrix x, y, z;
    for (const Vector3& p : ReversedPositions(*object)) {
        x.push_back(p.x);
        y.push_back(p.y);
        z.push_back(p.z);
    }
    const std::string colour = object->colourName;
    const int32_t lineWidth = object->lineWidth;
    const std::string group = GroupName(std::abs(object->group));
    // Saved before the deletion and put back afterwards, since the creating call is not given it.
    const Vector3 inside = object->insidePoint;
    DeleteObject(1, object);
    object = CreatePolylineObject(faceMode, colour, lineWidth, group, false, nullptr, nullptr, x, y, z, askFace);
    if (object) object->insidePoint = inside;
}

namespace {

// The 1-based place of the node in the chain; 0 when it is not there.
template <class Node> int32_t PlaceIn(const Node* first, const Node* last, const Node* node) {
    int32_t place = 0;
    // The walk ends at last even if the node chain runs on beyond it.
    for (const Node* n = first; n; n = n == last ? nullptr : n->next) {
        ++place;
        if (n == node) return place;
    }
    return 0;
}

}  // namespace

bool IsInSecondHalfOfObject(const Objektdaten* object, const PointNode* vertex, const EdgeNode* edge) {
    if (!object || !object->firstPoint) return false;
    const int32_t edges = object->edgeCount;
    // With one edge the half is 1 / 2 = 0, so the edge test below would say yes for either end;
    // the vertex has to decide.
    if (edges == 1) return vertex && vertex == object->firstPoint->next;
    // Of 5 edges the places 3 to 5 count as the second half, of 4 the places 3 and 4. An edge from
    // another object has place 0 and leaves the choice to the vertex.
    if (const int32_t place = edge ? PlaceIn<EdgeNode>(object->firstEdge, object->lastEdge, edge) : 0; place > 0)
        return place > edges / 2;
    const int32_t place = vertex ? PlaceIn<PointNode>(object->firstPoint, object->lastPoint, vertex) : 0;
    // A null or foreign vertex has place 0 and gives false.
    return place > object->pointCount / 2;
}

}  // namespace kiv
