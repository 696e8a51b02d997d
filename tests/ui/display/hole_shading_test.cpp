// A hole drilled through the green prism of the cutting example, shaded as the
// window draws it, seen from above at the axonometry's angle: only the hole's
// inner wall shows inside its rim. The hole as drilled in the window (its
// circle clockwise) and as drilled along +z (counter-clockwise) shade alike:
// with the wall in a colour, every pixel inside the rim is filled; with the
// wall in the drawing colour, as the window's current colour black gives it,
// the wall stays unfilled in either order, as every face in that colour.

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "commands/boolean_commands.h"
#include "core/colour_text.h"
#include "core/list.h"
#include "core/preferences.h"
#include "display/projection.h"
#include "display/regenerate.h"
#include "display/undo_history.h"
#include "display/view_state.h"
#include "kernel/borings.h"
#include "face_outline.h"
#include "shaded_area_fixture.h"
#include "support/paths.h"
#include "ui/display/windows_colour.h"

namespace kiv {
namespace {

using test::FaceOutline;
using test::ImageOfPixel;

constexpr int Width = test::AreaWidth, Height = test::AreaHeight;
// The hole's axis and radius, as clicked in the plan view.
const Vector3 HoleCentre{15.9904L, 1.9945L, 0};
constexpr Extended HoleRadius = 0.4932L, PrismHeight = 4;

enum class Made { InTheWindow, AlongPlusZ };

struct HoleCase {
    const char* name;
    Made made;
    const char* wallColour;  // the wall's face colour
    bool outlineOnly;
    bool filled;  // the wall is filled inside the rim
};

// Nearly the background: at most an eighth of something else blended in.
bool LikeBackground(QRgb p, QRgb background) {
    return std::abs(qRed(p) - qRed(background)) <= 24 && std::abs(qGreen(p) - qGreen(background)) <= 24 &&
           std::abs(qBlue(p) - qBlue(background)) <= 24;
}

// The hole's rim on the prism's top, as projected.
FaceOutline Rim() {
    FaceOutline rim;
    const std::vector<Vector3> corners = RegularSectionCorners({HoleCentre.x, HoleCentre.y, PrismHeight},
                                                               {0, 0, 1}, HoleRadius, CylinderBoringCorners);
    for (size_t k = 0; k < corners.size(); ++k) {
        Vector2 a, b;
        ProjectPoint(corners[k], a);
        ProjectPoint(corners[(k + 1) % corners.size()], b);
        rim.edges.push_back({a, b});
    }
    return rim;
}

// The pixels whose middles, and those of every pixel up to two away, lie inside the rim.
std::vector<std::pair<int, int>> PixelsWellInside(const FaceOutline& rim) {
    std::vector<std::pair<int, int>> pixels;
    const auto inside = [&rim](int x, int y) { return rim.contains(ImageOfPixel(x + 0.5L, y + 0.5L)); };
    for (int y = 2; y < Height - 2; ++y)
        for (int x = 2; x < Width - 2; ++x) {
            bool deep = true;
            for (int dy = -2; dy <= 2 && deep; ++dy)
                for (int dx = -2; dx <= 2 && deep; ++dx) deep = inside(x + dx, y + dy);
            if (deep) pixels.emplace_back(x, y);
        }
    return pixels;
}

class HoleShadingTest : public test::ShadedAreaTest, public ::testing::WithParamInterface<HoleCase> {
protected:
    // The hole as the window's boring drills it, but along +z: the cutter in
    // the colour given, which its wall keeps.
    static void DrillAlongPlusZ(const std::string& cutterColour) {
        OpenProject(test::SourcePath("examples/cutting_and_drilling.kvp"));
        Objektdaten* prism = model().ObjectListTail;
        ASSERT_NE(prism, nullptr);
        const Vector3 up{0, 0, 1};
        SaveUndoSnapshot();
        ASSERT_TRUE(DrillHole(prism, RegularSectionCorners(HoleCentre, up, HoleRadius, CylinderBoringCorners), up,
                              true, true, cutterColour, BooleanWindowCalls(false))
                        .ok());
        regenerate().BooleanResultPending = 1;
        RegenerateScene(nullptr);
        ASSERT_EQ(model().ErrorCode, 0) << model().ErrorText;
    }

    // The faces in black, the wall's as saved, take the colour.
    static void ColourTheWall(const std::string& colour) {
        const int32_t rgb = ColourFromText(colour);
        for (FaceNode* face : Walk(model().ObjectListTail->firstFace, model().ObjectListTail->lastFace))
            if (face->colour == 0) face->colour = rgb;
    }
};

TEST_P(HoleShadingTest, AHoleDrilledInTheWindowShadesAsOneDrilledTheOtherWay) {
    const HoleCase& c = GetParam();
    if (c.made == Made::InTheWindow) {
        OpenProject(test::FixturePath("bore_made_in_the_window.kvp"));
        if (!HasFatalFailure()) ColourTheWall(c.wallColour);
    } else {
        DrillAlongPlusZ(c.wallColour);
    }
    if (HasFatalFailure()) return;
    view().OutlineOnly = c.outlineOnly ? 1 : 0;
    const QImage picture = Drawn(true);
    Save(picture, c.name);

    const QRgb background = ColourFromWindowsValue(prefs().BackgroundColour).rgb();
    const std::vector<std::pair<int, int>> inside = PixelsWellInside(Rim());
    ASSERT_GT(inside.size(), 200u);  // the rim is about 40 by 15 pixels
    int filled = 0;
    for (const auto& [x, y] : inside) filled += LikeBackground(picture.pixel(x, y), background) ? 0 : 1;
    EXPECT_EQ(filled, c.filled ? static_cast<int>(inside.size()) : 0) << "of " << inside.size() << " pixels";
}

INSTANTIATE_TEST_SUITE_P(
    Holes, HoleShadingTest,
    ::testing::Values(HoleCase{"window_green", Made::InTheWindow, "grün", true, true},
                      HoleCase{"window_green_all_edges", Made::InTheWindow, "grün", false, true},
                      HoleCase{"plus_z_green", Made::AlongPlusZ, "grün", true, true},
                      HoleCase{"plus_z_green_all_edges", Made::AlongPlusZ, "grün", false, true},
                      HoleCase{"window_black", Made::InTheWindow, "schwarz", true, false},
                      HoleCase{"plus_z_black", Made::AlongPlusZ, "schwarz", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kiv
