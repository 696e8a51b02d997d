// Shading where solids run into each other, drawn by the regenerate driver on
// the drawing area as the window draws it: every pixel well inside the
// projected faces of a filled object is coloured, and every edge of the
// hidden-line picture is drawn on the shaded one too.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "commands/boolean_commands.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "display/display_segments.h"
#include "display/drawing_frame.h"
#include "display/plot_mapping.h"
#include "display/regenerate.h"
#include "display/shading.h"
#include "display/view_state.h"
#include "kernel/boolean_engine.h"
#include "face_outline.h"
#include "shaded_area_fixture.h"
#include "support/paths.h"
#include "ui/display/windows_colour.h"

namespace kiv {
namespace {

using test::FaceOutline;
using test::ImageOfPixel;

constexpr int Width = test::AreaWidth, Height = test::AreaHeight;

// Which pixel middles the projected faces cover: 1 a filled face (not in the
// drawing colour), 2 an unfilled one, 3 both.
std::vector<uint8_t> CoveredPixels() {
    std::vector<uint8_t> covered(static_cast<size_t>(Width) * Height, 0);
    for (Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail)) {
        if (!object->visible) continue;
        for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
            FaceOutline outline;
            int x0 = Width, y0 = Height, x1 = -1, y1 = -1;
            for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
                const Vector2 a = use->edge->startPoint->projected, b = use->edge->endPoint->projected;
                outline.edges.push_back({a, b});
                for (const Vector2& end : {a, b}) {
                    Vector2 page;
                    ImageToPagePoint(end, page);
                    const int px = WorldToDeviceX(page.x), py = WorldToDeviceY(page.y);
                    x0 = std::min(x0, px - 2), y0 = std::min(y0, py - 2);
                    x1 = std::max(x1, px + 2), y1 = std::max(y1, py + 2);
                }
            }
            const uint8_t bit = face->colour == prefs().DrawingColour ? 2 : 1;
            for (int y = std::max(y0, 0); y <= std::min(y1, Height - 1); ++y)
                for (int x = std::max(x0, 0); x <= std::min(x1, Width - 1); ++x)
                    if (outline.contains(ImageOfPixel(x + 0.5L, y + 0.5L)))
                        covered[static_cast<size_t>(y) * Width + x] |= bit;
        }
    }
    return covered;
}

// The pixel and every pixel up to two away are covered as asked, and by nothing else.
bool DeepInside(const std::vector<uint8_t>& covered, int x, int y, uint8_t only) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            if (std::abs(dx) + std::abs(dy) > 3) continue;
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= Width || ny >= Height) return false;
            if (covered[static_cast<size_t>(ny) * Width + nx] != only) return false;
        }
    return true;
}

// Nearly the background: at most an eighth of something else blended in.
bool LikeBackground(QRgb p, QRgb background) {
    return std::abs(qRed(p) - qRed(background)) <= 24 && std::abs(qGreen(p) - qGreen(background)) <= 24 &&
           std::abs(qBlue(p) - qBlue(background)) <= 24;
}

// At least half covered by a black line, on any face colour or background.
bool Dark(QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) < 3 * 0x78; }

bool DarkAround(const QImage& image, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(x + dx, y + dy) && Dark(image.pixel(x + dx, y + dy))) return true;
    return false;
}

bool DrawnAround(const QImage& image, int x, int y, QRgb background) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(x + dx, y + dy) && !LikeBackground(image.pixel(x + dx, y + dy), background)) return true;
    return false;
}

struct SeamCase {
    const char* name;
    const char* project;              // below the source folder; or
    std::vector<std::string> lines;   // the protocol
    bool unionOfTheTwo;               // the two objects joined first
};

class ShadingSeamsTest : public test::ShadedAreaTest, public ::testing::WithParamInterface<SeamCase> {
protected:
    void Load(const SeamCase& scene) {
        if (scene.project) {
            OpenProject(test::SourcePath(scene.project));
            if (HasFatalFailure()) return;
        } else {
            BuildScene(scene.lines, 3);
        }
        if (scene.unionOfTheTwo) Unite();
    }

    static void Unite() {
        ModelState& m = model();
        ClearSelection();
        AppendSelectionEntry(m.ObjectListHead, m.SelectionHead, m.SelectionTail);
        AppendSelectionEntry(m.ObjectListHead->next, m.SelectionHead, m.SelectionTail);
        const Objektdaten* first = m.ObjectListHead;
        ASSERT_TRUE(ApplyBooleanOperation({BooleanUnion, first->colourName, first->lineWidth, first->group}, false));
        FreeSectionLists();
        ClearSelection();
        m.BooleanMode = 0;
        regenerate().BooleanResultPending = 1;
        RegenerateScene(nullptr);
        ASSERT_EQ(m.ObjectCount - m.HiddenObjectCount, 1);
    }
};

TEST_P(ShadingSeamsTest, ShadingLeavesNoGapAtSeams) {
    Load(GetParam());
    const QRgb background = ColourFromWindowsValue(prefs().BackgroundColour).rgb();
    const QImage lines = Drawn(false);
    const QImage shaded = Drawn(true);
    Save(lines, std::string(GetParam().name) + "_lines");
    Save(shaded, std::string(GetParam().name) + "_shaded");

    const std::vector<uint8_t> covered = CoveredPixels();
    int inside = 0, gaps = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            if (!DeepInside(covered, x, y, 1)) continue;
            ++inside;
            if (!LikeBackground(shaded.pixel(x, y), background)) continue;
            if (++gaps <= 10) ADD_FAILURE() << "background at " << x << ", " << y;
        }
    EXPECT_GT(inside, Width * Height / 20);
    EXPECT_EQ(gaps, 0);

    // A face in the drawing colour stays unfilled: the background between its lines.
    int unfilled = 0, shown = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            if (!DeepInside(covered, x, y, 2)) continue;
            ++unfilled;
            shown += LikeBackground(shaded.pixel(x, y), background) ? 1 : 0;
        }
    EXPECT_GE(shown, unfilled * 3 / 4);

    // Along every visible edge the line picture draws, the shaded one is dark.
    int samples = 0, missing = 0;
    for (const DeviceSegment& s : VisibleDisplaySegments(Width, Height, {})) {
        const double length = std::hypot(double(s.to.x - s.from.x), double(s.to.y - s.from.y));
        for (double t = 2; t < length - 2; t += 1) {
            const double x = double(s.from.x) + (double(s.to.x) - double(s.from.x)) * t / length;
            const double y = double(s.from.y) + (double(s.to.y) - double(s.from.y)) * t / length;
            const int px = int(std::floor(x)), py = int(std::floor(y));
            if (!DrawnAround(lines, px, py, background)) continue;
            ++samples;
            if (DarkAround(shaded, px, py)) continue;
            if (++missing <= 10) ADD_FAILURE() << "no line at " << px << ", " << py;
        }
    }
    EXPECT_GT(samples, 500);
    EXPECT_EQ(missing, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShadingSeamsTest,
                         ::testing::Values(SeamCase{"two_spheres_in_a_cube", "examples/shading.kvp", {}, false},
                                           SeamCase{"union_of_two_spheres", nullptr,
                                                    {"KUGEL16 blau,1,Projekt", "  S(1.2,1.2,1.2)",
                                                     "KUGEL16 blau,1,Projekt", "  T(1.2,0.4,0.5)"},
                                                    true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kiv
