// The pickers of points, segments and objects driven by scripted clicks and
// keys on a small scene in the front view: what each returns, which message
// a wrong pick shows, and when it asks again.

#include "picking/pickers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/preferences.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

// A segment along y at height 1, and a segment object on two of the points of
// a curve in front of it: the curve is older, so its vertices are hit first.
const std::vector<std::string> TwoSegments = {"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,11,1)", "STRECKE blau,1,Projekt",
                                              "  DEF(0,2,5,0,8,5)"};
// The curve takes t from 0 to 4 in four steps, so its points lie at y = 0, 1, 2, 3 and 4. The
// segment's ends at y = 1 and y = 3 coincide with two of them but are separate nodes, while (0, 2,
// 1) belongs to the curve alone.
const std::vector<std::string> CurveAndSegment = {"KURVE rot,1,Projekt", "  DEF(0,t,1,0,4,4)", "STRECKE blau,1,Projekt",
                                                  "  DEF(0,1,1,0,3,1)"};

// Clicks and keys are queued before a picker is called, and the picker takes them from the queue
// while it runs. A test must therefore script the whole dialogue first and look at the outcome
// afterwards.
class PickersTest : public test::PickSceneTest {
protected:
    using Segment = test::SegmentPick;
    // Hands the members of a fresh Segment to the picker as its output arguments and returns them
    // together. The default prompt has no leading blank, which matters because a leading blank
    // restricts the second point.
    Segment PickSegmentNow(const std::string& prompt = "segment") {
        Segment s;
        PickSegment(prompt, s.point1, s.point2, s.edge, s.object, s.ok, s.key);
        return s;
    }
};

// A null point counts as not there, so a failed pick gives a failed expectation instead of a
// crash. Positions alone are compared: coinciding nodes of two objects look equal here, and tests
// that must tell them apart compare pointers.
bool IsAt(const PointNode* point, const Vector3& position) { return point && test::Near(point->position, position); }

TEST_F(PickersTest, AClickOnAnEdgeGivesTheWholeSegmentAtOnce) {
    Build(TwoSegments);
    // At y = 4 the click is 3 units from the end at y = 1 and 7 from the end at y = 11, so it
    // meets the edge and no vertex.
    ClickAt({0, 4, 1});  // nearer the start
    const Segment s = PickSegmentNow();
    EXPECT_EQ(s.ok, 1);
    EXPECT_EQ(s.key, 0);
    EXPECT_TRUE(IsAt(s.point1, {0, 1, 1}));
    EXPECT_TRUE(IsAt(s.point2, {0, 11, 1}));
    EXPECT_EQ(s.edge, ObjectNumber(1)->firstEdge);
    EXPECT_EQ(s.object, ObjectNumber(1));
    // One wait proves that the edge click supplied both ends and no second point was asked for.
    EXPECT_EQ(ui.picksWaited(), 1);
    EXPECT_EQ(ui.status(), "");
}

TEST_F(PickersTest, TheEndsOfASegmentObjectGiveThatObjectAndItsOwnNodes) {
    Build(CurveAndSegment);
    Objektdaten* segment = ObjectNumber(2);
    // Picked against the direction of the segment, y = 3 before y = 1, so that a result in stored
    // order would differ from one in the order of the pick.
    ClickAt({0, 3, 1});
    ClickAt({0, 1, 1});
    const Segment s = PickSegmentNow();
    EXPECT_EQ(s.ok, 1);
    EXPECT_EQ(s.object, segment);
    // Compared as pointers on purpose: the curve has points at the same two places, and a position
    // check would accept those as well.
    EXPECT_EQ(s.point1, segment->lastPoint);  // in the order of the pick
    EXPECT_EQ(s.point2, segment->firstPoint);
    EXPECT_EQ(s.edge, nullptr);  // no edge of the curve joins them
}

TEST_F(PickersTest, TwoPointsOfOneCurveGiveTheEdgeBetweenThem) {
    Build(CurveAndSegment);
    // No end of the segment object lies at y = 2, so this pair cannot stand for that object and
    // the edge of the curve has to be found instead.
    ClickAt({0, 3, 1});
    ClickAt({0, 2, 1});
    const Segment s = PickSegmentNow();
    ASSERT_EQ(s.ok, 1);
    ASSERT_NE(s.edge, nullptr);
    // Either direction of the edge is accepted, since the test does not fix which way the curve
    // stores it.
    EXPECT_TRUE((IsAt(s.edge->startPoint, {0, 2, 1}) && IsAt(s.edge->endPoint, {0, 3, 1})) ||
                (IsAt(s.edge->startPoint, {0, 3, 1}) && IsAt(s.edge->endPoint, {0, 2, 1})));
    EXPECT_EQ(s.object, ObjectNumber(1));
}

