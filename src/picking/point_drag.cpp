#include <vector>

#include "core/list.h"
#include "core/model_bounds.h"
#include "display/layout_views.h"
#include "display/regenerate.h"
#include "display/view_pixels.h"
#include "picking/click_snap.h"
#include "picking/polygon_input.h"
#include "picking/rubber_bands.h"
#include "platform/display_services.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

struct Pixel {
    int32_t x = 0, y = 0;
};

// The point being dragged: where it starts, the pixels its rubber bands run
// to, and the line the pointer is held to, if any: its image slope and its
// guide line in every view.
struct Drag {
    Pixel start;
    std::vector<Pixel> anchors;
    bool constrained = false;
    int32_t slopeX = 0, slopeY = 0;
    std::vector<OverlayLine> guide;
};

Pixel PixelOf(const Vector3& point) {
    Pixel pixel;
    SpacePointToPixel(point, pixel.x, pixel.y);
    return pixel;
}

// The guide line in every view of the layout, over the drawing like the
// rubber bands, so that it goes with the drag.
std::vector<OverlayLine> GuideLines(const Vector3& a, const Vector3& b) {
    std::vector<OverlayLine> lines;
    for (const ViewImages& shown : ImagesInAllViews({a, b})) {
        OverlayLine line;
        ImagePointToPixel(shown.images[0], line.x1, line.y1);
        ImagePointToPixel(shown.images[1], line.x2, line.y2);
        line.colour = RubberBandColour();
        lines.push_back(line);
    }
    return lines;
}

// Shows the guide line through the point and holds the pointer to its image;
// a zero direction leaves the drag free.
void HoldToDirection(Drag& drag, const Vector3& point, const Vector3& direction) {
    const Vector3 unit = Unit(direction);
    if (VecLength(unit) == 0) return;
    BoundingBox box;
    Extended diagonal = 0;
    GetModelBounds(box, diagonal);
    const Vector3 a = point + 0.2L * diagonal * unit, b = point - 0.2L * diagonal * unit;
    drag.guide = GuideLines(a, b);
    displayServices().setOverlay({drag.guide});
    const Pixel pa = PixelOf(a), pb = PixelOf(b);
    drag.constrained = true;
    drag.slopeX = pb.x - pa.x;
    drag.slopeY = pb.y - pa.y;
}

// On a line of vertical image the pointer keeps the start's column.
Pixel Constrain(const Drag& drag, Pixel pointer) {
    if (!drag.constrained) return pointer;
    if (drag.slopeX == 0) return {drag.start.x, pointer.y};
    const Extended y = drag.start.y + static_cast<Extended>(pointer.x - drag.start.x) / drag.slopeX * drag.slopeY;
    return {pointer.x, static_cast<int32_t>(RoundHalfEven(y))};
}

void ShowRubberBands(const Drag& drag, Pixel pointer) {
    PickOverlay overlay{drag.guide};
    for (const Pixel& anchor : drag.anchors)
        overlay.lines.push_back({pointer.x, pointer.y, anchor.x, anchor.y, RubberBandColour()});
    displayServices().setOverlay(overlay);
}

// Follows the pointer until a left click away from the start; false on Esc.
bool FollowPointer(const Drag& drag, Pixel& release) {
    ui().setDrawingCursor(DrawingCursor::Polygon);
    pick().ReportMouseMoves = 1;
    for (;;) {
        const PickEvent event = WaitForPointer();
        if (pick().MainWindowClosing || event.key == PickEscKey) return false;
        if (!event.moved && event.button != LeftButton) continue;
        const Pixel pointer = Constrain(drag, {event.x, event.y});
        if (event.moved) {
            ShowRubberBands(drag, pointer);
        } else if (pointer.x != drag.start.x || pointer.y != drag.start.y) {
            release = pointer;
            return true;
        }
    }
}

DragResult SnapRelease(Pixel release) {
    const SnappedClick click = SnapClickToModel(release.x, release.y, false);
    DragResult result;
    result.ok = true;
    result.snapped = click.snapped;
    result.x = click.x;
    result.y = click.y;
    result.newPoint = click.point;
    return result;
}

void EndDrag() {
    displayServices().setOverlay({});
    ui().setDrawingCursor(DrawingCursor::Arrow);
    regenerate().DrawingIdle = 1;
}

PointNode* PointAt(const Objektdaten* object, int32_t index) {
    return At(index, object->firstPoint, object->lastPoint);
}

