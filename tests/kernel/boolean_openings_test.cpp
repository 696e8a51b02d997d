// Exact contacts around openings, as a class in descriptive geometry builds
// them: a box with a hole, a pocket or an inner void cut by the difference
// command, then a lid on it, a peg in it, a second ring, slab or L against it.
// Every operation in both orders, as typed, turned and moved far: each result
// a closed solid, every edge run once each way, of the volume and the Euler
// characteristic that the cells of the boxes give, its STL export with no
// facet turned against its neighbours; a refusal only of an empty result.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "export/stl_export.h"
#include "kernel/boolean_engine.h"
#include "support/cut_solids.h"
#include "support/headless_fixture.h"
#include "support/shape_checks.h"
#include "support/solid_check.h"
#include "support/stl_reading.h"

namespace kiv::test {
namespace {

Piece Bar(const Vector3& size, const Vector3& low) { return BoxPiece("blau", size, low); }
Piece Other(const Vector3& size, const Vector3& low) { return BoxPiece("gelb", size, low); }

const Piece Block = BoxPiece("rot", {2, 2, 2}, {0, 0, 0});
const Piece LowerSlab = BoxPiece("rot", {2, 2, 0.5L}, {0, 0, 0});
const Piece LowerRing = BoxPiece("rot", {2, 2, 1}, {0, 0, 0});
const Piece UpperRing = BoxPiece("gelb", {2, 2, 1}, {0, 0, 1});

const CutSolid WithHole{Block, Bar({0.6L, 0.6L, 4}, {0.7L, 0.7L, -1})};
const CutSolid WithPocket{Block, Bar({0.6L, 0.6L, 1.5L}, {0.7L, 0.7L, 1})};
const CutSolid WithTwoHoles{Block, Bar({0.5L, 0.5L, 4}, {0.25L, 0.75L, -1}), Bar({0.5L, 0.5L, 4}, {1.25L, 0.75L, -1})};
const CutSolid Ring{Block, Bar({0.5L, 0.5L, 4}, {0.75L, 0.75L, -1})};
const CutSolid WithVoid{Block, Bar({1, 1, 1}, {0.5L, 0.5L, 0.5L})};
const CutSolid Lid{Other({1, 1, 0.3L}, {0.5L, 0.5L, 2})};
const CutSolid HalfLid{Other({0.5L, 1, 0.3L}, {0.5L, 0.5L, 2})};
const CutSolid LowerRingWithHole{LowerRing, Bar({0.5L, 0.5L, 3}, {0.5L, 0.5L, -1})};

// The 12-sided prism of the catalogue has its corners on the unit circle: a
// hole of radius 0.5 fills that share of its square.
Piece TwelveSidedBar() {
    return {{"PR12G2 blau,1,Projekt", "  S(0.5,0.5,4)", "  T(1,1,-1)"},
            {{{0.5L, 0.5L, -1}, {1, 1, 4}}, PolygonArea(12, 1) / 4}};
}

struct OpeningCase {
    const char* name;  // led by the item of the list it comes from
    CutSolid first, second;
    // Corners where a solid of a share touches the outline of a box in one
    // plane: there the surface meets itself, which the cells cannot see, and
    // each such corner takes one from its Euler characteristic.
    int touchingCorners = 0;
};

const std::vector<OpeningCase> Cases{
    // Faces over an opening that came out turned the wrong way in a union.
    {"1 lid over a hole", WithHole, Lid},
    {"1 lid over half the hole", WithHole, HalfLid},
    {"1 pocket under the whole lid", WithPocket, Lid},
    {"1 pocket under half the lid", WithPocket, HalfLid},
    {"1 lid over two holes", WithTwoHoles, {Other({1.75L, 1, 0.25L}, {0.125L, 0.5L, 2})}},
    {"1 lid over parts of two holes", WithTwoHoles, {Other({1, 1, 0.25L}, {0.5L, 0.5L, 2})}},
    {"1 lid on a 12-sided hole", {Block, TwelveSidedBar()}, {Other({1, 1, 0.25L}, {0.5L, 0.5L, 2})}, 4},
    {"1 rings whose holes meet at an edge", LowerRingWithHole, {UpperRing, Bar({0.5L, 0.5L, 3}, {1, 0.5L, 0})}},
    // A solid flat against the walls of an opening.
    {"2 ring and the peg that fills its hole", Ring, {Other({0.5L, 0.5L, 2}, {0.75L, 0.75L, 0})}},
    {"2 cube filling an inner void", WithVoid, {Other({1, 1, 1}, {0.5L, 0.5L, 0.5L})}},
    {"2 peg against one wall", Ring, {Other({0.25L, 0.5L, 2}, {0.75L, 0.75L, 0})}},
    {"2 box in the upper half of a pocket", {Block, Bar({1, 1, 1.5L}, {0.5L, 0.5L, 1})},
     {Other({1, 1, 0.5L}, {0.5L, 0.5L, 1.5L})}},
    {"2 bar lying in two holes", {Block, Bar({1, 3, 2}, {0.5L, -0.5L, 0.5L}), Bar({3, 0.5L, 0.5L}, {-0.5L, 0.75L, 1})},
     {Other({2, 0.5L, 0.25L}, {0, 0.75L, 1})}},
    {"2 L in an L's notch", {Block, Bar({2, 3, 2}, {1, -0.5L, 1})},
     {Other({2, 2, 2}, {1, 0, 1}), Bar({2, 3, 2}, {2, -0.5L, 2})}},
    {"2 cube up to the top of a void", WithVoid, {Other({0.5L, 0.5L, 0.5L}, {0.75L, 0.75L, 1})}},
    // Faces with openings lying on each other.
    {"3 grooved slabs face to face", {LowerSlab, Bar({3, 0.5L, 0.5L}, {-0.5L, 0.75L, 0.25L})},
     {BoxPiece("gelb", {2, 2, 0.5L}, {0, 0, 0.5L}), Bar({0.5L, 3, 0.5L}, {0.75L, -0.5L, 0.25L})}},
    {"3 rings whose holes overlap", LowerRingWithHole, {UpperRing, Bar({0.5L, 0.5L, 3}, {0.75L, 0.5L, 0})}},
    {"3 slabs with slots end to end", {LowerSlab, Bar({0.75L, 0.5L, 1}, {0.25L, 0.75L, -0.25L})},
     {BoxPiece("gelb", {2, 2, 0.5L}, {0, 0, 0.5L}), Bar({0.75L, 0.5L, 1}, {1, 0.75L, 0.25L})}},
    {"3 lid half over each of two holes", WithTwoHoles, {Other({1, 1, 0.25L}, {0.5L, 0.75L, 2})}},
};

struct NamedFrame {
    const char* id;  // for the test's name
    Frame frame;
    bool atOrigin;  // the scene's origin stays where it is
};

const std::vector<NamedFrame> Frames{
    {"AsTyped", {"as typed", {}}, true},
    {"Turned", {"turned", {"  D(17,-29,41)"}}, true},
    {"MovedFar", {"moved far", {"  T(10000,-3000,20000)"}}, false},
    {"TurnedAndMovedFar", {"turned and moved far", {"  D(17,-29,41)", "  T(10000,-3000,20000)"}}, false},
};

// What a reader of the result's STL file finds turned wrong, each fault led
// by "; "; empty when nothing. The result alone is shown, as after the command.
// A file of the frame's own: the frames run side by side.
std::string StlFault(const Objektdaten* result, const NamedFrame& frame) {
    for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) o->visible = o == result ? 1 : 0;
    const std::string path = ::testing::TempDir() + "boolean_openings_" + frame.id + ".stl";
    if (ExportStl(path) != StlExportResult::Written) return "; the STL export failed";
    const StlRead stl = ReadStl(path);
    const AdmeshReport admesh = RunAdmesh(path);
    std::remove(path.c_str());
    if (!stl.ok) return "; the STL file does not read";
    std::string faults;
    // A gap of no width, where a face's triangulation left out a facet of no
    // area, turns nothing.
    if (const long turned = RunsOfFacetEdges(stl).turned)
        faults += "; STL: " + std::to_string(turned) + " facet edges run more often one way than the other";
    if (!(SignedVolume(stl) > 0)) faults += "; STL: the facets enclose no positive volume";
    if (admesh.ran && admesh.facetsReversed != 0)
        faults += "; admesh reverses " + std::to_string(admesh.facetsReversed) + " facets";
    return faults;
}

// Everything wrong with one result, on one line; empty when it is right.
std::string ResultFaults(BooleanOutcome& out, const CellAnswer& want, Extended area, const NamedFrame& frame) {
    const ResultFault fault = CheckResult(out, want.volume, area, want.volume == 0, want.boundaryEuler);
    if (!out.result) {
        if (fault.text.empty()) return "";
        std::string text = fault.text + " (code " + std::to_string(out.errorCode) + ")";
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    }
    std::string text = Summarised(fault.text);
    // An unsound result's volume by its faces, as the shading and the exports
    // take it; it depends on where the origin lies.
    const Extended volume = OrientedLoopVolume(*out.result, true);
    const bool off = !(std::fabs(volume - want.volume) <= PointTolerance * area);
    if (fault.kind == FaultKind::Unsound && frame.atOrigin && off)
        text += "; volume by the faces " + LineNumber(volume) + " for " + LineNumber(want.volume);
    text += StlFault(out.result, frame);
    return text.rfind("; ", 0) == 0 ? text.substr(2) : text;
}

// Each operand as the cuts make it, then every operation of the two.
std::vector<std::string> CaseFaults(const OpeningCase& c, const NamedFrame& frame) {
    std::vector<std::string> faults;
    for (const auto& [which, solid] : {std::pair{"first", &c.first}, std::pair{"second", &c.second}})
        if (const std::string fault = OperandFault(*solid, frame.frame.lines); !fault.empty())
            faults.push_back(std::string(which) + " operand: " + Summarised(fault));
    const Extended area = AreaOf(c.first) + AreaOf(c.second);
    for (const Operation& op : OperationsBothOrders) {
        BooleanOutcome out = RunCutSolids(c.first, c.second, frame.frame.lines, op);
        CellAnswer want = CellsOf(c.first, c.second, op);
        if (op.mode == BooleanUnion) want.boundaryEuler -= c.touchingCorners;
        if (const std::string text = ResultFaults(out, want, area, frame); !text.empty())
            faults.push_back(std::string(op.name) + ": " + text);
    }
    return faults;
}

class BooleanOpenings : public HeadlessModelTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(BooleanOpenings, ExactContactsAtOpeningsAreRight) {
    const NamedFrame& frame = Frames[GetParam()];
    for (const OpeningCase& c : Cases)
        for (const std::string& fault : CaseFaults(c, frame))
            ADD_FAILURE() << c.name << " | " << frame.frame.name << " | " << fault;
}

INSTANTIATE_TEST_SUITE_P(EveryFrame, BooleanOpenings, ::testing::Range(size_t(0), Frames.size()),
                         [](const ::testing::TestParamInfo<size_t>& info) { return Frames[info.param].id; });

}  // namespace
}  // namespace kiv::test
