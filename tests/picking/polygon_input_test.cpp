// Polygons drawn and points dragged with the mouse, driven by scripted moves,
// clicks and keys over a plan view of a square, an open polyline and a grid.

#include "picking/polygon_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "display/display_list.h"
#include "display/drawing_frame.h"
#include "display/pixel_conversion.h"
#include "display/projection.h"
#include "display/regenerate.h"
#include "display/view_commands.h"
#include "display/view_pixels.h"
#include "platform/display_services.h"
#include "platform/pick_state.h"
#include "protocol/protocol_append.h"
#include "support/def_lines.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

struct Pixel {
    int32_t x = 0, y = 0;
};

// Stands in for the screen and keeps what the loops draw. Overlays replace one another on a real
// display but are all kept here in order, so a test can look back at any earlier state; lines
// drawn into the picture are recorded separately.
struct PickDrawing : DisplayServices {
    struct Marker {
        int32_t x, y;
        bool withCross;
    };
    void highlightObject(Objektdaten*) override {}
    void drawMarkedSegments() override {}
    void drawPointMarkers(ListEnds<PointNode>) override {}
    void setOverlay(const PickOverlay& overlay) override { overlays.push_back(overlay); }
    void drawPickMarker(int32_t x, int32_t y, bool withCross) override { markers.push_back({x, y, withCross}); }
    // Counting is enough, because the drag test wants this to stay at zero: the guide line belongs
    // in the overlay and not in the picture.
    void drawEdgeInAllViews(const Vector3&, const Vector3&, uint8_t, bool) override { ++spaceLinesOnPicture; }
    void drawPixelLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour) override {
        pictureLines.push_back({x1, y1, x2, y2, colour});
    }
    std::vector<PickOverlay> overlays;
    std::vector<Marker> markers;
    std::vector<OverlayLine> pictureLines;
    int spaceLinesOnPicture = 0;
};

// Holds copies of the positions and images, so the results outlive the list of nodes, which Draw
// frees.
struct Drawn {
    int32_t count = 0;
    uint8_t convex = 0;
    std::vector<Vector3> points;
    std::vector<Vector2> images;
};

// Depends on the view and drawing size in force at the call. Pixels taken before another Show must
// not be used after it if the scene's scale may have changed.
Pixel PixelOf(const Vector3& point) {
    Pixel pixel;
    SpacePointToPixel(point, pixel.x, pixel.y);
    return pixel;
}

// Gives the point of the image plane under a pixel. Expected positions go through the pixel as
// well, so the rounding of a click to whole pixels does not count as an error.
Vector3 SpaceOf(Pixel pixel) {
    Vector3 point;
    PixelToSpacePoint(pixel.x, pixel.y, point);
    return point;
}

Vector2 ImageOfPixel(Pixel pixel) {
    Vector2 image;
    PixelToImagePoint(pixel.x, pixel.y, image);
    return image;
}

// The coordinates are of extended precision, while EXPECT_NEAR compares doubles, hence the casts.
void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what) {
    EXPECT_NEAR(static_cast<double>(a.x), static_cast<double>(b.x), 1e-9) << what;
    EXPECT_NEAR(static_cast<double>(a.y), static_cast<double>(b.y), 1e-9) << what;
    EXPECT_NEAR(static_cast<double>(a.z), static_cast<double>(b.z), 1e-9) << what;
}

// Counts from 1 in the order the objects were made: 1 the square, 2 the open polyline, 3 the grid.
Objektdaten* ObjectAt(long n) { return At(n, model().ObjectListHead, model().ObjectListTail); }

