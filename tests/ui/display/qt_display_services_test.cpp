// The display services on the drawing area: the bitmap fitted and cleared,
// the message for an empty display list, the driver's drawing arriving on the
// area, highlights that come back after a redraw, pick markers and the marks
// of commands on the picture.

#include "ui/display/qt_display_services.h"

#include <gtest/gtest.h>

#include <QPixmap>

#include "app/drawing_area.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/preferences.h"
#include "display/projection.h"
#include "display/view_pixels.h"
#include "scene_fixture.h"

namespace kiv {
namespace {

using test::RedCube;
using test::SceneTest;

// Drives the display services against an offscreen drawing area and reads the result back from the
// area's own bitmap. The fixture registers the services globally, so BuildScene's regenerate run
// paints through them onto the area; tests then call single services and compare pixels. Snapshots
// are taken by value before a call, because the bitmap itself goes on changing.
constexpr int Width = 200, Height = 150;

class QtDisplayServicesTest : public SceneTest {
protected:
    // The size has to be set before any scene is built, since drawing is fitted to the area.
    void SetUp() override {
        SceneTest::SetUp();
        area.resize(Width, Height);
        setDisplayServices(&services);
    }
    // The global pointer is withdrawn first, because the services are a member and die with the
    // fixture.
    void TearDown() override {
        setDisplayServices(nullptr);
        SceneTest::TearDown();
    }

    // Returns the live bitmap by reference; a test that needs the state before a call must copy it
    // into a QImage.
    QImage& image() { return area.drawingImage(); }

    // Pixels where the bitmap differs from the picture.
    int ChangedPixels(const QImage& picture) {
        int count = 0;
        for (int y = 0; y < image().height(); ++y)
            for (int x = 0; x < image().width(); ++x) count += image().pixel(x, y) != picture.pixel(x, y) ? 1 : 0;
        return count;
    }

    // Compares the whole value including alpha, so the colour must be opaque, as qRgb makes it.
    int PixelsOfColour(QRgb colour) {
        int count = 0;
        for (int y = 0; y < image().height(); ++y)
            for (int x = 0; x < image().width(); ++x) count += image().pixel(x, y) == colour ? 1 : 0;
        return count;
    }

    // Follows the current view and frame, so the scene has to be built before a point is looked
    // up.
    QPoint PixelOf(const Vector3& point) {
        int32_t x = 0, y = 0;
        EXPECT_TRUE(SpacePointToPixel(point, x, y));
        return {x, y};
    }

    DrawingArea area;
    // Declared after the area it refers to, so it is built later and destroyed earlier.
    QtDisplayServices services{area};
};

TEST_F(QtDisplayServicesTest, ClearingFitsTheBitmapToTheAreaInTheBackgroundColour) {
    // Green reads the same in either byte order; the second colour, 0x0000FF, is the one that
    // tells the order apart.
    prefs().BackgroundColour = 0x00FF00;
    services.clearDrawingImage();
    EXPECT_EQ(image().size(), QSize(Width, Height));
    EXPECT_EQ(PixelsOfColour(qRgb(0, 255, 0)), Width * Height);
    area.resize(120, 80);
    prefs().BackgroundColour = 0x0000FF;  // red in the low byte
    services.clearDrawingImage();
    EXPECT_EQ(image().size(), QSize(120, 80));
    EXPECT_EQ(PixelsOfColour(qRgb(255, 0, 0)), 120 * 80);
    // The area shows its bitmap.
    EXPECT_EQ(area.grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(60, 40), qRgb(255, 0, 0));
}

TEST_F(QtDisplayServicesTest, AnEmptyDisplayListShowsMessage95AndDrawsNothing) {
    // Clearing first gives the bitmap its final size, so the comparison at the end sees only what
    // the three draw calls did.
    services.clearDrawingImage();
    const QImage before = image();
    services.drawDisplayList();
    services.drawHiddenLines();
    services.drawDisplayListBorders();
    ASSERT_EQ(ui.messages().size(), 3u);
    for (const MessageRequest& message : ui.messages()) {
        EXPECT_EQ(message.text, MessageText(95));
        EXPECT_EQ(message.mode, MessageMode::Modal);
    }
    EXPECT_EQ(image(), before);
}

TEST_F(QtDisplayServicesTest, TheDriversDrawingArrivesOnTheArea) {
    // Set before the build, because the driver already draws during BuildScene.
    view().AxesMode = 1;
    BuildScene(RedCube, 2);
    int reddish = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) reddish += qRed(image().pixel(x, y)) > qGreen(image().pixel(x, y)) + 40;
    EXPECT_GT(reddish, 300);
    EXPECT_EQ(image().pixel(PixelOf({0, 0, 0})), qRgb(0, 0, 0));  // the axes start at the hidden corner
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(QtDisplayServicesTest, AHighlightIsRememberedAndDrawnAgainAfterARedraw) {
    BuildScene(RedCube, 3);
    const QImage plain = image();
    services.highlightObject(model().ObjectListHead);
    EXPECT_EQ(Length(model().MarkedSegmentsHead, model().MarkedSegmentsTail), 24);  // the cube's 12 edges
    const QImage highlighted = image();
    EXPECT_GT(ChangedPixels(plain), 300);
    // On the start-up background the mark colour is white.
    int whitest = 0;
    // Green is the telling channel: the cube's red lines hardly raise it, whereas a white mark
    // brings it near 255.
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) whitest = std::max(whitest, qGreen(image().pixel(x, y)));
    EXPECT_GT(whitest, 0xF0);

