// The drawn icons on images: each against its reference picture at both
// pixel ratios, the whole-pixel strokes, the flood fill, the colours and
// symmetries the pictures are drawn with.

#include "ui/display/icon_painter.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPainter>
#include <cstdlib>

#include "app/qt_test_environment.h"
#include "display/option_icons.h"
#include "support/paths.h"
#include "ui/display/icon_pictures.h"
#include "ui/display/scanline_fill.h"

namespace kiv {
namespace {

// qRgb sets alpha to 255, as pixel() returns it for an opaque image, so whole values can be
// compared without masking.
QRgb Rgb(IconRgb c) { return qRgb(c.r, c.g, c.b); }

// Pixels whose channels differ by more than a little: text antialiasing may
// vary a shade between font builds.
int DifferingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    // The bounds come from a alone, so b must be at least as large; the caller asserts equal sizes
    // first.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // The channel that differs most decides: differences of 24, 24 and 24 still pass,
            // while 25, 0 and 0 count as one differing pixel.
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            count += d > 24 ? 1 : 0;
        }
    }
    return count;
}

TEST(IconPainter, EveryIconMatchesItsReferenceAtBothRatios) {
    for (const test::IconPicture& picture : test::AllIconPictures()) {
        for (const int ratio : {1, 2}) {
            SCOPED_TRACE(picture.stem + " at " + std::to_string(ratio) + "x");
            const QImage drawn = picture.draw(ratio);
            const QImage reference(QString::fromStdString(test::FixturePath(test::ReferenceName(picture.stem, ratio))));
            // A missing or unreadable file gives a null image, which ends the test here rather
            // than in a misleading size mismatch.
            ASSERT_FALSE(reference.isNull());
            EXPECT_EQ(drawn.devicePixelRatio(), ratio);
            ASSERT_EQ(drawn.size(), reference.size());
            // At most one pixel in a hundred may differ, rounded down: 10 of the 1024 pixels of a
            // 32 by 32 icon, 40 of the 4096 at ratio 2.
            EXPECT_LE(DifferingPixels(drawn, reference.convertToFormat(QImage::Format_RGB32)),
                      drawn.width() * drawn.height() / 100);
        }
    }
}

TEST(IconPainter, PanelIconsAreThirtyTwoPixelsTimesTheRatioAndKept) {
    for (const int ratio : {1, 2}) {
        const QImage first = PanelIconImage("Ikrei", ratio);
        EXPECT_EQ(first.size(), QSize(32 * ratio, 32 * ratio));
        // Equal cache keys mean that the second call hands out the same image data instead of
        // drawing the icon again.
        EXPECT_EQ(PanelIconImage("Ikrei", ratio).cacheKey(), first.cacheKey());
    }
    const QIcon icon = PanelIcon("Iwuerf");
    EXPECT_EQ(icon.availableSizes().size(), 2);
    // An unknown name is answered with a null image or icon, not with an error.
    EXPECT_TRUE(PanelIconImage("Inothing", 1).isNull());
    EXPECT_TRUE(PanelIcon("Inothing").isNull());
    EXPECT_NE(PanelIconImage("Pdfx", 1, true), PanelIconImage("Pdfx", 1, false));
}

TEST(IconPainter, CanvasStrokesCoverWholePixelsAtEitherRatio) {
    IconSketch sketch(16, 16, icon_colours::White);
    // Both end points belong to the line, so columns 3 to 10 make eight pixels.
    sketch.Pen(icon_colours::Black).IconLine(3, 5, 10, 5);
    for (const int ratio : {1, 2}) {
        const QImage image = RenderIcon(sketch.Shape(), ratio);
        int black = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                ASSERT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)) << x << "," << y;  // crisp
                // Integer division takes a device pixel back to its canvas pixel: at ratio 2, rows
                // 10 and 11 both give row 5, and columns 6 to 21 give columns 3 to 10.
                const bool onLine = y / ratio == 5 && x / ratio >= 3 && x / ratio <= 10;
                EXPECT_EQ(p == qRgb(0, 0, 0), onLine) << x << "," << y << " at " << ratio;
                black += p == qRgb(0, 0, 0) ? 1 : 0;
            }
        }
        // Each canvas pixel becomes a square of ratio by ratio, so the line has 8 black pixels at
        // ratio 1 and 32 at ratio 2.
        EXPECT_EQ(black, 8 * ratio * ratio);
    }
}