class PolygonInputTest : public test::HeadlessModelTest {
protected:
    // A closed square at height 2, an open polyline left of it, and a grid of
    // three by three points in the plane z = x/2 + 1 right of it, seen from above.
    void SetUp() override {
        HeadlessModelTest::SetUp();
        ResetDisplayBuildState();
        ResetRegenerateState();
        // Set before Show, so that the regeneration already meets the recording display.
        setDisplayServices(&display);
        // The final true closes the curve. The names under which the curves are cached are what
        // the lines given to Show refer to.
        test::CacheCurve("QUADRAT", {"0 0 2", "10 0 2", "10 10 2", "0 10 2"}, true);
        test::CacheCurve("OFFEN", {"-4 0 0", "-2 0 0", "-2 3 0"});
        std::vector<std::string> grid;
        // Points are listed row by row: x = 12, 14, 16 with z = 7, 8, 9, and y = 0, 2, 4 from row
        // to row. Index 5 is therefore the middle point (14, 2, 8).
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                grid.push_back(std::to_string(12 + 2 * column) + " " + std::to_string(2 * row) + " " +
                               std::to_string(7 + column));
        test::CacheCurve("GITTER", grid);
        Show({"QUADRAT rot,1,Projekt", "OFFEN blau,1,Projekt", "GITTER rot,1,Projekt"});
    }
    void TearDown() override {
        // The display is a member of the fixture, so it is taken out of service before the fixture
        // goes away and leaves a dangling pointer.
        setDisplayServices(nullptr);
        HeadlessModelTest::TearDown();
    }

    // The lines run, the plan view drawn in a drawing area of 640 by 480.
    void Show(const std::vector<std::string>& lines) {
        ASSERT_TRUE(test::RunProtocolLines(lines)) << model().ErrorText;
        ChooseParallelView(PlanViewTag);
        // The flag has to be raised before the regeneration that is to act on it. Fitting to the
        // device comes last, since the pixels used by the tests follow from it.
        model().ReinterpretPending = 1;
        RegenerateScene(nullptr);
        ASSERT_TRUE(FitDrawingToDevice(640, 480));
        ASSERT_EQ(model().ErrorCode, 0) << model().ErrorText;
    }

    void Move(Pixel p) { headless.queuePick({p.x, p.y, NoButton, 0, true}); }
    // Sends a move to the place and then the button press, as a real mouse does. Each Click is
    // thus two events and two waits, which matters wherever waits or overlays are counted.
    void Click(Pixel p) {
        Move(p);
        headless.queueClick(p.x, p.y);
    }

    // The kinds used here are 1 for a free closed polygon, -1 for an open line, and 2 or 3 for a
    // regular polygon. The vertex count goes in as the wanted number and comes back as the number
    // delivered, 0 after a cancel.
    Drawn Draw(uint8_t planeMode, int32_t kind, int32_t vertices = 0) {
        Drawn drawn;
        PointNode *head = nullptr, *tail = nullptr;
        drawn.count = vertices;
        DrawPolygonByMouse(planeMode, kind, 0x00FF00, head, tail, drawn.count, drawn.convex);
        // A cancelled drawing delivers no list, and then there is nothing to walk.
        if (head)
            for (PointNode* p : Walk(head, tail)) {
                drawn.points.push_back(p->position);
                drawn.images.push_back(p->projected);
            }
        // The caller owns the delivered nodes, so they are freed here once their contents have
        // been copied.
        FreeList(head, tail);
        return drawn;
    }

    // Every loop leaves the drawing as it found it: no overlay, the arrow, idle.
    void ExpectLoopEnded(const std::string& what) {
        // A loop that ended before showing anything has no overlay to clear, so an empty history
        // is accepted. Otherwise the last overlay must be the empty one that wipes the drawing.
        if (!display.overlays.empty()) {
            EXPECT_TRUE(display.overlays.back().lines.empty()) << what;
        }
        EXPECT_EQ(headless.cursor(), DrawingCursor::Arrow) << what;
        EXPECT_EQ(regenerate().DrawingIdle, 1) << what;
        EXPECT_FALSE(headless.picksLeft()) << what;
    }

    PickDrawing display;
};

TEST_F(PolygonInputTest, ClickedPointsBecomeImagePlanePointsAndRepeatsAreDropped) {
    const Pixel a = PixelOf({3, 3, 0}), b = PixelOf({6, 4, 0}), c = PixelOf({5, 7, 0});
    // Five clicks leave three points: the second click on a repeats its neighbour and is dropped,
    // and the last one closes the outline onto the first point.
    Click(a);
    Click(a);  // the same place again adds nothing
    Click(b);
    Click(c);
    Click(a);  // closes the polygon: no duplicate of the first point remains
    headless.queueKey(PickEnterKey);
    const Drawn drawn = Draw(0, 1);
    ASSERT_EQ(drawn.count, 3);
    ASSERT_EQ(drawn.points.size(), 3u);
    const Pixel clicked[] = {a, b, c};
    for (size_t i = 0; i < 3; ++i) ExpectNear(drawn.points[i], SpaceOf(clicked[i]), "point " + std::to_string(i));
    EXPECT_EQ(drawn.convex, 1);
    EXPECT_EQ(pick().ReportMouseMoves, 0);
    ExpectLoopEnded("free polygon");
    // Solid lines a-b, b-c, c-a and the closing one on the picture; crosses of accepted points in the overlay.
    EXPECT_EQ(display.pictureLines.size(), 4u);
    ASSERT_EQ(display.markers.size(), 1u);
    // The cross tells a snapped point from a free one: it is missing here, and present in the next
    // test, where the click falls on a vertex.
    EXPECT_FALSE(display.markers[0].withCross);
}

