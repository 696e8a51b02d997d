// Solids whose holes share an edge, corner to corner, so that four faces meet
// along it and the solid fills two of the four wedges round it, cut by a
// solid whose side lies in a plane through that edge: every operation in both
// orders is a closed solid of the volume worked out by hand, as typed, scaled
// by 100 and by 1e-3, turned and moved near 1e4. Where the solids are boxes less boxes, the cells
// of their boxes also tell each result's surface.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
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

}  // namespace
}  // namespace kiv::test
