// A slide drawn on an image: each fill stays inside the outline round its
// point, thin and diagonal outlines included, and a damaged slide draws what
// the reading reached.

#include "ui/export/slide_painter.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/qt_test_environment.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/drawing_frame.h"
#include "display/plot_mapping.h"
#include "support/model_fixture.h"
#include "ui/display/windows_colour.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

// Draws small slide texts, written to a temporary folder, onto an image and checks the result
// pixel by pixel. The text helpers build a slide from two fixed outlines and their fill rows; Draw
// writes it and calls DrawSlideFile. Compare then maps the same outlines to device coordinates and
// works out by plain geometry which colour a pixel should have. That mapping takes neither image
// nor frame as an argument, so Compare comes after Draw in both tests.
struct Point {
    double x, y;
};
using Outline = std::vector<Point>;

// Image coordinates; the frame below makes them the plot coordinates too.
const Outline Diamond = {{50, 5}, {95, 50}, {50, 95}, {5, 50}};
// A long wedge whose sides meet at about nine degrees.
const Outline Wedge = {{110, 20}, {195, 60}, {110, 35}};
constexpr Point DiamondSeed{50, 50};
// At x 120 the wedge runs from about y 24.7 to 37.9, so this seed lies inside it; a change to the
// outline must keep it there.
constexpr Point WedgeSeed{120, 30};
constexpr double Margin = 2.5;  // pixels beside an outline that the lines themselves may cover

// The frame is split in two so that a palette can be put at the end of its first line: " 6" makes
// it a fourth value, an empty string leaves three.
const char* const Frame = "200.0 100.0 1.0";
const char* const FrameRest = "\n0.0 0.0 200.0 100.0\n10.0 1.0\n";

// Index i runs one past the last point and wraps, so the outline closes on its first point. The
// first row gets 0 and the later ones 1, which starts a new outline without a line from the one
// before.
std::string EntryLines(const Outline& outline) {
    std::string lines;
    for (size_t i = 0; i <= outline.size(); ++i) {
        const Point& p = outline[i % outline.size()];
        lines += std::to_string(p.x) + " " + std::to_string(p.y) + (i == 0 ? " 0" : " 1") + " 0 0\n";
    }
    return lines;
}

std::string FillRow(const Point& seed, int32_t colour, int32_t shade) {
    return std::to_string(seed.x) + " " + std::to_string(seed.y) + " " + std::to_string(colour) + " 0 " +
           std::to_string(shade) + "\n";
}

// The count covers the closing rows too: 4 + 3 + 2 = 9 entries. Fill rows follow the entries and
// are not counted.
std::string SlideText(const std::string& palette, const std::string& fillRows) {
    const size_t entries = Diamond.size() + Wedge.size() + 2;
    return std::string(Frame) + palette + FrameRest + std::to_string(entries) + " 1\n" + EntryLines(Diamond) +
           EntryLines(Wedge) + fillRows;
}

Point DevicePoint(const Point& image) {
    Vector2 page;
    ImageToPagePoint({image.x, image.y}, page);
    return {static_cast<double>(WorldToDeviceXF(page.x)), static_cast<double>(WorldToDeviceYF(page.y))};
}

Outline DeviceOutline(const Outline& outline) {
    Outline device;
    for (const Point& p : outline) device.push_back(DevicePoint(p));
    return device;
}

// The projection onto the line is clamped to the segment, so beyond an end the distance is that to
// the end point. For (100,50) and the side from (110,20) to (110,35), t is 450/225 = 2, clamped to
// 1, and the distance is hypot(-10, 15), about 18. The points a and b must differ, or the division
// is by zero.
double DistanceToSegment(const Point& p, const Point& a, const Point& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

double DistanceToOutline(const Point& p, const Outline& o) {
    double nearest = 1e9;
    for (size_t i = 0; i < o.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(p, o[i], o[(i + 1) % o.size()]));
    return nearest;
}

// Counts the sides crossed by a ray to the right; an odd number means inside. The strict
// comparison on both ends counts a corner at the height of p once and skips level sides, so the
// division never meets zero. For (50,50) in the diamond just the side from (95,50) to (50,95)
// counts, crossing at x 95.
bool Inside(const Point& p, const Outline& o) {
    bool inside = false;
    for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++)
        if ((o[i].y > p.y) != (o[j].y > p.y) &&
            p.x < (o[j].x - o[i].x) * (p.y - o[i].y) / (o[j].y - o[i].y) + o[i].x)
            inside = !inside;
    return inside;
}

// Brings a colour value into the form QImage::pixel returns, opaque alpha included, so the two
// compare directly.
QRgb Pixel(int32_t rgb) { return ColourFromWindowsValue(rgb).rgb(); }

class SlidePainterTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "kiv_slide_painter_XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so pattern holds the real folder
        // afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        ResetZoom();
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        ModelTest::TearDown();
    }
    int32_t Draw(const std::string& text, QImage& image) {
        const std::string name = (folder_ / "BILD1").string();
        // The stream is a temporary, closed at the end of this statement, so the whole text is on
        // disk before the slide is read.
        std::ofstream(name, std::ios::binary) << text;
        image = QImage(400, 200, QImage::Format_RGB32);
        image.fill(ColourFromWindowsValue(prefs().BackgroundColour));
        return DrawSlideFile(name, image);
    }
    // Pixels away from both outlines that do not have the colour their side asks for.
    struct Count {
        // The three area counts show that a zero in wrong comes from pixels really compared and
        // not from an empty area.
        int wrong = 0, insideDiamond = 0, insideWedge = 0, outside = 0;
    };
    Count Compare(const QImage& image, QRgb diamond, QRgb wedge) const {
        const Outline d = DeviceOutline(Diamond), w = DeviceOutline(Wedge);
        const QRgb background = Pixel(prefs().BackgroundColour);
        Count count;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const Point p{static_cast<double>(x), static_cast<double>(y)};
                // Pixels this near a line may show the line itself, so they enter none of the
                // counts.
                if (DistanceToOutline(p, d) < Margin || DistanceToOutline(p, w) < Margin) continue;
                const bool inD = Inside(p, d), inW = Inside(p, w);
                // The diamond ends at x 95 and the wedge starts at 110, so no point is inside both
                // and the order of the two questions does not matter.
                const QRgb expected = inD ? diamond : inW ? wedge : background;
                (inD ? count.insideDiamond : inW ? count.insideWedge : count.outside)++;
                if (image.pixel(x, y) != expected) ++count.wrong;
            }
        return count;
    }

    fs::path folder_;
};

TEST_F(SlidePainterTest, FillsStayInsideTheirOutlines) {
    // Copied before any drawing, as it gives the expected colours and is compared with the user's
    // table at the end.
    const std::vector<int32_t> table(prefs().ColourValues.begin(), prefs().ColourValues.end());
    struct Case {
        const char* name;
        std::string palette;
        int32_t colour, shade;
        int32_t diamond, wedge;  // RGB expected inside
    };
    // A shade adds 8 a level to each channel: level 2 turns blue 183 into (16, 16, 199). With the
    // palette value 6 the fills start from black instead, so colour 12 at level 3 gives 24 in each
    // channel and the wedge at level 0 stays black.
    const Case cases[] = {
        {"table entry", "", 12, 0, table[12], table[2]},
        {"RGB value", "", 0x336699, 0, 0x336699, table[2]},
        {"lightened", "", 4, 2, 16 + 16 * 256 + (183 + 16) * 65536, table[2]},  // blue 183, 8 a level
        {"black palette", " 6", 12, 3, 24 * 0x10101, 0},
    };
    for (const Case& c : cases) {
        QImage image;
        const std::string rows = FillRow(DiamondSeed, c.colour, c.shade) + FillRow(WedgeSeed, 2, 0);
        ASSERT_EQ(Draw(SlideText(c.palette, rows), image), 0) << c.name;
        const Count count = Compare(image, Pixel(c.diamond), Pixel(c.wedge));
        EXPECT_EQ(count.wrong, 0) << c.name;
        // The diamond measures 90 * 90 / 2 = 4050 square units on the slide, so more than 5000
        // pixels can be reached only if it is drawn enlarged.
        EXPECT_GT(count.insideDiamond, 5000) << c.name;
        EXPECT_GT(count.insideWedge, 300) << c.name;
        EXPECT_GT(count.outside, 30000) << c.name;
        EXPECT_EQ(model().FillPointCount, 0) << c.name;  // drawn, not kept
    }
    // The slide's colours do not change the user's table.
    EXPECT_EQ(std::vector<int32_t>(prefs().ColourValues.begin(), prefs().ColourValues.end()), table);
}

// A bad fill row keeps the fills before it and the black outlines; a bad
// header draws nothing.
TEST_F(SlidePainterTest, DamagedSlidesDrawWhatWasRead) {
    const int32_t diamond = prefs().ColourValues[12];
    QImage image;
    // The good wedge row after the bad one shows that reading stops at the fault instead of
    // skipping the row: the wedge must stay in the background colour.
    const std::string rows = FillRow(DiamondSeed, 12, 0) + "120.0 thirty 2 0 0\n" + FillRow(WedgeSeed, 2, 0);
    ASSERT_EQ(Draw(SlideText("", rows), image), 202);
    const Count count = Compare(image, Pixel(diamond), Pixel(prefs().BackgroundColour));
    EXPECT_EQ(count.wrong, 0);
    // Compare leaves out the pixels near the lines, so the outlines need this count of their own.
    int black = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) black += image.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_GT(black, 300);  // the outlines, a pixel wide

    QImage blank;
    // The third value of the first line is no number. The image still has its size and background
    // from Draw, which is what the comparison below relies on.
    ASSERT_EQ(Draw("200.0 100.0 x\n0 0 1 1\n10.0 1.0\n1\n0 0 0 0 0\n", blank), 200);
    QImage background(blank.size(), blank.format());
    background.fill(ColourFromWindowsValue(prefs().BackgroundColour));
    EXPECT_EQ(blank, background);
}

}  // namespace
}  // namespace kiv