TEST_F(PolygonInputTest, ASnappedClickTakesTheVertexOntoTheImagePlaneOnlyInPlaneModeZero) {
    const Vector3 corner{10, 10, 2};
    for (uint8_t planeMode : {0, 1}) {
        display.markers.clear();
        Click(PixelOf(corner));
        Click(PixelOf({4, 4, 0}));
        headless.queueKey(PickEnterKey);
        const Drawn drawn = Draw(planeMode, -1);
        ASSERT_EQ(drawn.count, 2);
        // The plan view looks along z, so the corner (10, 10, 2) drops to (10, 10, 0) in mode 0
        // and keeps its own height in mode 1.
        ExpectNear(drawn.points[0], planeMode == 0 ? Vector3{10, 10, 0} : corner, "mode " + std::to_string(planeMode));
        ASSERT_EQ(display.markers.size(), 1u);
        EXPECT_TRUE(display.markers[0].withCross);
    }
}

TEST_F(PolygonInputTest, ClosingTheWindowStopsTheDrawingAtOnce) {
    Click(PixelOf({3, 3, 0}));
    Click(PixelOf({6, 4, 0}));
    headless.queueKey(PickEnterKey);
    // The first point takes two waits, a move and a click, so a count of 3 is reached on the way
    // to the second point, before Enter is read. ExpectLoopEnded would not fit afterwards, because
    // it wants the script used up.
    headless.onPickWait([this] {
        if (headless.picksWaited() == 3) pick().MainWindowClosing = 1;
    });
    const Drawn drawn = Draw(0, 1);
    // The point already accepted is thrown away as well; closing the window acts as a cancel and
    // not as an early finish.
    EXPECT_EQ(drawn.count, 0);
    EXPECT_TRUE(display.pictureLines.empty());
    EXPECT_EQ(pick().ReportMouseMoves, 0);
}

TEST_F(PolygonInputTest, RubberBandAndCrossHairFollowThePointer) {
    const Pixel a = PixelOf({3, 3, 0}), pointer = PixelOf({6, 6, 0});
    for (uint8_t planeMode : {0, 1}) {
        display.overlays.clear();
        Click(a);
        Move(pointer);
        headless.queueKey(PickEscKey);
        Draw(planeMode, 1);
        // The overlay shown at the last move: the band from the point to the pointer, in plane mode 0 a cross hair.
        ASSERT_GE(display.overlays.size(), 2u);
        // The last overlay is the empty one that ends the loop, so the one before it shows the
        // state at the last move. Three lines are the band and the two of the cross hair.
        const PickOverlay& shown = display.overlays[display.overlays.size() - 2];
        ASSERT_EQ(shown.lines.size(), planeMode == 0 ? 3u : 1u);
        EXPECT_EQ(std::tie(shown.lines[0].x1, shown.lines[0].y1, shown.lines[0].x2, shown.lines[0].y2),
                  std::tie(a.x, a.y, pointer.x, pointer.y));
        ExpectLoopEnded("rubber band");
    }
}

TEST_F(PolygonInputTest, ConvexityCountsEveryTurnIncludingTheClosingOnes) {
    struct Case {
        std::vector<Vector3> corners;
        uint8_t convex;
    };
    // In the third outline the cross products of successive edges are 25, 10, -10 and 5. The
    // negative one is at (5, 3), where the outline turns into the edge back to the start, so a
    // check stopping at the last clicked edge would call it convex.
    const Case cases[] = {
        {{{2, 2, 0}, {7, 2, 0}, {8, 6, 0}, {3, 7, 0}}, 1},
        {{{2, 2, 0}, {8, 2, 0}, {5, 4, 0}, {8, 7, 0}, {2, 7, 0}}, 0},  // a notch in the middle
        {{{2, 2, 0}, {7, 2, 0}, {7, 7, 0}, {5, 3, 0}}, 0},              // only the closing turn differs
    };
    for (const Case& c : cases) {
        for (const Vector3& corner : c.corners) Click(PixelOf(corner));
        headless.queueKey(PickEnterKey);
        const Drawn drawn = Draw(0, 1);
        EXPECT_EQ(drawn.count, static_cast<int32_t>(c.corners.size()));
        EXPECT_EQ(drawn.convex, c.convex) << c.corners.size();
    }
}

