// Points just inside a face beside an edge, checked against the polygon's own
// coordinates.

#include "geometry/face_probe_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/brep_editing.h"
#include "core/model_state.h"
#include "geometry/point_in_face.h"
#include "support/model_fixture.h"
#include "support/point_chain.h"

namespace kiv::test {
namespace {

// A face in the plane z = 0, normal +z, around the chain's points.
class FlatFace {
public:
    explicit FlatFace(const std::vector<Vector3>& corners) : chain_(corners) {
        face_ = BuildChainFace(chain_.head, chain_.tail, static_cast<int32_t>(corners.size()), edges_);
        face_->plane = {{0, 0, 1}, 0};
    }
    ~FlatFace() {
        FreeList(edges_);
        FreeNode(face_);
    }
    FaceNode* face() const { return face_; }

private:
    PointChain chain_;
    ListEnds<EdgeNode> edges_;
    FaceNode* face_ = nullptr;
};

using Probe = bool (*)(FaceNode*, const Vector3&, const Vector3&, const Vector3&, Vector3&);

class FaceProbePointsTest : public ModelTest {};

TEST_F(FaceProbePointsTest, BesideEachSideOfASquareEitherWayRound) {
    FlatFace square({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const std::vector<Vector3> corners{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    for (const Probe probe : {Probe{PointInFaceNearEdge}, Probe{PointInFaceNearEdgeBothSides}})
        for (size_t i = 0; i < 4; ++i)
            for (const bool reversed : {false, true}) {
                Vector3 a = corners[i], b = corners[(i + 1) % 4];
                if (reversed) std::swap(a, b);
                const Vector3 m = a + 0.3L * (b - a);
                Vector3 y;
                ASSERT_TRUE(probe(square.face(), m, a, b, y)) << i << reversed;
                EXPECT_EQ(model().ErrorCode, 0);
                EXPECT_GT(y.x, 0);
                EXPECT_LT(y.x, 1);
                EXPECT_GT(y.y, 0);
                EXPECT_LT(y.y, 1);
                EXPECT_EQ(y.z, 0);
                // Off the side's line, close to it, straight across from M.
                const Vector3 off = y - m;
                EXPECT_NEAR(static_cast<double>(VecDot(off, b - a)), 0.0, 1e-15);
                EXPECT_LE(static_cast<double>(VecLength(off)), 0.0011);
            }
}

TEST_F(FaceProbePointsTest, BoundaryOnTheInnerSideDoesNotSendTheSearchBack) {
    // A notch from the right whose tip lies 0.001 above the bottom side's middle:
    // straight up from M the first step meets the tip, the second lies inside.
    FlatFace notched({{0, 0, 0}, {1, 0, 0}, {1, 0.0005L, 0}, {0.5L, 0.001L, 0}, {1, 0.0015L, 0}, {1, 1, 0}, {0, 1, 0}});
    const Vector3 a{0, 0, 0}, b{1, 0, 0}, m{0.5L, 0, 0};
    ASSERT_EQ(PointInFace(1, notched.face(), {0.5L, 0.001L, 0}), 0);
    Vector3 y;
    ASSERT_TRUE(PointInFaceNearEdge(notched.face(), m, a, b, y));
    EXPECT_EQ(PointInFace(1, notched.face(), y), 1);
    EXPECT_NEAR(static_cast<double>(y.x), 0.5, 1e-15);
    EXPECT_NEAR(static_cast<double>(y.y), 0.002, 1e-12);
}

// Both probes answer by their value alone: the model's error fields keep
// whatever they held.
TEST_F(FaceProbePointsTest, Refusals) {
    FlatFace square({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    struct Case {
        Probe probe;
        Vector3 m, a, b;
    };
    const std::vector<Case> cases{
        {PointInFaceNearEdge, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},           // no length
        {PointInFaceNearEdgeBothSides, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},  // no length
        {PointInFaceNearEdge, {5, 5, 0}, {4, 5, 0}, {6, 5, 0}},           // far from the face
        {PointInFaceNearEdgeBothSides, {5, 5, 0}, {4, 5, 0}, {6, 5, 0}},
    };
    for (const Case& c : cases) {
        model().ErrorCode = 7;
        model().ErrorText = "before";
        Vector3 y;
        EXPECT_FALSE(c.probe(square.face(), c.m, c.a, c.b, y));
        EXPECT_EQ(model().ErrorCode, 7);
        EXPECT_EQ(model().ErrorText, "before");
    }
}

}  // namespace
}  // namespace kiv::test
