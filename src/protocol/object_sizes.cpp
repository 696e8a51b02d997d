#include "protocol/object_sizes.h"

#include <cstdint>

#include "core/model_records.h"
#include "core/model_state.h"
#include "protocol/builtin_shape.h"

namespace kiv {

namespace {

bool WithinLimit(Extended count) { return count >= 0 && count <= MaxObjectRecords; }

// The generated shape and the model's records live side by side for a moment.
Extended Bytes(const ObjectCounts& c) {
    return c.points * (sizeof(Vector3) + sizeof(PointNode)) + c.edges * (sizeof(BuiltinEdge) + sizeof(EdgeNode)) +
           c.faces * (sizeof(BuiltinFace) + sizeof(FaceNode)) + c.edgeUses * (sizeof(int) + sizeof(EdgeUseNode));
}

}  // namespace

bool CountsFit(const ObjectCounts& c) {
    if (!WithinLimit(c.points) || !WithinLimit(c.edges) || !WithinLimit(c.faces) ||
        !(c.edgeUses >= 0 && c.edgeUses <= 4 * MaxObjectRecords))
        return false;
    // One object beyond 2 GB could not be drawn in a useful time either.
    const Extended bytes = Bytes(c);
    return bytes <= INT32_MAX && EnoughMemory(static_cast<int32_t>(bytes));
}

ObjectCounts SphereCounts(Extended n, Extended m) {
    const Extended L = n - 2, K = n - 3;
    const Extended quads = K * m;
    return {L * m + 2, K * m + L * m + 2 * m, (n - 1) * m, 4 * quads + 3 * 2 * m};
}

ObjectCounts DomeCounts(Extended n, bool closed) {
    const Extended P = n * n / 4;
    // The n faces at the pole are triangles.
    return {P + 1, n * n / 2, closed ? P + 1 : P, 4 * P - n + (closed ? n : 0)};
}

ObjectCounts TorusCounts(Extended m, Extended n, bool closed) {
    if (closed) return {m * n, 2 * m * n, m * n, 4 * m * n};
    return {(n + 1) * m, 2 * m * n + m, m * n + 2, 4 * m * n + 2 * m};
}

ObjectCounts PrismCounts(Extended n, Extended caps) { return {2 * n, 3 * n, n + caps, 4 * n + caps * n}; }

ObjectCounts PyramidCounts(Extended n, Extended base) { return {n + 1, 2 * n, n + base, 3 * n + base * n}; }

ObjectCounts PolygonCounts(Extended n) { return {n, n, 1, n}; }

ObjectCounts ChainCounts(Extended steps) { return {steps + 1, steps, 0, 0}; }

ObjectCounts TriangulatedGridCounts(Extended columns, Extended rows) {
    const Extended cells = (columns - 1) * (rows - 1);
    return {columns * rows + cells + 4, (rows - 1) * columns + (columns - 1) * rows + 4 * cells + 8,
            4 * cells + 5, 12 * cells + 20};
}

}  // namespace kiv
