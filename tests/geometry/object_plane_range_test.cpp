/*
 * Checks the range of signed distances between a model object and the plane z = 3, with both
 * objects created through protocol lines and then fetched by their place in the object list.
 */
#include "geometry/object_plane_range.h"

#include <gtest/gtest.h>

#include "core/list.h"
#include "core/model_state.h"
#include "support/model_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

class PlaneDistanceRangeTest : public test::ModelTest {};

TEST_F(PlaneDistanceRangeTest, DistancesFromAPlaneAreWidenedByATenthOrByTwoWhenFlat) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt", "STRECKE rot,1,Projekt", "  DEF(0,0,3,4,1,3)"}));
    const Plane z3{{0, 0, 1}, 3};
    struct Case {
        int object;
        double min, max;
    };
    // Object 1 spans -3 to -2 and gets 0.1 more at each end; object 2 lies wholly in z = 3, where
    // the range 0 to 0 becomes -2 to 2.
    for (const Case& c : {Case{1, -3.1, -1.9}, Case{2, -2, 2}}) {
        Extended min = 0, max = 0;
        ObjectPlaneDistanceRange(At(c.object, model().ObjectListHead, model().ObjectListTail), z3, min, max);
        EXPECT_NEAR(static_cast<double>(min), c.min, 1e-9) << c.object;
        EXPECT_NEAR(static_cast<double>(max), c.max, 1e-9) << c.object;
    }
}

}  // namespace
}  // namespace kiv
