/*
 * Converts between linked chains of point nodes and three parallel coordinate arrays, and thins
 * out a point grid. Arrays of unequal length are read up to the shortest. A closed polyline is
 * recognised by its last entry repeating the first, while in the other direction a negative count
 * asks for that repeat.
 */
#include "kernel/polyline_objects.h"

#include <algorithm>
#include <cstdlib>

#include "core/list.h"
#include "core/point_lists.h"
#include "platform/view_services.h"

namespace kiv {

namespace {

Vector3 EntryAt(const matrix& x, const matrix& y, const matrix& z, size_t i) { return {x[i], y[i], z[i]}; }

size_t CommonLength(const matrix& x, const matrix& y, const matrix& z) {
    return std::min({x.size(), y.size(), z.size()});
}

void PushPoint(const Vector3& p, matrix& x, matrix& y, matrix& z) {
    x.push_back(p.x);
    y.push_back(p.y);
    z.push_back(p.z);
}

// Writes into the node at the cursor, or appends one when the chain has run out.
void WriteNext(const Vector3& p, PointNode*& cursor, PointNode*& tail, PointNode*& head) {
    if (cursor) {
        cursor->position = p;
        // Past the tail the cursor becomes null, which switches the following calls from
        // overwriting to appending.
        cursor = cursor == tail ? nullptr : cursor->next;
        return;
    }
    PointNode* node = NewNode<PointNode>();
    node->position = p;
    node->number = head ? static_cast<int32_t>(Length(head, tail)) + 1 : 1;
    Append(node, head, tail);
}

}  // namespace

void CoordinateArraysToPolyline(const matrix& x, const matrix& y, const matrix& z, PointNode*& tail,
                                PointNode*& head) {
    const size_t n = CommonLength(x, y, z);
    if (n == 0) return;
    const bool existing = head != nullptr;
    const bool closed = n > 1 && PointsEqual(EntryAt(x, y, z, 0), EntryAt(x, y, z, n - 1));
    // An existing chain is overwritten from its head and extended if too short; nodes beyond the
    // last one written keep their positions.
    PointNode* cursor = head;
    for (size_t i = 0; i + 1 < n; ++i) WriteNext(EntryAt(x, y, z, i), cursor, tail, head);
    if (!closed) WriteNext(EntryAt(x, y, z, n - 1), cursor, tail, head);
    else if (!existing) WriteNext(EntryAt(x, y, z, 0), cursor, tail, head);
}

void PolylineToCoordinateArrays(int32_t n, const PointNode* first, const PointNode* last, matrix& x, matrix& y,
                                matrix& z) {
    x.clear();
    y.clear();
    z.clear();
    if (!first) return;
    // The size of n limits the points taken and its sign asks for closing: n = -4 on four points
    // gives five entries, the fifth equal to the first.
    const long count = std::labs(static_cast<long>(n));
    long taken = 0;
    for (const PointNode* p : Walk(first, last)) {
        if (taken++ == count) break;
        PushPoint(p->position, x, y, z);
    }
    if (n < 0 && !x.empty()) PushPoint(first->position, x, y, z);
}

void CoordinateArraysToPoints(int32_t n, int32_t m, const matrix& x, const matrix& y, const matrix& z,
                              PointNode*& tail, PointNode*& head) {
    FreePointChain(head, tail);
    const long wanted = static_cast<long>(n) * m;
    // A product that is zero or negative gives an empty chain, and short arrays limit the count.
    const size_t count = std::min(wanted > 0 ? static_cast<size_t>(wanted) : 0, CommonLength(x, y, z));
    for (size_t i = 0; i < count; ++i) {
        PointNode* node = NewNode<PointNode>();
        node->number = static_cast<int32_t>(i) + 1;
        node->position = EntryAt(x, y, z, i);
        viewServices().projectPoint(node->position, node->projected);
        Append(node, head, tail);
    }
}

void GridToCoordinateArrays(int32_t n, int32_t m, const PointNode* first, const PointNode* last, matrix& x,
                            matrix& y, matrix& z) {
    // n by m cells have one more point than cells each way: 4 by 2 gives 5 · 3 = 15.
    const long count = (static_cast<long>(n) + 1) * (static_cast<long>(m) + 1);
    PolylineToCoordinateArrays(static_cast<int32_t>(count > 0 ? count : 0), first, last, x, y, z);
}

void SubsampleGridPoints(const Objektdaten& object, int32_t pointsPerRow, int32_t rows, int32_t step,
                         PointNode*& tail, PointNode*& head) {
    FreePointChain(head, tail);
    if (step < 1 || pointsPerRow < 1 || rows < 1 || !object.firstPoint) return;
    // Points per row of the fine grid, assuming the kept points span it: step 2 with 3 kept points
    // gives 5. Point i = 1, j = 1 is then number 2 + 10 + 1 = 13, counted from 1.
    const long rowLength = static_cast<long>(step) * (pointsPerRow - 1) + 1;
    for (long i = 0; i < rows; ++i) {
        for (long j = 0; j < pointsPerRow; ++j) {
            const PointNode* source = At(step * j + i * step * rowLength + 1, object.firstPoint, object.lastPoint);
            if (!source) return;  // the grid is smaller than asked for
            PointNode* copy = NewNode<PointNode>();
            *copy = *source;
            // Append follows the copy because the assignment brings the source's links along; done
            // earlier, its links would be overwritten.
            Append(copy, head, tail);
        }
    }
}

}  // namespace kiv