TEST_F(PolygonInputTest, TwoPointsAndEnterGiveAThinClosedOutline) {
    struct Case {
        Pixel offset;  // of the second click from the first
        Pixel shift;   // of both for the added corners
    };
    // The shift has to lead off the line, or the outline would have no width. Offsets of equal
    // sign are moved by (1, -1) and those of opposite sign by (-1, -1); a level line moves by one
    // row and an upright one by one column.
    const Case cases[] = {{{60, 40}, {1, -1}}, {{-60, -40}, {1, -1}}, {{60, -40}, {-1, -1}},
                          {{60, 0}, {0, 1}},   {{0, 40}, {1, 0}}};
    const Pixel a = PixelOf({4, 4, 0});
    for (const Case& c : cases) {
        const Pixel b{a.x + c.offset.x, a.y + c.offset.y};
        Click(a);
        Click(b);
        headless.queueKey(PickEnterKey);
        const Drawn drawn = Draw(0, 1);
        ASSERT_EQ(drawn.count, 4);
        EXPECT_EQ(drawn.convex, 1);
        const std::string what = std::to_string(c.offset.x) + "," + std::to_string(c.offset.y);
        // The added corners run back from the second point to the first, so the outline goes a, b,
        // shifted b, shifted a and does not cross itself.
        ExpectNear(drawn.points[2], SpaceOf({b.x + c.shift.x, b.y + c.shift.y}), what);
        ExpectNear(drawn.points[3], SpaceOf({a.x + c.shift.x, a.y + c.shift.y}), what);
    }
    // An open line (kind -1) stays two points.
    Click(a);
    Click({a.x + 60, a.y});
    headless.queueKey(PickEnterKey);
    EXPECT_EQ(Draw(0, -1).count, 2);
}