TEST_F(PickersTest, TheSecondPointAsksAgainUntilANewPointOrEnterOrEsc) {
    prefs().CurrentLanguage = 0;
    struct Case {
        const char* name;
        std::vector<PickEvent> second;  // after the first point (0, 2, 1)
        uint8_t ok;
        uint16_t key;
        std::vector<int> messages;
        bool secondPoint;
    };
    // This first build provides a view in which positions can be turned into pixels. Each case
    // below builds the same scene again, so the pixels stay valid.
    Build(CurveAndSegment);
    int32_t x1 = 0, y1 = 0, x3 = 0, y3 = 0;
    SpacePointToPixel({0, 2, 1}, x1, y1);
    SpacePointToPixel({0, 3, 1}, x3, y3);
    const PickEvent same{x1, y1, LeftButton, 0, false}, other{x3, y3, LeftButton, 0, false};
    // The right click carries the pixel of a perfectly good second point, so if it is passed over,
    // the button is the reason and not the place.
    const PickEvent empty{x1, y1 - 100, LeftButton, 0, false}, right{x3, y3, RightButton, 0, false};
    const PickEvent enter{0, 0, NoButton, PickEnterKey, false}, esc{0, 0, NoButton, PickEscKey, false};
    const PickEvent space{0, 0, NoButton, PickSpaceKey, false};
    // Message 82 answers the first point picked twice and 78 a click that hits nothing; a right
    // click and Space ask again silently. Enter alone ends with ok 1 but without the second point,
    // so a caller has to look at the key as well as at ok.
    const Case cases[] = {
        {"same point, then Esc", {same, esc}, 0, PickEscKey, {82}, false},
        {"nothing hit, then a point", {empty, other}, 1, 0, {78}, true},
        {"right click and Space repeat", {right, space, other}, 1, 0, {}, true},
        {"Enter without a second point", {enter}, 1, PickEnterKey, {}, false},
    };
    for (const Case& c : cases) {
        // Each case starts from reset state, because objects, marks and pick settings of the case
        // before would otherwise still be in the model.
        InitialiseAll();
        ResetDisplayBuildState();
        ResetRegenerateState();
        InitialisePickState();
        // Set again after the resets, so that the literal prompt compared below holds whatever
        // they leave in this preference.
        prefs().CurrentLanguage = 0;
        ui.clear();
        Build(CurveAndSegment);
        ui.queuePick(same);
        for (const PickEvent& event : c.second) ui.queuePick(event);
        const Segment s = PickSegmentNow();
        EXPECT_EQ(s.ok, c.ok) << c.name;
        EXPECT_EQ(s.key, c.key) << c.name;
        EXPECT_EQ(MessagesShown(), c.messages) << c.name;
        // The first point stays in the result even when Esc cancels the second pick and ok is 0.
        EXPECT_TRUE(IsAt(s.point1, {0, 2, 1})) << c.name;
        EXPECT_EQ(IsAt(s.point2, {0, 3, 1}), c.secondPoint) << c.name;
        // An empty queue shows that the picker went through the whole script and did not stop at
        // an earlier event.
        EXPECT_FALSE(ui.picksLeft()) << c.name;
        // The history is searched instead of the current status, which may already have been
        // cleared when the picker returns.
        EXPECT_NE(std::find(ui.statusHistory().begin(), ui.statusHistory().end(), " select 2.POINT, cancel <esc>"),
                  ui.statusHistory().end())
            << c.name;
    }
}

TEST_F(PickersTest, APromptBeginningWithABlankKeepsTheSecondPointOnTheFirstObject) {
    for (const char* prompt : {"segment", " segment"}) {
        InitialiseAll();
        ResetDisplayBuildState();
        ResetRegenerateState();
        InitialisePickState();
        ui.clear();
        Build(TwoSegments);
        ClickAt({0, 1, 1});
        // Without the restriction, points of two different objects are a valid pair. With it, this
        // click is treated like one that hits nothing, with message 78, and as no further click is
        // queued the pick ends with ok 0.
        ClickAt({0, 2, 5});  // a point of the second object
        const Segment s = PickSegmentNow(prompt);
        const bool restricted = prompt[0] == ' ';
        EXPECT_EQ(s.ok, restricted ? 0 : 1) << prompt;
        EXPECT_EQ(MessagesShown(), restricted ? std::vector<int>{78} : std::vector<int>{}) << prompt;
    }
}

