// The shells of a Boolean result looked at near its contacts only: two unit
// cubes apart, one of them open where its lid's boundary is gone. Looked at
// near the open one the doubt shows, near the other or near nothing it does
// not.

#include "kernel/boolean_shells_near.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/object_fixture.h"
#include "kernel/boolean_result_check.h"

namespace kiv::test {
namespace {

using BooleanShellsNear = ObjectTest;

BoundingBox Around(const Vector3& low, const Vector3& high) {
    return {low.x, high.x, low.y, high.y, low.z, high.z};
}

TEST_F(BooleanShellsNear, ADoubtShowsOnlyNearWhereItIs) {
    BuildCube();
    Cube open = BuildCube();
    for (PointNode* p : open.points) p->position.x += 5;
    FreeList(open.faces[5]->firstEdgeUse, open.faces[5]->lastEdgeUse);
    open.faces[5]->edgeCount = 0;
    EXPECT_FALSE(EveryFaceJoinsAClosedShell(Epsilon));
    // Near a bottom corner of each: the open cube's sides reach its lid.
    EXPECT_TRUE(FacesNearJoinClosedShells(FacesNear({Around({-0.1L, -0.1L, -0.1L}, {0.1L, 0.1L, 0.1L})}), Epsilon));
    EXPECT_FALSE(FacesNearJoinClosedShells(FacesNear({Around({4.9L, -0.1L, -0.1L}, {5.1L, 0.1L, 0.1L})}), Epsilon));
    // Nothing near: nothing in doubt.
    EXPECT_TRUE(FacesNearJoinClosedShells(FacesNear({Around({20, 20, 20}, {21, 21, 21})}), Epsilon));
}

}  // namespace
}  // namespace kiv::test