// The grid's point at an index and the indices of its neighbours in its row
// and column; a missing neighbour is the point itself.
struct GridPlace {
    int32_t index = 0, left = 0, right = 0, up = 0, down = 0;
    int32_t column = 0, columns = 0;
};

GridPlace PlaceInGrid(int32_t columns, int32_t rows, int32_t index) {
    const int32_t row = (index - 1) / columns, column = (index - 1) % columns + 1;
    GridPlace place{index, index, index, index, index, column, columns};
    if (column > 1) place.left = index - 1;
    if (column < columns) place.right = index + 1;
    if (row > 0) place.up = index - columns;
    if (row < rows - 1) place.down = index + columns;
    return place;
}

bool TryPlane(const Objektdaten* grid, int32_t a, int32_t b, int32_t c, Plane& plane) {
    const PointNode *pa = PointAt(grid, a), *pb = PointAt(grid, b), *pc = PointAt(grid, c);
    if (!pa || !pb || !pc) return false;
    int32_t failed = 0;
    Plane found;
    PlaneThroughPoints(pa->position, pb->position, pc->position, found, failed);
    if (failed) return false;
    plane = found;
    return true;
}

// The plane of the points next to the grid point: three consecutive points
// of its row, else the point between its column neighbours, else the point
// with a row and a column neighbour.
bool NeighbourPlane(const Objektdaten* grid, const GridPlace& p, Plane& plane) {
    const int32_t row = p.right != p.index ? p.right : p.left;
    const int32_t column = p.down != p.index ? p.down : p.up;
    bool found = false;
    if (p.columns >= 3) {
        const int32_t first = p.column == 1 ? p.index : p.column == p.columns ? p.index - 2 : p.index - 1;
        found = TryPlane(grid, first, first + 1, first + 2, plane);
    } else {
        found = TryPlane(grid, p.index, row, column, plane);
    }
    return found || TryPlane(grid, p.up, p.index, p.down, plane) || TryPlane(grid, p.index, row, column, plane);
}

}  // namespace

void PolygonPointNeighbours(Objektdaten* polygon, int32_t index, PointNode*& previous, PointNode*& next) {
    previous = next = nullptr;
    PointNode* point = polygon ? PointAt(polygon, index) : nullptr;
    if (!point) return;
    const bool closed = polygon->pointCount == polygon->edgeCount;
    previous = index > 1 ? PointAt(polygon, index - 1) : closed ? polygon->lastPoint : point;
    next = point != polygon->lastPoint ? point->next : closed ? polygon->firstPoint : point;
}

DragResult DragPolygonPoint(Objektdaten* polygon, int32_t index, int32_t mode, PointNode* point,
                            const Vector3& direction) {
    if (!polygon || !point) return {};
    regenerate().DrawingIdle = 0;
    PointNode *previous = nullptr, *next = nullptr;
    PolygonPointNeighbours(polygon, index, previous, next);
    const bool closed = polygon->pointCount == polygon->edgeCount;
    Drag drag;
    drag.start = PixelOf(point->position);
    if (previous && (closed || index != 1)) drag.anchors.push_back(PixelOf(previous->position));
    if (next && (closed || index != polygon->pointCount)) drag.anchors.push_back(PixelOf(next->position));
    if (mode != 1) HoldToDirection(drag, point->position, direction);
    Pixel release;
    DragResult result;
    if (FollowPointer(drag, release)) result = SnapRelease(release);
    EndDrag();
    return result;
}

DragResult DragFreeformControlPoint(Objektdaten* grid, int32_t columns, int32_t rows, int32_t index, int32_t mode,
                                    PointNode* point, Plane& plane) {
    if (!grid || !point || columns < 1 || rows < 1 || index < 1 || index > columns * rows) return {};
    regenerate().DrawingIdle = 0;
    const GridPlace place = PlaceInGrid(columns, rows, index);
    Drag drag;
    drag.start = PixelOf(point->position);
    for (int32_t neighbour : {place.left, place.right, place.up, place.down})
        if (neighbour != index)
            if (const PointNode* p = PointAt(grid, neighbour)) drag.anchors.push_back(PixelOf(p->position));
    if (mode >= 4 && mode <= 7) HoldToDirection(drag, point->position, plane.normal);
    Pixel release;
    DragResult result;
    if (FollowPointer(drag, release) && (mode != 0 || NeighbourPlane(grid, place, plane)))
        result = SnapRelease(release);
    EndDrag();
    return result;
}

}  // namespace kiv
