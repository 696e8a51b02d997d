// The line and pixel primitives on a bitmap: where the pixels of thin, thick
// and dashed lines fall, the segments too short to draw, the canvas pens and
// the pick markers.

#include "ui/display/plot_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "app/qt_test_environment.h"
#include "ui/display/view_marks_painter.h"

namespace kiv {
namespace {

constexpr QRgb White = 0xFFFFFFFF;

template <class Draw> QImage Render(Draw draw, int width = 40, int height = 24) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(White);
    QPainter painter(&image);
    draw(painter);
    return image;
}

bool Drawn(const QImage& image, int x, int y) { return image.pixel(x, y) != White; }

int DrawnCount(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += Drawn(image, x, y) ? 1 : 0;
    return count;
}

TEST(PlotPainter, AThinLineOnAPixelRowTakesItsAlpha) {
    // A horizontal line through the middle of row 10 covers that row alone.
    const QImage opaque = Render([](QPainter& p) { DrawDisplayLine32F(p, {2, 10.5}, {30, 10.5}, Qt::black, 255); });
    const QImage hidden = Render([](QPainter& p) { DrawDisplayLine32F(p, {2, 10.5}, {30, 10.5}, Qt::black, 200); });
    EXPECT_EQ(qGreen(opaque.pixel(15, 10)), 0);
    EXPECT_NEAR(qGreen(hidden.pixel(15, 10)), 255 - 200, 2);
    EXPECT_FALSE(Drawn(opaque, 15, 9));
    EXPECT_FALSE(Drawn(opaque, 15, 11));
    // Above 255 counts as 255; a negative alpha keeps the colour's own.
    const QImage over = Render([](QPainter& p) { DrawDisplayLine32F(p, {2, 10.5}, {30, 10.5}, Qt::black, 900); });
    const QImage own =
        Render([](QPainter& p) { DrawDisplayLine32F(p, {2, 10.5}, {30, 10.5}, QColor(0, 0, 0, 100), -1); });
    EXPECT_EQ(qGreen(over.pixel(15, 10)), 0);
    EXPECT_NEAR(qGreen(own.pixel(15, 10)), 255 - 100, 2);
}

TEST(PlotPainter, AThickLineIsABandOfItsWidthAndAnEdge) {
    for (const qreal width : {0.1, 0.8, 2.2, 2.9}) {
        const QImage band = Render([&](QPainter& p) { DrawThickLine32F(p, {5, 12.3}, {30, 12.3}, Qt::black, width); });
        // The band and its edge of half a pixel on either side, summed across the line.
        qreal coverage = 0;
        for (int y = 0; y < band.height(); ++y) coverage += (255 - qGreen(band.pixel(15, y))) / 255.0;
        EXPECT_NEAR(coverage, width + 1, 0.1) << width;
        // Square ends reach as far past the end points.
        EXPECT_TRUE(Drawn(band, 30, 12));
        EXPECT_FALSE(Drawn(band, 32 + static_cast<int>(width), 12));
    }
}

TEST(PlotPainter, ADashedLineIsCutIntoDashesAndTheRest) {
    // Unit 2, dash 1, space 1 over 9 pixels: dashes at 0..2 and 4..6, the rest 8..9.
    const QImage dashed = Render([](QPainter& p) {
        DrawDashedLine32(p, {0, 10.5}, {9, 10.5}, 2, 1, 1, Qt::black, 255, Qt::red);
    });
    for (const int x : {0, 1, 4, 5, 8}) EXPECT_TRUE(Drawn(dashed, x, 10)) << x;
    for (const int x : {2, 3, 6, 7, 9, 10}) EXPECT_FALSE(Drawn(dashed, x, 10)) << x;
    // Shorter than a unit and a half: one pixel at the start, in the pixel colour.
    const QImage dot = Render([](QPainter& p) {
        DrawDashedLine32(p, {3.4, 5.5}, {5.4, 5.5}, 2, 1, 1, Qt::black, 255, Qt::red);
    });
    EXPECT_EQ(DrawnCount(dot), 1);
    EXPECT_EQ(dot.pixel(3, 6), qRgb(255, 0, 0));
}

TEST(PlotPainter, ADeviceSegmentOfAtMostOnePixelDrawsNothing) {
    const QImage none = Render([](QPainter& p) { DrawDeviceSegment(p, Qt::black, {10.4, 10}, {11.4, 11}); });
    const QImage line = Render([](QPainter& p) { DrawDeviceSegment(p, Qt::black, {10, 10}, {12, 10}); });
    EXPECT_EQ(DrawnCount(none), 0);
    EXPECT_TRUE(Drawn(line, 10, 10));
    EXPECT_TRUE(Drawn(line, 11, 10));
}

TEST(PlotPainter, APlottedPixelIsExactlyThatPixel) {
    const QImage pixel = Render([](QPainter& p) { PlotPixel(p, 7, 9, Qt::blue); });
    EXPECT_EQ(DrawnCount(pixel), 1);
    EXPECT_EQ(pixel.pixel(7, 9), qRgb(0, 0, 255));
}

TEST(PlotPainter, CanvasPensFollowTheLineStyle) {
    QImage page(10, 10, QImage::Format_RGB32);
    page.setDotsPerMeterX(static_cast<int>(600 / 0.0254));  // a printer's 600 pixels per inch
    const qreal pixelsPerMm = page.logicalDpiX() / 25.4;
    QPainter painter(&page);
    const auto penOf = [&](uint8_t style, int32_t widthIndex) {
        painter.setPen(QPen(Qt::red, 3));
        SetLinePen(painter, style, widthIndex);
        return painter.pen();
    };
    EXPECT_EQ(penOf(0, 3).style(), Qt::SolidLine);
    EXPECT_NEAR(penOf(0, 3).widthF(), 0.75 * pixelsPerMm, 1e-9);
    EXPECT_NEAR(penOf(0, 9).widthF(), 0.35 * pixelsPerMm, 1e-9);  // out of range: width 1
    for (const uint8_t style : {1, 2, 3}) {
        EXPECT_EQ(penOf(style, 5).style(), Qt::CustomDashLine) << int(style);
        EXPECT_EQ(penOf(style, 5).width(), 0) << int(style);
    }
    EXPECT_EQ(penOf(2, 1).dashPattern(), QList<qreal>({3, 3}));
    EXPECT_EQ(penOf(7, 1), QPen(Qt::red, 3));
    EXPECT_EQ(penOf(1, 1).color(), QColor(Qt::red));
}

TEST(ViewMarksPainter, APointMarkerHasItsDiagonalCrossAndTheUprightOneWhenAsked) {
    const QImage plain = Render([](QPainter& p) { DrawPointMarker(p, false, Qt::red, 20, 12, 8); });
    const QImage crossed = Render([](QPainter& p) { DrawPointMarker(p, true, Qt::red, 20, 12, 8); });
    for (const QImage* image : {&plain, &crossed}) {
        EXPECT_TRUE(Drawn(*image, 14, 6));
        EXPECT_TRUE(Drawn(*image, 26, 18));
        EXPECT_FALSE(Drawn(*image, 13, 5));
    }
    EXPECT_FALSE(Drawn(plain, 12, 12));
    EXPECT_TRUE(Drawn(crossed, 12, 12));
    EXPECT_TRUE(Drawn(crossed, 20, 4));
}

}  // namespace
}  // namespace kiv
