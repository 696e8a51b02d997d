// Recognising point grids and triangulated meshes by their counts and the
// order of their points and edges.

#include "core/grid_sizes.h"

#include <gtest/gtest.h>

#include "query_test_objects.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

using test::AddPointGrid;
using test::AddPolyline;
using test::AddTriangleMesh;

// Builds grids, meshes and other objects with the shared helpers and asks MeshGridSize and
// TriangulatedGridSize for their dimensions. Two tests take well-formed grids and meshes of
// several sizes, two take objects that must be refused. Answers come back through reference
// arguments, which are preset so that a written result differs from an untouched variable.
class GridSizesTest : public test::ModelTest {};

TEST_F(GridSizesTest, PointGridGivesColumnsAndRows) {
    struct Case { int rows, columns; };
    for (const Case& c : {Case{3, 4}, Case{2, 2}, Case{5, 3}}) {
        // AddPointGrid takes rows first, MeshGridSize hands back columns first; the unequal sizes
        // 3x4 and 5x3 would show a swap, which 2x2 cannot.
        Objektdaten* grid = AddPointGrid("RASTER", c.rows, c.columns);
        int32_t columns = -1, rows = -1;
        MeshGridSize(grid, columns, rows);
        EXPECT_EQ(columns, c.columns) << c.rows << "x" << c.columns;
        EXPECT_EQ(rows, c.rows) << c.rows << "x" << c.columns;
    }
}

TEST_F(GridSizesTest, AnythingElseIsNoPointGrid) {
    Objektdaten* missingEdge = AddPointGrid("RASTER", 3, 4);
    EdgeNode* dropped = missingEdge->lastEdge;
    // The node must leave the edge list before it is freed; if unlinking fails, the ASSERT ends
    // the test before FreeNode runs.
    ASSERT_TRUE(RemoveEdgeFromStretch(dropped, missingEdge));  // 16 edges instead of 17
    FreeNode(dropped);
    Objektdaten* extraPoint = AddPointGrid("RASTER", 3, 4);
    test::AddPoint(extraPoint, {9, 9, 0});  // 13 points: no whole number of rows
    Objektdaten* curve = AddPolyline("KURVE", {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}, {4, 2, 0}});
    Objektdaten* mesh = AddTriangleMesh("FREIFORM", 2, 2);
    Objektdaten* tooSmall = AddPointGrid("RASTER", 1, 3);
    int32_t columns = -1, rows = -1;
    for (Objektdaten* object : {missingEdge, extraPoint, curve, mesh, tooSmall, (Objektdaten*)nullptr}) {
        // Set back for each object, else the zeros from the previous one would satisfy the checks.
        columns = rows = -1;
        MeshGridSize(object, columns, rows);
        EXPECT_EQ(columns, 0);
        EXPECT_EQ(rows, 0);
    }
}

TEST_F(GridSizesTest, TriangulatedMeshGivesItsCells) {
    struct Case { int n, m; };
    for (const Case& c : {Case{2, 3}, Case{3, 2}, Case{4, 4}}) {
        Objektdaten* mesh = AddTriangleMesh("FREIFORM", c.n, c.m);
        ASSERT_EQ(mesh->pointCount, (c.n + 1) * (c.m + 1) + c.n * c.m);
        // Grid lines give 2nm + n + m edges, and four more per cell run to its inner point: 2x3
        // gives 17 + 24 = 41.
        ASSERT_EQ(mesh->edgeCount, 6 * c.n * c.m + c.n + c.m);
        int32_t n = -1, m = -1;
        TriangulatedGridSize(mesh, n, m);
        EXPECT_EQ(n, c.n);
        EXPECT_EQ(m, c.m);
    }
}

TEST_F(GridSizesTest, NoMeshLeavesTheSecondCountAlone) {
    Objektdaten* grid = AddPointGrid("RASTER", 4, 4);
    Objektdaten* small = AddTriangleMesh("FREIFORM", 1, 1);  // only 4 faces
    for (Objektdaten* object : {grid, small, (Objektdaten*)nullptr}) {
        // Refusal shows in n = 0 alone, so a caller has to test n before reading m.
        int32_t n = -1, m = 42;
        TriangulatedGridSize(object, n, m);
        EXPECT_EQ(n, 0);
        EXPECT_EQ(m, 42);
    }
}

}  // namespace
}  // namespace kiv
