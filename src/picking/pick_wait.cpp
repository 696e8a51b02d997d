/*
 * Waits for one event in the drawing and passes it on as pixel, button and key, and switches the
 * shared pick mode on and off.
 */
#include "picking/pick_wait.h"

#include <chrono>
#include <thread>

#include "core/model_state.h"
#include "display/regenerate.h"
#include "platform/display_services.h"
#include "platform/pick_state.h"
#include "platform/ui.h"

namespace kiv {

namespace {
constexpr int32_t RedColour = 0x0000FF;  // red in the low byte
constexpr int32_t ClickCrossSize = 8;
constexpr auto PauseLength = std::chrono::milliseconds(5);
}  // namespace

void WaitForDrawingClick(bool cross, int32_t& x, int32_t& y, int32_t& button, uint16_t& key) {
    // With nothing visible the outputs are not written, so callers must set them beforehand.
    if (model().ObjectCount == model().HiddenObjectCount) return;
    button = NoButton;
    key = 0;
    const PickEvent event = ui().waitForDrawingClick(pick().ReportMouseMoves != 0);
    // A key press alone leaves x and y as they were; mouse moves can end the wait when
    // ReportMouseMoves is set.
    if (event.button != NoButton || event.moved) {
        x = event.x;
        y = event.y;
        button = event.button;
    }
    key = event.key;
    if (cross && event.button == LeftButton) {
        PickOverlay overlay;
        AddOverlayCross(overlay, event.x, event.y, ClickCrossSize, RedColour);
        displayServices().setOverlay(overlay);
    }
}

void BusyDelay() { std::this_thread::sleep_for(PauseLength); }

// Also marks the drawing as out of date, which EndPickMode does not take back.
void BeginPickMode() {
    pick().PickActive = 1;
    regenerate().DrawingUpToDate = 0;
}

void EndPickMode() { pick().PickActive = 0; }

}  // namespace kiv
