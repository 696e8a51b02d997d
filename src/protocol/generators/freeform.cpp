/*
 * Builds an open triangulated net from a cached set of support polygons. The size is estimated
 * from the next record first, then the record is taken, refined if asked, and laid out. Layout
 * holds the one numbering that AddPoints, AddEdges and AddFaces share: they append in exactly the
 * order its formulas assume, so a change to one needs the same change in the others.
 */
#include "protocol/generators/freeform.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "core/linear_solver.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "geometry/support_polygon_sets.h"
#include "protocol/curve_objects.h"
#include "protocol/freeform_net.h"
#include "protocol/object_sizes.h"

namespace kiv {

namespace {

// With 40 and more polygons their inner along edges are auxiliary.
constexpr int32_t SmoothDivisions = 40;

struct Grid {
    int32_t m = 0;  // segments per polygon
    int32_t n = 0;  // polygons less one
    matrix x, y, z;
};

bool TakeSupportGrid(Grid& grid) {
    const CachedCurve* set = TakeCachedCurve();
    // Here pointCount and secondCount serve as numbers of segments and strips, so 1 is the least
    // that still gives a cell.
    if (!set || !set->firstPoint || set->pointCount < 1 || set->secondCount < 1) return false;
    grid.m = set->pointCount;
    grid.n = set->secondCount;
    GridToCoordinateArrays(grid.m, grid.n, {set->firstPoint, set->lastPoint}, grid.x, grid.y, grid.z);
    return true;
}

bool Refine(Extended k, Grid& grid) {
    if (k <= 1) return true;
    ModelState& state = model();
    if (k > std::numeric_limits<int32_t>::max()) {
        state.ErrorText = MessageText(188);
        return false;
    }
    // The mesh goes into separate matrices, so the support grid is still intact while it is read
    // and is replaced only on success.
    matrix x, y, z;
    FreeFormSurfaceMesh(static_cast<int32_t>(k), grid.m, grid.n, grid.x, grid.y, grid.z, x, y, z);
    // An empty ErrorText is the only sign of success, so a text left from earlier also counts as a
    // failure.
    if (!state.ErrorText.empty()) return false;
    grid.x = std::move(x);
    grid.y = std::move(y);
    grid.z = std::move(z);
    return true;
}

// The numbering of the net: grid points, cell centres, along, across and
// diagonal edges. Cell (r, c), r = 1..n, c = 1..m, lies between polygons r and
// r + 1 and positions c and c + 1.
struct Layout {
    // Example with m = 3 and n = 2: P0 = 12 and E0 = 17. Along edges are 1 to 9, counted polygon
    // by polygon; across edges are 10 to 17, counted position by position, so Across(2, 1) = 11
    // and Across(1, 2) = 12. The diagonals of cell 1 are 18 to 21.
    int32_t m = 0, n = 0;
    int32_t P0 = 0;  // grid points
    int32_t E0 = 0;  // along and across edges

