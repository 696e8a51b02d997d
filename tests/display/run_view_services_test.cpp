/*
 * Checks the view services that the run calls through viewServices(): resetting zoom and pan,
 * keeping the animation scale, and projecting a point. The tests compare their effects with the
 * view state and with a direct projection. One test removes the installed services, which are
 * shared by all tests, so the fixture puts them back after each one.
 */
#include "display/run_view_services.h"

#include <gtest/gtest.h>

#include "core/model_state.h"
#include "display/projection.h"
#include "display/view_state.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

class RunViewServicesTest : public test::ModelTest {
protected:
    void TearDown() override {
        setViewServices(&runViewServices());
        ModelTest::TearDown();
    }
};

TEST_F(RunViewServicesTest, StartUpInstallsTheViewsForTheRun) {
    EXPECT_EQ(&viewServices(), &runViewServices());
    view().ZoomFactor = 2;
    view().PanOffsetX = 40;
    viewServices().resetZoom();
    EXPECT_EQ(view().ZoomFactor, 1);
    EXPECT_EQ(view().PanOffsetX, 0);
    viewServices().keepAnimationScale(true);
    EXPECT_EQ(view().KeepAnimationScale, 1);
    viewServices().keepAnimationScale(false);
    EXPECT_EQ(view().KeepAnimationScale, 0);
}

// A new point of the kernel gets the image the views give it; the error code
// is none of its business.
TEST_F(RunViewServicesTest, APointGetsItsImageAndTheErrorCodeStays) {
    SetUpProjection();
    const Vector3 p{1, 2, 3};
    Vector2 expected;
    // The direct projection gives the reference, so SetUpProjection must come first.
    ASSERT_TRUE(PointImage(p, expected));
    model().ErrorCode = 7;
    // Starts from a value unlike the expected image, so a call that wrote nothing would be
    // noticed.
    Vector2 image{-5, -5};
    viewServices().projectPoint(p, image);
    EXPECT_EQ(image.x, expected.x);
    EXPECT_EQ(image.y, expected.y);
    EXPECT_EQ(model().ErrorCode, 7);
}

TEST_F(RunViewServicesTest, WithoutViewsTheRequestsDoNothing) {
    // After a null pointer viewServices() still returns an object that can be called, but a
    // different one, whose requests leave the view and the image alone.
    setViewServices(nullptr);
    EXPECT_NE(&viewServices(), &runViewServices());
    // Zoom 2 differs from the 1 that a working reset would leave, so an unwanted reset shows.
    view().ZoomFactor = 2;
    view().AxoLongitude = 10;
    viewServices().resetZoom();
    viewServices().resetViewAngles();
    viewServices().keepAnimationScale(true);
    Vector2 image{-5, -5};
    viewServices().projectPoint({1, 2, 3}, image);
    EXPECT_EQ(image.x, -5);
    EXPECT_EQ(image.y, -5);
    EXPECT_EQ(view().ZoomFactor, 2);
    EXPECT_EQ(view().AxoLongitude, 10);
    EXPECT_EQ(view().KeepAnimationScale, 0);
}

}  // namespace
}  // namespace kiv
