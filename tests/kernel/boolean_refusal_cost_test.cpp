// A Boolean refused after its tries costs little more than its first run: a
// try whose settled operands are those of a try refused before is refused
// again without the work, and the search for a point beside a piece near a
// corner of a large face does not walk every edge for each ray of each point.
// Work is counted, not timed.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "geometry/point_in_face.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_run.h"
#include "kernel/boolean_run_inputs.h"
#include "support/boolean_cases.h"
#include "support/model_fixture.h"
#include "support/protocol_lines.h"

namespace kiv::test {
namespace {

struct RefusedCase {
    const char* name;
    ObjectLines red, blue;
    int32_t code;  // the refusal's
    // Tries the engine makes; of them, those whose input no try refused before:
    // a try reaching twice as far is one of its own.
    uint64_t tries, worked;
};

const RefusedCase Cases[] = {
    {"boxes of 1e5 overlapping by 1.2e-5",
     {"EW rot,1,Projekt", "  S(200000,200000,100000)"},
     {"EW blau,1,Projekt", "  S(100000,100000,100000)", "  T(199999.999988,50000,0)"},
     230, 14, 6},
    {"a turned cube's edge on a box's top",
     {"EW rot,1,Projekt", "  S(2,2,1)"},
     {"EW blau,1,Projekt", "  T(-0.5,-0.5,-0.5)", "  D(0,45,0)", "  D(0.001466780953509,-0.000798039406229,0)",
      "  T(0.36048796577514,0.499981897955,1.707096120624182)"},
     65, 30, 20},
};

using BooleanRefusalCost = ModelTest;

TEST_F(BooleanRefusalCost, ATryRefusedBeforeIsNotMadeAgain) {
    for (const RefusedCase& c : Cases) {
        SCOPED_TRACE(c.name);
        const BooleanTryCounts before = BooleanTriesMade();
        const BooleanOutcome outcome = RunBooleanCase(c.red, c.blue, BooleanUnion);
        const BooleanTryCounts after = BooleanTriesMade();
        EXPECT_EQ(outcome.result, nullptr);
        EXPECT_EQ(outcome.errorCode, c.code);
        EXPECT_EQ(after.tries - before.tries, c.tries);
        EXPECT_EQ(after.worked - before.worked, c.worked);
    }
}

// A refusal is replayed only to a try that would have made it: besides the
// settled operands, the try's input holds what the result's checks read, the
// settling's reach (the volume bounds' slack) and the boxes of the contacts
// (where doubts and faces lying on each other are looked for).
TEST_F(BooleanRefusalCost, ATryOfAnotherReachOrOtherContactsIsNotARefusalReplayed) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt", "  S(2,2,2)"}));
    ASSERT_TRUE(RunProtocolLines({"EW blau,1,Projekt", "  T(1,1,1)"}));
    BooleanRun run;
    run.Prepare(BooleanUnion, 0);
    const RunInput asPrepared = InputOf(run);
    EXPECT_TRUE(InputOf(run) == asPrepared);
    run.settlingReach = 2;
    EXPECT_FALSE(InputOf(run) == asPrepared);
    run.settlingReach = 1;
    run.contactBoxes.push_back({1, 2, 1, 2, 1, 2});
    const RunInput oneBox = InputOf(run);
    EXPECT_FALSE(oneBox == asPrepared);
    run.contactBoxes.front().zMax = 2.5L;
    EXPECT_FALSE(InputOf(run) == oneBox);
    run.contactBoxes.clear();
    EXPECT_TRUE(InputOf(run) == asPrepared);
}

// The boxes at sizes 1e1 to 1e7: beyond 1e4 the rays near the corner where the
// overlap ends stop at the corner on every side, and no point beside the
// piece is found. The work grows with the points tried, not with their edges
// walked again ray by ray: at most a few edges a ray of each point.
TEST_F(BooleanRefusalCost, PointsBesideAPieceNearACornerCostLittle) {
    for (const int size : {10, 100000, 10000000}) {
        SCOPED_TRACE(size);
        const std::string s = std::to_string(size), twice = std::to_string(2 * size);
        const uint64_t before = PointInFaceEdgesLookedAt();
        const BooleanOutcome outcome =
            RunBooleanCase({"EW rot,1,Projekt", "  S(" + twice + "," + twice + "," + s + ")"},
                           {"EW blau,1,Projekt", "  S(" + s + "," + s + "," + s + ")",
                            "  T(" + std::to_string(2 * size - 1) + ".999988," + std::to_string(size / 2) + ",0)"},
                           BooleanUnion);
        const uint64_t looked = PointInFaceEdgesLookedAt() - before;
        // Two refused searches of 4 x 2000 points with 179 rays each.
        EXPECT_LE(looked, 2 * 8000 * 179 * 5 / 4) << looked;
        if (size == 10) {
            EXPECT_NE(outcome.result, nullptr);
        }
    }
}

}  // namespace
}  // namespace kiv::test
