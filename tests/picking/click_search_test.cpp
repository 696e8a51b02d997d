// The vertex and the edge that a click designates: first hit in model order,
// the filters of the commands, edges picked beside their ends only, the
// crossing of two edges, and the layouts of associated views.

#include "picking/click_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/preferences.h"
#include "display/layout_views.h"
#include "display/drawing_frame.h"
#include "display/plot_mapping.h"
#include "display/projection.h"
#include "display/view_commands.h"
#include "display/view_pixels.h"
#include "display/view_state.h"
#include "picking/pick_scene_fixture.h"
#include "platform/pick_state.h"

namespace kiv {
namespace {

struct MarkRecorder : test::RecordingDisplay {
    void drawPickMarker(int32_t x, int32_t y, bool) override { pixels.push_back({x, y}); }
    void markSpacePoint(const Vector3& point) override { spacePoints.push_back(point); }
    std::vector<std::pair<int32_t, int32_t>> pixels;
    std::vector<Vector3> spacePoints;
};

// The front view (x' = y, y' = z) drawn at 20 pixels a unit: the point
// (y, z) lies on pixel (20 y, 600 - 20 z), and whole pixels are exact.
class ClickSearchTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        setDisplayServices(&marks);
    }

    // A new model for the next case of a table.
    void Restart() {
        FinaliseAll();
        InitialiseAll();
        ResetDisplayBuildState();
        ResetRegenerateState();
        ui.clear();
    }

    PointNode* PickVertex(int32_t x, int32_t y, Objektdaten* only = nullptr) {
        PointNode* vertex = nullptr;
        object = only;
        int32_t button = LeftButton;
        uint16_t key = 0;
        PickVertexAtClick(SearchAtPixel, x, y, button, vertex, object, key);
        return vertex;
    }

    EdgeNode* PickEdge(int32_t& x, int32_t& y) {
        EdgeNode* edge = nullptr;
        object = nullptr;
        int32_t button = LeftButton;
        uint16_t key = 0;
        PickEdgeAtClick(SearchAtPixel, x, y, button, edge, nearEnd, farEnd, object, key);
        return edge;
    }

    std::vector<int> MessagesShown() const {
        std::vector<int> numbers;
        for (const MessageRequest& request : ui.messages())
            for (const int n : {84, 15, 267})
                if (request.text == MessageText(n)) numbers.push_back(n);
        return numbers;
    }

    MarkRecorder marks;
    Objektdaten* object = nullptr;
    PointNode* nearEnd = nullptr;
    PointNode* farEnd = nullptr;
};

bool IsAt(const PointNode* point, Extended x, Extended y, Extended z) {
    return point && point->position.x == x && point->position.y == y && point->position.z == z;
}

TEST_F(ClickSearchTest, TheFirstVertexInModelOrderWinsNotTheNearest) {
    struct Case {
        std::vector<std::string> lines;
        int32_t x, y;  // the click
        int objectNumber;
        Vector3 found;
    };
    const Case cases[] = {
        // The second segment's end is nearer the click, the first segment's is older.
        {{"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,10,1)", "STRECKE blau,1,Projekt", "  DEF(0,1.1,1,0,20,20)"},
         22, 580, 1, {0, 1, 1}},
        // Within one object the first point of its list.
        {{"STRECKE rot,1,Projekt", "  DEF(0,5,5,0,5.1,5)"}, 102, 500, 1, {0, 5, 5}},
        // A point object stands for its last point, whichever of its marker points is clicked.
        {{"PUNKT rot,1,Projekt", "  T(0,3,3)"}, 70, 530, 1, {0, 3, 3}},
    };
    for (const Case& c : cases) {
        Restart();
        Build(c.lines);
        PointNode* vertex = PickVertex(c.x, c.y);
        ASSERT_NE(vertex, nullptr) << c.x;
        EXPECT_TRUE(IsAt(vertex, c.found.x, c.found.y, c.found.z)) << c.x;
        EXPECT_EQ(object, ObjectNumber(c.objectNumber));
        EXPECT_EQ(pick().PickedPoint, vertex);
        EXPECT_EQ(pick().PickedObject, object);
        // The marked points hold a copy.
        const ModelState& m = model();
        ASSERT_NE(m.MarkedPointsTail, nullptr);
        EXPECT_NE(m.MarkedPointsTail, vertex);
        EXPECT_TRUE(IsAt(m.MarkedPointsTail, c.found.x, c.found.y, c.found.z));
    }
}