TEST(IconPainter, APointMarkerIsASymmetricStarOfSeventeenPixels) {
    IconSketch sketch(11, 11, icon_colours::White);
    sketch.Pen(icon_colours::Red).IconPointMarker(5, 5);
    const QImage image = RenderIcon(sketch.Shape(), 1);
    int red = 0;
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 11; ++x) {
            const bool isRed = image.pixel(x, y) == qRgb(255, 0, 0);
            red += isRed ? 1 : 0;
            if (isRed) {
                EXPECT_TRUE(std::abs(x - 5) <= 2 && std::abs(y - 5) <= 2) << x << "," << y;
            }
            // Mirroring about the centre at 5 takes column 3 to column 7; together with the swap
            // of x and y below, this checks the star left to right, top to bottom and across the
            // diagonal.
            EXPECT_EQ(image.pixel(x, y), image.pixel(10 - x, y));
            EXPECT_EQ(image.pixel(x, y), image.pixel(x, 10 - y));
            EXPECT_EQ(image.pixel(x, y), image.pixel(y, x));
        }
    }
    EXPECT_EQ(red, 17);  // two diagonals, a row and a column of five, the centre shared
}

TEST(ScanlineFill, FillsTheEnclosedRegionAndNothingBeyond) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter, so its strokes are complete before the image is copied
        // and filled.
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.drawRect(4, 4, 10, 10);  // border pixels 4..14
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawLine(QPointF(5, 12.3), QPointF(13.7, 5));  // a smooth diagonal splits the inside
    }
    const QImage before = image;
    const int painted = ScanlineFill(image, 6, 6, Qt::red);
    int red = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) red += image.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
    EXPECT_EQ(painted, red);
    EXPECT_GT(red, 10);
    // The border leaves columns and rows 5 to 13 inside, 81 pixels; a fill that leaked through the
    // smooth diagonal would take more than half of them.
    EXPECT_LT(red, 81 / 2);  // only the corner above the diagonal
    EXPECT_EQ(image.pixel(12, 12), before.pixel(12, 12));
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
    // The start pixel already has the fill colour, so nothing is painted; the next call starts at
    // column 25, outside the 20 pixel wide image, and also paints nothing.
    EXPECT_EQ(ScanlineFill(image, 6, 6, Qt::red), 0);
    EXPECT_EQ(ScanlineFill(image, 25, 6, Qt::red), 0);
    // Four-connected: a diagonal gap of one pixel holds.
    QImage diagonal(4, 4, QImage::Format_RGB32);
    diagonal.fill(Qt::white);
    for (int i = 0; i < 4; ++i) diagonal.setPixel(i, 3 - i, qRgb(0, 0, 0));
    // The black diagonal leaves 12 of the 16 pixels white, six on either side. A fill that also
    // stepped diagonally would slip between the black pixels and return 12.
    EXPECT_EQ(ScanlineFill(diagonal, 0, 0, Qt::red), 6);
}

TEST(IconPainter, ColoursOfTheFiguresFacesFramesAndBackgrounds) {
    // The coordinates are canvas pixels at ratio 1; multiplied by the ratio they name the top left
    // device pixel of that canvas pixel, so 21, 11 is read at 42, 22 for ratio 2.
    struct Case {
        const char* name;
        int x, y;
        IconRgb colour;
    };
    using namespace icon_colours;
    for (const Case c : {Case{"Ikrei", 21, 11, LightRed}, {"Iwuerf", 11, 20, LightBlue}, {"Ikrei", 0, 0, Grey},
                         {"Ikrei", 2, 2, Background}, {"Idraht", 2, 2, White}, {"Ikreis", 2, 2, White},
                         {"Pmstrecke", 4, 27, Green}}) {
        for (const int ratio : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(ratio) + "x");
            const QImage image = PanelIconImage(c.name, ratio);
            EXPECT_EQ(image.pixel(c.x * ratio, c.y * ratio), Rgb(c.colour));
        }
    }
}

