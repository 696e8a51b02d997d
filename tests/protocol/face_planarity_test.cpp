// Whether an object's faces still lie in their stored planes.

#include "protocol/face_planarity.h"

#include <gtest/gtest.h>

#include "core/object_fixture.h"

namespace kiv {
namespace {

class FacePlanarityTest : public test::ObjectTest {};

TEST_F(FacePlanarityTest, ACornerOffItsPlaneBeyondEpsilonBendsTheFace) {
    struct Case {
        Extended offset;
        bool planar;
    };
    const Case cases[] = {{0, true}, {0.000001L, true}, {0.00002L, false}, {0.001L, false}, {-0.001L, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.offset));
        test::Cube cube = BuildCube();
        cube.points[7]->position.z += c.offset;  // the corner (1, 1, 1)
        EXPECT_EQ(AllFacesPlanar(cube.object), c.planar);
    }
}

}  // namespace
}  // namespace kiv
