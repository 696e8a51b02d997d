// The Boolean command's result faces out everywhere, operands convex or not,
// with a cavity or a handle, or of two shells touching along an edge: every
// edge is run once each way by the loops the stored normals turn, and those
// loops enclose the known volume, as the information tells it. Its inside
// point lies in the material.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/object_information.h"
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

// A pyramid whose edge lies on a box's top within the tolerance, from a
// corner of its own to the box's edge: two shells touching along that line.
// Each faces out by its own shell; a ray from the box's top, beside the
// pyramid, told the information wrongly which way the top faced.
TEST_F(BooleanResultOrientationTest, ShellsTouchingAlongAnEdgeFaceOutAndTellTheirVolume) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt", "  S(2,2,1)"}));
    Objektdaten* result = CombineWith({"PY4G1 blau,1,Projekt", "  T(1.0,0.0,0.0)",
                                       "  D(53.793976886996894,-38.899997979093392,24.688281698270853)",
                                       "  T(3.0,3.0,3.0)", "  D(0.0,0.0,180.0)", "  D(0.0,-0.000243085405363,0.0)",
                                       "  T(5.000008727895062,4.0,-1.999987272050939)"},
                                      BooleanUnion);
    ASSERT_NE(result, nullptr) << model().ErrorText;
    // The box, 4, and the pyramid over a square of circumradius 1, 1 high.
    const Extended volume = 4 + 2.0L / 3;
    EXPECT_NEAR(double(OrientedLoopVolume(*result)), double(volume), 1e-4);
    EXPECT_NEAR(double(SolidVolume(result)), double(volume), 1e-4);
    // The settled contact bends faces by less than the tolerance.
    const SolidShape shape{.planeTolerance = Epsilon, .volumeTolerance = 1e-5L, .touchingShells = true};
    EXPECT_EQ(JoinedFailures(SolidCheckFailures(*result, shape)), "");
}

}  // namespace
}  // namespace kiv::test