TEST_F(PickersTest, ASnappedCrossingTravelsInTheScratchNodesOfThePairInUse) {
    // Two segments crossing in the front view at (y, z) = (5, 5).
    const std::vector<std::string> cross = {"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,9,9)", "STRECKE blau,1,Projekt",
                                            "  DEF(3,1,9,3,9,1)"};
    // The flag chooses between two pairs of scratch nodes: 0 puts the first point into node 0, 1
    // puts it into node 2. Code that keeps a pointer to one pair can so pick again with the other.
    for (uint8_t second : {0, 1}) {
        InitialiseAll();
        ResetDisplayBuildState();
        ResetRegenerateState();
        InitialisePickState();
        Build(cross);
        pick().SnapToEdges = 1;
        pick().UseSecondSnapNodes = second;
        // One pixel beside the crossing, so the exact position (5, 5) can come from snapping
        // alone. The lines cross in the view but lie 3 apart in x, which is why the x of the
        // result tells which edge was used.
        ClickAt({0, 5, 5}, LeftButton, 1);
        ClickAt({0, 1, 1});
        const Segment s = PickSegmentNow();
        ASSERT_EQ(s.ok, 1);
        EXPECT_EQ(s.point1, model().SegmentSnapNodes[second ? 2 : 0]);
        EXPECT_TRUE(IsAt(s.point1, {0, 5, 5}));  // on the first edge
        EXPECT_TRUE(test::Near(pick().SegmentSnapPoints[0], {0, 5, 5}));
        EXPECT_TRUE(IsAt(s.point2, {0, 1, 1}));
    }
}

TEST_F(PickersTest, AClickNearTheFreeEndOfAFinelyDividedCurveTakesTheEnd) {
    // 100 edges of 0.1: two pixels between neighbouring points.
    Build({"KURVE rot,1,Projekt", "  DEF(0,t,t*t/20,0,10,100)"});
    Objektdaten* curve = ObjectNumber(1);
    struct Case {
        Vector3 end;
        int32_t dx;  // off the end, so that an inner point lies nearer
    };
    // The offsets point inwards. At the start, 5 pixels are two and a half edges: inner points lie
    // about 4 and 6 pixels from the end and so 1 pixel from the click, yet the end 5 pixels away
    // has to win.
    for (const Case& c : {Case{{0, 0, 0}, 5}, Case{{0, 10, 5}, -5}}) {
        ClickAt(c.end, LeftButton, c.dx);
        PointNode* vertex = nullptr;
        Objektdaten* object = nullptr;
        uint8_t ok = 0;
        uint16_t key = 0;
        PickPoint("point", vertex, ok, object, key);
        ASSERT_EQ(ok, 1);
        EXPECT_TRUE(IsAt(vertex, c.end)) << c.end.y;
        EXPECT_TRUE(vertex == curve->firstPoint || vertex == curve->lastPoint);
        EXPECT_TRUE(IsAt(model().MarkedPointsTail, c.end));
    }
}

TEST_F(PickersTest, APointInAPlaneComesAlongTheViewOntoThePlane) {
    Build(TwoSegments);
    struct Case {
        Plane plane;
        uint8_t ok;
    };
    int32_t x = 0, y = 0;
    SpacePointToPixel({0, 6, 3}, x, y);  // empty space
    // The front view looks along x. A line through the pixel of (0, 6, 3) meets the plane x = 2 at
    // (2, 6, 3), but runs parallel to the plane z = 2 and never reaches it, hence ok 0.
    for (const Case& c : {Case{{{1, 0, 0}, 2}, 1}, Case{{{0, 0, 1}, 2}, 0}}) {
        ui.queueClick(x, y);
        PointNode* vertex = nullptr;
        Objektdaten* object = nullptr;
        Vector3 point{9, 9, 9};
        uint8_t ok = 9;
        uint16_t key = 9;
        PickPointInPlane("point", c.plane, vertex, point, ok, object, key);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(vertex, nullptr);
        if (c.ok) {
            EXPECT_TRUE(test::Near(point, {2, 6, 3}));
        }
        // Checked in both cases, because the active flag must be dropped after a failed pick too.
        EXPECT_EQ(pick().PickActive, 0);
    }
}

