/*
 * Draws a regular polygon from two clicks, the centre and the first vertex. Between them the
 * pointer's moves redraw a preview in the overlay. After the second click the remaining vertices
 * are found by turning the first one about the centre in image coordinates and projecting each
 * back into space. The nodes are filled only at the end, so every earlier way out leaves the list
 * as it was.
 */
#include "picking/regular_polygon.h"

#include <cmath>
#include <cstdlib>

#include "core/preferences.h"
#include "display/projection.h"
#include "display/view_pixels.h"
#include "picking/click_snap.h"
#include "picking/rubber_bands.h"
#include "platform/display_services.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

// A click nearer to the centre than this in both directions gives no size.
constexpr int32_t MinimumRadiusPixels = 4;

bool Closing() { return pick().MainWindowClosing != 0; }

SnappedClick SnapRegularClick(uint8_t planeMode, const PickEvent& event) {
    SnappedClick click = SnapClickToModel(event.x, event.y, true);
    if (planeMode == 0) MoveOntoImagePlane(click);
    return click;
}

// An index outside the table is used as a colour value itself, so a negative or too large number
// never reads past the end.
int32_t PenColour(int32_t colour) {
    const auto& values = prefs().ColourValues;
    return colour >= 0 && colour < static_cast<int32_t>(values.size()) ? values[colour] : colour;
}

void AppendVertex(OwnedList<PointNode>& nodes, const Vector3& point, const Vector2& image) {
    PointNode* node = NewNode<PointNode>();
    node->position = point;
    node->projected = image;
    nodes.Append(node);
}

// Joins the vertices in list order, then goes back to the first. The list must not be empty, since
// its head is read at once.
void DrawOutline(const OwnedList<PointNode>& nodes, int32_t colour) {
    int32_t firstX = 0, firstY = 0, fromX = 0, fromY = 0;
    ImagePointToPixel(nodes.head()->projected, firstX, firstY);
    fromX = firstX;
    fromY = firstY;
    for (PointNode* node : nodes) {
        if (node == nodes.head()) continue;
        int32_t x = 0, y = 0;
        ImagePointToPixel(node->projected, x, y);
        displayServices().drawPixelLine(fromX, fromY, x, y, colour);
        fromX = x;
        fromY = y;
    }
    displayServices().drawPixelLine(fromX, fromY, firstX, firstY, colour);
}

}  // namespace

void DrawRegularPolygon(uint8_t planeMode, int32_t colour, int32_t count, OwnedList<PointNode>& nodes) {
    if (count < 3) return;
    PickEvent event;
    do event = WaitForPointer();
    while (!Closing() && event.button != LeftButton && event.key != PickEscKey);
    if (Closing() || event.button != LeftButton) return;
    const SnappedClick centre = SnapRegularClick(planeMode, event);
    displayServices().drawPickMarker(centre.x, centre.y, centre.snapped);
    const Vector2 centreImage = ImageOf(centre.point);
    // One step is the angle between neighbouring vertices: count 4 gives a quarter turn with
    // cosine 0 and sine 1. Both values serve the preview and the final vertices, so the two agree
    // in shape.
    const Extended step = 2 * Pi / count;
    const Extended cosine = cosl(step), sine = sinl(step);
    for (;;) {
        event = WaitForPointer();
        if (Closing() || event.key == PickEscKey || event.key == PickEnterKey) return;
        if (event.moved) {
            PickOverlay overlay;
            AddRegularPolygonPreview(overlay, centreImage, event.x, event.y, count, cosine, sine, RubberBandColour());
            AddCrossHair(overlay, event.x, event.y, RubberBandColour());
            displayServices().setOverlay(overlay);
        } else if (event.button == LeftButton && (std::abs(event.x - centre.x) > MinimumRadiusPixels ||
                                                  std::abs(event.y - centre.y) > MinimumRadiusPixels)) {
            break;
        }
    }
    displayServices().setOverlay({});
    // event still holds the click that ended the loop. It is snapped only now, so the polygon can
    // differ a little from the preview, which followed the raw pixel.
    const SnappedClick first = SnapRegularClick(planeMode, event);
    Vector2 image = ImageOf(first.point);
    AppendVertex(nodes, first.point, image);
    // Each vertex is turned from the one before, so the loop makes count - 1 turns. With planeMode
    // 1 only the first vertex keeps its snapped position in space; the others are derived from the
    // image alone.
    for (int32_t i = 1; i < count; ++i) {
        image = TurnAbout(image, centreImage, cosine, sine);
        Vector3 point;
        UnprojectImagePoint(image, point);
        AppendVertex(nodes, point, image);
    }
    DrawOutline(nodes, PenColour(colour));
}

}  // namespace kiv
