/*
 * Finds a text object by testing the clicked pixel against the frame of each visible text in list
 * order. PickTextObject waits for the click and passes its pixel to FindTextObjectAtPixel, which
 * draws the frame it hits. Frames are computed afresh for each search at the display's pixels per
 * inch, so the hit area follows the resolution the texts are drawn at.
 */
#include "picking/text_object_pick.h"

#include <algorithm>

#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/highlight_segments.h"
#include "picking/pick_wait.h"
#include "platform/display_services.h"
#include "platform/pick_state.h"
#include "platform/ui.h"

namespace kiv {

namespace {

// The difference is taken in 64 bits and clamped, so extreme borders cannot overflow and a
// reversed pair, such as 10 to 4, gives 0 instead of -6.
int32_t Span(int32_t from, int32_t to) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{to} - from, 0, INT32_MAX));
}

bool GeometricObjectVisible() { return model().ObjectCount - model().HiddenObjectCount > 0; }

void DrawTextFrame(const PixelFrame& frame) {
    DisplayServices& display = displayServices();
    const int32_t colour = MarkColourFor(prefs().BackgroundColour);
    display.drawPixelLine(frame.left, frame.top, frame.right, frame.top, colour);
    display.drawPixelLine(frame.right, frame.top, frame.right, frame.bottom, colour);
    display.drawPixelLine(frame.right, frame.bottom, frame.left, frame.bottom, colour);
    display.drawPixelLine(frame.left, frame.bottom, frame.left, frame.top, colour);
}

}  // namespace

bool PointInTextFrame(int32_t x, int32_t y, int32_t left, int32_t top, int32_t width, int32_t height) {
    // The sums are widened to 64 bits because left + width may exceed 32 bits. With left 10 and
    // width 5, x from 10 to 15 hits and 16 misses.
    return left <= x && int64_t{x} <= int64_t{left} + width && top <= y && int64_t{y} <= int64_t{top} + height;
}

void FindTextObjectAtPixel(int32_t x, int32_t y, Objektdaten*& object) {
    object = nullptr;
    const ModelState& m = model();
    if (!GeometricObjectVisible() || !m.ObjectListHead) return;
    const int32_t pixelsPerInch = displayServices().drawingPixelsPerInch();
    for (Objektdaten* candidate : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (!candidate->visible || !candidate->textData) continue;
        PixelFrame frame;
        if (!TextObjectFrame(candidate, pixelsPerInch, frame)) continue;
        if (!PointInTextFrame(x, y, frame.left, frame.top, Span(frame.left, frame.right),
                              Span(frame.top, frame.bottom)))
            continue;
        // The search ends at the first hit, so where frames overlap the earlier object in the list
        // wins.
        object = candidate;
        DrawTextFrame(frame);
        return;
    }
}

bool PickTextObject(Objektdaten*& object, uint16_t& key) {
    object = nullptr;
    key = 0;
    int32_t x = 0, y = 0, button = NoButton;
    // The waiting flag and the cursor are set before the wait and put back right after it, ahead
    // of the returns below, so a key or another button leaves neither behind.
    pick().WaitingForClick = 1;
    ui().setDrawingCursor(DrawingCursor::Pick);
    WaitForDrawingClick(false, x, y, button, key);
    ui().setDrawingCursor(DrawingCursor::Arrow);
    pick().WaitingForClick = 0;
    // After a false result, a key other than 0 tells the caller that a key ended the wait; with
    // key 0 it was another button or a click that hit no text.
    if (button != LeftButton || key != 0) return false;
    FindTextObjectAtPixel(x, y, object);
    return object != nullptr;
}

}  // namespace kiv