TEST_F(ClickSearchTest, AVertexIsHitExactlyWithinTheToleranceAtAnyScale) {
    Build({"STRECKE rot,1,Projekt", "  DEF(0.123,1.377,2.911,0,9,9)"});
    RegenerateScene(nullptr);  // the frame of the drawing, not whole pixels
    view().ZoomFactor = 1.37L;
    ASSERT_TRUE(FitDrawingToDevice(777, 555));
    view().PanOffsetX = -13;
    prefs().PickTolerance = 5;
    PointNode* start = ObjectNumber(1)->firstPoint;
    int32_t vx = 0, vy = 0;
    ImagePointToPixel(start->projected, vx, vy);
    for (int32_t dx = -7; dx <= 7; ++dx) {
        for (int32_t dy = -7; dy <= 7; ++dy) {
            const bool within = PixelDistance(vx + dx, vy + dy, vx, vy) < 5;
            EXPECT_EQ(PickVertex(vx + dx, vy + dy), within ? start : nullptr) << dx << "," << dy;
        }
    }
}

TEST_F(ClickSearchTest, AnEdgeIsPickedBesideItsImageAwayFromItsEnds) {
    // From (1, 1) to (11, 1): pixels (20, 580) to (220, 580). The second segment is seen end-on.
    Build({"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,11,1)", "STRECKE blau,1,Projekt", "  DEF(0,2,2,5,2,2)"});
    struct Case {
        int32_t x, y;
        bool hit;
        bool startNear;
    };
    const Case cases[] = {
        {80, 582, true, true},    // foot in the first half
        {120, 578, true, true},   // foot at the middle: the start still counts as near
        {160, 577, true, false},  // foot in the second half
        {20, 580, false, false},  // on the start itself: meant for the vertex
        {220, 580, false, false}, // on the end itself
        {120, 584, false, false}, // the tolerance away
        {226, 580, false, false}, // on the line, beyond the end
        {41, 560, false, false},  // on the end-on segment
        {40, 560, false, false},
    };
    for (const Case& c : cases) {
        int32_t x = c.x, y = c.y;
        EdgeNode* edge = PickEdge(x, y);
        EXPECT_EQ(edge != nullptr, c.hit) << c.x << "," << c.y;
        EXPECT_EQ(pick().PickedEdge, edge);
        EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.x, c.y));
        if (!edge) continue;
        EXPECT_EQ(object, ObjectNumber(1));
        EXPECT_EQ(nearEnd, c.startNear ? edge->startPoint : edge->endPoint);
        EXPECT_EQ(farEnd, c.startNear ? edge->endPoint : edge->startPoint);
    }
    // The end-on segment's vertex can still be picked.
    EXPECT_TRUE(IsAt(PickVertex(40, 560), 0, 2, 2));
}

