// Points picked or constructed by the snap dialog's mode and written as
// texts, and the segments and planes entered point by point through it.

#include "picking/snap_dialog_picks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/preferences.h"
#include "picking/pick_scene_fixture.h"
#include "picking/snap_modes.h"

namespace kiv {
namespace {

// A segment along y from (0, 1, 1) to (0, 4, 1), a second one above it.
const std::vector<std::string> Scene = {"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,4,1)", "STRECKE blau,1,Projekt",
                                        "  DEF(0,2,5,0,8,5)"};
// Ends of the first segment in Scene. It is 3 long and runs along y only, so the expected points
// below differ from these in y alone.
const Vector3 P1{0, 1, 1}, P2{0, 4, 1};
const Vector3 NearP1{0, 1.5L, 1};  // on the first edge, in P1's half

// The leading true is what a confirmed dialog returns, in contrast to the empty choice that stands
// for a cancelled one. The defaults mean ratio 1:2 and distance 5, kept as texts because the
// entries may be formulas.
SnapDialogChoice Choice(int32_t mode, const char* ratio1 = "1", const char* ratio2 = "2", const char* distance = "5") {
    return {true, mode, ratio1, ratio2, distance};
}

class SnapDialogPicksTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        Build(Scene);
    }
    // Puts the state where a confirmed dialog would leave it, so that the next pick follows the
    // choice without opening a dialog. The confirmed flag matters: with it cleared, the stored
    // choice is ignored.
    void UseDialog(const SnapDialogChoice& choice) {
        prefs().ExtendedSnap = 1;
        pick().SnapDialogConfirmed = 1;
        pick().LastSnapChoice = choice;
    }
    // The edits start with the letters x, y and z, so a test can tell an edit that was left alone
    // from one that was written.
    struct Texts {
        bool ok = false;
        std::string x = "x", y = "y", z = "z";
        // Reads the point back from the texts. An unreadable text fails the test here, and the &&
        // then leaves the later coordinates unread.
        Vector3 point() const {
            Vector3 p;
            EXPECT_TRUE(TryParseNumber(x, p.x) && TryParseNumber(y, p.y) && TryParseNumber(z, p.z));
            return p;
        }
    };
    // With which at -1 all three edits are filled; with 0, 1 or 2 a single coordinate is written,
    // into the z edit.
    Texts PickInto(int32_t which = -1, bool inUserSystem = false) {
        Texts t;
        t.ok = PickPointIntoEdits("point", which, inUserSystem, t.x, t.y, t.z);
        return t;
    }
};

bool NearTo(const Vector3& p, const Vector3& q) { return PointDistance(p, q) < 1e-9L; }

TEST_F(SnapDialogPicksTest, EachModeOfTheDialogGivesItsPoint) {
    // The status text looked up at the end is German, so the language has to be set before the
    // picks.
    prefs().CurrentLanguage = 1;
    struct Case {
        SnapDialogChoice choice;
        Vector3 click;
        Vector3 expected;
        Objektdaten* object;
    };
    // The segment runs from y = 1 to 4 and the click at 1.5 makes P1 the first point. Midpoint: 1
    // + 3/2 = 2.5. Inner 1:2: 1 + 3 * 1/(1+2) = 2. Outer 1:2: 1 + 3 * 1/(1-2) = -2. Distance 5: 1
    // + 5 = 6. The formula 1.5*2 makes the ratio 3:3, which is the midpoint again.
    const Case cases[] = {
        {Choice(SnapVertex), P2, P2, ObjectNumber(1)},
        {Choice(SnapMidpoint), NearP1, {0, 2.5L, 1}, ObjectNumber(1)},
        {Choice(SnapInnerDivision), NearP1, {0, 2, 1}, ObjectNumber(1)},
        {Choice(SnapOuterDivision), NearP1, {0, -2, 1}, ObjectNumber(1)},
        {Choice(SnapAtDistance), NearP1, {0, 6, 1}, ObjectNumber(1)},
        {Choice(SnapInnerDivision, "3", "1.5*2"), NearP1, {0, 2.5L, 1}, ObjectNumber(1)},
        {Choice(SnapObjectCentre), {0, 5, 5}, ObjectNumber(2)->insidePoint, ObjectNumber(2)},
    };
    for (const Case& c : cases) {
        UseDialog(c.choice);
        ClickAt(c.click);
        const Texts t = PickInto();
        ASSERT_TRUE(t.ok) << c.choice.mode;
        EXPECT_TRUE(NearTo(t.point(), c.expected)) << c.choice.mode;
        EXPECT_EQ(t.x, FormatNumber(NumberDecimals, c.expected.x));
        // A pick leaves its mark twice, on the display and at the tail of the model's list of
        // marked points; both must show the constructed point, not the clicked one.
        EXPECT_TRUE(NearTo(recorder.marked.back(), c.expected)) << c.choice.mode;
        EXPECT_TRUE(NearTo(model().MarkedPointsTail->position, c.expected)) << c.choice.mode;
        EXPECT_EQ(pick().PickedObject, c.object) << c.choice.mode;
        // Snapping to edges must be off again after the pick, and the one click must be used up,
        // or it would leak into the next case.
        EXPECT_EQ(pick().SnapToEdges, 0);
        EXPECT_FALSE(ui.picksLeft());
    }
    const auto& statuses = ui.statusHistory();
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), "Teilungspunkt, innen: wähle STRECKE oder 1.PUNKT"),
              statuses.end());
}

