// The widened range of an object along the view, and a transformation attached
// to an object, on known shapes.

#include "display/object_ranges.h"

#include <gtest/gtest.h>

#include "display/transform_append.h"
#include "display/view_culling.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

// Builds small scenes from protocol lines, then checks numbers that can be worked out by hand from
// unit cubes. Objects are fetched by a number that starts at 1, in the order of their lines. The
// transformation tests check both the protocol text and the regenerated geometry, since the two
// must change together.
class ObjectRangesTest : public test::PickSceneTest {};

TEST_F(ObjectRangesTest, TheDepthOfAUnitCubeSeenAlongXIsWidenedByATenthEachSide) {
    Build({"EW rot,1,Projekt", "  T(2,0,0)"});
    Extended min = 0, max = 0;
    ObjectDepthRange(ObjectNumber(1), min, max);
    // The cube is 1 deep, and a tenth added at each end makes 1.2.
    EXPECT_NEAR(static_cast<double>(max - min), 1.2, 1e-9);
    // Equal widening keeps the middle at the cube's centre, x = 2.5.
    EXPECT_NEAR(static_cast<double>(PointDepth({2.5L, 0, 0})), static_cast<double>((min + max) / 2), 1e-9);
}

TEST_F(ObjectRangesTest, ATransformOnTheLastObjectBecomesTheProtocolsLastLineAndMovesIt) {
    Build({"EW rot,1,Projekt", "EW blau,1,Projekt", "  T(0,2,0)"});
    Objektdaten* cube = ObjectNumber(2);
    const Vector3 before = cube->firstPoint->position;
    // The appended text is taken from this shared field, so it must be set before the call.
    protocolComposition().CurrentLine = "  T(1,0,0)";
    AppendTransformToObject(cube, 3);
    const ModelState& m = model();
    EXPECT_EQ(m.ProtocolTail->line, "  T(1,0,0)");
    EXPECT_EQ(cube->lastLine, m.ProtocolTail);
    EXPECT_EQ(m.ProtocolLineCount, 4);
    EXPECT_TRUE(test::Near(cube->firstPoint->position, before + Vector3{1, 0, 0}));
    EXPECT_EQ(m.DisplayListHead, nullptr);
}

TEST_F(ObjectRangesTest, ATransformOnAnEarlierObjectFollowsItsOwnLines) {
    Build({"EW rot,1,Projekt", "  T(0,2,0)", "EW blau,1,Projekt"});
    protocolComposition().CurrentLine = "  D(0,0,90)";
    AppendTransformToObject(ObjectNumber(1), 3);
    EXPECT_EQ(ProtocolTexts(), (std::vector<std::string>{"EW rot,1,Projekt", "  T(0,2,0)", "  D(0,0,90)",
                                                         "EW blau,1,Projekt"}));
    // Order matters: turning before the shift would give xMax 0.
    EXPECT_NEAR(static_cast<double>(ObjectNumber(1)->xMax), -2, 1e-9);  // y 2..3 turned onto x -3..-2
}

}  // namespace
}  // namespace kiv
