/*
 * Runs the mouse loop that draws a polygon and appends its nodes to the caller's list. Each wait
 * yields a move, a click or a key: moves redraw the overlay, left clicks add points, Enter closes
 * and checks the outline, and Esc discards it. Nodes and their pixels grow side by side, and
 * convexity is tested corner by corner as points arrive. Regular polygons take the same entry and
 * clean-up but have their own loop. Pick state is switched on before either loop and off after it,
 * however the loop ended.
 */
#include "picking/polygon_input.h"

#include <vector>

#include "core/list.h"
#include "display/pixel_conversion.h"
#include "display/regenerate.h"
#include "picking/click_snap.h"
#include "picking/pick_wait.h"
#include "picking/polygon_from_curve.h"
#include "picking/regular_polygon.h"
#include "picking/rubber_bands.h"
#include "platform/display_services.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

// Points nearer than this to the one before are taken for a second click on it.
constexpr Extended SamePointDistance = 0.05L;

struct Pixel {
    int32_t x = 0, y = 0;
};

// A free polygon under way: its nodes with their pixels, and the turn of its
// first corner, which every later corner must share for it to stay convex.
struct FreePolygon {
    uint8_t planeMode;
    int32_t kind;
    int32_t colour;
    OwnedList<PointNode>& nodes;
    uint8_t& convex;
    // Runs parallel to nodes: pixels[i] belongs to node i + 1 as Nth counts. Whatever adds or
    // drops a node must do the same here, since the point count is taken from this vector.
    std::vector<Pixel> pixels;
    // Means nothing before the third point, when UpdateConvexity sets it.
    int32_t turn = 0;
};

PointNode* AppendPoint(OwnedList<PointNode>& nodes, const Vector3& point) {
    PointNode* node = NewNode<PointNode>();
    node->position = point;
    node->projected = ImageOf(point);
    nodes.Append(node);
    return node;
}

void AppendPixelPoint(FreePolygon& polygon, Pixel pixel) {
    Vector3 point;
    PixelToSpacePoint(pixel.x, pixel.y, point);
    AppendPoint(polygon.nodes, point);
    polygon.pixels.push_back(pixel);
}

// Takes the point from both lists to keep them in step. There must be at least one point.
void DropLastPoint(FreePolygon& polygon) {
    PointNode* last = polygon.nodes.tail();
    Unlink(last, polygon.nodes.ends());
    FreeNode(last);
    polygon.pixels.pop_back();
}

int32_t TurnSign(const PointNode* a, const PointNode* b, const PointNode* c) {
    return SignOf(Triangle2SignedArea(a->projected, b->projected, c->projected));
}

PointNode* Nth(const FreePolygon& polygon, long n) { return At(n, polygon.nodes.ends()); }

// The crosses of the accepted points; with a pointer also the rubber band
// from the last point and, while points go into the image plane, the cross hair.
void ShowSketch(const FreePolygon& polygon, const Pixel* pointer) {
    PickOverlay overlay;
    // Starts at the second point, because DrawFreePolygon gives the first one a pick marker.
    for (size_t i = 1; i < polygon.pixels.size(); ++i)
        AddOverlayCross(overlay, polygon.pixels[i].x, polygon.pixels[i].y, AcceptedCrossSize, MarkRed);
    if (pointer) {
        const Pixel& last = polygon.pixels.back();
        overlay.lines.push_back({last.x, last.y, pointer->x, pointer->y, RubberBandColour()});
        if (polygon.planeMode == 0) AddCrossHair(overlay, pointer->x, pointer->y, RubberBandColour());
    }
    displayServices().setOverlay(overlay);
}

SnappedClick SnapPolygonClick(const FreePolygon& polygon, const PickEvent& event) {
    SnappedClick click = SnapClickToModel(event.x, event.y, true);
    if (polygon.planeMode == 0) MoveOntoImagePlane(click);
    return click;
}

// A new point settles the corner at the point before it. With four points the triangle 2, 3, 4 is
// compared with the turn stored from 1, 2, 3; a different sign clears convex, and later points
// then skip the test. The two corners at the closing side are left to FinishPolygon.
void UpdateConvexity(FreePolygon& polygon) {
    const long n = static_cast<long>(polygon.pixels.size());
    if (!polygon.convex || n < 3) return;
    const int32_t sign = TurnSign(Nth(polygon, n - 2), Nth(polygon, n - 1), Nth(polygon, n));
    if (n == 3) polygon.turn = sign;
    else if (sign != polygon.turn) polygon.convex = 0;
}

void AddNextPoint(FreePolygon& polygon, const PickEvent& event) {
    const SnappedClick click = SnapPolygonClick(polygon, event);
    if (PointDistance(click.point, polygon.nodes.tail()->position) < SamePointDistance) return;
    // Copied before the new pixel is pushed, after which back() would be the click itself and the
    // line would have no length.
    const Pixel previous = polygon.pixels.back();
    AppendPoint(polygon.nodes, click.point);
    polygon.pixels.push_back({click.x, click.y});
    if (click.snapped) displayServices().drawPickMarker(click.x, click.y, true);
    ShowSketch(polygon, nullptr);
    displayServices().drawPixelLine(previous.x, previous.y, click.x, click.y, polygon.colour);
    UpdateConvexity(polygon);
}

