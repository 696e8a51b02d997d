// The corner rounding command driven by scripted clicks in the front view
// (x' = y, y' = z): the square [0, 10]² in the yz plane, its corner at the
// origin, the radius dialog, the refusals and the start from a pop-up.

#include "commands/polygon_corner_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/preferences.h"
#include "display/undo_history.h"
#include "kernel/polyline_objects.h"
#include "picking/pick_scene_fixture.h"
#include "platform/ui.h"
#include "support/modelling_fixture.h"

namespace kiv::test {
namespace {

const std::string NotPossible = "gewählte Ecke abrunden nicht möglich";
const std::string Collinear = "GERADEN sind (fast) identisch.";

class RoundCornerCommand : public PickSceneTest {
protected:
    void BuildSquare(const std::vector<std::string>& more = {}) {
        std::vector<std::string> lines{"QYZ rot,1,Projekt", "  S(1,10,10)"};
        lines.insert(lines.end(), more.begin(), more.end());
        Build(lines);
    }
    bool Shown(const std::string& text) const {
        for (const MessageRequest& request : ui.messages())
            if (request.text == text) return true;
        return false;
    }
    static Objektdaten* Square() { return model().ObjectListHead; }
};

TEST_F(RoundCornerCommand, APickedCornerIsRoundedWithTheEnteredRadius) {
    BuildSquare();
    const int32_t snapshots = model().SnapshotCount;
    ClickAt({0, 0, 0});
    ui.queueNumberText("2");
    RoundPolygonCorner();
    ASSERT_EQ(ui.numberQuestions().size(), 1u);
    EXPECT_EQ(ui.numberQuestions()[0].text, "4.50");
    EXPECT_NE(ui.numberQuestions()[0].label.find("(0<r< 10.0)"), std::string::npos);
    EXPECT_EQ(Square()->pointCount, 14);
    EXPECT_EQ(Square()->edgeCount, 14);
    EXPECT_EQ(recorder.segments.size(), 2u);  // both edges at the corner shown
    EXPECT_EQ(Square()->firstLine->line.front(), '~');
    EXPECT_EQ(prefs().PickPolygonCornersOnly, 0);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(model().SnapshotCount, snapshots + 1);  // the change can be undone
    Undo();
    EXPECT_EQ(Square()->pointCount, 4);
}

// Each refused pick is followed by Esc: the message shows and nothing changes.
TEST_F(RoundCornerCommand, RefusedPicksChangeNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> more;  // further objects
        Vector3 click;
        bool locked;
        std::string message;
    };
    const Case cases[] = {
        {"a locked group", {}, {0, 0, 0}, true, MessageText(77)},
        {"a solid", {"EW gelb,1,Projekt", "  T(0,20,0)"}, {0, 20, 0}, false, NotPossible},
        {"a single segment", {"STRECKE blau,1,Projekt", "  DEF(0,20,5,0,25,5)"}, {0, 20, 5}, false, NotPossible},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart(first);
        first = false;
        BuildSquare(c.more);
        if (c.locked) Square()->group = -Square()->group;
        ClickAt(c.click);
        ui.queueKey(PickEscKey);
        RoundPolygonCorner();
        EXPECT_TRUE(Shown(c.message));
        EXPECT_TRUE(ui.numberQuestions().empty());
        EXPECT_EQ(Square()->pointCount, 4);
    }
}

// A cancelled dialog leaves the square as it was; a polyline whose edges lie
// on one line is refused after its edges were shown.
TEST_F(RoundCornerCommand, CancelledDialogsAndStraightCornersChangeNothing) {
    BuildSquare();
    const Arrays a = ArraysOf({{0, 12, 0}, {0, 15, 0}, {0, 18, 0}});
    Objektdaten* straight = CreatePolylineObject(0, "blau", 1, "", false, nullptr, nullptr, a.x, a.y, a.z);
    ClickAt({0, 0, 0});  // no radius typed: the dialog is cancelled
    ClickAt({0, 15, 0});
    RoundPolygonCorner();
    EXPECT_EQ(ui.numberQuestions().size(), 1u);
    EXPECT_EQ(Square()->pointCount, 4);
    EXPECT_EQ(Square()->firstLine->line, "QYZ rot,1,Projekt");
    EXPECT_TRUE(Shown(Collinear));
    EXPECT_EQ(recorder.segments.size(), 4u);
    EXPECT_EQ(straight->pointCount, 3);
}

// From a pop-up the object and point it was opened on are taken without a
// pick; the command then asks for further corners until Esc.
TEST_F(RoundCornerCommand, APopupStartsOnItsPoint) {
    BuildSquare();
    Preferences& p = prefs();
    p.SelectionPreset = 1;
    pick().PickedObject = Square();
    pick().PickedPoint = Square()->firstPoint;
    ui.queueNumberText("1");
    RoundPolygonCorner();
    EXPECT_EQ(Square()->pointCount, 14);
    EXPECT_EQ(ui.picksWaited(), 1);  // the next corner was asked for, and Esc ended it
    p.SelectionPreset = 0;
}

}  // namespace
}  // namespace kiv::test
