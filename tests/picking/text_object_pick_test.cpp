// The text object under a pixel: hit inside the frame its text fills (12
// points at 96 pixels per inch are 16 pixels high, each character 0.6 of
// that), the first of the list when frames overlap, never a faded one, and
// none while no geometric object is shown.

#include "picking/text_object_pick.h"

#include <gtest/gtest.h>

#include <array>

#include "core/preferences.h"
#include "display/highlight_segments.h"
#include "picking/pick_scene_fixture.h"
#include "picking/pickers.h"

namespace kiv {
namespace {

struct FrameRecorder : test::PickRecorder {
    void drawPixelLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour) override {
        lines.push_back({x1, y1, x2, y2, colour});
    }
    std::vector<OverlayLine> lines;
};

// A segment far below the texts, and two texts anchored one pixel row apart
// at (0, 1, 5): "abcde" is 48 pixels wide, "ab" 19.
const std::vector<std::string> Scene = {"STRECKE rot,1,Projekt",    "  DEF(0,0,0,0,10,0)",
                                        "TEXT 255,1,Projekt",       "  DEF(0,1,5,0,0,0,0,12,Arial,abcde)",
                                        "TEXT 0,1,Projekt",         "  DEF(0,1,5,0,0,0,0,12,Arial,ab)"};

class TextObjectPickTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        setDisplayServices(&frames);
        Build(Scene);
        ASSERT_TRUE(SpacePointToPixel({0, 1, 5}, anchorX, anchorY));
    }
    Objektdaten* FindAt(int32_t dx, int32_t dy) {
        Objektdaten* object = ObjectNumber(1);  // must be overwritten
        FindTextObjectAtPixel(anchorX + dx, anchorY + dy, object);
        return object;
    }
    FrameRecorder frames;
    int32_t anchorX = 0, anchorY = 0;
};

TEST_F(TextObjectPickTest, TheFrameReachesRightAndDownFromTheAnchorBordersIncluded) {
    struct Case {
        int32_t dx, dy;
        int expected;  // object number, 0 for none
    };
    const Case cases[] = {{0, 0, 2},  {48, 16, 2}, {30, 8, 2}, {49, 8, 0},
                          {30, 17, 0}, {-1, 8, 0}, {10, -1, 0}};
    for (const Case& c : cases) {
        frames.lines.clear();
        Objektdaten* found = FindAt(c.dx, c.dy);
        EXPECT_EQ(found, c.expected ? ObjectNumber(c.expected) : nullptr) << c.dx << "," << c.dy;
        EXPECT_EQ(frames.lines.size(), c.expected ? 4u : 0u) << c.dx << "," << c.dy;
    }
}

TEST_F(TextObjectPickTest, TheFoundFrameIsDrawnRoundInTheMarkColour) {
    ASSERT_EQ(FindAt(5, 5), ObjectNumber(2));
    ASSERT_EQ(frames.lines.size(), 4u);
    const int32_t l = anchorX, t = anchorY, r = anchorX + 48, b = anchorY + 16;
    const std::vector<std::array<int32_t, 4>> expected = {{l, t, r, t}, {r, t, r, b}, {r, b, l, b}, {l, b, l, t}};
    for (size_t i = 0; i < 4; ++i) {
        const OverlayLine& line = frames.lines[i];
        EXPECT_EQ((std::array<int32_t, 4>{line.x1, line.y1, line.x2, line.y2}), expected[i]) << i;
        EXPECT_EQ(line.colour, MarkColourFor(prefs().BackgroundColour));
    }
}

TEST_F(TextObjectPickTest, WhereFramesOverlapTheOlderTextWinsUnlessItIsFaded) {
    EXPECT_EQ(FindAt(5, 5), ObjectNumber(2));
    ObjectNumber(2)->visible = 0;
    EXPECT_EQ(FindAt(5, 5), ObjectNumber(3));
    EXPECT_EQ(FindAt(30, 5), nullptr);  // only the faded one is that wide
}

TEST_F(TextObjectPickTest, NoTextIsFoundWhileNoGeometricObjectIsShown) {
    ObjectNumber(1)->visible = 0;
    model().HiddenObjectCount = model().ObjectCount;
    EXPECT_EQ(FindAt(5, 5), nullptr);
    EXPECT_TRUE(frames.lines.empty());
}

TEST_F(TextObjectPickTest, TheObjectPickerTakesATextOnlyWhenTextsArePickable) {
    for (const uint8_t pickable : {0, 1}) {
        prefs().TextObjectsPickable = pickable;
        ui.clear();
        ui.queueClick(anchorX + 30, anchorY + 5, LeftButton);
        Objektdaten* object = nullptr;
        uint16_t key = 0;
        EXPECT_EQ(PickObjectAtClick(true, object, key), pickable == 1);
        EXPECT_EQ(object, pickable ? ObjectNumber(2) : nullptr);
        EXPECT_EQ(MessagesShown(), pickable ? std::vector<int>{} : std::vector<int>{77});
    }
    prefs().TextObjectsPickable = 0;
}

}  // namespace
}  // namespace kiv
