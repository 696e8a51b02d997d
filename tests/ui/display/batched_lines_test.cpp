// The display list drawn with its thin lines handed over in runs of one colour
// gives the very picture of drawing every segment on its own, as the painter
// once did: dense wire frames, hidden lines, wide and face-less objects, every
// pen choice.

#include <gtest/gtest.h>

#include <QPainter>
#include <ostream>
#include <string>
#include <vector>

#include "core/preferences.h"
#include "display/display_segments.h"
#include "display/regenerate.h"
#include "ui/display/plot_painter.h"
#include "ui/display/scene_painter.h"
#include "ui/display/windows_colour.h"
#include "scene_fixture.h"

namespace kiv {
namespace {

// Width and Height serve both as the image size and as the drawing area handed to the two drawing
// routines, so the pictures stay comparable only while both get the same pair.
constexpr int Width = 400, Height = 300;
constexpr QRgb White = 0xFFFFFFFF;

// The painter as it was: one pen and one painter state for each segment.
void DrawEachSegment(QPainter& painter, int32_t width, int32_t height) {
    const auto& widths = prefs().AntialiasPenWidths;
    // The segment options are read from the current settings at the moment of the call, so the
    // test has to set its modes before it renders.
    for (const DeviceSegment& s : VisibleDisplaySegments(width, height, CurrentSegmentOptions())) {
        const QColor colour = ColourFromWindowsValue(s.colour);
        const QPointF from(static_cast<qreal>(s.from.x), static_cast<qreal>(s.from.y));
        const QPointF to(static_cast<qreal>(s.to.x), static_cast<qreal>(s.to.y));
        // lineWidth counts from 1 while the table counts from 0, so width 1 reads widths[0]; a
        // thick segment with width 0 would turn into a huge index. Thin segments ignore the table.
        if (s.thick)
            DrawThickLine32F(painter, from, to, colour, widths[static_cast<size_t>(s.lineWidth - 1)]);
        else
            DrawDisplayLine32F(painter, from, to, colour, OpaqueAlpha);
    }
}

// Runs draw on a fresh white image. The scale is set before draw runs, so it applies to everything
// drawn; an empty draw returns the blank sheet.
template <class Draw> QImage Render(Draw draw, qreal scale = 1) {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(White);
    QPainter painter(&image);
    painter.scale(scale, scale);
    draw(painter);
    return image;
}

struct Case {
    const char* name;
    std::vector<std::string> lines;
    int32_t hiddenLineMode;
    bool allThin;
    bool shading;
    bool faceColours;
    qreal scale = 1;  // a painter that scales strokes the lines itself
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// failures then show the case's name instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Five objects in five colours, so a run of one colour has to end where the next colour begins.
std::vector<std::string> Rows() {
    return {"KUGEL16 rot,1,Projekt",  "TORUS blau,1,Projekt", "  DEF(0.35,12,1,360,24)", "  T(1.5,0,0)",
            "KUGEL16 grün,3,Projekt", "  T(0,1.5,0)",        "STRECKE schwarz,2,Projekt",
            "  DEF(-1,-1,0,3,2,1)",    "QXY gelb,1,Projekt",   "  S(2,2,1)"};
}

class BatchedLinesTest : public test::SceneTest, public ::testing::WithParamInterface<Case> {};

TEST_P(BatchedLinesTest, TheSamePicturePixelForPixel) {
    const Case& c = GetParam();
    BuildScene(c.lines, c.hiddenLineMode);
    if (c.allThin) prefs().CurrentLineWidth = -1;
    regenerate().ShadingRequested = c.shading ? 1 : 0;
    regenerate().FaceColoursChanged = c.faceColours ? 1 : 0;
    const QImage reference = Render([](QPainter& p) { DrawEachSegment(p, Width, Height); }, c.scale);
    // A fatal assertion returns from the lambda alone: a false result is recorded as a failure,
    // and the test still goes on to the resets and comparisons below.
    const QImage batched =
        Render([](QPainter& p) { ASSERT_TRUE(DrawDisplayList32(p, Width, Height)); }, c.scale);
    // Cleared before the assertions, because a failing ASSERT would leave the test ahead of any
    // reset placed after it.
    regenerate().ShadingRequested = regenerate().FaceColoursChanged = 0;
    // Two blank pictures would also be equal, so the reference must first differ from an empty
    // sheet.
    ASSERT_GT(test::DifferingPixels(reference, Render([](QPainter&) {}), 0), 0) << "nothing was drawn";
    EXPECT_EQ(test::DifferingPixels(reference, batched, 0), 0);
}

// The case name becomes the end of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Scenes, BatchedLinesTest,
    ::testing::Values(Case{"cube", {"EW rot,1,Projekt"}, 3, false, false, false},
                      Case{"wireframe", Rows(), -1, true, false, false},
                      Case{"wireframe_wide", Rows(), -1, false, false, false},
                      Case{"hidden_removed", Rows(), 3, false, false, false},
                      Case{"hidden_dotted", Rows(), 2, false, false, false},
                      Case{"shaded", Rows(), 3, false, true, false},
                      Case{"face_colours", Rows(), 3, false, false, true},
                      Case{"shaded_all_thin", Rows(), 3, true, true, false},
                      Case{"scaled", Rows(), -1, true, false, false, 1.7}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kiv
