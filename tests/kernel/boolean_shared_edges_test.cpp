// Solids whose holes share an edge, corner to corner, so that four faces meet
// along it and the solid fills two of the four wedges round it, cut by a
// solid whose side lies in a plane through that edge: every operation in both
// orders is a closed solid of the volume worked out by hand, as typed, scaled
// by 100 and by 1e-3, turned and moved near 1e4. Where the solids are boxes less boxes, the cells
// of their boxes also tell each result's surface. Two to five holes round a
// grid point, cut by a box whose own edge stands on the edge they share, its
// sides along a hole's axis, across a hole, on a wall or in the slab, alike.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/message_catalogue.h"
#include "kernel/boolean_engine.h"
#include "support/boolean_cases.h"
#include "support/contact_scenes.h"
#include "support/cut_solids.h"
#include "support/model_fixture.h"
#include "support/solid_check.h"
#include "support/box_cells.h"

namespace kiv::test {
namespace {

using BooleanSharedEdges = ModelTest;

// The pieces at `size` times their place and measure.
struct Scaled {
    Extended size;
    Piece Box(const char* colour, const Vector3& measure, const Vector3& low) const {
        return BoxPiece(colour, size * measure, size * low);
    }
    // A hole of the slabs below: a unit square through them from z = -1 to 2.
    Piece Hole(Extended x, Extended y) const { return Box("blau", {1, 1, 3}, {x, y, -1}); }
    // The slab [0, 4]² x [0, 1] less the holes at (1, 1) and (2, 2), which share the edge x = y = 2.
    CutSolid TwoHoles() const { return {Box("rot", {4, 4, 1}, {0, 0, 0}), Hole(1, 1), Hole(2, 2)}; }
    // A diamond beside both holes, its corners on their walls.
    Piece Diamond() const {
        return {{"PR4G2 gelb,1,Projekt", TransformLine("S", size * Vector3{0.5L, 0.5L, 3}),
                 TransformLine("T", size * Vector3{2.5L, 1.5L, -1})},
                {}};
    }
};

struct SharedEdgeCase {
    const char* name;
    CutSolid first, second;
    // In the order of OperationsBothOrders, at size 1; 0: nothing left, refused so.
    std::array<Extended, 6> volumes;
    bool ofBoxes = true;
};

std::vector<SharedEdgeCase> CasesAt(const Scaled& at) {
    return {
        {"a box cut through the edge", at.TwoHoles(), {at.Box("gelb", {4, 4, 3}, {2, 0, -1})}, {55, 55, 7, 7, 7, 41}},
        {"a box taken off through the edge",
         at.TwoHoles(),
         {at.Box("gelb", {3, 6, 3}, {-1, -1, -1})},
         {61, 61, 7, 7, 7, 47}},
        {"two such slabs overlapping by half",
         at.TwoHoles(),
         {at.Box("gelb", {4, 4, 1}, {2, 0, 0}), at.Hole(2, 2), at.Hole(3, 1)},
         {22, 22, 6, 6, 8, 8}},
        {"two such slabs, the second's holes further out",
         at.TwoHoles(),
         {at.Box("gelb", {4, 4, 1}, {2, 0, 0}), at.Hole(3, 3), at.Hole(4, 2)},
         {22, 22, 6, 6, 8, 8}},
        // Pockets sharing an edge; the notch's side and the box's lie in the
        // planes through it, and the union keeps the wedges apart along it.
        {"pockets under a notch whose sides run through the edge",
         {at.Box("rot", {2.375L, 2.5L, 2}, {0, 0, 0}), at.Box("blau", {0.5L, 0.875L, 1.5L}, {0.25L, 0.875L, 1}),
          at.Box("blau", {1.25L, 0.625L, 1.5L}, {0.75L, 1.75L, 1})},
         {at.Box("gelb", {2.25L, 2.125L, 2.5L}, {0.125L, -0.375L, -0.25L}),
          at.Box("blau", {1.25L, 2.625L, 1.125L}, {-0.5L, -0.625L, 1.375L})},
         {14.419921875L, 14.419921875L, 7.02734375L, 7.02734375L, 3.62890625L, 3.763671875L}},
        {"a plug laid flush into one hole",
         {at.Box("rot", {4, 4, 1}, {0, 0, 0}), at.Hole(1, 1), at.Hole(2, 2), at.Diamond()},
         {at.Box("gelb", {1, 1, 0.5L}, {2, 2, 0.25L})},
         {14, 14, 0, 0, 13.5L, 0.5L},
         false},
    };
}

struct Frame {
    const char* name;
    ObjectLines lines;
};

const Frame AsTyped{"as typed", {}};
const Frame TurnedFar{"turned and moved near 1e4", {"  D(17.25,-33.5,71.125)", "  T(10000,-10000,10000)"}};

// Turned at a thousandth, slabs lying flush are refused whether or not their
// holes share an edge: that is not asked here.
const struct {
    Extended size;
    std::vector<Frame> frames;
} Placings[] = {{1, {AsTyped, TurnedFar}}, {100, {AsTyped, TurnedFar}}, {1e-3L, {AsTyped}}};

// Closed, every edge run once each way, flat, of the volume given; the Euler
// count of loops that touch along edges is not worked out by hand.
ResultFault ClosedOfVolume(BooleanOutcome& out, Extended volume, Extended area) {
    if (!out.result)
        return volume == 0 && out.errorText == MessageText(62) ? ResultFault{}
                                                                 : ResultFault{FaultKind::ThickRefused, out.errorText};
    std::vector<std::string> failures =
        SolidCheckFailures(*out.result, {.volumeTolerance = INFINITY, .touchingShells = true});
    std::erase_if(failures, [](const std::string& f) { return f.rfind("V - E + F", 0) == 0; });
    if (!failures.empty()) return {FaultKind::Unsound, JoinedFailures(failures)};
    const Extended made = OrientedLoopVolume(*out.result);
    if (!(std::fabs(made - volume) <= PointTolerance * area))
        return {FaultKind::WrongVolume, "volume " + LineNumber(made) + " for " + LineNumber(volume)};
    return {};
}

// The result closed, of the volume worked out by hand; where the solids are
// boxes less boxes, of the surface and the volume their cells give.
ResultFault Judged(const SharedEdgeCase& c, const Operation& op, BooleanOutcome& out, Extended volume,
                   Extended area) {
    if (!c.ofBoxes) return ClosedOfVolume(out, volume, area);
    const CellAnswer cells = CellsOf(c.first, c.second, op);
    if (!(std::fabs(cells.volume - volume) <= 1e-9L * area)) return {FaultKind::WrongVolume, "the cells disagree"};
    return CheckResult(out, volume, area, volume == 0, cells.boundaryEuler);
}

TEST_F(BooleanSharedEdges, TwoHolesSharingAnEdgeCutRight) {
    for (const auto& [size, frames] : Placings)
        for (const SharedEdgeCase& c : CasesAt({size}))
            for (const Frame& f : frames)
                for (size_t k = 0; k < OperationsBothOrders.size(); ++k) {
                    const Operation& op = OperationsBothOrders[k];
                    SCOPED_TRACE(std::string(c.name) + ", times " + LineNumber(size) + ", " + f.name + ", " + op.name);
                    BooleanOutcome out = RunCutSolids(c.first, c.second, f.lines, op);
                    const ResultFault fault = Judged(c, op, out, c.volumes[k] * size * size * size, 100 * size * size);
                    EXPECT_EQ(fault.kind, FaultKind::None) << fault.text;
                }
}

// Holes round the grid point (2, 2) of the slab [0, 4]² x [0, 1], each with a
// corner on it, so that all share the edge x = y = 2: rhombi a unit long
// along their axes, `halfWide` across from the axis at the middle (and of
// that area), their axes turned to the angles given.
CutSolid HolesRound(Extended halfWide, std::initializer_list<Extended> axes) {
    CutSolid slab{BoxPiece("rot", {4, 4, 1}, {0, 0, 0})};
    for (const Extended at : axes)
        slab.push_back({{"PR4G2 blau,1,Projekt", TransformLine("S", {0.5L, halfWide, 3}),
                         TransformLine("T", {0.5L, 0, -1}), TransformLine("D", {0, 0, at}),
                         TransformLine("T", {2, 2, 0})},
                        {}});
    return slab;
}

// A box `side` square across, from z = -1 to 3, its vertical edge standing on
// the grid point: it fills the quarter from `turn` to `turn` + 90 degrees.
Piece Cutter(Extended side, Extended turn) {
    return {{"EW gelb,1,Projekt", TransformLine("S", {side, side, 4}), TransformLine("D", {0, 0, turn}),
             TransformLine("T", {2, 2, -1})},
            {}};
}

struct CutterCase {
    const char* name;
    CutSolid slab;
    Piece cutter;
    // By hand: the slab less its holes, the cutter, their common part.
    Extended slabVolume, cutterVolume, common;
};

// The unit cutters lie within the slab; the common part is the quarter of a
// unit square less what of the holes lies in it: a whole hole, half of one a
// side halves along its axis, or the triangle cut off where a side crosses it.
std::vector<CutterCase> CutterCases() {
    const CutSolid squares{BoxPiece("rot", {4, 4, 1}, {0, 0, 0}), BoxPiece("blau", {1, 1, 3}, {1, 1, -1}),
                           BoxPiece("blau", {1, 1, 3}, {2, 2, -1})};
    const CutSolid two = HolesRound(0.25L, {0, 180}), three = HolesRound(0.25L, {0, 120, 240});
    const CutSolid four = HolesRound(0.25L, {0, 90, 180, 270}), five = HolesRound(0.125L, {0, 72, 144, 216, 288});
    return {
        // The quarter of [0, 4]² above both diagonals through (2, 2), 4, less
        // the half of the hole at (2, 2) above its diagonal.
        {"two square holes, a diamond across one", squares, Cutter(6, 45), 14, 144, 3.5L},
        {"two holes, a side along one's axis", two, Cutter(1, 0), 15.5L, 4, 0.875L},
        {"two holes, one between the sides", two, Cutter(1, -45), 15.5L, 4, 0.75L},
        {"two holes, the sides in the slab beside them", two, Cutter(1, 45), 15.5L, 4, 1},
        {"three holes, a side along one's axis", three, Cutter(1, 0), 15.25L, 4, 0.875L},
        {"three holes, a side along the second's axis", three, Cutter(1, 30), 15.25L, 4, 0.875L},
        // The side on the wall from the corner to (2.5, 1.75), the hole within.
        {"three holes, a side on one's wall", three, Cutter(1, -std::atan(0.5L) * RadToDeg), 15.25L, 4, 0.75L},
        {"four holes, the sides along two axes", four, Cutter(1, 0), 15, 4, 0.75L},
        {"four holes, one between the sides", four, Cutter(1, 45), 15, 4, 0.75L},
        {"five holes, a side along one's axis", five, Cutter(1, 0), 15.375L, 4, 0.8125L},
        // The side towards (3, 2.0625) leaves 0.0375 of the first hole within,
        // the triangle from the corner to (2.8, 2.05) and (2.5, 2.125).
        {"five holes, a side across one", five, Cutter(1, std::atan(0.0625L) * RadToDeg), 15.375L, 4, 0.8375L},
        {"five holes, one between the sides", five, Cutter(1, -36), 15.375L, 4, 0.875L},
    };
}

TEST_F(BooleanSharedEdges, CuttersAlongAnEdgeHolesShareCutRight) {
    for (const CutterCase& c : CutterCases()) {
        const Extended united = c.slabVolume + c.cutterVolume - c.common;
        const std::array<Extended, 6> volumes{united,   united, c.common, c.common, c.slabVolume - c.common,
                                              c.cutterVolume - c.common};
        for (const Frame& f : {AsTyped, TurnedFar})
            for (size_t k = 0; k < OperationsBothOrders.size(); ++k) {
                SCOPED_TRACE(std::string(c.name) + ", " + f.name + ", " + OperationsBothOrders[k].name);
                BooleanOutcome out = RunCutSolids(c.slab, {c.cutter}, f.lines, OperationsBothOrders[k]);
                const ResultFault fault = ClosedOfVolume(out, volumes[k], 100);
                EXPECT_EQ(fault.kind, FaultKind::None) << fault.text;
            }
    }
}

}  // namespace
}  // namespace kiv::test
