// Rows of a point grid: closed when they come back to their first point,
// planar only then and when they lie in one plane.

#include "kernel/grid_row_check.h"

#include <gtest/gtest.h>

#include <array>

#include "core/object_fixture.h"

namespace kiv {
namespace {

using Row = std::array<Vector3, 5>;

class GridRowTest : public test::ObjectTest {};

TEST_F(GridRowTest, RowsAreClosedAndPlanarAsTheirPointsSay) {
    // Rows of n + 1 = 5 points: a square, an open square, a closed skew square.
    const std::array<Row, 3> rows = {Row{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}},
                                     Row{{{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0.5L, 1}}},
                                     Row{{{0, 0, 2}, {1, 0, 2}, {1, 1, 3}, {0, 1, 2}, {0, 0, 2}}}};
    Objektdaten* grid = NewObject();
    for (const Row& row : rows)
        for (const Vector3& p : row) AddPoint(grid, p.x, p.y, p.z);

    struct Case {
        int32_t row;
        uint8_t planar, closed;
    };
    for (const Case c : {Case{1, 1, 1}, Case{2, 0, 0}, Case{3, 0, 1}, Case{4, 0, 0}, Case{0, 0, 0}}) {
        uint8_t planar = 9, closed = 9;
        IsGridRowClosedPlanarCurve(*grid, c.row, 4, planar, closed);
        EXPECT_EQ(planar, c.planar) << "row " << c.row;
        EXPECT_EQ(closed, c.closed) << "row " << c.row;
    }
}

}  // namespace
}  // namespace kiv
