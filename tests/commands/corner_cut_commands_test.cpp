// The corner commands driven by scripted clicks on a unit cube in the
// axonometric view: the picks, their refusals, and the all-corners dialog.

#include "commands/corner_cut_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "dialogs/corner_edge_dialog.h"
#include "picking/pick_scene_fixture.h"
#include "platform/ui.h"
#include "support/boolean_cases.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

class CornerCommands : public PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        Build({"EW rot,1,Projekt"}, AxonometricViewTag);
        cornerEdgeDialog() = {};
    }
    void TearDown() override {
        cornerEdgeDialog() = {};
        PickSceneTest::TearDown();
    }
    // A click on the middle of the edge between the two points. The view looks
    // along the cube's diagonal from the origin, so the edges cut are those at X.
    void ClickEdge(const Vector3& a, const Vector3& b) { ClickAt(0.5L * (a + b)); }

    bool Shown(int message) const {
        for (const MessageRequest& request : ui.messages())
            if (request.text == MessageText(message)) return true;
        return false;
    }
};

const Vector3 O{0, 0, 0}, X{1, 0, 0}, Y{0, 1, 0}, XY{1, 1, 0}, XZ{1, 0, 1};

TEST_F(CornerCommands, ThreePickedEdgesCutTheirCorner) {
    ClickEdge(X, O);
    ClickEdge(X, XY);
    ClickEdge(X, XZ);
    CutOneCorner(0.5L, 0.5L, 0.5L);
    ASSERT_EQ(model().ObjectCount, 1);
    Objektdaten* result = model().ObjectListTail;
    const ShapeCounts n = CountsOf(*result);
    EXPECT_EQ(n.points, 10);
    EXPECT_EQ(n.edges, 15);
    EXPECT_EQ(n.faces, 7);
    EXPECT_NEAR(static_cast<double>(OrientedLoopVolume(*result)), 1 - 1.0 / 48, 1e-9);
    EXPECT_EQ(JoinedFailures(SolidCheckFailures(*result)), "");
    EXPECT_EQ(recorder.segments.size(), 3u);
    EXPECT_TRUE(ui.messages().empty());
}

// Each refused pick is followed by Esc: the message shows and nothing is cut.
TEST_F(CornerCommands, RefusedPicks) {
    struct Refusal {
        const char* name;
        std::vector<std::pair<Vector3, Vector3>> edges;
        int message;
    };
    for (const Refusal& r : {Refusal{"the same edge twice", {{X, O}, {X, O}}, 83},
                             Refusal{"edges without a common corner", {{X, O}, {Y, XY}}, 36},
                             Refusal{"a third edge away from the corner", {{X, O}, {X, XY}, {Y, XY}}, 36}}) {
        SCOPED_TRACE(r.name);
        ui.clear();
        for (const auto& [a, b] : r.edges) ClickEdge(a, b);
        ui.queueKey(PickEscKey);
        CutOneCorner(0.5L, 0.5L, 0.5L);
        EXPECT_TRUE(Shown(r.message));
        EXPECT_EQ(CountsOf(*model().ObjectListTail).faces, 6);
    }
}

TEST_F(CornerCommands, ADistanceLongerThanItsEdgeIsShownUnderItsField) {
    ClickEdge(X, O);
    ClickEdge(X, XY);
    CutOneCorner(0.5L, 1.2L, 0.5L);
    EXPECT_EQ(cornerEdgeDialog().errorField, 1);
    EXPECT_EQ(cornerEdgeDialog().errorText, DistanceTooLongText(1, prefs().CurrentLanguage));
    EXPECT_EQ(CountsOf(*model().ObjectListTail).faces, 6);
}

// The only visible object is taken; the dialog offers half the shortest edge.
TEST_F(CornerCommands, AllCornersAsksTheDistanceAndCuts) {
    struct Round {
        bool ok;
        std::string text;  // the distance the user leaves in the field
        AllCornersOutcome outcome;
        int faces;
    };
    std::vector<std::string> offered;
    std::string answer;
    bool confirm = false;
    cornerEdgeDialog().askAllCornersDistance = [&](std::string& text) {
        offered.push_back(text);
        text = answer;
        return confirm;
    };
    for (const Round& round : {Round{true, "0.6", AllCornersOutcome::DistanceTooLong, 6},
                               Round{false, "0.5", AllCornersOutcome::Ended, 6},
                               Round{true, "0.25", AllCornersOutcome::Cut, 14}}) {
        SCOPED_TRACE(round.text);
        answer = round.text;
        confirm = round.ok;
        Extended a = 0;
        Objektdaten* object = nullptr;
        EXPECT_EQ(CutAwayAllCorners(a, object), round.outcome);
        EXPECT_EQ(object != nullptr, round.outcome != AllCornersOutcome::Ended);
        EXPECT_EQ(CountsOf(*model().ObjectListTail).faces, round.faces);
    }
    EXPECT_EQ(offered.front(), "1.000000000/2");
    EXPECT_EQ(cornerEdgeDialog().errorField, -1);
    EXPECT_NEAR(static_cast<double>(OrientedLoopVolume(*model().ObjectListTail)), 1 - 8.0 / 384, 1e-9);
}

}  // namespace
}  // namespace kiv::test
