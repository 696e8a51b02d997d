#pragma once
// The net of a ruled surface between two curves (conoid, connecting torse):
// G rulings, each divided into n equal parts, and between neighbouring rulings
// cells split into four triangles about their centres. A closed net also joins
// the last ruling to the first. Where the ruling before the first (after the
// last) has shrunk to a point, a fan of n triangles joins that point to the
// first (last) ruling.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/vectors.h"
#include "protocol/builtin_shape.h"
#include "protocol/object_sizes.h"

namespace kiv {

struct RuledNet {
    std::vector<Vector3> from;  // the rulings' ends on the first curve, in order
    std::vector<Vector3> to;    // their ends on the second curve
    int32_t n = 1;              // parts of every ruling
    bool closed = false;
    std::optional<Vector3> startPoint;  // the point of a fan before the first ruling
    std::optional<Vector3> endPoint;    // the point of a fan after the last ruling
    bool faces = true;                  // false: the edges alone

    int32_t G() const { return static_cast<int32_t>(from.size()); }
    int32_t CellsPerLevel() const { return closed ? G() : G() - 1; }
    // Edge numbers (from 1) of the level edge of cell c at level k, of ruling
    // j's part k, and the first of the four centre edges of cell c at level k.
    int32_t LevelEdge(int32_t k, int32_t c) const { return (k - 1) * CellsPerLevel() + c; }
    int32_t RulingEdge(int32_t j, int32_t k) const { return (n + 1) * CellsPerLevel() + (j - 1) * n + k; }
    int32_t CentreEdges(int32_t k, int32_t c) const {
        return (n + 1) * CellsPerLevel() + G() * n + 4 * ((k - 1) * CellsPerLevel() + c - 1) + 1;
    }
};

// The number (from 1) of the first ruling shorter than Epsilon, 0 when none is.
int32_t FirstPointRuling(const std::vector<Vector3>& from, const std::vector<Vector3>& to);

// The counts of a net of G rulings divided into n parts, closed or not, with
// so many fans, with its faces or without.
ObjectCounts RuledNetCounts(Extended G, Extended n, bool closed, Extended fans, bool faces);

// The counts of the net, for a test of their size before it is made.
ObjectCounts RuledNetCounts(const RuledNet& net);

// Appends the net's points, edges and faces to the empty lists of the shape:
// the levels 1 .. n + 1 of the rulings level by level, the cell centres, the
// fan points; then the level edges, the rulings' parts, four auxiliary edges
// from each centre to its cell's corners, the fan edges; then four triangles
// per cell and the fans' triangles. No ruling may be shorter than Epsilon.
void AddRuledNet(const RuledNet& net, BuiltinShape& shape);

}  // namespace kiv