TEST_F(PickersTest, OneVisibleObjectIsTakenWithoutAskingUnlessForced) {
    Build({"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,11,1)"});
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    uint16_t key = 9;
    PickObject(false, "object", object, ok, key);
    EXPECT_EQ(object, ObjectNumber(1));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(ui.picksWaited(), 0);

    // Cleared so that the object found by the forced pick cannot be a leftover of the call before.
    object = nullptr;
    ClickAt({0, 6, 1});
    PickObject(true, "object", object, ok, key);
    EXPECT_EQ(ui.picksWaited(), 1);
    EXPECT_EQ(object, ObjectNumber(1));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(recorder.highlighted, std::vector<Objektdaten*>{ObjectNumber(1)});

    ui.queueKey(PickEnterKey);
    PickObject(true, "object", object, ok, key);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(key, PickEnterKey);
}

TEST_F(PickersTest, AClickForAnObjectAnswersByWhatCame) {
    Build({"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,11,1)", "STRECKE blau,1,Projekt", "  DEF(0,2,5,0,8,5)",
           "STRECKE gelb,1,Projekt", "  DEF(0,2,8,0,8,8)"});
    // The object is hidden by hand, so flag and counter have to be changed together. It is the
    // last in the list, which makes Space go back to object 2, the last one still visible.
    ObjectNumber(3)->visible = 0;
    ++model().HiddenObjectCount;
    struct Case {
        const char* name;
        PickEvent event;
        bool withMessage;
        bool found;
        Objektdaten* object;
        std::vector<int> messages;
    };
    int32_t x = 0, y = 0;
    SpacePointToPixel({0, 5, 5}, x, y);
    // Note Enter with the message flag: the call reports success with a null object, so a caller
    // must test the pointer as well as the result. The flag also decides whether a miss shows
    // message 77.
    const Case cases[] = {
        {"a click on an edge", {x, y, LeftButton, 0, false}, true, true, ObjectNumber(2), {}},
        {"a miss", {x, y - 40, LeftButton, 0, false}, true, false, nullptr, {77}},
        {"a quiet miss", {x, y - 40, LeftButton, 0, false}, false, false, nullptr, {}},
        {"Space: the last visible object", {0, 0, NoButton, PickSpaceKey, false}, false, true, ObjectNumber(2), {}},
        {"Enter with the message flag", {0, 0, NoButton, PickEnterKey, false}, true, true, nullptr, {}},
        {"Enter without it", {0, 0, NoButton, PickEnterKey, false}, false, false, nullptr, {}},
        {"Esc", {0, 0, NoButton, PickEscKey, false}, true, false, nullptr, {}},
        {"a right click", {x, y, RightButton, 0, false}, true, false, nullptr, {}},
    };
    for (const Case& c : cases) {
        ui.clear();
        ui.queuePick(c.event);
        Objektdaten* object = nullptr;
        uint16_t key = 0;
        EXPECT_EQ(PickObjectAtClick(c.withMessage, object, key), c.found) << c.name;
        EXPECT_EQ(object, c.object) << c.name;
        EXPECT_EQ(key, c.event.key) << c.name;
        EXPECT_EQ(MessagesShown(), c.messages) << c.name;
        EXPECT_EQ(pick().WaitingForClick, 0);
    }
}

TEST_F(PickersTest, TheObjectAtAPixelIsThatOfTheVertexElseOfTheEdge) {
    Build(TwoSegments);
    int32_t vx = 0, vy = 0, ex = 0, ey = 0;
    SpacePointToPixel({0, 8, 5}, vx, vy);
    SpacePointToPixel({0, 4, 1}, ex, ey);
    Objektdaten* object = nullptr;
    FindObjectAtPixel(vx, vy, RightButton, object);
    EXPECT_EQ(object, ObjectNumber(2));
    EXPECT_TRUE(IsAt(pick().PickedPoint, {0, 8, 5}));

    FindObjectAtPixel(ex, ey, RightButton, object);
    EXPECT_EQ(object, ObjectNumber(1));
    EXPECT_EQ(pick().PickedEdge, ObjectNumber(1)->firstEdge);
    EXPECT_TRUE(IsAt(pick().PickedPoint, {0, 1, 1}));  // the near end

    // The object variable still holds object 1 from the call before, so the null expected next
    // also shows that a pick without a hit overwrites it.
    ObjectNumber(1)->group = -1;  // a locked group
    FindObjectAtPixel(ex, ey, RightButton, object);
    EXPECT_EQ(object, nullptr);
    prefs().NegativeGroupsPickable = 1;
    FindObjectAtPixel(ex, ey, RightButton, object);
    EXPECT_EQ(object, ObjectNumber(1));
}

}  // namespace
}  // namespace kiv
