#include "core/grid_sizes.h"

#include "core/list.h"

namespace kiv {

namespace {

// The length of the first run of pairs of consecutive points joined by
// consecutive edges; 0 when there is none, -1 when a later run differs.
// The last run is not compared: it may be cut short by the end of the points.
int32_t FirstRunLength(const Objektdaten* object) {
    const EdgeNode* edge = object->firstEdge;
    int32_t first = 0;
    int32_t run = 0;
    for (const PointNode* p = object->firstPoint; p && p != object->lastPoint && p->next; p = p->next) {
        if (edge && edge->startPoint == p && edge->endPoint == p->next) {
            ++run;
            edge = (edge == object->lastEdge) ? nullptr : edge->next;
            continue;
        }
        if (first == 0) first = run;
        else if (run != first) return -1;
        run = 0;
    }
    return first;
}

// The number of edges from the first one that each start where the previous ended.
int32_t FirstChainLength(const Objektdaten* object) {
    const EdgeNode* edge = object->firstEdge;
    if (!edge) return 0;
    int32_t length = 1;
    while (edge != object->lastEdge && edge->next && edge->next->startPoint == edge->endPoint) {
        edge = edge->next;
        ++length;
    }
    return length;
}

}  // namespace

void MeshGridSize(const Objektdaten* object, int32_t& columns, int32_t& rows) {
    columns = rows = 0;
    if (!object || object->firstFace || object->pointCount <= 3 || object->edgeCount <= 1) return;
    int32_t run = FirstRunLength(object);
    if (run <= 0) return;
    int32_t cols = run + 1;
    Extended x = static_cast<Extended>(object->pointCount) / cols;
    if (object->edgeCount != (cols - 1) * x + cols * (x - 1)) return;
    columns = cols;
    rows = static_cast<int32_t>(RoundHalfEven(x));
}

void TriangulatedGridSize(const Objektdaten* object, int32_t& n, int32_t& m) {
    n = 0;
    if (!object) return;
    const int64_t points = object->pointCount, edges = object->edgeCount, faces = object->faceCount;
    if (points <= 7 || edges <= 14 || faces <= 7 || points + faces - edges != 1) return;
    const int64_t i = FirstChainLength(object);
    if (i <= 0) return;
    const int64_t k = RoundHalfEven(static_cast<Extended>(faces) / 4 / i);
    if (points != (i + 1) * (k + 1) + i * k || edges != 6 * i * k + i + k || faces != 4 * i * k) return;
    n = static_cast<int32_t>(i);
    m = static_cast<int32_t>(k);
}

}  // namespace kiv
