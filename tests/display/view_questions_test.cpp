// Whether a plane is seen nearly edge-on, and which end of a segment lies
// farther from a click, in a single view and in the associated-view layouts.

#include "display/view_questions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/model_state.h"
#include "display/plot_mapping.h"
#include "display/projection.h"
#include "display/view_pixels.h"
#include "display/view_state.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

class ViewQuestionsTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ViewState& v = view();
        v.ImageMinX = v.ImageMinY = 0;
        v.ScaleCorrection = 1;
        v.UnitFactor = 10;
        v.PrintScale = 0;
        SetPlotWindow(400, 300, 0, 0, 0, 100, 200, 0);
        ShowAngles(0, 0);  // front view: x' = y, y' = z
    }
    static void ShowAngles(Extended longitude, Extended latitude) {
        view().ViewLongitude = longitude;
        view().ViewLatitude = latitude;
        SetUpProjection();
    }
    // The pixel of an image point, by the mapping that draws it.
    static void PixelOf(const Vector2& image, int32_t& x, int32_t& y) { ImagePointToPixel(image, x, y); }
};

TEST_F(ViewQuestionsTest, AParallelViewSeesAPlaneEdgeOnBeyondAbout78Degrees) {
    ShowAngles(34, 21);
    const Vector3 s = view().ViewDirection;
    Vector3 across;
    VecPerpendicular(s, across);
    across = Unit(across);
    struct Case {
        double degrees;
        bool edgeOn;
    };
    for (const Case& c : {Case{0, false}, Case{60, false}, Case{78, false}, Case{79, true}, Case{90, true},
                          Case{101, true}, Case{102, false}, Case{180, false}}) {
        const Extended t = c.degrees * M_PI / 180;
        // The length of the normal does not count.
        const Plane plane{3 * (cosl(t) * Unit(s) + sinl(t) * across), 5};
        EXPECT_EQ(IsPlaneNearlyEdgeOn(plane), c.edgeOn) << c.degrees;
    }
}

TEST_F(ViewQuestionsTest, TheCentralProjectionSeesAPlaneEdgeOnWhenTheEyeLiesInIt) {
    ViewState& v = view();
    v.ProjectionType = ProjectionCentral;
    v.KeepCentralSettings = 1;
    v.PrincipalPoint = {0, 0, 0};
    v.PrincipalDistance = 10;
    v.PrincipalDistanceSquared = 100;
    ShowAngles(0, 0);
    const Vector3 eye = v.ProjectionCentre;
    const Vector3 normal{0, 0, 1};  // facing the eye's side, not its view
    EXPECT_TRUE(IsPlaneNearlyEdgeOn({normal, VecDot(normal, eye) + 0.005L}));
    EXPECT_FALSE(IsPlaneNearlyEdgeOn({normal, VecDot(normal, eye) + 0.02L}));
}

TEST_F(ViewQuestionsTest, TheFartherEndComesFirstInASingleView) {
    struct Case {
        Vector2 click;
        bool exchanged;
    };
    // Images (10, 0) and (90, 0); a tie counts as nearer.
    for (const Case& c : {Case{{15, 0}, true}, Case{{85, 3}, false}, Case{{50, 20}, true}}) {
        Vector3 p1{0, 10, 0}, p2{0, 90, 0};
        int32_t x = 0, y = 0;
        PixelOf(c.click, x, y);
        FartherPointFirst(p1, p2, x, y);
        EXPECT_EQ(p1.y, c.exchanged ? 90 : 10) << c.click.x;
        EXPECT_EQ(p2.y, c.exchanged ? 10 : 90) << c.click.x;
    }
}

TEST_F(ViewQuestionsTest, InALayoutTheLastViewTestedDecidesAndTheAnglesComeBack) {
    ViewState& v = view();
    v.PlanViewOffsetY = -50;
    v.SideViewOffsetX = 120;
    // Front: P1 (50, 0), P2 (50, 40); plan (moved down by 50): P1 (50, -50), P2 (50, -90);
    // side (x' = -x, moved right by 120): P1 (120, 0), P2 (80, 40).
    const Vector3 start1{0, 50, 0}, start2{40, 50, 40};
    int32_t x = 0, y = 0;
    PixelOf({50, 30}, x, y);
    struct Case {
        uint8_t ViewState::*layout;
        bool exchanged;
    };
    // Alone the front view keeps the order; the plan exchanges it; the side view keeps it again.
    for (const Case& c : {Case{nullptr, false}, Case{&ViewState::ViewPlanFront, true},
                          Case{&ViewState::ViewFrontSide, false}, Case{&ViewState::ViewPlanFrontSide, false}}) {
        v.ViewAxonometric = v.ViewPlanFront = v.ViewFrontSide = v.ViewPlanFrontSide = 0;
        if (c.layout) v.*c.layout = 1;
        Vector3 p1 = start1, p2 = start2;
        FartherPointFirst(p1, p2, x, y);
        EXPECT_EQ(p1.x, c.exchanged ? 40 : 0);
        EXPECT_EQ(v.ViewLongitude, 0);
        EXPECT_EQ(v.ViewLatitude, 0);
    }
}

TEST_F(ViewQuestionsTest, APointWithoutImageLeavesTheOrder) {
    ViewState& v = view();
    v.ProjectionType = ProjectionCentral;
    v.KeepCentralSettings = 1;
    v.PrincipalPoint = {0, 0, 0};
    v.PrincipalDistance = 10;
    v.PrincipalDistanceSquared = 100;
    ShowAngles(0, 0);  // the eye at (10, 0, 0), looking down x
    Vector3 p1{0, 1, 0}, p2{100, 0, 0};
    FartherPointFirst(p1, p2, 200, 150);
    EXPECT_EQ(p1.y, 1);
    EXPECT_EQ(model().ErrorCode, 0);
}

}  // namespace
}  // namespace kiv
