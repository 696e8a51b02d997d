// A point inside a face when the room beside its first edge holds none.

#include <gtest/gtest.h>

#include <vector>

#include "core/brep_editing.h"
#include "core/list.h"
#include "geometry/point_in_face.h"
#include "protocol/orient_faces.h"
#include "support/model_fixture.h"
#include "support/point_chain.h"

namespace kiv::test {
namespace {

class PointInsideFaceTest : public ModelTest {};

TEST_F(PointInsideFaceTest, RoomBesideTheFirstEdgeThatHoldsNoInsidePointIsPassedOver) {
    // A base bar with a block on its right and, at its left end, a spike thinner
    // than the tolerance. The first edge is the spike's outer wall: across it the
    // spike's inner wall is too close to count, so the room runs to the block,
    // and both points halfway lie outside, in the gap or beyond the spike.
    const Extended w = 0.8e-5L;
    PointChain chain({{0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0.5L, 1, 0}, {0.5L, 0.1L, 0}, {w, 0.1L, 0},
                      {w, 1, 0}});
    ListEnds<EdgeNode> edges;
    FaceNode* face = BuildChainFace(chain.head, chain.tail, 8, edges);
    face->plane = {{0, 0, 1}, 0};
    Objektdaten* object = NewNode<Objektdaten>();
    object->firstPoint = chain.head;
    object->lastPoint = chain.tail;

    Vector3 inner;
    EXPECT_TRUE(PointInsideFace(object, face, inner));
    EXPECT_EQ(PointInFace(1, face, inner), 1);
    const bool inBar = inner.x > 0 && inner.x < 1 && inner.y > 0 && inner.y < 0.1L;
    const bool inBlock = inner.x > 0.5L && inner.x < 1 && inner.y > 0 && inner.y < 1;
    EXPECT_TRUE(inBar || inBlock) << static_cast<double>(inner.x) << ", " << static_cast<double>(inner.y);

    object->firstPoint = object->lastPoint = nullptr;  // the chain frees its points
    FreeNode(object);
    FreeList(edges);
    FreeNode(face);
}

// A face of a turned sphere whose fourth corner a snapped coordinate left
// 7.8e-6 off the plane through the other three: every edge from it is skew to
// each line across the face in its plane.
TEST_F(PointInsideFaceTest, CornerALittleOffThePlaneLeavesRoomAcrossTheFace) {
    PointChain chain({{-0.290684184483L, -0.317084577020L, 0.396783171057L},
                      {-0.147711045101L, -0.389662071719L, 0.422409210988L},
                      {-0.154168476246L, -0.354706792146L, 0.495401034667L},
                      {-0.294026796808L, -0.2990L, 0.434566519267L}});
    ListEnds<EdgeNode> edges;
    FaceNode* face = BuildChainFace(chain.head, chain.tail, 4, edges);
    int32_t failed = 0;
    PlaneThroughPoints(chain.head->position, chain.head->next->position, chain.head->next->next->position,
                       face->plane, failed);
    ASSERT_EQ(failed, 0);
    Objektdaten* object = NewNode<Objektdaten>();
    object->firstPoint = chain.head;
    object->lastPoint = chain.tail;

    Vector3 inner;
    EXPECT_TRUE(PointInsideFace(object, face, inner));
    EXPECT_EQ(PointInFace(1, face, inner), 1);

    object->firstPoint = object->lastPoint = nullptr;
    FreeNode(object);
    FreeList(edges);
    FreeNode(face);
}

}  // namespace
}  // namespace kiv::test