TEST_F(PolygonInputTest, EnterAfterOneClickTakesTheCurveUnderIt) {
    // The square lies at height 2: its corners come back in the image plane z = 0.
    Click(PixelOf({5, 0, 2}));
    headless.queueKey(PickEnterKey);
    const Drawn square = Draw(0, 1);
    ASSERT_EQ(square.count, 4);
    const Vector3 corners[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    // Start and direction of the outline are left open: each corner must turn up exactly once,
    // which also catches a repeated closing point.
    for (const Vector3& corner : corners) {
        int found = 0;
        for (const Vector3& p : square.points) found += PointDistance(p, corner) < 1e-9 ? 1 : 0;
        EXPECT_EQ(found, 1) << corner.x << " " << corner.y;
    }
    EXPECT_EQ(square.convex, 1);
    // A curve without a transformation is taken silently, unlike the transformed one in the next
    // test.
    EXPECT_TRUE(headless.messages().empty());
    ExpectLoopEnded("curve taken");
}

TEST_F(PolygonInputTest, ATransformedCurveIsFrozenUnderATemporaryNameFirst) {
    // The last point (1, 2, 0) is a notch in the outline, so the result must be reported as not
    // convex.
    test::CacheCurve("PFEIL", {"0 0 0", "4 2 0", "0 4 0", "1 2 0"}, true);
    Show({"PFEIL gelb,1,Projekt", "  T(20,0,0)"});
    // The newest object stands at the end of the list. The pointer is compared again after the
    // pick to show that the object itself was kept and not replaced.
    Objektdaten* arrow = model().ObjectListTail;
    const int32_t linesBefore = model().ProtocolLineCount;
    Click(PixelOf({22, 1, 0}));  // on the edge from (20,0) to (24,2)
    headless.queueKey(PickEnterKey);
    const Drawn drawn = Draw(0, 1);
    ASSERT_EQ(drawn.count, 4);
    EXPECT_EQ(drawn.convex, 0);
    // The cached points begin at x = 0; values from 20 on show that the points arrive with the
    // shift applied.
    for (const Vector3& p : drawn.points) EXPECT_GE(p.x, 20 - 1e-9);
    ASSERT_EQ(arrow, ObjectAt(4));
    EXPECT_EQ(arrow->firstLine, arrow->lastLine);
    // Header and transformation line become a single header, so the protocol is one line shorter.
    EXPECT_EQ(model().ProtocolLineCount, linesBefore - 1);
    const std::string header = arrow->firstLine->line;
    // The digits stand for any seven characters: only the length is compared. The temporary name
    // thus fills the first eight places, and colour, layer number and project follow unchanged
    // from position 8.
    ASSERT_EQ(header.size(), std::string("~1234567 gelb,1,Projekt").size());
    EXPECT_EQ(header[0], '~');
    EXPECT_EQ(header.substr(8), " gelb,1,Projekt");
    ASSERT_EQ(headless.messages().size(), 1u);
    // Compared at its beginning only, since further text may follow the catalogue message.
    EXPECT_EQ(headless.messages()[0].text.find(MessageText(225)), 0u);
}

TEST_F(PolygonInputTest, ARegularHexagonTurnsItsFirstVertexAboutTheCentre) {
    const Pixel centre = PixelOf({5, 5, 0});
    Click(centre);
    Move({centre.x + 30, centre.y});
    // This click is 2 columns and 3 rows off the centre, about 3.6 pixels, and must be passed over
    // instead of giving a tiny hexagon.
    headless.queueClick(centre.x + 2, centre.y - 3);  // too near the centre: no size yet
    const Pixel first{centre.x + 60, centre.y - 20};
    Click(first);
    // No Enter is queued: the click that fixes the first vertex completes the polygon.
    const Drawn drawn = Draw(0, 2, 6);
    ASSERT_EQ(drawn.count, 6);
    EXPECT_EQ(drawn.convex, 1);
    ExpectNear(drawn.points[0], SpaceOf(first), "first vertex");
    const Vector2 c = ImageOfPixel(centre);
    const Extended radius = Point2Distance(drawn.images[0], c);
    for (size_t i = 0; i < 6; ++i) {
        const Vector2& v = drawn.images[i];
        EXPECT_NEAR(static_cast<double>(Point2Distance(v, c)), static_cast<double>(radius), 1e-9) << i;
        // The angle is measured from the first vertex and should grow by 60 degrees each step.
        // atan2l jumps by a full turn, so the remainder is taken: for vertex 5 a difference of -60
        // against the expected 300 gives -360, which comes out as 0.
        const Extended turned = atan2l(v.y - c.y, v.x - c.x) - atan2l(drawn.images[0].y - c.y, drawn.images[0].x - c.x);
        EXPECT_NEAR(std::remainder(static_cast<double>(turned) - 60.0 * M_PI / 180 * i, 2 * M_PI), 0, 1e-9) << i;
        EXPECT_NEAR(static_cast<double>(drawn.points[i].z), 0, 1e-9) << i;  // in the image plane
    }
    // The preview at the move: six sides from the pointer and the cross hair.
    bool previewShown = false;
    // Eight lines are the six sides and the two of the cross hair. The first side starting in the
    // pointer's column shows that the pointer is taken as the first vertex.
    for (const PickOverlay& overlay : display.overlays)
        previewShown |= overlay.lines.size() == 8 && overlay.lines[0].x1 == centre.x + 30;
    EXPECT_TRUE(previewShown);
    EXPECT_EQ(display.pictureLines.size(), 6u);
    ExpectLoopEnded("regular polygon");
}

TEST_F(PolygonInputTest, DraggedPointsSnapToVerticesOrFollowTheirGuideLine) {
    Objektdaten* square = ObjectAt(1);
    PointNode* corner = square->firstPoint;
    const Pixel start = PixelOf(corner->position);
    const Vector3 opposite{10, 10, 2};
    struct Case {
        int32_t mode;
        Vector3 direction;
        Pixel click;
        bool snapped;
        Pixel release;
        int32_t slack;  // pixels the rounding of a slanted guide may add
    };
    const Pixel far{start.x + 50, start.y - 80};
    // Space directions whose images run along the pixel rows and columns.
    const Vector3 across = SpaceOf({start.x + 10, start.y}) - SpaceOf(start);
    const Vector3 upward = SpaceOf({start.x, start.y - 10}) - SpaceOf(start);
    const Pixel onOpposite = PixelOf(opposite);
    // Mode 1 follows the pointer or snaps to a vertex, mode 0 stays on the guide through the
    // start. On the slanted guide the column of the pointer is kept and the row follows: 50
    // columns to the right give 50 rows up, not the 80 of the pointer.
    const Case cases[] = {
        {1, {}, onOpposite, true, onOpposite, 0},
        {1, {}, far, false, far, 0},
        {0, across, far, false, {far.x, start.y}, 0},  // a level guide: the row stays
        {0, upward, far, false, {start.x, far.y}, 0},  // an upright one: the column stays
        {0, across + upward, far, false, {far.x, start.y - 50}, 1},
    };
    for (const Case& c : cases) {
        display.spaceLinesOnPicture = 0;
        display.overlays.clear();
        Move({start.x + 5, start.y - 5});
        // A click where the drag began does not count as the release, so the loop has to wait for
        // the next one.
        headless.queueClick(start.x, start.y);  // at the start: the drag goes on
        Click(c.click);
        const DragResult result = DragPolygonPoint(square, 1, c.mode, corner, c.direction);
        const std::string what = std::to_string(c.mode) + " " + std::to_string(c.click.x);
        ASSERT_TRUE(result.ok) << what;
        EXPECT_EQ(result.snapped, c.snapped) << what;
        EXPECT_EQ(result.x, c.release.x) << what;
        EXPECT_NEAR(result.y, c.release.y, c.slack) << what;
        // A snapped release returns the vertex itself with its height of 2, a free one the point
        // of the image plane under the returned pixel.
        ExpectNear(result.newPoint, c.snapped ? opposite : SpaceOf({result.x, result.y}), what);
        // The guide line is shown over the picture, beside every rubber band,
        // and goes with the drag.
        EXPECT_EQ(display.spaceLinesOnPicture, 0) << what;
        ASSERT_GE(display.overlays.size(), 3u) << what;
        const size_t guides = c.mode == 1 ? 0 : 1;
        if (guides == 1) {
            // Before the first move there are no rubber bands yet, so the guide stands alone in
            // the first overlay.
            EXPECT_EQ(display.overlays.front().lines.size(), 1u) << what;
        }
        const std::vector<OverlayLine>& moved = display.overlays[display.overlays.size() - 2].lines;
        // The first corner of the closed square has two neighbours and so two bands; in mode 0 the
        // guide is the third line.
        EXPECT_EQ(moved.size(), 2 + guides) << what;
        ExpectLoopEnded(what);
    }
}

TEST_F(PolygonInputTest, RubberBandsOfADragRunToTheNeighboursThatAPolygonJoins) {
    struct Case {
        long object;
        int32_t index;
        size_t bands;
    };
    // The first corner of the closed square joins the last one and gets two bands. The ends of the
    // open polyline get one each, its middle point two.
    for (const Case& c : {Case{1, 1, 2}, Case{2, 1, 1}, Case{2, 2, 2}, Case{2, 3, 1}}) {
        Objektdaten* object = ObjectAt(c.object);
        PointNode* point = At(c.index, object->firstPoint, object->lastPoint);
        display.overlays.clear();
        Move(PixelOf({5, 5, 0}));
        headless.queueKey(PickEscKey);
        EXPECT_FALSE(DragPolygonPoint(object, c.index, 1, point, {}).ok);
        // One overlay for the move and the empty one that ends the loop.
        ASSERT_EQ(display.overlays.size(), 2u);
        EXPECT_EQ(display.overlays[0].lines.size(), c.bands) << c.object << " " << c.index;
        ExpectLoopEnded("bands");
    }
}

TEST_F(PolygonInputTest, NeighboursWrapRoundOnlyInAClosedPolygon) {
    struct Case {
        long object;
        int32_t index;
        long previous, next;
    };
    // In the open polyline an end is its own neighbour: point 1 has itself before it and point 3
    // itself after it. A caller recognises an end by this and not by a null pointer.
    const Case cases[] = {{1, 1, 4, 2}, {1, 2, 1, 3}, {1, 4, 3, 1}, {2, 1, 1, 2}, {2, 2, 1, 3}, {2, 3, 2, 3}};
    for (const Case& c : cases) {
        Objektdaten* object = ObjectAt(c.object);
        PointNode *previous = nullptr, *next = nullptr;
        PolygonPointNeighbours(object, c.index, previous, next);
        EXPECT_EQ(IndexOf(previous, object->firstPoint, object->lastPoint), c.previous) << c.object << c.index;
        EXPECT_EQ(IndexOf(next, object->firstPoint, object->lastPoint), c.next) << c.object << c.index;
    }
}

TEST_F(PolygonInputTest, AGridPointDraggedInModeZeroReturnsThePlaneOfItsNeighbours) {
    Objektdaten* grid = ObjectAt(3);
    ASSERT_EQ(grid->pointCount, 9);
    const Pixel away = PixelOf({5, 5, 0});
    // Two corners, the middle of a side and the centre of the grid, so that points with missing
    // neighbours on one or two sides are covered too.
    for (int32_t index : {1, 2, 5, 9}) {
        Click(away);
        Plane plane;
        const DragResult result =
            DragFreeformControlPoint(grid, 3, 3, index, 0, At(index, grid->firstPoint, grid->lastPoint), plane);
        ASSERT_TRUE(result.ok) << index;
        // The grid plane z = x/2 + 1 has the normal (-0.5, 0, 1). The absolute value lets the
        // normal point either way, and the first grid point then fixes the distance of the plane.
        const Vector3 n = Unit(plane.normal), expected = Unit({-0.5L, 0, 1});
        EXPECT_NEAR(static_cast<double>(std::fabs(VecDot(n, expected))), 1.0, 1e-12) << index;
        EXPECT_TRUE(PointInPlane({12, 0, 7}, plane)) << index;
        ExpectLoopEnded("grid");
    }
    // One row of three points spans no plane.
    Click(away);
    Plane plane;
    // The click is as valid as those before, but ok is false, so in this mode the result also
    // depends on the neighbours spanning a plane.
    EXPECT_FALSE(DragFreeformControlPoint(grid, 3, 1, 2, 0, grid->firstPoint->next, plane).ok);
    ExpectLoopEnded("one row");
}

TEST_F(PolygonInputTest, EscCancelsEveryLoop) {
    const Pixel a = PixelOf({3, 3, 0}), b = PixelOf({6, 4, 0});
    Objektdaten* square = ObjectAt(1);
    struct Case {
        std::vector<PickEvent> script;
        int loop;  // 0 free polygon, 1 regular polygon, 2 drag, 3 grid drag
    };
    const PickEvent esc{0, 0, NoButton, PickEscKey, false}, enter{0, 0, NoButton, PickEnterKey, false};
    const PickEvent clickA{a.x, a.y, LeftButton, 0, false}, clickB{b.x, b.y, LeftButton, 0, false};
    const PickEvent move{b.x, b.y, NoButton, 0, true};
    // Regular polygons are cancelled by Enter as well: after the centre and a move there is no
    // clicked vertex, and the preview is not taken as one.
    const Case cases[] = {
        {{esc}, 0},   {{clickA, clickB, move, esc}, 0}, {{clickA, esc}, 1}, {{clickA, move, enter}, 1},
        {{move, esc}, 2}, {{move, esc}, 3},
    };
    for (const Case& c : cases) {
        // Events go into the queue directly and not through Click, so the clicks here come without
        // a move before them.
        for (const PickEvent& event : c.script) headless.queuePick(event);
        const std::string what = std::to_string(c.loop) + "/" + std::to_string(c.script.size());
        if (c.loop <= 1) {
            // The count goes in as 5, so the 0 expected next shows that a cancel resets it and
            // does not leave the wanted number standing.
            const Drawn drawn = Draw(0, c.loop == 0 ? 1 : 3, 5);
            EXPECT_EQ(drawn.count, 0) << what;
            EXPECT_TRUE(drawn.points.empty()) << what;
        } else if (c.loop == 2) {
            EXPECT_FALSE(DragPolygonPoint(square, 2, 1, square->firstPoint->next, {}).ok) << what;
        } else {
            Plane plane;
            Objektdaten* grid = ObjectAt(3);
            EXPECT_FALSE(DragFreeformControlPoint(grid, 3, 3, 5, 0, At(5, grid->firstPoint, grid->lastPoint), plane).ok)
                << what;
        }
        ExpectLoopEnded(what);
    }
}

}  // namespace
}  // namespace kiv
