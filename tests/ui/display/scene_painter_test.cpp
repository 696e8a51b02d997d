// Drawing the display list, the axes and the text objects offscreen: a cube
// against its reference picture, the pixel a known image point lands on, the
// dashed hidden lines, the closed borders, the axes' labels and a text object.

#include "ui/display/scene_painter.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cstdlib>

#include "core/preferences.h"
#include "display/display_segments.h"
#include "display/drawing_frame.h"
#include "display/projection.h"
#include "display/view_pixels.h"
#include "display/view_state.h"
#include "scene_fixture.h"
#include "support/paths.h"

namespace kiv {
namespace {

using test::DifferingPixels;
using test::RedCube;
using test::SceneTest;

// Renders parts of the scene into small offscreen images and judges them by their pixels.
// BuildScene prepares the display list, Render runs a drawing function on a fresh image, and
// ImageOf with ImagePointToPixel tells where a space point should appear. That mapping is shared
// state fitted to the device size, so a call that takes Width and Height comes before the axes,
// the text or a pixel lookup.
constexpr int Width = 240, Height = 180;
// Both carry alpha 0xFF, as pixel() returns it for an RGB32 image, so they can be compared
// directly.
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Silver = 0xFFC0C0C0;

// Set to write the reference pictures anew; look at them before committing.
bool WriteReferencePictures() { return std::getenv("KIV_WRITE_REFERENCE_PICTURES") != nullptr; }

QString ReferencePath(const char* name) { return QString::fromStdString(test::FixturePath(name)); }

// Each call starts from a new image filled with the background, so two renders differ only through
// the draw function and the global view state.
template <class Draw> QImage Render(QRgb background, Draw draw) {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    draw(painter);
    return image;
}

// Uses the view as it stands at the call, so a point has to be projected while the scene it
// belongs to is current.
Vector2 ImageOf(const Vector3& p) {
    Vector2 image;
    ProjectPoint(p, image);
    return image;
}

// The bounds test comes first, so callers may probe beyond the edge. It suits only pictures
// rendered on White; on Silver everything would count as drawn.
bool Drawn(const QImage& image, int x, int y) {
    return image.valid(x, y) && image.pixel(x, y) != White;
}

// Some pixel within the given distance of (x, y) is drawn.
bool DrawnNear(const QImage& image, int x, int y, int distance) {
    // Searches a square of 2 * distance + 1 pixels a side: 9 pixels for distance 1, 49 for
    // distance 3.
    for (int dy = -distance; dy <= distance; ++dy)
        for (int dx = -distance; dx <= distance; ++dx)
            if (Drawn(image, x + dx, y + dy)) return true;
    return false;
}

TEST_F(SceneTest, TheCubeLooksAsItsReferencePicture) {
    BuildScene(RedCube, 2);
    const QImage picture = Render(Silver, [](QPainter& p) { ASSERT_TRUE(DrawScene(p, Width, Height)); });
    const QString path = ReferencePath("cube_scene.png");
    // In writing mode the test ends as skipped after saving, so a fresh picture is never compared
    // with itself.
    if (WriteReferencePictures()) {
        ASSERT_TRUE(picture.save(path));
        GTEST_SKIP() << "reference picture written to " << path.toStdString();
    }
    const QImage reference(path);
    ASSERT_FALSE(reference.isNull()) << "missing " << path.toStdString();
    // Allows 240 * 180 / 200 = 216 pixels to be off by more than 40 in a channel. A reference of
    // another size counts as 43201 differences and fails.
    EXPECT_LE(DifferingPixels(picture.convertToFormat(QImage::Format_RGB32),
                              reference.convertToFormat(QImage::Format_RGB32), 40),
              Width * Height / 200);
}

TEST_F(SceneTest, AKnownImagePointLandsOnTheExpectedPixel) {
    BuildScene(RedCube, 3);
    const QImage picture = Render(White, [](QPainter& p) { DrawDisplayList32(p, Width, Height); });
    // The frame fitted and centred into the device, worked out on its own.
    const ViewState& v = view();
    // The smaller ratio lets the whole frame fit, and the other direction gets equal margins. A
    // frame 4 wide and 2 high gives 60 and 90, so s is 60, left is 0 and top is (180 - 120) / 2 =
    // 30.
    const Extended s = Smaller(Width / v.ImageWidth, Height / v.ImageHeight);
    const Extended left = (Width - s * v.ImageWidth) / 2, top = (Height - s * v.ImageHeight) / 2;
    for (const Vector3& corner : {Vector3{1, 1, 1}, Vector3{1, 0, 0}, Vector3{0, 1, 1}}) {
        const Vector2 image = ImageOf(corner);
        int32_t x = 0, y = 0;
        ImagePointToPixel(image, x, y);
        EXPECT_NEAR(x, left + s * (image.x - v.ImageMinX), 1.0L);
        // Image y grows upwards and pixel y downwards, hence the subtraction from the height: in a
        // frame 2 high at s = 60 and top = 30, the lowest point lands on 150.
        EXPECT_NEAR(y, top + s * (v.ImageHeight - (image.y - v.ImageMinY)), 1.0L);
        EXPECT_TRUE(DrawnNear(picture, x, y, 1)) << x << ", " << y;
    }
    // The middle of the frame stays empty: it lies inside the cube's front face.
    EXPECT_FALSE(DrawnNear(picture, Width / 2, Height / 2, 3));
}

TEST_F(SceneTest, HiddenLinesAreDashedAndLighterThanTheVisibleOnes) {
    BuildScene(RedCube, 2);
    const QImage visible = Render(White, [](QPainter& p) { DrawDisplayList32(p, Width, Height); });
    const QImage hidden = Render(White, [](QPainter& p) { DrawHiddenLines32(p, Width, Height); });
    // The three hidden edges meet at the origin, which the viewer does not see.
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The renders above have already fitted the frame to this size, so the lookups match their
    // pixels.
    ImagePointToPixel(ImageOf({0, 0, 0}), x0, y0);
    ImagePointToPixel(ImageOf({0, 0, 1}), x1, y1);
    int drawn = 0, gaps = 0, darkest = 255, crossings = 0;
    // Leaves out 15 percent at either end, where other edges meet this one and would hide the
    // dashes.
    for (int i = 15; i <= 85; ++i) {
        const int x = x0 + (x1 - x0) * i / 100, y = y0 + (y1 - y0) * i / 100;
        bool any = false;
        for (int dx = -1; dx <= 1; ++dx) {
            // One pixel to either side is searched as well, because the integer steps along the
            // edge may miss the drawn line by rounding.
            if (!Drawn(hidden, x + dx, y)) continue;
            any = true;
            // The cube's red has no green, so an opaque line would bring this down to 0; white
            // showing through keeps it higher.
            darkest = std::min(darkest, qGreen(hidden.pixel(x + dx, y)));
        }
        (any ? drawn : gaps)++;
        if (DrawnNear(visible, x, y, 1)) ++crossings;
    }
    // Of the 71 samples a solid line would leave no gaps and a missing one nothing drawn, so both
    // limits together prove dashes.
    EXPECT_GT(drawn, 10);
    EXPECT_GT(gaps, 10);
    EXPECT_GT(darkest, 30);  // a little transparent
    EXPECT_LE(crossings, 8);  // only where a visible edge crosses its image

    // No lines are added, so the cube stays and only the mode changes to 3, in which hidden edges
    // leave the picture blank.
    BuildScene({}, 3);
    const QImage none = Render(White, [](QPainter& p) { DrawHiddenLines32(p, Width, Height); });
    EXPECT_EQ(DifferingPixels(none, Render(White, [](QPainter&) {}), 0), 0);
}

TEST_F(SceneTest, BordersAreWholePixelsClosedAtTheirEnds) {
    BuildScene(RedCube, 3);
    const QImage borders = Render(White, [](QPainter& p) { DrawDisplayListOnCanvas(p, Width, Height); });
    const QRgb red = 0xFFB70000;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const QRgb pixel = borders.pixel(x, y);
            // Smoothed lines would mix red with white along their rims; only the two pure colours
            // may occur.
            ASSERT_TRUE(pixel == White || pixel == red) << "blended pixel at " << x << ", " << y;
        }
    // Must use the same size and options as the drawing, or the end points would belong to other
    // pixels.
    const std::vector<DeviceSegment> segments = CanvasBorderSegments(Width, Height, CurrentSegmentOptions());
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(segments.empty());
    for (const DeviceSegment& s : segments) {
        EXPECT_EQ(borders.pixel(static_cast<int>(s.from.x), static_cast<int>(s.from.y)), red);
        EXPECT_EQ(borders.pixel(static_cast<int>(s.to.x), static_cast<int>(s.to.y)), red);
    }
}

TEST_F(SceneTest, AxesAreDrawnInTheirColourAndLabelledWhenAsked) {
    BuildScene(RedCube, 3);
    // Set after the build, which works because the axes take their colour when they are drawn.
    view().AxesColourIndex = 4;  // blue
    const QRgb blue = 0xFF0000B7;
    view().AxesMode = 1;
    const QImage arrow = Render(White, [&](QPainter& p) {
        // Comes first for two reasons: it fits the frame, which DrawCoordinateAxes is not given,
        // and it leaves the axes on top.
        DrawDisplayList32(p, Width, Height);
        DrawCoordinateAxes(p);
    });
    int32_t x = 0, y = 0;
    ImagePointToPixel(ImageOf({0, 0, 0}), x, y);
    EXPECT_EQ(arrow.pixel(x, y), blue);
    // Only the mode differs from the arrow picture, so whatever changes near the axis end comes
    // from the label.
    view().AxesMode = 2;
    const QImage labelled = Render(White, [&](QPainter& p) {
        DrawDisplayList32(p, Width, Height);
        DrawCoordinateAxes(p);
    });
    // The label "x" lies below and left of the end of the x axis (1.1 long).
    ImagePointToPixel(ImageOf({1.1L, 0, 0}), x, y);
    // The box searched spans 12 by 15 pixels, from 8 left to 3 right of the axis end and 1 to 15
    // below it.
    int changed = 0;
    for (int dy = 1; dy < 16; ++dy)
        for (int dx = -8; dx < 4; ++dx)
            if (labelled.valid(x + dx, y + dy) && labelled.pixel(x + dx, y + dy) != arrow.pixel(x + dx, y + dy))
                ++changed;
    EXPECT_GT(changed, 3);

    view().AxesMode = 0;
    const QImage without = Render(White, [&](QPainter& p) {
        DrawDisplayList32(p, Width, Height);
        DrawCoordinateAxes(p);
    });
    EXPECT_EQ(DifferingPixels(without, Render(White, [](QPainter& p) { DrawDisplayList32(p, Width, Height); }), 0),
              0);
}

TEST_F(SceneTest, ATextObjectIsWrittenBelowAndRightOfItsAnchor) {
    BuildScene({"EW rot,1,Projekt", "TEXT blau,1,Projekt", "  DEF(0.5,0.5,1,1,0,0,0,14,Arial,Hallo)"}, 2);
    // DrawTextObjects takes no size, and no display list is drawn here, so the frame is fitted
    // explicitly.
    ASSERT_TRUE(FitDrawingToDevice(Width, Height));
    const QImage text = Render(White, [](QPainter& p) { DrawTextObjects(p); });
    int32_t x = 0, y = 0;
    ImagePointToPixel(ImageOf({0.5L, 0.5L, 1}), x, y);
    int below = 0, above = 0;
    for (int py = 0; py < Height; ++py)
        for (int px = 0; px < Width; ++px) {
            if (!Drawn(text, px, py)) continue;
            const QRgb pixel = text.pixel(px, py);
            // Smoothed blue on white keeps blue at or above red, so pale rim pixels pass too.
            EXPECT_GE(qBlue(pixel), qRed(pixel));  // written in the object's colour
            if (px >= x && py >= y)
                ++below;
            else
                ++above;
        }
    EXPECT_GT(below, 20);
    // A single pixel left of the anchor or higher than it fails the test.
    EXPECT_EQ(above, 0);
}

}  // namespace
}  // namespace kiv
