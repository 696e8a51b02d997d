#include "display/run_view_services.h"

#include <gtest/gtest.h>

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

TEST_F(RunViewServicesTest, WithoutViewsTheRequestsDoNothing) {
    setViewServices(nullptr);
    EXPECT_NE(&viewServices(), &runViewServices());
    view().ZoomFactor = 2;
    view().AxoLongitude = 10;
    viewServices().resetZoom();
    viewServices().resetViewAngles();
    viewServices().keepAnimationScale(true);
    EXPECT_EQ(view().ZoomFactor, 2);
    EXPECT_EQ(view().AxoLongitude, 10);
    EXPECT_EQ(view().KeepAnimationScale, 0);
}

}  // namespace
}  // namespace kiv
