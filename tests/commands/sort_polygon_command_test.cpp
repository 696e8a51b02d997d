// Sorting a picked curve: a closed plane one is offered a face.

#include "commands/sort_polygon_command.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/message_catalogue.h"
#include "core/preferences.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

class SortPolygonCommandTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
    }
};

// One full turn from 45 to 405 degrees in 4 steps of 90 gives the corners of a square in the plane
// x = 0. The curve ends where it began, so sorting has to merge the fifth point with the first,
// which leaves 4 points and 4 edges.
const std::vector<std::string> Square = {"KURVE rot,1,Projekt", "  DEF(0,2*cos(t),2*sin(t),45,405,4)"};

// The one object is taken without a click.
void ExpectFaceAfter(HeadlessUi& ui, Answer answer) {
    // The answer is queued first because the question comes up while the command runs.
    ui.queueAnswer(answer);
    CmdSortAndCleanPolygon();
    ASSERT_EQ(ui.questions().size(), 1u);
    EXPECT_EQ(ui.questions().front(), MessageText(250));
    ASSERT_EQ(model().ObjectCount, 1);
    const Objektdaten* square = model().ObjectListHead;
    EXPECT_EQ(square->pointCount, 4);
    EXPECT_EQ(square->edgeCount, 4);
    EXPECT_EQ(square->faceCount, answer == Answer::Yes ? 1 : 0);
    EXPECT_EQ(pick().PickActive, 0);
}

TEST_F(SortPolygonCommandTest, AClosedPlanePolygonKeepsNoFaceWhenTheAnswerIsNo) {
    Build(Square);
    ExpectFaceAfter(ui, Answer::No);
}

TEST_F(SortPolygonCommandTest, AClosedPlanePolygonGetsAFaceWhenTheAnswerIsYes) {
    Build(Square);
    ExpectFaceAfter(ui, Answer::Yes);
}

TEST_F(SortPolygonCommandTest, EscEndsTheCommandUnchanged) {
    // With a second object in the drawing the command can no longer take the only one by itself
    // and has to wait for a pick.
    std::vector<std::string> scene = Square;
    scene.insert(scene.end(), {"STRECKE blau,1,Projekt", "  DEF(0,3,0,0,3,2)"});
    Build(scene);
    CmdSortAndCleanPolygon();  // no click: Esc
    EXPECT_TRUE(ui.questions().empty());
    // The protocol must be the same line for line, so an ended pick leaves no trace in it either.
    EXPECT_EQ(ProtocolTexts(), scene);
}

}  // namespace
}  // namespace kiv
