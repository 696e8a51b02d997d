// Pixels back to image and space points, in every kind of view, zoomed and
// panned: the exact inverse of drawing a point.

#include "display/pixel_conversion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "display/drawing_frame.h"
#include "display/projection.h"
#include "display/view_commands.h"
#include "display/view_pixels.h"
#include "display/view_state.h"
#include "regenerate_fixture.h"

namespace kiv {
namespace {

class PixelConversionTest : public test::RegenerateTest {
protected:
    // A box off the origin, so that no view is centred on a zero.
    void SetUp() override {
        RegenerateTest::SetUp();
        AppendAndRegenerate({"HX grau,1,Projekt", "  S(2,3,1.5)", "  T(1,-2,0.5)"});
    }

    // The view drawn, then zoomed and panned in a drawing area of 640 by 480.
    void Show(int32_t tag, Extended printScale) {
        if (tag == CentralViewTag) ASSERT_TRUE(ChooseCentralView());
        else if (tag >= PlanFrontViewTag && tag <= PlanFrontSideViewTag) ChooseViewLayout(tag);
        else ChooseParallelView(tag);
        ViewState& v = view();
        v.PrintScale = printScale;
        RegenerateScene(nullptr);
        v.ZoomFactor = 1.7L;
        ASSERT_TRUE(FitDrawingToDevice(640, 480));
        v.PanOffsetX = 37;
        v.PanOffsetY = -23;
    }
};

TEST_F(PixelConversionTest, EveryViewMapsPixelsBackExactly) {
    const int32_t tags[] = {PlanViewTag,           FrontViewTag,          SideViewTag,
                            AxonometricViewTag,    FrontalObliqueViewTag, HorizontalObliqueViewTag,
                            CentralViewTag,        PlanFrontViewTag,      FrontSideViewTag,
                            PlanFrontSideViewTag};
    for (const int32_t tag : tags) {
        for (const Extended printScale : {0.0L, 25.0L}) {
            Show(tag, printScale);
            const ViewState& v = view();
            // The image unit in pixels, so that the space check is as tight as the pixel check.
            const Extended pixelsPerUnit = v.PlotScaleX * v.ScaleCorrection * v.UnitFactor / 10 /
                                           (printScale > 0 ? printScale : 1);
            ASSERT_GT(pixelsPerUnit, 0) << tag;
            for (int32_t x = -50; x <= 700; x += 25) {
                for (int32_t y = -40; y <= 520; y += 40) {
                    Vector2 image;
                    PixelToImagePoint(x, y, image);
                    EXPECT_NEAR(static_cast<double>(ImageXToPixelF(image, 0)), x, 1e-9) << tag;
                    EXPECT_NEAR(static_cast<double>(ImageYToPixelF(image, 0)), y, 1e-9) << tag;
                    int32_t px = 0, py = 0;
                    ImagePointToPixel(image, px, py);
                    EXPECT_EQ(px, x);
                    EXPECT_EQ(py, y);

                    Vector3 point;
                    PixelToSpacePoint(x, y, point);
                    Vector2 projected;
                    ProjectPoint(point, projected);
                    ASSERT_EQ(model().ErrorCode, 0) << tag;
                    EXPECT_NEAR(static_cast<double>((projected.x - image.x) * pixelsPerUnit), 0, 1e-9) << tag;
                    EXPECT_NEAR(static_cast<double>((projected.y - image.y) * pixelsPerUnit), 0, 1e-9) << tag;
                }
            }
        }
    }
}

TEST_F(PixelConversionTest, SpacePointsLieInTheImagePlane) {
    Show(FrontViewTag, 0);
    Vector3 point;
    PixelToSpacePoint(100, 200, point);
    EXPECT_EQ(point.x, 0);  // the front view's image plane is x = 0
    Show(PlanViewTag, 0);
    PixelToSpacePoint(100, 200, point);
    EXPECT_EQ(point.z, 0);
    Show(HorizontalObliqueViewTag, 0);
    PixelToSpacePoint(100, 200, point);
    EXPECT_EQ(point.z, 0);
    Show(FrontalObliqueViewTag, 0);
    PixelToSpacePoint(100, 200, point);
    EXPECT_EQ(point.x, 0);
    for (const int32_t tag : {AxonometricViewTag, CentralViewTag}) {
        Show(tag, 0);
        PixelToSpacePoint(100, 200, point);
        const ViewState& v = view();
        const Vector3 fromPlane = point - (tag == CentralViewTag ? v.PrincipalPoint : Vector3{0, 0, 0});
        EXPECT_NEAR(static_cast<double>(VecDot(fromPlane, v.ViewDirection)), 0, 1e-12) << tag;
    }
}

}  // namespace
}  // namespace kiv