    int32_t GridPoint(int32_t r, int32_t c) const { return (r - 1) * (m + 1) + c; }
    int32_t Cell(int32_t r, int32_t c) const { return (r - 1) * m + c; }
    int32_t Along(int32_t r, int32_t c) const { return (r - 1) * m + c; }
    int32_t Across(int32_t r, int32_t c) const { return (n + 1) * m + (c - 1) * n + r; }
    int32_t Diagonal(int32_t q, int32_t t) const { return E0 + 4 * (q - 1) + t; }
};

// The net of n + 1 polygons of m segments.
ObjectCounts NetCounts(Extended m, Extended n) {
    // Computed in floating point so that large products cannot wrap around before they are
    // compared with the limit. For m = 3 and n = 2 this gives 18 points, 41 edges, 24 faces and 72
    // edge uses, three per triangle.
    const Extended cells = m * n;
    return {(m + 1) * (n + 1) + cells, (n + 1) * m + (m + 1) * n + 4 * cells, 4 * cells, 12 * cells};
}

// Refused before the grid is refined: k divisions of every segment.
bool RefinedNetMayFit(Extended k) {
    const CachedCurve* set = NextCachedCurve();
    if (!set) return true;  // nothing to read: refused as before
    const Extended parts = k > 1 ? k : 1;
    return CountsFitBeforeCurves(NetCounts(parts * set->pointCount, parts * set->secondCount), true, MaxSurfaceRecords);
}

bool LayOut(const Grid& grid, Layout& layout) {
    const int64_t m = grid.m, n = grid.n;
    // The counts are checked before the results are narrowed to 32 bits.
    if (!CountsFitOrRefuse(NetCounts(m, n), MaxSurfaceRecords)) return false;
    layout.m = grid.m;
    layout.n = grid.n;
    layout.P0 = static_cast<int32_t>((m + 1) * (n + 1));
    layout.E0 = static_cast<int32_t>((n + 1) * m + (m + 1) * n);
    return true;
}

Vector3 GridPosition(const Grid& grid, int32_t point) {
    // Point numbers start at 1, the coordinate arrays at 0, with the polygons one after another.
    const size_t i = static_cast<size_t>(point - 1);
    return {grid.x[i], grid.y[i], grid.z[i]};
}

void AddPoints(const Grid& grid, const Layout& l, BuiltinShape& shape) {
    shape.points.reserve(static_cast<size_t>(l.P0) + static_cast<size_t>(l.m) * static_cast<size_t>(l.n));
    for (int32_t p = 1; p <= l.P0; ++p) shape.points.push_back(GridPosition(grid, p));
    for (int32_t r = 1; r <= l.n; ++r)
        for (int32_t c = 1; c <= l.m; ++c) {
            const int32_t a = l.GridPoint(r, c);
            // The centre is the mean of the four corners, taken as the midpoint of both diagonals'
            // midpoints. For m = 3, cell 1 pairs points 1 and 6, then 2 and 5.
            const Vector3 diagonal = Midpoint(GridPosition(grid, a), GridPosition(grid, a + l.m + 2));
            const Vector3 other = Midpoint(GridPosition(grid, a + 1), GridPosition(grid, a + l.m + 1));
            shape.points.push_back(Midpoint(diagonal, other));
        }
}

void AddEdges(const Layout& l, BuiltinShape& shape) {
    auto add = [&](int32_t from, int32_t to, bool auxiliary) { shape.edges.push_back({auxiliary ? -from : from, to}); };
    for (int32_t r = 1; r <= l.n + 1; ++r) {
        // The first and last polygon stay visible as outlines. As n is one less than the number of
        // polygons, the threshold is first met with 41 of them, and polygons 2 to 40 become
        // auxiliary.
        const bool inner = l.n >= SmoothDivisions && r >= 2 && r <= l.n;
        for (int32_t c = 1; c <= l.m; ++c) add(l.GridPoint(r, c), l.GridPoint(r, c) + 1, inner);
    }
    for (int32_t c = 1; c <= l.m + 1; ++c)
        for (int32_t r = 1; r <= l.n; ++r) add(l.GridPoint(r, c), l.GridPoint(r + 1, c), false);
    for (int32_t r = 1; r <= l.n; ++r)
        for (int32_t c = 1; c <= l.m; ++c) {
            const int32_t centre = l.P0 + l.Cell(r, c);
            const int32_t a = l.GridPoint(r, c);
            // The corner order defines t in Diagonal: 1 and 2 lie on polygon r, 3 and 4 on polygon
            // r + 1.
            for (const int32_t corner : {a, a + 1, a + l.m + 1, a + l.m + 2}) add(centre, corner, true);
        }
}

// Per cell: the triangles on its lower, left, upper and right side.
void AddFaces(const Layout& l, BuiltinShape& shape) {
    shape.faces.reserve(4 * static_cast<size_t>(l.m) * static_cast<size_t>(l.n));
    for (int32_t r = 1; r <= l.n; ++r)
        for (int32_t c = 1; c <= l.m; ++c) {
            // Neighbouring cells name the same along or across edge, which joins their triangles.
            // With m = 3 and n = 2, cell 1 gets 18-1-19, 20-10-18, 21-4-20 and 19-12-21.
            const int32_t q = l.Cell(r, c);
            auto d = [&](int32_t t) { return l.Diagonal(q, t); };
            shape.faces.push_back({std::string(), {d(1), l.Along(r, c), d(2)}});
            shape.faces.push_back({std::string(), {d(3), l.Across(r, c), d(1)}});
            shape.faces.push_back({std::string(), {d(4), l.Along(r + 1, c), d(3)}});
            shape.faces.push_back({std::string(), {d(2), l.Across(r, c + 1), d(4)}});
        }
}

}  // namespace

bool MakeFreeFormSurface(const GeneratorInput& input, BuiltinShape& shape) {
    shape = BuiltinShape();
    Grid grid;
    // The order matters: the size check has to see the record before TakeSupportGrid takes it. Any
    // failure up to the layout returns the shape empty.
    if (!RefinedNetMayFit(input.defValues[1]) || !TakeSupportGrid(grid) || !Refine(input.defValues[1], grid))
        return false;
    Layout layout;
    if (!LayOut(grid, layout)) return false;
    shape.attributeText = AttributeOpen;
    shape.referencePoint = Vector3();
    shape.faceColour = DefaultFaceColour();
    AddPoints(grid, layout, shape);
    AddEdges(layout, shape);
    AddFaces(layout, shape);
    return true;
}

}  // namespace kiv
