// The commands on every point marker at once: fading them out, deleting them
// (faded ones too, the rest shown again first), and the test that keeps both
// from emptying the drawing.

#include "commands/point_object_commands.h"

#include <gtest/gtest.h>

#include "commands/hiding_commands.h"
#include "commands/object_fading.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

// Two segments (objects 1 and 2) and two point markers (3 and 4).
const std::vector<std::string> Scene = {
    "STRECKE rot,1,Projekt", "  DEF(0,0,0,0,4,0)", "STRECKE rot,1,Projekt", "  DEF(0,0,1,0,4,1)",
    "PUNKT rot,1,Projekt",   "  S(0.2,0.2,0.2)",   "  T(0,1,3)",             "PUNKT rot,1,Projekt",
    "  S(0.2,0.2,0.2)",      "  T(0,2,3)"};

class PointObjectCommandsTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        Build(Scene);
    }
    static int Quoted() {
        int quoted = 0;
        for (const std::string& line : ProtocolTexts()) quoted += line.starts_with('"') ? 1 : 0;
        return quoted;
    }
};

TEST_F(PointObjectCommandsTest, HidingFadesOnlyTheMarkers) {
    CmdHideAllPointObjects();
    EXPECT_EQ(model().HiddenObjectCount, 2);
    EXPECT_EQ(ObjectNumber(1)->visible, 1);
    EXPECT_EQ(ObjectNumber(3)->visible, 0);
    EXPECT_EQ(Quoted(), 6);
    EXPECT_EQ(model().SelectionHead, nullptr);
}

TEST_F(PointObjectCommandsTest, OnlyMarkersLeftVisibleMeansAllArePoints) {
    EXPECT_FALSE(AllVisibleObjectsArePoints());
    FadeOutObject(ObjectNumber(1));
    FadeOutObject(ObjectNumber(2));
    EXPECT_TRUE(AllVisibleObjectsArePoints());
}

// Which of the scene's objects are faded out, and what the panel's point icons allow then.
TEST_F(PointObjectCommandsTest, ThePointIconsNeedMarkersAndAnotherObject) {
    struct Case {
        std::vector<int> faded;
        bool visiblePoint, hiddenPoint, hide, remove;
    };
    const Case cases[] = {
        {{}, true, false, true, true},
        {{3, 4}, false, true, false, true},  // only faded markers: deleting still finds them
        {{1, 2}, true, false, false, false}, // markers alone would empty the drawing
        {{2, 4}, true, true, true, true},
        {{2, 3, 4}, false, true, false, false},  // one visible object only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.faded));
        for (int n : c.faded) FadeOutObject(ObjectNumber(n));
        EXPECT_EQ(AnyVisiblePointObject(), c.visiblePoint);
        EXPECT_EQ(AnyHiddenPointObject(), c.hiddenPoint);
        EXPECT_EQ(PointIconAllowed(false), c.hide);
        EXPECT_EQ(PointIconAllowed(true), c.remove);
        CmdShowAllObjects();
    }
}

TEST_F(PointObjectCommandsTest, DeletingTakesFadedMarkersAndShowsTheRest) {
    FadeOutObject(ObjectNumber(2));
    FadeOutObject(ObjectNumber(4));
    CmdDeleteAllPointObjects();
    EXPECT_EQ(model().ObjectCount, 2);
    EXPECT_EQ(model().HiddenObjectCount, 0);
    EXPECT_EQ(ProtocolTexts().size(), 4u);
    EXPECT_EQ(Quoted(), 0);
}

}  // namespace
}  // namespace kiv
