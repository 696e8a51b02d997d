/*
 * Builds point grids with CreateGridObject from its two sources: selected curves, where the call
 * itself reports the row and column counts, and a chain of points handed in with both counts
 * already set. The fixture puts curves on whole coordinates and counts unit edges by direction, so
 * the expected numbers follow from rows * (columns - 1) and (rows - 1) * columns. The last test
 * reads points back out of a finished grid, as a thinned chain and as coordinate arrays.
 */
#include <gtest/gtest.h>

#include "core/object_lists.h"
#include "core/preferences.h"
#include "kernel/polyline_objects.h"
#include "support/modelling_fixture.h"
#include "support/point_chain.h"

namespace kiv::test {
namespace {

class GridObjectTest : public HeadlessModelTest {
protected:
    // A curve of n points at height row, selected.
    Objektdaten* SelectedCurve(int n, Extended row) {
        std::vector<Vector3> points;
        // Points 1 apart in x, with rows 1 apart in y, make the grid's edges exactly (1, 0, 0) and
        // (0, 1, 0).
        for (int i = 0; i < n; ++i) points.push_back({static_cast<Extended>(i), row, 0});
        const Arrays a = ArraysOf(points);
        Objektdaten* curve = CreateOpenPolylineObject("rot", 1, "", a.x, a.y, a.z, nullptr, nullptr);
        AppendSelectionEntry(curve, model().SelectionHead, model().SelectionTail);
        return curve;
    }
    // Edges of length 1 along x and along y: the grid's row and column edges.
    static std::pair<int, int> RowAndColumnEdges(const Objektdaten& object) {
        int rows = 0, columns = 0;
        for (const EdgeNode* e : Walk(object.firstEdge, object.lastEdge)) {
            const Vector3 d = e->endPoint->position - e->startPoint->position;
            // The sense counts too: an edge laid from right to left gives (-1, 0, 0) and enters
            // neither sum.
            if (PointsEqual(d, {1, 0, 0})) ++rows;
            if (PointsEqual(d, {0, 1, 0})) ++columns;
        }
        return {rows, columns};
    }
};

TEST_F(GridObjectTest, ThreeSelectedCurvesOfFivePointsMakeAGridAndMayGo) {
    for (Extended row : {0.0L, 1.0L, 2.0L}) SelectedCurve(5, row);
    int32_t rows = 0, columns = 0;
    PointNode* head = nullptr;
    PointNode* tail = nullptr;
    const Objektdaten* grid = CreateGridObject(1, 1, "", rows, columns, tail, head);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(columns, 5);
    EXPECT_EQ(grid->pointCount, 15);
    EXPECT_EQ(grid->edgeCount, 22);
    EXPECT_EQ(grid->faceCount, 0);
    // 3 rows of 4 edges make 12, and 2 gaps between rows times 5 columns make 10.
    EXPECT_EQ(RowAndColumnEdges(*grid), std::make_pair(12, 10));
    EXPECT_EQ(grid->colourName, prefs().ColourNames[static_cast<size_t>(prefs().CurrentColourIndex)]);
    EXPECT_EQ(model().ObjectListHead, grid);  // the curves went with their lines
    EXPECT_EQ(model().ObjectListTail, grid);
    EXPECT_EQ(model().ProtocolLineCount, 1);
    EXPECT_EQ(model().SelectionHead, nullptr);
    // The grid's own 15 points; the 15 of the curves have left the model's count.
    EXPECT_EQ(model().PointCount, 15);
}

TEST_F(GridObjectTest, CurvesOfDifferentLengthsMakeNoGrid) {
    SelectedCurve(5, 0);
    SelectedCurve(4, 1);
    int32_t rows = 0, columns = 0;
    PointNode* head = nullptr;
    PointNode* tail = nullptr;
    EXPECT_EQ(CreateGridObject(1, 1, "", rows, columns, tail, head), nullptr);
    // The refusal leaves both curves in the model and adds no object.
    EXPECT_EQ(model().ObjectCount, 2);
}

TEST_F(GridObjectTest, AGivenChainBecomesTheGridsPoints) {
    PointNode* head = nullptr;
    PointNode* tail = nullptr;
    for (int i = 0; i < 6; ++i) {
        PointNode* p = NewNode<PointNode>();
        // Row by row: i = 4 gives (1, 1, 0), the middle of the second row.
        p->position = {static_cast<Extended>(i % 3), static_cast<Extended>(i / 3), 0};
        Append(p, head, tail);
    }
    int32_t rows = 2, columns = 3;
    const Objektdaten* grid = CreateGridObject(0, 1, "", rows, columns, tail, head);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(head, nullptr);  // the object owns the points now
    EXPECT_EQ(grid->pointCount, 6);
    EXPECT_EQ(grid->edgeCount, 2 * 2 + 1 * 3);
    EXPECT_EQ(RowAndColumnEdges(*grid), std::make_pair(4, 3));
}

TEST_F(GridObjectTest, EveryStepthPointOfEveryStepthRowIsTaken) {
    std::vector<Vector3> points;
    for (int i = 0; i < 25; ++i) points.push_back({static_cast<Extended>(i % 5), static_cast<Extended>(i / 5), 0});
    const Arrays a = ArraysOf(points);
    PointNode* head = nullptr;
    PointNode* tail = nullptr;
    CoordinateArraysToPoints(5, 5, a.x, a.y, a.z, tail, head);
    int32_t rows = 5, columns = 5;
    const Objektdaten* grid = CreateGridObject(0, 1, "", rows, columns, tail, head);
    ASSERT_NE(grid, nullptr);
    // Step 2 over 5 x 5 points takes indices 0, 2 and 4 each way, hence 3 x 3.
    SubsampleGridPoints(*grid, 3, 3, 2, tail, head);
    PointChain expected({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {0, 2, 0}, {2, 2, 0}, {4, 2, 0}, {0, 4, 0}, {2, 4, 0},
                         {4, 4, 0}});
    std::vector<Vector3> taken;
    for (const PointNode* p : Walk(head, tail)) taken.push_back(p->position);
    ExpectSamePoints(expected.Points(), taken);
    FreeList(head, tail);

    matrix x, y, z;
    // The bounds are last indices: rows 0..1 and columns 0..2 give 2 * 3 = 6 values, the sixth
    // from row y = 1.
    GridToCoordinateArrays(1, 2, grid->firstPoint, grid->lastPoint, x, y, z);
    ASSERT_EQ(x.size(), 6u);
    EXPECT_EQ(y[5], 1);
}

}  // namespace
}  // namespace kiv::test