TEST_F(ClickSearchTest, TheCrossingOfTwoEdgesNearTheClickIsTakenWhenSnapping) {
    // A horizontal edge at z = 5, one rising a hair (its line crosses far to the
    // left) and a vertical one at y = 6: pixels y = 500 and x = 120.
    Build({"STRECKE rot,1,Projekt", "  DEF(0,1,5,0,11,5)", "STRECKE gelb,1,Projekt", "  DEF(0,1,5.1,0,11,5.15)",
           "STRECKE blau,1,Projekt", "  DEF(0,6,0,0,6,10)"});
    pick().SnapToEdges = 1;
    EdgeNode* first = ObjectNumber(1)->firstEdge;
    EdgeNode* vertical = ObjectNumber(3)->firstEdge;

    // The rising edge's crossing is refused: the click stays put for the vertical edge.
    int32_t x = 121, y = 499;
    EXPECT_EQ(PickEdge(x, y), first);
    EXPECT_EQ(pick().SnapEdge, vertical);
    EXPECT_EQ(pick().PickedEdge, first);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(120, 500));  // the crossing's pixel

    // Only the refused crossing near the click: the first edge, the click unmoved.
    x = 40, y = 499;
    EXPECT_EQ(PickEdge(x, y), first);
    EXPECT_EQ(pick().SnapEdge, nullptr);
    EXPECT_EQ(pick().PickedEdge, nullptr);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(40, 499));

    // Without snapping the first edge is the hit at once.
    pick().SnapToEdges = 0;
    x = 121, y = 499;
    EXPECT_EQ(PickEdge(x, y), first);
    EXPECT_EQ(pick().SnapEdge, nullptr);
    EXPECT_EQ(pick().PickedEdge, first);

    // A vertex pick that hits no vertex falls back on the crossing; the click comes back as it was.
    pick().SnapToEdges = 1;
    x = 121, y = 499;
    PointNode* vertex = nullptr;
    object = nullptr;
    int32_t button = LeftButton;
    uint16_t key = 0;
    PickVertexAtClick(SearchAtPixel, x, y, button, vertex, object, key);
    EXPECT_EQ(vertex, nullptr);
    EXPECT_EQ(pick().SnapEdge, vertical);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(121, 499));
    PointNode crossing;
    crossing.position = pick().SnapPoint;
    EXPECT_TRUE(IsAt(&crossing, 0, 6, 5));
    EXPECT_TRUE(IsAt(model().MarkedPointsTail, 0, 6, 5));
}

TEST_F(ClickSearchTest, FiltersRefuseObjectsWithTheirMessageAndTheSearchGoesOn) {
    const std::string segment = "STRECKE rot,1,Projekt", segmentDef = "  DEF(0,0,0,0,2,0)";
    const std::string cube = "HX grau,1,Projekt", cubeSize = "  S(2,2,2)";
    struct Case {
        uint8_t Preferences::*filter;
        std::vector<std::string> lines;
        std::vector<int> messages;
        bool vertexFound;
        int objectNumber;  // the object returned, 0 for none
    };
    const Case cases[] = {
        {&Preferences::PickSolidsOnly, {segment, segmentDef, cube, cubeSize}, {84}, true, 2},
        {&Preferences::PickNetsOnly, {segment, segmentDef, cube, cubeSize}, {15, 15}, false, 0},
        {&Preferences::Pick2DOnly, {cube, cubeSize, segment, segmentDef}, {267}, true, 2},
        {&Preferences::Pick2DOnly, {"PUNKT rot,1,Projekt", "  T(0,0.5,0.5)", segment, segmentDef}, {267}, true, 2},
        // Polygon corners only: passed over silently, the object remembered.
        {&Preferences::PickPolygonCornersOnly, {segment, segmentDef, cube, cubeSize}, {}, false, 2},
    };
    for (const Case& c : cases) {
        Restart();
        Build(c.lines);
        prefs().*c.filter = 1;
        // The origin is a vertex of both objects.
        PointNode* vertex = PickVertex(0, 600);
        EXPECT_EQ(vertex != nullptr, c.vertexFound) << c.lines[0];
        EXPECT_EQ(object, c.objectNumber ? ObjectNumber(c.objectNumber) : nullptr) << c.lines[0];
        EXPECT_EQ(MessagesShown(), c.messages) << c.lines[0];
        for (const MessageRequest& request : ui.messages()) {
            EXPECT_EQ(request.mode, MessageMode::Modal);
            EXPECT_EQ(request.anchor, MessageAnchor::MainWindow);
        }
    }
}

TEST_F(ClickSearchTest, WithoutHiddenEdgesAVertexBehindAFaceIsNotPicked) {
    // The segment's start lies behind the box's front face, seen from +x.
    Build({"HX grau,1,Projekt", "  S(2,2,2)", "STRECKE rot,1,Projekt", "  DEF(-5,1,1,-5,1.5,1.5)"});
    for (const int32_t mode : {WireFrameMode, HiddenDottedMode, HiddenRemovedMode}) {
        view().HiddenLineMode = mode;
        EXPECT_EQ(PickVertex(20, 580) != nullptr, mode != HiddenRemovedMode) << mode;
    }
}

