/*
 * Builds shapes of points and edges only: a rectangular grid of lines and two kinds of single
 * stroke. Each goes through StartLines, which resets the shape and so has to run before points or
 * edges are added.
 */
#include "protocol/generators/grid_segment_text.h"

#include <cstdint>

#include "core/model_records.h"
#include "core/model_state.h"

namespace kiv {

namespace {

void StartLines(BuiltinShape& shape, const Vector3& reference) {
    shape = BuiltinShape();
    shape.attributeText = AttributeOpen;
    shape.referencePoint = reference;
    shape.faceColour = DefaultFaceColour();
}

// Two points joined by one edge.
void MakeStroke(BuiltinShape& shape, const Vector3& from, const Vector3& to, const Vector3& reference) {
    StartLines(shape, reference);
    shape.points = {from, to};
    shape.edges = {{1, 2}};
}

// In floating point, so that the check against INT32_MAX cannot overflow itself. From two rows and
// columns upwards there are at least as many edges as points, so the check bounds m * n too.
Extended GridEdgeCount(Extended columns, Extended rows) { return (rows - 1) * columns + (columns - 1) * rows; }

}  // namespace

bool MakeGrid(const GeneratorInput& input, BuiltinShape& shape) {
    const int m = input.m, n = input.n;
    // The DEF line gives at least two points per row and two rows.
    if (m < 2 || n < 2 || !(GridEdgeCount(m, n) <= INT32_MAX)) return false;
    const Extended a = input.stepA, b = input.stepB;
    StartLines(shape, {m * a / 2, n * b / 2, 0});
    for (int i = 1; i <= m * n; ++i) {
        const int c = i % m == 0 ? m : i % m;
        const int r = (i - 1) / m;
        shape.points.push_back({(c - 1) * a, r * b, 0});
    }
    const int alongRows = (m - 1) * n;
    for (int i = 1; i <= alongRows; ++i) {
        // Skips the gap between rows: for m = 3 and n = 2 the row edges start at points 1, 2, 4
        // and 5. The column edges follow as 1-4, 2-5 and 3-6.
        const int start = (i - 1) / (m - 1) + i;
        shape.edges.push_back({start, start + 1});
    }
    for (int i = alongRows + 1; i <= alongRows + (n - 1) * m; ++i) {
        const int end = i - alongRows + m;
        shape.edges.push_back({end - m, end});
    }
    return true;
}

bool MakeSegment(const GeneratorInput& input, BuiltinShape& shape) {
    const Extended* v = input.defValues;
    const Vector3 from{v[0], v[1], v[2]};
    const Vector3 to{v[3], v[4], v[5]};
    MakeStroke(shape, from, to, {(from.x + to.x) / 2, (from.y + to.y) / 2, (from.z + to.z) / 2});
    return true;
}

bool MakeTextCarrier(const GeneratorInput& input, BuiltinShape& shape) {
    const Extended* v = input.defValues;
    const Vector3 anchor{v[0], v[1], v[2]};
    // The reference point, a quarter along each axis, is the middle of the stroke, as in
    // MakeSegment.
    MakeStroke(shape, anchor, {anchor.x + 0.5L, anchor.y + 0.5L, anchor.z + 0.5L},
               {anchor.x + 0.25L, anchor.y + 0.25L, anchor.z + 0.25L});
    return true;
}

}  // namespace kiv
