// The cells of boxes that give the table and the generated scenes of openings
// their answers: the volume and the Euler characteristic of the surface of
// shapes whose answers are known by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/boolean_engine.h"
#include "support/box_cells.h"

namespace kiv::test {
namespace {

CellBox Cell(const Vector3& low, const Vector3& size, Extended fill = 1) { return {{low, size}, fill}; }

const BoxSolid Cube{Cell({0, 0, 0}, {1, 1, 1})};

TEST(BoxCells, KnownShapesGiveTheirVolumeAndSurface) {
    const struct {
        const char* name;
        BoxSolid first, second;
        int mode;
        Extended volume;
        int boundaryEuler;
    } cases[] = {
        {"a cube", Cube, {}, 0, 1, 2},
        {"a ring", {Cell({0, 0, 0}, {2, 2, 1}), Cell({0.5L, 0.5L, -1}, {1, 1, 3})}, {}, 0, 3, 0},
        {"a box with a void", {Cell({0, 0, 0}, {3, 3, 3}), Cell({1, 1, 1}, {1, 1, 1})}, {}, 0, 26, 4},
        {"a box with two holes",
         {Cell({0, 0, 0}, {5, 2, 1}), Cell({1, 0.5L, -1}, {1, 1, 3}), Cell({3, 0.5L, -1}, {1, 1, 3})}, {}, 0, 8, -2},
        {"a box with a 12-sided hole", {Cell({0, 0, 0}, {2, 2, 2}), Cell({0.5L, 0.5L, -1}, {1, 1, 4}, 0.75L)}, {}, 0,
         6.5L, 0},
        {"cubes along an edge", Cube, {Cell({1, 1, 0}, {1, 1, 1})}, BooleanUnion, 2, 3},
        {"cubes at a corner", Cube, {Cell({1, 1, 1}, {1, 1, 1})}, BooleanUnion, 2, 3},
        {"cubes face to face", Cube, {Cell({1, 0, 0}, {1, 1, 1})}, BooleanUnion, 2, 2},
        {"cubes face to face, their common part", Cube, {Cell({1, 0, 0}, {1, 1, 1})}, BooleanIntersection, 0, 0},
        {"a cube less one in its corner", Cube, {Cell({0.5L, 0.5L, 0.5L}, {1, 1, 1})}, BooleanDifference, 0.875L, 2},
    };
    for (const auto& c : cases) {
        const CellAnswer got = c.second.empty() ? CellsOf(c.first) : CellsOf(c.first, c.second, c.mode);
        EXPECT_DOUBLE_EQ(double(got.volume), double(c.volume)) << c.name;
        EXPECT_EQ(got.boundaryEuler, c.boundaryEuler) << c.name;
    }
}

// The share of a box holds only where no other plane cuts across it.
TEST(BoxCells, AShareCutAcrossHasNoVolume) {
    const BoxSolid cutAcross{Cell({0, 0, 0}, {2, 2, 2}), Cell({0.5L, 0.5L, -1}, {1, 1, 4}, 0.75L),
                             Cell({1, 0, 1}, {2, 2, 2})};
    EXPECT_TRUE(std::isnan(double(CellsOf(cutAcross).volume)));
}

}  // namespace
}  // namespace kiv::test
