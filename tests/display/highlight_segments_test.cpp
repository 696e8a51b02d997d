// What the highlight routines draw: the pen for the background, the segments
// kept for the next redraw, the edges of an object, and a text object's frame.

#include "display/highlight_segments.h"

#include <gtest/gtest.h>

#include "core/list.h"
#include "core/model_state.h"
#include "display/drawing_frame.h"
#include "display/view_pixels.h"
#include "regenerate_fixture.h"

namespace kiv {
namespace {

using test::RegenerateTest;

TEST(HighlightPen, OnlyTheTwoLightPresetsGetTheWhitePen) {
    EXPECT_FALSE(HighlightWithWhitePen(6512995));
    EXPECT_FALSE(HighlightWithWhitePen(13026246));
    EXPECT_TRUE(HighlightWithWhitePen(16777215));
    EXPECT_TRUE(HighlightWithWhitePen(15197159));
    EXPECT_FALSE(HighlightWithWhitePen(0xC0C0C0));
}

TEST_F(RegenerateTest, RememberedSegmentsComeBackInPairs) {
    EXPECT_TRUE(MarkedSegmentPairs().empty());
    RememberMarkedSegment({0, 0, 0}, {1, 2, 3});
    RememberMarkedSegment({4, 5, 6}, {7, 8, 9});
    const auto pairs = MarkedSegmentPairs();
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[1].first.x, 4);
    EXPECT_EQ(pairs[1].second.z, 9);
    // A single point left over makes no segment.
    PointNode* odd = NewNode<PointNode>();
    Append(odd, model().MarkedSegmentsHead, model().MarkedSegmentsTail);
    EXPECT_EQ(MarkedSegmentPairs().size(), 2u);
}

TEST_F(RegenerateTest, ACubeIsHighlightedWithAllItsEdges) {
    AppendAndRegenerate({"EW rot,1,Projekt"});
    Objektdaten* cube = model().ObjectListHead;
    EXPECT_EQ(HighlightedEdges(cube).size(), 12u);
    EXPECT_TRUE(HighlightedEdges(nullptr).empty());
}

TEST_F(RegenerateTest, OnlyContourAuxiliaryEdgesAreHighlightedAndTheyStayAuxiliary) {
    AppendAndRegenerate({"DZ rot,1,Projekt"});  // a cylinder with smooth seams
    Objektdaten* cylinder = model().ObjectListHead;
    ASSERT_NE(cylinder, nullptr);
    int auxiliary = 0;
    for (EdgeNode* edge : Walk(cylinder->firstEdge, cylinder->lastEdge)) auxiliary += edge->kind == EdgeAuxiliary;
    ASSERT_GT(auxiliary, 2) << "the generator lines of the mantle are auxiliary";
    const size_t drawn = HighlightedEdges(cylinder).size();
    EXPECT_LT(drawn, static_cast<size_t>(cylinder->edgeCount));
    EXPECT_GT(drawn, static_cast<size_t>(cylinder->edgeCount - auxiliary));  // the two outline generators
    for (EdgeNode* edge : Walk(cylinder->firstEdge, cylinder->lastEdge)) EXPECT_NE(edge->kind, EdgeContour);
}

TEST_F(RegenerateTest, ATextFrameIsAsHighAsTheTextAndSixTenthsOfThatPerCharacter) {
    AppendAndRegenerate({"EW rot,1,Projekt", "TEXT blau,1,Projekt", "  DEF(1,1,1,0,0,0,0,12,Arial,Größe)"});
    ASSERT_TRUE(FitDrawingToDevice(400, 300));
    Objektdaten* text = model().ObjectListTail;
    int32_t x = 0, y = 0;
    ASSERT_TRUE(SpacePointToPixel({1, 1, 1}, x, y));
    PixelFrame frame;
    ASSERT_TRUE(TextObjectFrame(text, 96, frame));
    EXPECT_EQ(frame.left, x);
    EXPECT_EQ(frame.top, y);
    EXPECT_EQ(frame.bottom - frame.top, 16);  // 12 points at 96 pixels per inch
    EXPECT_EQ(frame.right - frame.left, 48);  // five characters, not seven bytes
    EXPECT_FALSE(TextObjectFrame(model().ObjectListHead, 96, frame));
}

}  // namespace
}  // namespace kiv
