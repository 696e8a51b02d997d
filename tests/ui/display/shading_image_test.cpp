// Shading a cube, a sphere and a torus offscreen: the picture against its
// reference, no fill colour outside the projected faces, and a refill from the
// kept fill points that gives the same picture.

#include "ui/display/shading_image.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cstdlib>
#include <set>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/drawing_frame.h"
#include "display/plot_mapping.h"
#include "display/regenerate.h"
#include "display/shade_faces.h"
#include "display/shading.h"
#include "ui/display/scene_painter.h"
#include "face_outline.h"
#include "scene_fixture.h"
#include "support/paths.h"

namespace kiv {
namespace {

using test::DifferingPixels;
using test::FaceOutline;
using test::ImageOfPixel;

constexpr int Width = 320, Height = 240;
constexpr QRgb Background = 0xFFFFFFFF, Border = 0xFF000000;

const std::vector<std::string> ThreeSolids = {
    "EW rot,1,Projekt",
    "KUGEL16 grün,1,Projekt", "  S(0.6,0.6,0.6)", "  T(2.3,0.5,0.5)",
    "TORUS blau,1,Projekt", "  DEF(0.25,8,0.8,360,16)", "  T(0.5,2.6,0.25)",
};

class ShadingImageTest : public test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        BuildScene(ThreeSolids, 3);
        regenerate().ShadingRequested = 1;
        prefs().DrawingColour = 0;
        prefs().CurrentLineWidth = 1;
    }
    void TearDown() override {
        ClearFillPoints();
        SceneTest::TearDown();
    }

    static QImage Borders() {
        QImage image = BlankImage(Width, Height, Background);
        QPainter painter(&image);
        EXPECT_TRUE(DrawDisplayListOnCanvas(painter, Width, Height));
        return image;
    }

    static QImage Shaded() {
        QImage image = Borders();
        ShadeImage(image);
        return image;
    }
};


std::vector<FaceOutline> ModelOutlines() {
    std::vector<FaceOutline> outlines;
    for (Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail))
        for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
            FaceOutline outline;
            for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
                outline.edges.push_back({use->edge->startPoint->projected, use->edge->endPoint->projected});
            outlines.push_back(outline);
        }
    return outlines;
}


bool NearSomeFace(const std::vector<FaceOutline>& outlines, int x, int y) {
    // Half a pixel either way: the borders are rounded to whole pixels.
    for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {0.7, 0.0}, {-0.7, 0.0}, {0.0, 0.7}, {0.0, -0.7}}) {
        const Vector2 p = ImageOfPixel(x + dx, y + dy);
        for (const FaceOutline& outline : outlines)
            if (outline.contains(p)) return true;
    }
    return false;
}

TEST_F(ShadingImageTest, ThePictureLooksAsItsReference) {
    const QImage picture = Shaded();
    const QString path = QString::fromStdString(test::FixturePath("shaded_solids.png"));
    if (std::getenv("KIV_WRITE_REFERENCE_PICTURES")) {
        ASSERT_TRUE(picture.save(path));
        GTEST_SKIP() << "reference picture written to " << path.toStdString();
    }
    const QImage reference(path);
    ASSERT_FALSE(reference.isNull()) << "missing " << path.toStdString();
    EXPECT_LE(DifferingPixels(picture, reference.convertToFormat(QImage::Format_RGB32), 8), Width * Height / 500);
}

TEST_F(ShadingImageTest, NoFillColourLiesOutsideTheProjectedModel) {
    const QImage picture = Shaded();
    const std::vector<FaceOutline> outlines = ModelOutlines();
    int filled = 0;
    std::set<QRgb> colours;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const QRgb p = picture.pixel(x, y);
            if (p == Background || p == Border) continue;
            ++filled;
            colours.insert(p);
            ASSERT_TRUE(NearSomeFace(outlines, x, y)) << "fill outside the model at " << x << ", " << y;
        }
    // Much of the picture is filled, in many levels of the three colours.
    EXPECT_GT(filled, Width * Height / 10);
    EXPECT_GE(colours.size(), 9u);
}

TEST_F(ShadingImageTest, ARefillFromTheFillPointsGivesTheSamePicture) {
    const QImage first = Shaded();
    ASSERT_GT(model().FillPointCount, 0);
    const QImage again = Shaded();  // the points are kept: this is the refill
    EXPECT_EQ(DifferingPixels(first, again, 0), 0);
}

TEST_F(ShadingImageTest, FaceColoursWithoutShadingFillUnlightened) {
    regenerate().ShadingRequested = 0;
    regenerate().FaceColoursChanged = 1;
    const QImage picture = Shaded();
    std::set<QRgb> colours;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) colours.insert(picture.pixel(x, y));
    const std::set<QRgb> expected = {Background, Border, 0xFFB70000, 0xFF00B700, 0xFF0000B7};
    EXPECT_EQ(colours, expected);
    regenerate().FaceColoursChanged = 0;
}

}  // namespace
}  // namespace kiv

namespace kiv {
namespace {

// A sphere in the drawing colour and a red cube: the sphere is never
// filled, and the cube's red stays on the cube.
// The sphere before the cube, and the sphere run into the cube, so that no
// drawn line parts them where they meet.
class ShadingLeakTest : public test::SceneTest, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        ClearFillPoints();
        SceneTest::TearDown();
    }
};

TEST_P(ShadingLeakTest, EachFilledPixelHasTheColourOfTheFaceInFrontOfIt) {
    BuildScene({"EW rot,1,Projekt", "KUGEL16 schwarz,1,Projekt", "  S(0.6,0.6,0.6)", GetParam()}, 3);
    regenerate().ShadingRequested = 1;
    prefs().DrawingColour = 0;
    prefs().CurrentLineWidth = 1;
    QImage picture = BlankImage(Width, Height, Background);
    {
        QPainter painter(&picture);
        ASSERT_TRUE(DrawDisplayListOnCanvas(painter, Width, Height));
    }
    ShadeImage(picture);
    const ShadeFaces faces;
    const Objektdaten* sphere = model().ObjectListTail;
    int filled = 0, onTheSphere = 0;
    for (int y = 2; y < Height - 2; ++y)
        for (int x = 2; x < Width - 2; ++x) {
            const QRgb p = picture.pixel(x, y);
            if (p == Background || p == Border) continue;
            // Pixels beside a line may belong to either side.
            bool besideLine = false;
            for (int dy = -2; dy <= 2 && !besideLine; ++dy)
                for (int dx = -2; dx <= 2 && !besideLine; ++dx) besideLine = picture.pixel(x + dx, y + dy) == Border;
            if (besideLine) continue;
            ++filled;
            Vector3 towards;
            const FaceNode* face = faces.FaceUnderSeed(ImageOfPixel(x, y), towards);
            for (const FaceNode* f : Walk(sphere->firstFace, sphere->lastFace))
                if (f == face) ++onTheSphere;
        }
    EXPECT_GT(filled, Width * Height / 50);
    // A few pixels where the sphere's facets and its drawn outline part.
    EXPECT_LT(onTheSphere, filled / 200) << "the cube's fill on the sphere";
}

INSTANTIATE_TEST_SUITE_P(Placements, ShadingLeakTest,
                         ::testing::Values("  T(0.9,0.5,1.1)", "  T(0.5,0.5,1)", "  T(0.9,0.5,0.6)"));

}  // namespace
}  // namespace kiv
