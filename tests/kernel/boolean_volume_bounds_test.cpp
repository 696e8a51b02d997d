// No Boolean result is handed on whose volume no result of its operation can
// have: a union holds the larger operand and no more than both, an
// intersection no more than the smaller, A less B no less than A less all of B
// and no more than A; nor a union or an intersection with a face turned
// against its shell. A result made wrong on purpose inside the engine, just
// before its check, is refused; and over generated scenes of contacts and of
// openings every closed result lies within its bounds.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_volume_bounds.h"
#include "protocol/object_store.h"
#include "support/boolean_fixture.h"
#include "support/contact_invariants.h"
#include "support/contact_scene_generator.h"
#include "support/contact_scene_several.h"
#include "support/cut_solids.h"
#include "support/opening_invariants.h"
#include "support/opening_scene_generator.h"
#include "support/protocol_lines.h"

namespace kiv::test {
namespace {

const std::vector<std::string> CubeA{"EW rot,1,Projekt", "  S(2,2,2)"};               // [0,2]^3
const std::vector<std::string> CubeB{"EW rot,1,Projekt", "  S(2,2,2)", "  T(1,1,1)"};  // [1,3]^3

// The lowest face facing up, the first cube's top, which every result keeps
// a part of: its plane turned over, its size right, its side not.
void TurnTopFace() {
    FaceNode* top = nullptr;
    for (FaceNode* f : Walk(model().FaceListHead, model().FaceListTail))
        if (f->plane.normal.z > 0.5L && (!top || f->plane.d < top->plane.d)) top = f;
    top->plane.normal = -top->plane.normal;
    top->plane.d = -top->plane.d;
}

// The generated scenes of this draw, beside the suite's own.
constexpr uint64_t Seed = 87;
constexpr int SingleScenes = 24, SeveralScenes = 8, OutlineScenes = 24, OpeningScenes = 12;

using BooleanVolumeBounds = BooleanModelTest;

TEST_F(BooleanVolumeBounds, NoResultBreaksTheVolumeBounds) {
    // Two cubes of 8 overlapping in 1: union 15, intersection 1, difference 7.
    struct Case {
        const char* name;
        int32_t mode;
        Extended factor;  // the result's size, scaled once the pieces are sorted
        bool refused;
        bool turned = false;  // a face's plane turned over instead
    };
    const Case cases[] = {
        {"union as made", BooleanUnion, 1, false},
        {"union three times as large", BooleanUnion, 3, true},
        {"union half as large", BooleanUnion, 0.5L, true},
        {"intersection as made", BooleanIntersection, 1, false},
        {"intersection three times as large", BooleanIntersection, 3, true},
        {"difference as made", BooleanDifference, 1, false},
        {"difference three times as large", BooleanDifference, 3, true},
        {"union with a face turned over", BooleanUnion, 1, true, true},
        {"intersection with a face turned over", BooleanIntersection, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearModel();
        ASSERT_TRUE(RunProtocolLines(CubeA));
        ASSERT_TRUE(RunProtocolLines(CubeB));
        SelectAll();
        int wrongRuns = 0;
        RunControl control;
        control.stepBegun = [&](int step) {
            if (step != BooleanSettlingStep || (c.factor == 1 && !c.turned)) return;
            if (c.turned) TurnTopFace();
            else ScaleModel(c.factor);
            ++wrongRuns;
        };
        const Outcome<BooleanRunResult> run = RunBooleanEngine({c.mode, model().BooleanFactor}, control);
        EXPECT_EQ(run.ok(), !c.refused);
        if (c.refused && !run.ok()) {
            EXPECT_EQ(run.failure().fault, Fault::NoResult);
            EXPECT_EQ(run.failure().message, 67);
            // A union or an intersection is tried in the other order too.
            EXPECT_EQ(wrongRuns, c.mode == BooleanDifference ? 1 : 2);
        }
        ResetBooleanEngineState();
    }

    int results = 0;
    std::vector<std::string> outside;
    const auto note = [&](const std::string& id, const std::string& operation, const ContactCase& c) {
        results += c.closed;
        if (c.outOfBounds) outside.push_back(id + " | " + operation + ": " + c.text);
    };
    const auto judge = [&](const GeneratedScene& s) {
        const std::vector<ContactCase> all = RunContactCases({s.first, s.second, s.thin}, {}, true);
        for (size_t i = 0; i < all.size(); ++i) note(s.id, CaseName(i), all[i]);
    };
    for (int i = 0; i < SingleScenes; ++i) judge(GenerateContactScene(Seed, i));
    for (int i = 0; i < SeveralScenes; ++i) judge(GenerateSeveralContactsScene(Seed, i));
    for (int i = 0; i < OutlineScenes; ++i) judge(GenerateOutlineContactScene(Seed, i));
    for (int i = 0; i < OpeningScenes; ++i) {
        const OpeningScene s = GenerateOpeningScene(Seed, i);
        const std::array<ContactCase, 6> all = RunOpeningCases(s);
        for (size_t k = 0; k < all.size(); ++k) note(s.id, OperationsBothOrders[k].name, all[k]);
    }
    EXPECT_GT(results, 300);
    std::string listed;
    for (const std::string& line : outside) listed += "\n  " + line;
    EXPECT_TRUE(outside.empty()) << outside.size() << " results outside their bounds:" << listed;
}

// Faces left out of every shell are measured by their planes, which face out
// where the operand gave them. A region of a face that took over a coincident
// face turned the other way takes its side from its outline, and may face
// either way: the bounds hold for either, so that a right result is not
// refused for it, and one outside them whichever way it faces still is.
TEST_F(BooleanVolumeBounds, VolumeBoundsTrustOnlyFacesOfKnownSide) {
    // The union of two cubes [0,2]^3 lying on each other: 8 to 16.
    const OperandMeasures cubes{{8, 8}, 48, true};
    struct Case {
        const char* name;
        Extended factor;  // the result's size
        bool bottomToo;   // turned over with the top
        bool sidesKnown;  // those turned taken as facing out
        bool refused;
    };
    // Top and bottom turned over and taken as facing out tell 8/3. Of unknown
    // side, the top alone tells nothing: measured from its own plane, the
    // others tell the volume; with the bottom, 2 from that plane, the volume
    // lies between 8/3 and 8 times the factor cubed.
    const Case cases[] = {
        {"the cube, its top of unknown side", 1, false, false, false},
        {"the cube, top and bottom of unknown side", 1, true, false, false},
        {"the cube, top and bottom taken as facing out", 1, true, true, true},
        {"1.3 times as large (17.6), its top of unknown side", 1.3L, false, false, true},
        {"three times as large, top and bottom of unknown side", 3, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearModel();
        ASSERT_TRUE(RunProtocolLines(CubeA));
        ScaleModel(c.factor);
        std::vector<FaceNode*> faces;
        std::vector<uint8_t> asGiven;
        for (FaceNode* f : Walk(model().FaceListHead, model().FaceListTail)) {
            const bool turned = f->plane.normal.z > 0.5L || (c.bottomToo && f->plane.normal.z < -0.5L);
            if (turned) f->plane = {-f->plane.normal, -f->plane.d};
            faces.push_back(f);
            asGiven.push_back(uint8_t(!turned || c.sidesKnown));
        }
        ASSERT_EQ(faces.size(), 6u);
        FaceShells leftOut;
        leftOut.shell.assign(faces.size(), -1);
        leftOut.against.assign(faces.size(), 0);
        leftOut.loops.assign(faces.size(), 0);
        leftOut.runsTwice.assign(faces.size(), 0);
        const Status bounded = CheckVolumeBounds(BooleanUnion, cubes, faces, leftOut, asGiven, Epsilon);
        EXPECT_EQ(bounded.ok(), !c.refused);
        if (!bounded.ok()) {
            EXPECT_EQ(bounded.failure().message, 67);
        }
    }
}

}  // namespace
}  // namespace kiv::test