// Two points make a thin closed outline: their pixels shifted by one pixel
// across the line between them give the other two corners.
void AddSliver(FreePolygon& polygon) {
    // Copies, not references, because AppendPixelPoint grows the vector and may move its elements.
    const Pixel a = polygon.pixels[0], b = polygon.pixels[1];
    const int32_t dx = b.x - a.x, dy = b.y - a.y;
    // The shift must not run along the line, or the outline would have no width. From a = (10,10)
    // to b = (30,20) both differences are positive, so (1,-1) stays and the added corners are
    // (31,19) and (11,9). The one beside b is added first, so the outline goes round without
    // crossing itself.
    Pixel shift{1, -1};
    if (dy == 0) shift = {0, 1};
    else if (dx == 0) shift = {1, 0};
    else if ((dx > 0) != (dy > 0)) shift = {-1, -1};
    AppendPixelPoint(polygon, {b.x + shift.x, b.y + shift.y});
    AppendPixelPoint(polygon, {a.x + shift.x, a.y + shift.y});
    polygon.convex = 1;
}

void FinishPolygon(FreePolygon& polygon, const PickEvent& firstClick) {
    ShowSketch(polygon, nullptr);
    // One click followed by Enter asks for an existing curve at that pixel. On success nodes hold
    // the curve's points while pixels still hold the single click, so nothing below may run. On a
    // miss the one point remains.
    if (polygon.kind == 1 && polygon.pixels.size() == 1 &&
        TakeCurveAtPixel(firstClick.x, firstClick.y, polygon.nodes, polygon.convex))
        return;
    const Pixel first = polygon.pixels.front(), last = polygon.pixels.back();
    if (polygon.kind == 1 && polygon.pixels.size() >= 2)
        displayServices().drawPixelLine(last.x, last.y, first.x, first.y, polygon.colour);
    // A last click on the starting point closes the outline by hand. It is dropped so that the
    // first point does not occur twice: four clicks ending at the start leave three points.
    if (polygon.planeMode == 0 && polygon.pixels.size() >= 2 &&
        PointDistance(polygon.nodes.tail()->position, polygon.nodes.head()->position) < SamePointDistance)
        DropLastPoint(polygon);
    const long n = static_cast<long>(polygon.pixels.size());
    if (polygon.kind == 1 && n == 2) {
        AddSliver(polygon);
    } else if (polygon.kind == 1 && n > 3 && polygon.convex) {
        const bool turnsAlike = TurnSign(Nth(polygon, n - 1), Nth(polygon, n), Nth(polygon, 1)) == polygon.turn &&
                                TurnSign(Nth(polygon, n), Nth(polygon, 1), Nth(polygon, 2)) == polygon.turn;
        if (!turnsAlike) polygon.convex = 0;
    }
}

bool Closing() { return pick().MainWindowClosing != 0; }

void DrawFreePolygon(uint8_t planeMode, int32_t kind, int32_t colour, OwnedList<PointNode>& nodes,
                     uint8_t& convex) {
    FreePolygon polygon{planeMode, kind, colour, nodes, convex, {}, 0};
    PickEvent firstClick;
    // Moves, other buttons and other keys are passed over until the first point is set.
    do firstClick = WaitForPointer();
    while (!Closing() && firstClick.button != LeftButton && firstClick.key != PickEscKey);
    if (Closing() || firstClick.button != LeftButton) return;
    const SnappedClick click = SnapPolygonClick(polygon, firstClick);
    AppendPoint(nodes, click.point);
    polygon.pixels.push_back({click.x, click.y});
    displayServices().drawPickMarker(click.x, click.y, click.snapped);
    for (;;) {
        const PickEvent event = WaitForPointer();
        if (Closing() || event.key == PickEscKey) {
            nodes.Clear();
            return;
        }
        if (event.moved) {
            const Pixel pointer{event.x, event.y};
            ShowSketch(polygon, &pointer);
        } else if (event.button == LeftButton) {
            AddNextPoint(polygon, event);
        } else if (event.key == PickEnterKey) {
            FinishPolygon(polygon, firstClick);
            return;
        }
    }
}

// Hands the nodes over to the end of the caller's list.
void HandOver(OwnedList<PointNode>& nodes, PointNode*& head, PointNode*& tail) {
    // Release takes the nodes out of the list's ownership, so its destructor no longer frees what
    // the caller now holds.
    ListEnds<PointNode> made = nodes.Release();
    PointNode* node = made.head;
    while (node) {
        // Read before Append, which may relink the node. Comparing with the tail ends the walk
        // without relying on the tail's next pointer.
        PointNode* following = node == made.tail ? nullptr : node->next;
        Append(node, head, tail);
        node = following;
    }
}

}  // namespace

void DrawPolygonByMouse(uint8_t planeMode, int32_t kind, int32_t colour, PointNode*& head, PointNode*& tail,
                        int32_t& count, uint8_t& convex) {
    // count comes in as the number of vertices and goes out as the number of nodes made, so it is
    // saved before being zeroed. After Esc it stays 0 and nothing is appended.
    const int32_t vertices = count;
    convex = 1;
    count = 0;
    regenerate().DrawingIdle = 0;
    ui().setDrawingCursor(DrawingCursor::Polygon);
    pick().ReportMouseMoves = 1;
    OwnedList<PointNode> nodes;
    // A regular polygon leaves convex at the 1 set above.
    if (kind == 2 || kind == 3) DrawRegularPolygon(planeMode, colour, vertices, nodes);
    else DrawFreePolygon(planeMode, kind, colour, nodes, convex);
    displayServices().setOverlay({});
    pick().ReportMouseMoves = 0;
    // Each WaitForPointer begins pick mode, and this one call ends it after the last wait.
    EndPickMode();
    ui().setDrawingCursor(DrawingCursor::Arrow);
    regenerate().DrawingIdle = 1;
    // Counted before HandOver, which empties the list.
    count = static_cast<int32_t>(Length(nodes.ends()));
    HandOver(nodes, head, tail);
}

}  // namespace kiv