    // Repeats the original order, picture first and marks on top, so that the result can match
    // pixel for pixel.
    services.clearDrawingImage();
    services.drawDisplayList();
    services.drawMarkedSegments();
    // Still 24, so drawing the remembered marks does not append them again.
    EXPECT_EQ(Length(model().MarkedSegmentsHead, model().MarkedSegmentsTail), 24);
    EXPECT_EQ(ChangedPixels(highlighted), 0);
}

TEST_F(QtDisplayServicesTest, OnALightBackgroundTheHighlightIsAWhiteDottedPen) {
    // 16777215 is 0xFFFFFF, white.
    prefs().BackgroundColour = 16777215;
    BuildScene(RedCube, 3);
    const QImage plain = image();
    services.highlightObject(model().ObjectListHead);
    int whitened = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            // White dots show only where they cover a line; on the bare background they change
            // nothing, so unchanged pixels are passed over.
            if (image().pixel(x, y) == plain.pixel(x, y)) continue;
            EXPECT_EQ(image().pixel(x, y), qRgb(255, 255, 255));
            ++whitened;
        }
    EXPECT_GT(whitened, 50);
}

TEST_F(QtDisplayServicesTest, ATextObjectIsFramedInBlack) {
    BuildScene({"EW rot,1,Projekt", "TEXT blau,1,Projekt", "  DEF(0.5,0.5,1,0,0,0,0,12,Arial,Hallo)"}, 2);
    Objektdaten* text = model().ObjectListTail;
    ASSERT_NE(text->textData, nullptr);
    const QPoint anchor = PixelOf({0.5L, 0.5L, 1});
    services.highlightObject(text);
    // 12 points at the area's resolution high, 0.6 of that for each of 5 characters wide.
    const int h = static_cast<int>(RoundHalfEven(area.logicalDpiY() * 12 / 72.0L));
    // At 96 dots per inch h is 96 * 12 / 72 = 16 and w is 16 * 5 * 0.6 = 48, which puts the far
    // corner at anchor + (47, 15).
    const int w = static_cast<int>(RoundHalfEven(h * 5 * 0.6L));
    EXPECT_EQ(image().pixel(anchor), qRgb(0, 0, 0));
    EXPECT_EQ(image().pixel(anchor + QPoint(w - 1, h - 1)), qRgb(0, 0, 0));
    EXPECT_EQ(image().pixel(anchor + QPoint(w / 2, 0)), qRgb(0, 0, 0));
    // A text's frame leaves no entries in the list of marked segments, unlike a cube's edges.
    EXPECT_EQ(model().MarkedSegmentsHead, nullptr);
}

TEST_F(QtDisplayServicesTest, PickMarkersAreRedCrossesOnTheirPoints) {
    BuildScene(RedCube, 3);
    PointNode* first = model().ObjectListHead->firstPoint;
    // The same point twice checks that a duplicate still gives a plain red cross.
    services.drawPointMarkers({first, first});
    const QPoint at = PixelOf(first->position);
    // Two offsets lie on the upright arms and two on the diagonal ones, so both crosses must be
    // there.
    for (const QPoint offset : {QPoint(8, 0), QPoint(0, -8), QPoint(6, 6), QPoint(-6, 6)})
        EXPECT_EQ(image().pixel(at + offset), qRgb(255, 0, 0)) << offset.x() << ", " << offset.y();
    const QImage marked = image();
    services.drawPointMarkers({});
    EXPECT_EQ(image(), marked);
}

TEST_F(QtDisplayServicesTest, CommandMarksLandOnThePictureWhereAsked) {
    BuildScene(RedCube, 3);
    const QImage plain = image();
    services.drawPickMarker(40, 30, false);
    // (46, 36) is 6 right and 6 down from the marker, on a diagonal arm; (48, 30) would be on an
    // upright one.
    EXPECT_EQ(image().pixel(46, 36), qRgb(255, 0, 0));
    EXPECT_NE(image().pixel(48, 30), qRgb(255, 0, 0));  // no upright cross
    services.drawPixelLine(10, 140, 60, 140, 0x00FF00);
    // Both end pixels belong to the line, so 10 and 60 are tested along with the middle.
    for (const int x : {10, 35, 60}) EXPECT_EQ(image().pixel(x, 140), qRgb(0, 255, 0)) << x;

    const Vector3 corner{1, 0, 1};
    services.markSpacePoint(corner);
    EXPECT_EQ(image().pixel(PixelOf(corner) + QPoint(0, 8)), qRgb(255, 0, 0));
    // Only a remembered edge comes back after a redraw.
    for (const bool remember : {false, true}) services.drawEdgeInAllViews({0, 0, 0}, {1, 1, 1}, 0, remember);
    // The first pass remembers nothing; the second adds two entries for its one edge, the same
    // ratio as 24 for 12 edges.
    EXPECT_EQ(Length(model().MarkedSegmentsHead, model().MarkedSegmentsTail), 2);
    EXPECT_GT(ChangedPixels(plain), 100);
}

}  // namespace
}  // namespace kiv
