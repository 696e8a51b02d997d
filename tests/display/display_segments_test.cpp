/*
 * Turns small display lists into line segments in device pixels and compares them with expected
 * ends, colours and pens. The fixture sets the view's framing, Add appends entries to the model's
 * display list, and the visible, hidden and canvas-border routines then read the model, the view
 * and the preferences. A pen-down entry ends a line that starts at the entry before it, so the
 * order of the Add calls decides the picture. Ends are compared exactly, without a tolerance.
 */
#include "display/display_segments.h"

#include <gtest/gtest.h>

#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/drawing_frame.h"
#include "display/plot_mapping.h"
#include "display/view_state.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

// A 40 x 30 frame in a 400 x 300 area: image (x, y) is pixel (10 x, 300 - 10 y).
class DisplaySegmentsTest : public test::ModelTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, so the framing written below is what the test sees.
        test::ModelTest::SetUp();
        ViewState& v = view();
        v.ImageMinX = v.ImageMinY = 0;
        v.ImageWidth = 40;
        v.ImageHeight = 30;
        v.ScaleCorrection = 1;
        v.UnitFactor = 10;
        v.PrintScale = 0;
    }
    static void Add(Extended x, Extended y, uint8_t pen, uint8_t style, int32_t colour, int32_t width = 1) {
        DisplayListEntry* e = NewNode<DisplayListEntry>();
        *e = DisplayListEntry{x, y, pen, width, style, colour, nullptr};
        // Linked only after the assignment above, which overwrites the whole entry, its link
        // included, and would cut the list if it came later.
        Append(e, model().DisplayListHead, model().DisplayListTail);
        // The count is kept apart from the list ends, so it has to be raised by hand with each
        // entry.
        ++model().DisplayListCount;
    }
    // Faced lines (colour 5), a face-less one (colour -7) of width 3, hidden pieces of both.
    static void AddPicture() {
        // With the pen up this entry only gives the start of the next line; no segment ends here.
        Add(0, 0, 0, StyleVisible, 5);
        Add(1, 0, 1, StyleVisible, 5);
        // Style and colour belong to the entry where a line ends: this one makes the line from (1,
        // 0) to (1, 1) hidden, though its start entry is visible.
        Add(1, 1, 1, StyleHidden, 5);
        Add(2, 2, 0, StyleVisible, -7, 3);
        Add(3, 2, 1, StyleVisible, -7, 3);
        // The line starts at the face-less entry (3, 2) but counts as faced, since its end has
        // colour 5. The stored width 9 must not show: the expected segments give faced lines width
        // 1.
        Add(3, 3.25L, 1, StyleVisible, 5, 9);
        Add(4, 3, 1, StyleHidden, -7);
    }
};

// One expected segment, its ends already in device pixels.
struct Expected {
    Extended x1, y1, x2, y2;
    int32_t colour;
    int32_t lineWidth;
    bool thick;
};

void ExpectSegments(const std::vector<DeviceSegment>& actual, const std::vector<Expected>& expected,
                    const char* what) {
    // Stops on different sizes, as the loop below indexes both lists by the same number.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        const DeviceSegment& s = actual[i];
        const Expected& e = expected[i];
        EXPECT_EQ(s.from.x, e.x1) << what << " " << i;
        EXPECT_EQ(s.from.y, e.y1) << what << " " << i;
        EXPECT_EQ(s.to.x, e.x2) << what << " " << i;
        EXPECT_EQ(s.to.y, e.y2) << what << " " << i;
        EXPECT_EQ(s.colour, e.colour) << what << " " << i;
        EXPECT_EQ(s.lineWidth, e.lineWidth) << what << " " << i;
        EXPECT_EQ(s.thick, e.thick) << what << " " << i;
    }
}

TEST_F(DisplaySegmentsTest, EmptyListGivesNothing) {
    EXPECT_TRUE(VisibleDisplaySegments(400, 300, {}).empty());
    EXPECT_TRUE(HiddenDisplaySegments(400, 300, {}).empty());
    EXPECT_TRUE(CanvasBorderSegments(400, 300, {}).empty());
}

// Face-less objects first, faced ones on top; thin lines unless wide or coloured
// faces are shown; under shading the faced lines are black.
TEST_F(DisplaySegmentsTest, VisibleLinesInTwoPassesWithTheirPens) {
    AddPicture();
    // The line (2, 2) to (3, 2) becomes (20, 280) to (30, 280) and comes first although it was
    // added later. Its stored colour -7 comes out as 7: the sign only marks an object without
    // faces.
    const std::vector<Expected> plain = {
        {20, 280, 30, 280, 7, 3, true}, {0, 300, 10, 300, 5, 1, false}, {30, 280, 30, 267.5L, 5, 1, false}};
    ExpectSegments(VisibleDisplaySegments(400, 300, {}), plain, "plain");

    const std::vector<Expected> shaded = {
        {20, 280, 30, 280, 7, 3, true}, {0, 300, 10, 300, 0, 1, true}, {30, 280, 30, 267.5L, 0, 1, true}};
    ExpectSegments(VisibleDisplaySegments(400, 300, {true, false, 0}), shaded, "shaded");

    const std::vector<Expected> recoloured = {
        {20, 280, 30, 280, 7, 3, true}, {0, 300, 10, 300, 5, 1, true}, {30, 280, 30, 267.5L, 5, 1, true}};
    ExpectSegments(VisibleDisplaySegments(400, 300, {false, true, 0}), recoloured, "face colours");

    // A current line width of -1 switches every thick flag off, while the face-less line still
    // reports its own width of 3.
    prefs().CurrentLineWidth = -1;
    const std::vector<Expected> allThin = {
        {20, 280, 30, 280, 7, 3, false}, {0, 300, 10, 300, 0, 1, false}, {30, 280, 30, 267.5L, 0, 1, false}};
    ExpectSegments(VisibleDisplaySegments(400, 300, {true, false, 0}), allThin, "all thin");
}