TEST_F(SnapDialogPicksTest, WithoutTheDialogAVertexOrACrossingIsTaken) {
    ClickAt(P2);
    Texts t = PickInto();
    ASSERT_TRUE(t.ok);
    EXPECT_TRUE(NearTo(t.point(), P2));
    EXPECT_TRUE(NearTo(recorder.marked.back(), P2));

    // Only the dialog's way counts while the dialog was not confirmed.
    UseDialog(Choice(SnapMidpoint));
    // Clears the flag that UseDialog has just set while the midpoint choice stays stored. If that
    // choice still counted, the result would be y = 2.5 instead of the crossing at 3.
    pick().SnapDialogConfirmed = 0;
    Build({"STRECKE gelb,1,Projekt", "  DEF(3,3,0,3,3,9)"});  // crosses the first segment in the picture at y = 3
    ClickAt({0, 3, 1}, LeftButton, 1);
    t = PickInto();
    ASSERT_TRUE(t.ok);
    // The yellow segment lies at x = 3, so the two meet in the picture only. The x of 0 shows that
    // the point is taken on the first segment.
    EXPECT_TRUE(NearTo(t.point(), {0, 3, 1}));
    EXPECT_EQ(pick().SnapEdge, nullptr);
    EXPECT_EQ(pick().SnapToEdges, 0);
}

TEST_F(SnapDialogPicksTest, OneCoordinateGoesIntoTheOneEdit) {
    struct Case {
        int32_t which;
        Extended expected;
    };
    // P2 is (0, 4, 1): 1 selects x = 0, 2 selects y = 4 and 0 selects z = 1. The x and y edits
    // must keep their start letters.
    for (const Case& c : {Case{1, 0}, Case{2, 4}, Case{0, 1}}) {
        ClickAt(P2);
        const Texts t = PickInto(c.which);
        ASSERT_TRUE(t.ok);
        EXPECT_EQ(t.x, "x");
        EXPECT_EQ(t.y, "y");
        EXPECT_EQ(t.z, FormatNumber(NumberDecimals, c.expected)) << c.which;
    }
}

TEST_F(SnapDialogPicksTest, TheOriginOfTheUserSystemIsWrittenAsZeros) {
    BKSliste* system = NewNode<BKSliste>();
    // With its origin in P2 the system turns the picked point into (0, 0, 0), whatever the axes;
    // these are the world axes in cyclic order.
    system->origin = P2;
    system->xAxis = {0, 1, 0};
    system->yAxis = {0, 0, 1};
    system->zAxis = {1, 0, 0};
    Append(system, model().UserSystemsHead, model().UserSystemsTail);
    model().ActiveUserSystem = system;
    ClickAt(P2);
    const Texts t = PickInto(-1, true);
    ASSERT_TRUE(t.ok);
    for (const std::string& text : {t.x, t.y, t.z}) EXPECT_EQ(text, " 0.0");
    EXPECT_TRUE(NearTo(recorder.marked.back(), P2));  // marked in the world
}

TEST_F(SnapDialogPicksTest, ASegmentWithoutSecondPointGivesNoConstructedPoint) {
    // The click gives the first point and Enter declines the second. The message list is cleared
    // for each mode, so exactly one message 78 is expected, and the edits stay unwritten.
    for (int32_t mode : {SnapMidpoint, SnapAtDistance}) {
        ui.clear();
        UseDialog(Choice(mode));
        ClickAt(P1);
        ui.queueKey(PickEnterKey);
        const Texts t = PickInto();
        EXPECT_FALSE(t.ok) << mode;
        EXPECT_EQ(t.x, "x");
        EXPECT_EQ(MessagesShown(), std::vector<int>{78}) << mode;
    }
    // Without the dialog, Enter alone also yields no point, but it is recorded as a skipped snap
    // point.
    pick().SnapDialogConfirmed = 0;
    ui.queueKey(PickEnterKey);
    EXPECT_FALSE(PickInto().ok);
    EXPECT_EQ(pick().SnapPointSkipped, 1);
}

// Here the choices are queued as answers to the dialog, which is asked once per point, instead of
// being set in the state beforehand.
class SnapDialogSegmentTest : public SnapDialogPicksTest {
protected:
    using Segment = test::SegmentPick;
    Segment PickNow() {
        Segment s;
        PickSegmentBySnapDialog("line", s.point1, s.point2, s.edge, s.object, s.ok, s.key);
        return s;
    }
};