TEST(IconPainter, HiddenEdgesByTheHiddenLineMode) {
    // The hidden bottom back edge runs along row 20 from column 12 to 27,
    // crossing the front square's right edge at column 20.
    const auto row = [](int32_t mode) {
        const QImage image = RenderIcon(HiddenLineModeIcon(mode), 1);
        int dark = 0, background = 0;
        // The edge's end columns and the crossing at column 20 are left out, which leaves 13
        // columns that show the hidden edge alone.
        for (int x = 13; x <= 26; ++x) {
            if (x == 20) continue;
            const QRgb p = image.pixel(x, 20);
            dark += qGray(p) < 100 ? 1 : 0;
            background += p == Rgb(icon_colours::Background) ? 1 : 0;
        }
        return std::pair{dark, background};
    };
    // Mode -1 draws the edge solid, so all 13 columns are dark; mode 3 leaves it out, so all 13
    // show the background.
    EXPECT_EQ(row(-1).first, 13);
    EXPECT_EQ(row(3).second, 13);
    const auto [dark, background] = row(2);
    EXPECT_EQ(dark, 0);  // grey dashes with gaps between them
    EXPECT_GT(background, 0);
    EXPECT_LT(background, 13);
}

TEST(IconPainter, TheOutlineIconIsMirrorSymmetricAboutTheConesAxis) {
    for (const int32_t mode : {-1, 3}) {
        for (const int ratio : {1, 2}) {
            const QImage image = RenderIcon(OutlineModeIcon(mode), ratio);
            // Doubling keeps the axis a whole number: 31 at ratio 1, where column x mirrors to 30
            // - x, and 62 at ratio 2, where it mirrors to 61 - x.
            const int axis2 = (2 * 15 + 1) * ratio;  // twice the axis's device x: pixel centre of column 15
            // The outermost canvas row and column are skipped, and x stops short of the axis
            // column, so each pair is compared once.
            for (int y = ratio; y < 31 * ratio; ++y) {
                for (int x = ratio; x < 15 * ratio; ++x) {
                    const QRgb p = image.pixel(x, y), q = image.pixel(axis2 - 1 - x, y);
                    EXPECT_LE(std::abs(qGray(p) - qGray(q)), 40) << mode << " " << ratio << "x " << x << "," << y;
                }
            }
        }
    }
}

TEST(IconPainter, TheAxesPictureStoresItsKindUnlessKept) {
    int32_t axesMode = 2;
    // With the flag true the caller's axesMode stays as it was; with false, index 13 stores 0 and
    // index 2 stores 3.
    DrawAxesOptionIcon(13, true, icon_colours::Blue, axesMode, 1);
    EXPECT_EQ(axesMode, 2);
    DrawAxesOptionIcon(13, false, icon_colours::Blue, axesMode, 1);
    EXPECT_EQ(axesMode, 0);
    DrawAxesOptionIcon(2, false, icon_colours::Blue, axesMode, 1);
    EXPECT_EQ(axesMode, 3);
    // Index 5 stores nothing even with the flag false, so the 3 from the call before must survive,
    // and the picture inside its two pixel rim must be plain background.
    const QImage frameOnly = DrawAxesOptionIcon(5, false, icon_colours::Blue, axesMode, 2);
    EXPECT_EQ(axesMode, 3);
    EXPECT_EQ(frameOnly.size(), QSize(72, 72));
    for (int y = 2; y < 70; ++y)
        for (int x = 2; x < 70; ++x) ASSERT_EQ(frameOnly.pixel(x, y), Rgb(icon_colours::Background));
}

}  // namespace
}  // namespace kiv
