// A length appended to a dialog's text from a picked edge, two picked points
// or two points through the snap dialog; nothing on Esc.

#include "picking/picked_length.h"

#include <gtest/gtest.h>

#include "core/number_format.h"
#include "core/preferences.h"
#include "picking/pick_scene_fixture.h"
#include "picking/snap_modes.h"
#include "platform/pick_state.h"

namespace kiv {
namespace {

// A segment along y from (0, 1, 1) to (0, 4, 1), a second one above it.
const std::vector<std::string> Scene = {"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,4,1)", "STRECKE blau,1,Projekt",
                                        "  DEF(0,2,5,0,8,5)"};

class PickedLengthTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        Build(Scene);
    }
};

TEST_F(PickedLengthTest, TheLengthOfAnEdgeOrBetweenTwoPointsIsAppended) {
    std::string text = "2*";
    ClickAt({0, 2, 1});  // on the first edge
    ASSERT_TRUE(AppendPickedLength(text));
    EXPECT_EQ(text, "2*  3.0");
    ASSERT_EQ(recorder.segments.size(), 1u);
    EXPECT_NEAR(PointDistance(recorder.segments[0].first, recorder.segments[0].second), 3, 1e-12);
    EXPECT_EQ(pick().SnapToEdges, 0);

    // From the first segment's start to the second's end: the distance of the two points.
    text.clear();
    ClickAt({0, 1, 1});
    ClickAt({0, 8, 5});
    ASSERT_TRUE(AppendPickedLength(text));
    Extended length = 0;
    ASSERT_TRUE(TryParseNumber(text, length));
    EXPECT_NEAR(length, 8.06225774829855, 1e-10);  // sqrt(7² + 4²)
}

TEST_F(PickedLengthTest, ThroughTheSnapDialogTheConstructedPointsCount) {
    prefs().ExtendedSnap = 1;
    ui.queueSnapChoice({true, SnapVertex, "1", "2", "5"});
    ui.queueSnapChoice({true, SnapMidpoint, "1", "2", "5"});
    ClickAt({0, 2, 5});  // the second segment's start
    ClickAt({0, 3, 5});  // and its midpoint (0, 5, 5)
    std::string text = "1";
    ASSERT_TRUE(AppendPickedLength(text));
    EXPECT_EQ(text, "1  3.0");
}

TEST_F(PickedLengthTest, EscapeLeavesTheTextAlone) {
    std::string text = "7";
    ui.queueKey(PickEscKey);
    EXPECT_FALSE(AppendPickedLength(text));
    EXPECT_EQ(text, "7");
    EXPECT_TRUE(recorder.segments.empty());
}

}  // namespace
}  // namespace kiv
