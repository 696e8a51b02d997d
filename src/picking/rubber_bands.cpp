/*
 * Builds the overlay lines for polygon drawing and turns one wait for the mouse or keyboard into
 * an event. The drawing functions only add to the overlay they are given; showing it is left to
 * the caller.
 */
#include "picking/rubber_bands.h"

#include <algorithm>

#include "core/preferences.h"
#include "display/highlight_segments.h"
#include "display/pixel_conversion.h"
#include "display/view_pixels.h"
#include "display/view_state.h"
#include "picking/pick_wait.h"
#include "platform/pick_state.h"

namespace kiv {

int32_t RubberBandColour() { return MarkColourFor(prefs().BackgroundColour); }

void AddCrossHair(PickOverlay& overlay, int32_t x, int32_t y, int32_t colour) {
    // The longer side serves both lines, so a 1200 by 800 area gives size 1200.
    const ViewState& v = view();
    AddOverlayCross(overlay, x, y, std::max(v.DeviceWidth, v.DeviceHeight), colour);
}

Vector2 TurnAbout(const Vector2& point, const Vector2& centre, Extended cosine, Extended sine) {
    const Extended dx = point.x - centre.x, dy = point.y - centre.y;
    // With cosine 0 and sine 1, (3,1) about (1,1) has dx = 2 and dy = 0 and becomes (1,3).
    return {dx * cosine - dy * sine + centre.x, dx * sine + dy * cosine + centre.y};
}

void AddRegularPolygonPreview(PickOverlay& overlay, const Vector2& centre, int32_t x, int32_t y, int32_t count,
                              Extended cosine, Extended sine, int32_t colour) {
    Vector2 vertex;
    PixelToImagePoint(x, y, vertex);
    int32_t fromX = x, fromY = y;
    for (int32_t i = 1; i <= count; ++i) {
        vertex = TurnAbout(vertex, centre, cosine, sine);
        // Using the pointer's own pixel keeps rounding in the repeated turns from leaving a gap.
        int32_t toX = x, toY = y;  // the last side closes at the pointer
        if (i < count) ImagePointToPixel(vertex, toX, toY);
        overlay.lines.push_back({fromX, fromY, toX, toY, colour});
        fromX = toX;
        fromY = toY;
    }
}

PickEvent WaitForPointer() {
    BeginPickMode();
    PickEvent event;
    event.key = PickEscKey;  // kept when nothing is visible to pick
    pick().WaitingForClick = 1;
    WaitForDrawingClick(false, event.x, event.y, event.button, event.key);
    pick().WaitingForClick = 0;
    // The key starts as Esc, so a move is reported only if the wait itself has set it to 0.
    event.moved = event.button == NoButton && event.key == 0;
    return event;
}

}  // namespace kiv
