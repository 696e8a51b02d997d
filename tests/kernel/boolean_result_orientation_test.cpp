// The Boolean command's result faces out everywhere, operands convex or not,
// with a cavity or a handle: every edge is run once each way by the loops the
// stored normals turn, and those loops enclose the known volume. Its inside
// point lies in the material.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model_state.h"
#include "kernel/boolean_operation.h"
#include "protocol/point_in_solid.h"
#include "support/boolean_cases.h"
#include "support/boolean_fixture.h"
#include "support/protocol_lines.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

class BooleanResultOrientationTest : public BooleanModelTest {
protected:
    // The last object of the model combined with a new one; nil on failure.
    static Objektdaten* CombineWith(const std::vector<std::string>& lines, int operation) {
        if (!RunProtocolLines(lines)) return nullptr;
        SelectAll();
        const Outcome<BooleanRecord> done = RunBooleanOnSelection({operation, "blau", 1, 1}, {});
        ClearSelection();
        model().BooleanMode = 0;
        return done.ok() ? done.value().result : nullptr;
    }
};

// A cup: a 4-cube with a 2 x 2 x 3 hole from the top, volume 56.
const std::vector<std::string> CupHole = BoxLines({1, 1, 2}, {2, 2, 3});

TEST_F(BooleanResultOrientationTest, EveryFaceOfTheResultFacesOut) {
    const struct {
        const char* name;
        std::vector<std::string> hole;  // taken from the 4-cube first when not empty: a cup
        std::vector<std::string> other;
        int operation;
        Extended volume;
        SolidShape shape;
    } cases[] = {
        {"union of cubes", {}, BoxLines({2, 2, 2}, {4, 4, 4}), BooleanUnion, 64 + 64 - 8, {}},
        {"intersection of cubes", {}, BoxLines({2, 2, 2}, {4, 4, 4}), BooleanIntersection, 8, {}},
        {"cavity round the inside point", {}, BoxLines({1, 1, 1}, {2, 2, 2}), BooleanDifference, 56, {2, 0}},
        {"cup and a bar across its opening", CupHole, BoxLines({-1, 1.5L, 3}, {6, 1, 0.5L}), BooleanUnion,
         56 + 3 - 1, {1, 1}},
        {"notch cut into the cup", CupHole, BoxLines({-1, 1.5L, 3}, {6, 1, 2}), BooleanDifference, 56 - 2, {}},
        {"cup and a block in its floor", CupHole, BoxLines({1.5L, 1.5L, -1}, {1, 1, 4}), BooleanIntersection, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_TRUE(RunProtocolLines(BoxLines({0, 0, 0}, {4, 4, 4})));
        if (!c.hole.empty()) {
            ASSERT_NE(CombineWith(c.hole, BooleanDifference), nullptr) << model().ErrorText;
        }
        Objektdaten* result = CombineWith(c.other, c.operation);
        ASSERT_NE(result, nullptr) << model().ErrorText;
        EXPECT_EQ(PointInSolid(result, result->insidePoint), 1);
        EXPECT_NEAR(double(OrientedLoopVolume(*result)), double(c.volume), 1e-9);
        EXPECT_EQ(JoinedFailures(SolidCheckFailures(*result, c.shape)), "");
    }
}

}  // namespace
}  // namespace kiv::test