TEST_F(DisplaySegmentsTest, HiddenLinesKeepTheirColourUnlessFacedUnderShading) {
    AddPicture();
    // Hidden lines come in list order here, without thick pens, and the face-less one loses its
    // sign: -7 gives 7.
    ExpectSegments(HiddenDisplaySegments(400, 300, {}),
                   {{10, 300, 10, 290, 5, 1, false}, {30, 267.5L, 40, 270, 7, 1, false}}, "plain");
    ExpectSegments(HiddenDisplaySegments(400, 300, {true, false, 0}),
                   {{10, 300, 10, 290, 0, 1, false}, {30, 267.5L, 40, 270, 7, 1, false}}, "shaded");
}

// The plain canvas draws the faced objects' visible lines at whole pixels
// (halves to even), in the drawing colour while shading.
TEST_F(DisplaySegmentsTest, CanvasBordersAreFacedVisibleLinesAtWholePixels) {
    AddPicture();
    // The end at y = 3.25 maps to 267.5 and is rounded to the even 268; the face-less line is left
    // out altogether.
    ExpectSegments(CanvasBorderSegments(400, 300, {}),
                   {{0, 300, 10, 300, 5, 1, false}, {30, 280, 30, 268, 5, 1, false}}, "plain");
    // The third option is the drawing colour, which replaces colour 5 only because shading is on.
    ExpectSegments(CanvasBorderSegments(400, 300, {true, false, 0x123456}),
                   {{0, 300, 10, 300, 0x123456, 1, false}, {30, 280, 30, 268, 0x123456, 1, false}}, "shaded");
}

// A view setup for the mapping test; the name appears in failure messages.
struct Framing {
    const char* name;
    Extended zoom;
    int32_t panX, panY;
    Extended printScale, scaleCorrection, minX, minY;
};

// Every end lands on the very number the page and device mapping routines give
// for its entry, under zoom, pan and print scales.
TEST_F(DisplaySegmentsTest, VisibleEndsAreTheMappedEntriesBitForBit) {
    // The scale corrections, offsets and zooms are mostly values without an exact binary form, so
    // a different order of arithmetic could show up in the last bits.
    const Framing framings[] = {{"plain", 1, 0, 0, 0, 1, 0, 0},
                                {"zoomed and panned", 1.7L, 13, -7, 0, 1, -1.3L, 0.7L},
                                {"print scale", 1, 0, 0, 3, 0.37L, 2.1L, -5.9L},
                                {"all", 2.3L, -41, 29, 7, 1.0L / 3, -0.01L, 1e-3L}};
    // Every third entry lifts the pen and every fifth is face-less. Of 40 entries 26 have the pen
    // down; five of these (5, 10, 20, 25, 35) are face-less and 21 faced.
    for (int i = 0; i < 40; ++i)
        Add(0.37L * i + 1.0L / 7, 29.0L / (i + 1), i % 3 == 0 ? 0 : 1, StyleVisible, i % 5 == 0 ? -9 : 4);
    for (const Framing& f : framings) {
        ViewState& v = view();
        v.ZoomFactor = f.zoom;
        v.PanOffsetX = f.panX;
        v.PanOffsetY = f.panY;
        v.PrintScale = f.printScale;
        v.ScaleCorrection = f.scaleCorrection;
        v.ImageMinX = f.minX;
        v.ImageMinY = f.minY;
        const std::vector<DeviceSegment> segments = VisibleDisplaySegments(523, 317, {});
        std::vector<Vector2> expected;
        // Rebuilds the expected order by walking the list twice, face-less lines first. The end
        // entry e->next decides whether a line is drawn and in which pass it falls.
        for (const bool faced : {false, true})
            for (DisplayListEntry* e = model().DisplayListHead; e && e->next; e = e->next)
                if (e->next->penDown == 1 && (e->next->colour >= 0) == faced)
                    for (const DisplayListEntry* end : {e, e->next}) {
                        Vector2 page;
                        ImageToPagePoint({end->x, end->y}, page);
                        expected.push_back({WorldToDeviceXF(page.x), WorldToDeviceYF(page.y)});
                    }
        // Two expected points belong to each segment, so segment k has its ends at 2k and 2k + 1.
        ASSERT_EQ(segments.size() * 2, expected.size()) << f.name;
        for (size_t k = 0; k < segments.size(); ++k) {
            EXPECT_EQ(segments[k].from.x, expected[2 * k].x) << f.name << " " << k;
            EXPECT_EQ(segments[k].from.y, expected[2 * k].y) << f.name << " " << k;
            EXPECT_EQ(segments[k].to.x, expected[2 * k + 1].x) << f.name << " " << k;
            EXPECT_EQ(segments[k].to.y, expected[2 * k + 1].y) << f.name << " " << k;
        }
    }
}

}  // namespace
}  // namespace kiv