// Two segments cross in the drawing at (y, z) = (1, 1): the older one behind the
// box, the newer one in front of it. Only without hidden edges does the one in
// front take the click; with snapping no crossing with the hidden one is offered.
TEST_F(ClickSearchTest, WithoutHiddenEdgesAnEdgeBehindAFaceLosesToOneInFront) {
    Build({"STRECKE rot,1,Projekt", "  DEF(-5,1,-1,-5,1,3)", "HX grau,1,Projekt", "  S(2,2,2)",
           "STRECKE blau,1,Projekt", "  DEF(5,-1,1,5,3,1)"});
    for (const bool snap : {false, true}) {
        for (const int32_t mode : {WireFrameMode, HiddenDottedMode, HiddenRemovedMode}) {
            view().HiddenLineMode = mode;
            pick().SnapToEdges = snap ? 1 : 0;
            int32_t x = 20, y = 580;
            EdgeNode* edge = PickEdge(x, y);
            ASSERT_NE(edge, nullptr) << mode;
            EXPECT_EQ(object, ObjectNumber(mode == HiddenRemovedMode ? 3 : 1)) << mode << " " << snap;
            EXPECT_EQ(pick().SnapEdge != nullptr, snap && mode != HiddenRemovedMode) << mode;
        }
    }
    // The hidden piece is passed over, the seen piece of the same edge is not.
    pick().SnapToEdges = 0;
    int32_t x = 20, y = 520;  // (1, 4) lies above the box: only the older segment passes there
    Restart();
    Build({"STRECKE rot,1,Projekt", "  DEF(-5,1,-1,-5,1,5)", "HX grau,1,Projekt", "  S(2,2,2)"});
    view().HiddenLineMode = HiddenRemovedMode;
    EXPECT_NE(PickEdge(x, y), nullptr);
    x = 20, y = 580;
    EXPECT_EQ(PickEdge(x, y), nullptr);
}

TEST_F(ClickSearchTest, AWaitedClickIsRecordedAndMarked) {
    Build({"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,10,1)"});
    ui.queueClick(21, 581);
    int32_t x = 0, y = 0, button = 0;
    uint16_t key = 0;
    PointNode* vertex = nullptr;
    object = nullptr;
    PickVertexAtClick(WaitForClick, x, y, button, vertex, object, key);
    EXPECT_TRUE(IsAt(vertex, 0, 1, 1));
    EXPECT_EQ(std::make_tuple(x, y, button), std::make_tuple(21, 581, 1));
    EXPECT_EQ(pick().LastClick.x, 21);
    EXPECT_EQ(pick().LastClick.button, LeftButton);
    EXPECT_EQ(pick().WaitingForClick, 0);
    ASSERT_EQ(marks.pixels.size(), 1u);
    EXPECT_EQ(marks.pixels[0], std::make_pair(20, 580));  // on the vertex, not on the click

    // A right click or a key ends the pick with nothing.
    ui.queueClick(21, 581, RightButton);
    PickVertexAtClick(WaitForClick, x, y, button, vertex, object, key);
    EXPECT_EQ(vertex, nullptr);
    ui.queueKey(PickEnterKey);
    PickVertexAtClick(WaitForClick, x, y, button, vertex, object, key);
    EXPECT_EQ(vertex, nullptr);
    EXPECT_EQ(key, PickEnterKey);
    EXPECT_EQ(marks.pixels.size(), 1u);
}

TEST_F(ClickSearchTest, EverythingFadedOutEndsAWaitedPickAtOnce) {
    Build({"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,10,1)"});
    ModelState& m = model();
    for (Objektdaten* o : Walk(m.ObjectListHead, m.ObjectListTail)) o->visible = 0;
    m.HiddenObjectCount = m.ObjectCount;
    ui.queueClick(20, 580);
    int32_t x = 20, y = 580, button = LeftButton;
    uint16_t key = 0;
    PointNode* vertex = nullptr;
    object = nullptr;
    PickVertexAtClick(WaitForClick, x, y, button, vertex, object, key);
    EXPECT_EQ(vertex, nullptr);
    EdgeNode* edge = nullptr;
    button = LeftButton;
    PickEdgeAtClick(WaitForClick, x, y, button, edge, nearEnd, farEnd, object, key);
    EXPECT_EQ(edge, nullptr);
    EXPECT_EQ(ui.picksWaited(), 0);
}

