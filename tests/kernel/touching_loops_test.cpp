// Faces whose loops touch at a point: an opening touching another, or the
// outline, at a corner or at a point of an edge. Each face's triangles cover it
// once, the STL file read back has every edge run once each way and encloses
// the solid's volume, and the information gives the volume and the area worked
// out by hand; as typed, turned, and turned and moved far.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/list.h"
#include "support/cut_solids.h"
#include "support/edge_use_orders.h"
#include "support/face_cover_check.h"
#include "support/headless_fixture.h"

namespace kiv::test {
namespace {

Piece Bar(const Vector3& size, const Vector3& low) { return BoxPiece("blau", size, low); }

// The four-sided prism of the catalogue has its corners on the axes: scaled
// by r it is a square of diagonal 2r standing on a corner.
Piece Diamond(const char* colour, Extended r, Extended x, Extended y, Extended height, Extended z) {
    return {{std::string("PR4G2 ") + colour + ",1,Projekt", "  S(" + LineNumber(r) + "," + LineNumber(r) + "," +
                                                                 LineNumber(height) + ")",
             "  T(" + LineNumber(x) + "," + LineNumber(y) + "," + LineNumber(z) + ")"},
            {{{x - r, y - r, z}, {x + r, y + r, z + height}}, 0.5L}};
}

const Piece Block = BoxPiece("rot", {2, 2, 2}, {0, 0, 0});
const Extended Root2 = std::sqrt(Extended(2));

struct TouchCase {
    const char* name;
    CutSolid first, second;  // second empty: the first alone
    int operation;           // into OperationsBothOrders
    Extended volume, area;   // by hand
};

constexpr int Union = 0, FirstLess = 4;

const std::vector<TouchCase>& Cases() {
    static const CutSolid holed{Block, Bar({0.5L, 0.5L, 4}, {0.75L, 0.75L, -1})};
    static const std::vector<TouchCase> cases{
        // A box over the corner of the hole: the top's outline turns at the hole's corner.
        {"hole's corner at the outline's corner", holed, {BoxPiece("gelb", {1.25L, 1.25L, 3}, {1.25L, 1.25L, -0.5L})},
         Union, 7.5L + 4.6875L - 1.125L, 27.5L + 18.125L - 4.125L - 3},
        // A prism whose corner lies on the hole's wall.
        {"prism's corner on the hole's wall", holed, {Diamond("gelb", 0.25L, 1.5L, 1, 3, -0.5L)}, Union,
         7.5L + 0.125L, 27.5L + Root2},
        {"box less the prism touching its hole", holed, {Diamond("gelb", 0.25L, 1.5L, 1, 3, -0.5L)}, FirstLess,
         7.5L - 0.25L, 27.5L - 0.25L + 2 * Root2},
        // Two holes and a prism between them whose corners lie on both holes' walls.
        {"prism between two holes",
         {Block, Bar({0.5L, 0.5L, 4}, {0.25L, 0.75L, -1}), Bar({0.5L, 0.5L, 4}, {1.25L, 0.75L, -1})},
         {Diamond("blau", 0.25L, 1, 1, 4, -1)}, FirstLess, 6.75L, 30.75L + 2 * Root2},
        {"two square holes meeting at a corner",
         {Block, Bar({0.5L, 0.5L, 4}, {0.5L, 0.5L, -1}), Bar({0.5L, 0.5L, 4}, {1, 1, -1})}, {}, 0, 7, 31},
        {"hole at the corner of an L",
         {Block, Bar({2, 2, 4}, {1, 1, -1}), Bar({0.5L, 0.5L, 4}, {0.5L, 0.5L, -1})}, {}, 0, 5.5L, 25.5L},
        {"hole's corner inside an edge of the outline", {Block, Diamond("blau", 0.25L, 1.75L, 1, 4, -1)}, {}, 0,
         7.75L, 23.75L + 2 * Root2},
        // A U-shaped opening closed by a bar touching both its arms' tips: the
        // face between them is bounded by both.
        {"loops touching at two points",
         {BoxPiece("rot", {3, 3, 2}, {0, 0, 0}), Bar({0.5L, 2, 4}, {0.5L, 0.5L, -1}), Bar({1, 0.5L, 4}, {1, 0.5L, -1}),
          Bar({0.5L, 2, 4}, {2, 0.5L, -1}), Bar({1, 0.25L, 4}, {1, 2.5L, -1})},
         {}, 0, 12.5L, 63.5L},
    };
    return cases;
}

struct NamedFrame {
    const char* name;
    ObjectLines lines;
};

const std::vector<NamedFrame> Frames{
    {"as typed", {}},
    {"turned", {"  D(17,-29,41)"}},
    {"turned and moved far", {"  D(17,-29,41)", "  T(10000,-3000,20000)"}},
};

Objektdaten* Build(const TouchCase& c, const ObjectLines& frame, std::string& why) {
    if (!c.second.empty()) {
        BooleanOutcome out = RunCutSolids(c.first, c.second, frame, OperationsBothOrders[c.operation]);
        why = out.errorText;
        return out.result;
    }
    StartEmptyModel();
    return BuildCutSolid(c.first, frame, why);
}

// The faults of the solid as built and with each face's edges listed in every
// other order, as another operation or an older file may list them, the STL
// file and the information in the first eight; one line each.
std::vector<std::string> Faults(const TouchCase& c, const NamedFrame& frame) {
    std::string why;
    Objektdaten* solid = Build(c, frame.lines, why);
    if (!solid) return {"not built: " + why};
    std::vector<std::vector<EdgeUseNode*>> uses;
    size_t orders = 8;
    for (const FaceNode* face : Walk(solid->firstFace, solid->lastFace)) {
        uses.push_back(ListedUses(face));
        orders = std::max(orders, 2 * uses.back().size());
    }
    std::vector<std::string> lines;
    for (size_t order = 0; order < orders; ++order) {
        size_t k = 0;
        for (FaceNode* face : Walk(solid->firstFace, solid->lastFace)) ListUsesInOrder(face, uses[k++], order);
        std::string faults = TriangleFaults(*solid, c.area);
        if (order < 8)
            faults += InformationFaults(*solid, c.volume, c.area) +
                      StlFaults(*solid, c.volume, c.area, ::testing::TempDir() + "touching_loops.stl",
                                {.admesh = order == 0});
        if (!faults.empty()) lines.push_back("edges listed " + std::to_string(order) + " | " + faults.substr(2));
    }
    return lines;
}

using TouchingLoops = HeadlessModelTest;

TEST_F(TouchingLoops, FacesWhoseLoopsTouchTriangulateRight) {
    for (const TouchCase& c : Cases())
        for (const NamedFrame& frame : Frames)
            for (const std::string& faults : Faults(c, frame))
                ADD_FAILURE() << c.name << " | " << frame.name << " | " << faults;
}

}  // namespace
}  // namespace kiv::test