TEST_F(SnapDialogSegmentTest, TwoPointsComeThroughTheDialog) {
    prefs().ExtendedSnap = 1;
    ui.queueSnapChoice(Choice(SnapVertex));
    ui.queueSnapChoice(Choice(SnapMidpoint));
    ClickAt(P2);
    ClickAt({0, 3, 5});  // the second segment, from y 2 to 8
    const Segment s = PickNow();
    ASSERT_EQ(s.ok, 1);
    EXPECT_EQ(s.key, 0);
    // The results point at the model's own slots for dialog points, not at vertices of the picked
    // segments.
    EXPECT_EQ(s.point1, model().SnapDialogPoints[0]);
    EXPECT_EQ(s.point2, model().SnapDialogPoints[1]);
    EXPECT_TRUE(NearTo(s.point1->position, P2));
    EXPECT_TRUE(NearTo(s.point2->position, {0, 5, 5}));
    EXPECT_EQ(s.edge, nullptr);
    // The last choice is remembered, but the confirmed flag is cleared, so a later pick does not
    // follow the dialog by accident.
    EXPECT_EQ(pick().LastSnapChoice.mode, SnapMidpoint);
    EXPECT_EQ(pick().SnapDialogConfirmed, 0);
}

TEST_F(SnapDialogSegmentTest, EnterAtTheSecondPointTakesAPointTowardsTheViewer) {
    prefs().ExtendedSnap = 1;
    ui.queueSnapChoice(Choice(SnapVertex));
    ui.queueSnapChoice(Choice(SnapVertex));
    ClickAt(P2);
    ui.queueKey(PickEnterKey);
    const Segment s = PickNow();
    ASSERT_EQ(s.ok, 1);
    // The key is reported even though the pick succeeded, so callers must judge success by ok and
    // not by the key.
    EXPECT_EQ(s.key, PickEnterKey);
    // The view direction is (-1, 0, 0), so the second point is (0, 4, 1) - (-1, 0, 0) = (1, 4, 1).
    // The next check spells this out, so that a wrong sign of the direction is noticed.
    EXPECT_TRUE(NearTo(s.point2->position, P2 - view().ViewDirection));
    EXPECT_TRUE(NearTo(s.point2->position, {1, 4, 1}));  // the front view looks down x
}

TEST_F(SnapDialogSegmentTest, ACancelledDialogOrNoExtendedSnapGivesNothing) {
    prefs().ExtendedSnap = 1;
    ui.queueSnapChoice(Choice(SnapVertex));
    ui.queueSnapChoice({});  // cancelled
    ClickAt(P2);
    Segment s = PickNow();
    EXPECT_EQ(s.ok, 0);
    EXPECT_EQ(s.key, PickEscKey);
    EXPECT_EQ(s.point2, nullptr);

    prefs().ExtendedSnap = 0;
    ui.queueSnapChoice(Choice(SnapVertex));
    s = PickNow();
    EXPECT_EQ(s.ok, 0);
    // The count is still that of the first call: with extended snap off, the function returns
    // before it waits for a pick.
    EXPECT_EQ(ui.picksWaited(), 1);
}

TEST_F(SnapDialogSegmentTest, APlaneComesFromThreeDialogPointsOrTwoAndEnter) {
    prefs().ExtendedSnap = 1;
    struct Case {
        bool enter;
        uint16_t key;
        Vector3 inPlane;
    };
    // The third click at (0, 8, 5) gives the plane x = 0. With Enter the plane contains the line
    // of sight: P1 moved towards the viewer is (1, 1, 1), which gives the plane z = 1.
    for (const Case& c : {Case{false, 0, {0, 8, 5}}, Case{true, PickEnterKey, P1 - view().ViewDirection}}) {
        for (int i = 0; i < 3; ++i) ui.queueSnapChoice(Choice(SnapVertex));
        ClickAt(P1);
        ClickAt(P2);
        if (c.enter) ui.queueKey(PickEnterKey);
        else ClickAt(c.inPlane);
        Plane plane;
        Vector3 normal;
        // Object, ok and key start with values that the call must overwrite, so a result left
        // unset is noticed.
        Objektdaten* object = ObjectNumber(1);
        uint8_t ok = 9;
        uint16_t key = 99;
        PickPlaneBySnapDialog("plane", plane, normal, object, ok, key);
        ASSERT_EQ(ok, 1) << c.enter;
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(object, nullptr);
        // A point p lies in the plane when normal * p equals d. Checking points rather than the
        // normal leaves its sign open.
        for (const Vector3& p : {P1, P2, c.inPlane}) EXPECT_LT(fabsl(VecDot(plane.normal, p) - plane.d), 1e-9L);
    }
}

}  // namespace
}  // namespace kiv