// The pixel of a space point in one view of the layout shown.
bool LayoutPixel(const Vector3& point, int32_t kind, int32_t& x, int32_t& y) {
    for (const ViewImages& shown : ImagesInAllViews({point})) {
        if (shown.kind != kind) continue;
        ImagePointToPixel(shown.images[0], x, y);
        return true;
    }
    return false;
}

TEST_F(ClickSearchTest, TheLayoutOfThreeViewsIsSearchedViewByView) {
    // A segment along y at the height 3, off the centre, so that its side view
    // lies apart from its front and plan views.
    AppendAndRegenerate({"STRECKE rot,1,Projekt", "  DEF(4,0,3,4,6,3)"});
    for (const ViewArrangement arrangement : {ViewArrangement::European, ViewArrangement::EuropeanDin6}) {
        ChooseArrangement(arrangement);
        ChooseViewLayout(PlanFrontSideViewTag);
        RegenerateScene(nullptr);
        ResetZoom();
        ASSERT_TRUE(FitDrawingToDevice(800, 600));
        marks.spacePoints.clear();
        const Vector3 start{4, 0, 3};
        int32_t x = 0, y = 0;
        ASSERT_TRUE(LayoutPixel(start, SideView, x, y));
        // Nothing of the segment lies there in the front or the plan view.
        for (const int32_t kind : {FrontView, PlanView}) {
            int32_t fx = 0, fy = 0, ex = 0, ey = 0;
            ASSERT_TRUE(LayoutPixel(start, kind, fx, fy));
            ASSERT_TRUE(LayoutPixel({4, 6, 3}, kind, ex, ey));
            ASSERT_GT(PixelDistance(x, y, fx, fy), 20);
            ASSERT_GT(PixelDistance(x, y, ex, ey), 20);
        }
        const ViewState& v = view();
        const Extended minX = v.ImageMinX, minY = v.ImageMinY, maxX = v.ImageMaxX, maxY = v.ImageMaxY;
        const int32_t clickX = x, clickY = y;
        PointNode* vertex = PickVertex(x, y);
        // The side view sees the whole segment on one point: its first point wins.
        EXPECT_TRUE(IsAt(vertex, 4, 0, 3));
        EXPECT_EQ(std::make_pair(x, y), std::make_pair(clickX, clickY));
        ASSERT_EQ(marks.spacePoints.size(), 1u);  // marked once, in every view
        PointNode marked;
        marked.position = marks.spacePoints[0];
        EXPECT_TRUE(IsAt(&marked, 4, 0, 3));
        // The view direction is the side view's: along x.
        const Extended side = arrangement == ViewArrangement::EuropeanDin6 ? 1 : -1;
        EXPECT_NEAR(static_cast<double>(v.ViewDirection.y), static_cast<double>(side), 1e-9);
        EXPECT_EQ(std::make_tuple(v.ImageMinX, v.ImageMinY, v.ImageMaxX, v.ImageMaxY),
                  std::make_tuple(minX, minY, maxX, maxY));
    }
}

TEST_F(ClickSearchTest, AnEdgeInThePlanOfALayoutComesBackInThePlansFrame) {
    AppendAndRegenerate({"STRECKE rot,1,Projekt", "  DEF(4,0,3,6,6,5)"});
    ChooseViewLayout(PlanFrontViewTag);
    RegenerateScene(nullptr);
    ResetZoom();
    ASSERT_TRUE(FitDrawingToDevice(800, 600));
    const Vector3 middle{5, 3, 4};
    int32_t x = 0, y = 0, planX = 0, planY = 0;
    ASSERT_TRUE(LayoutPixel(middle, PlanView, x, y));
    const int32_t clickY = y;
    EdgeNode* edge = PickEdge(x, y);
    EXPECT_EQ(edge, ObjectNumber(1)->firstEdge);
    // The plan's own image of the middle, without the layout's shift (the projection is left at the plan).
    Vector2 image;
    ProjectPoint(middle, image);
    ImagePointToPixel(image, planX, planY);
    EXPECT_NEAR(x, planX, 1);
    EXPECT_NEAR(y, planY, 1);
    EXPECT_GT(std::abs(y - clickY), 20);
}

}  // namespace
}  // namespace kiv
