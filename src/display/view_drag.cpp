/*
 * Turns mouse movements, zoom steps and key codes into changes of the view and keeps them within
 * their limits. Turning works on a set of DragValues, whose slots depend on the kind of view,
 * while panning and zooming write to the ViewState passed in. Keys are only translated into a
 * KeyAction for the caller to carry out. The state of a running drag lives in the single instance
 * behind drawingInput().
 */
#include "display/view_drag.h"

#include <cmath>
#include <cstdlib>

namespace kiv {

namespace {

constexpr Extended AngleStep = 0.2L;   // degrees per pixel
constexpr Extended FactorStep = 0.01L; // shortening per pixel
constexpr Extended FactorMin = 0.1L, FactorMax = 5;
// Drag steps add multiples of 0.2, which binary numbers do not hold exactly:
// an angle this close to a forbidden one counts as that angle.
constexpr Extended AngleBand = 1e-6L;
// Slack for rounding, so that a step landing exactly on ZoomMin or ZoomMax is not refused.
constexpr Extended ZoomTolerance = 1e-9L;

Extended Clamp(Extended value, Extended low, Extended high) {
    return value < low ? low : (value > high ? high : value);
}

bool Near(Extended value, Extended target) { return fabsl(value - target) < AngleBand; }

// The frontal oblique projection collapses the x axis onto y at 0 and ±180
// degrees and onto z at ±90; the drag keeps clear of them.
Extended FrontalObliqueAngle(Extended a) {
    // Only an angle that lands within AngleBand of a forbidden one is moved: 90 becomes 88, but
    // 89.8 stays. Values beyond ±180 are brought back to ±179.
    if (a >= 180 - AngleBand) return 179;
    if (a <= -180 + AngleBand) return -179;
    if (Near(a, 0)) return 2;
    if (Near(a, 90)) return 88;
    if (Near(a, -90)) return -88;
    return a;
}

Extended HorizontalObliqueAngle(Extended a) {
    // Landing at or below 0 gives 2 and at or above 270 gives 268, yet an angle of 1 is kept as it
    // is.
    if (a <= AngleBand) return 2;
    if (a >= 270 - AngleBand) return 268;
    return a;
}

// Zoom factors are multiples of the step, so that the limits compare cleanly.
Extended OnStepGrid(Extended factor, Extended step) {
    // A zero step would divide by zero, so the factor passes unrounded. With a step of 0.25 a
    // factor of 1.26 becomes 5 * 0.25 = 1.25.
    if (step <= 0) return factor;
    return nearbyintl(factor / step) * step;
}

}  // namespace

DrawingInputState& drawingInput() {
    static DrawingInputState instance;
    return instance;
}

void ResetDrawingInputState() { drawingInput() = DrawingInputState{}; }

TurnableView TurnableViewOf(const ViewState& v) {
    // The first flag set decides. Plan, front, side and the layouts have no angles to drag and end
    // as None.
    if (v.ViewAxonometric) return TurnableView::Axonometric;
    if (v.ViewFrontalOblique) return TurnableView::FrontalOblique;
    if (v.ViewHorizontalOblique) return TurnableView::HorizontalOblique;
    if (v.ViewPerspective) return TurnableView::Central;
    return TurnableView::None;
}

int32_t ProjectionTypeOf(TurnableView turnable) {
    switch (turnable) {
    case TurnableView::FrontalOblique: return ProjectionFrontalOblique;
    case TurnableView::HorizontalOblique: return ProjectionHorizontalOblique;
    case TurnableView::Central: return ProjectionCentral;
    default: return ProjectionAxonometric;
    }
}

// Strictly greater: a movement of exactly DragThreshold in both directions is not yet a step.
bool IsDragStep(int32_t dx, int32_t dy) { return std::abs(dx) > DragThreshold || std::abs(dy) > DragThreshold; }

// Screen y grows downwards, so dy is subtracted and an upward drag raises the latitude or the
// factor. In the axonometry 10 pixels right and 10 up add 2 degrees to each angle; in the oblique
// views they take 2 degrees off the angle and add 0.1 to the factor. The central view uses slots 5
// and 6. The drag threshold is not tested here.
void TurnDragValues(TurnableView turnable, int32_t dx, int32_t dy, DragValues& values) {
    switch (turnable) {
    case TurnableView::Axonometric:
        values.slot(1) = Clamp(values.slot(1) + AngleStep * dx, -180, 180);
        values.slot(2) = Clamp(values.slot(2) - AngleStep * dy, -90, 90);
        break;
    case TurnableView::FrontalOblique:
        values.slot(1) = FrontalObliqueAngle(values.slot(1) - AngleStep * dx);
        values.slot(2) = Clamp(values.slot(2) - FactorStep * dy, FactorMin, FactorMax);
        break;
    case TurnableView::HorizontalOblique:
        values.slot(1) = HorizontalObliqueAngle(values.slot(1) - AngleStep * dx);
        values.slot(2) = Clamp(values.slot(2) - FactorStep * dy, FactorMin, FactorMax);
        break;
    case TurnableView::Central:
        values.slot(5) = Clamp(values.slot(5) + AngleStep * dx, -180, 180);
        values.slot(6) = Clamp(values.slot(6) - AngleStep * dy, -90, 90);
        break;
    case TurnableView::None:
        break;
    }
}

bool TakePanStep(int32_t x, int32_t y, DrawingInputState& input, ViewState& v) {
    // Measured from the last step taken, not from the last mouse position, so slow small movements
    // add up until they pass the threshold.
    const int32_t dx = x - input.PanLastX, dy = y - input.PanLastY;
    if (!IsDragStep(dx, dy)) return false;
    input.Panned = 1;
    v.PanOffsetX += dx;
    v.PanOffsetY += dy;
    input.PanLastX = x;
    input.PanLastY = y;
    return true;
}

bool ZoomInStep(ViewState& v) {
    const Extended next = OnStepGrid(v.ZoomFactor + v.ZoomStep, v.ZoomStep);
    // A step past the limit is refused, not cut short: with step 0.5 and maximum 2.25, a factor of
    // 2 stays 2.
    if (next > v.ZoomMax + ZoomTolerance) return false;
    v.ZoomFactor = next;
    UpdateZoomOrPanActive(v);
    return true;
}

bool ZoomOutStep(ViewState& v) {
    const Extended next = OnStepGrid(v.ZoomFactor - v.ZoomStep, v.ZoomStep);
    if (next < v.ZoomMin - ZoomTolerance) return false;
    v.ZoomFactor = next;
    UpdateZoomOrPanActive(v);
    return true;
}

void UpdateZoomOrPanActive(ViewState& v) {
    // Derived from the factor and both offsets, so it must be worked out again after a change to
    // them; the zoom steps do this themselves.
    v.ZoomOrPanActive = (v.ZoomFactor != 1 || v.PanOffsetX != 0 || v.PanOffsetY != 0) ? 1 : 0;
}

KeyAction KeyActionFor(int32_t key) {
    constexpr int32_t Digit0 = 48, Digit9 = 57, Pad0 = 96, Pad9 = 105;
    KeyAction action;
    // This local name hides the view() that returns the view state for the rest of the function.
    auto view = [&](int32_t digit) {
        action.kind = KeyAction::SelectView;
        action.viewTag = digit == 0 ? 9 : digit - 1;  // 1 plan ... 9 horizontal oblique, 0 central
    };
    auto pan = [&](int32_t x, int32_t y) {
        action.kind = KeyAction::Pan;
        action.panX = x;
        action.panY = y;
    };
    // Both rows of digits give the same tags: codes 49 and 97 are digit 1 and tag 0, codes 48 and
    // 96 are digit 0 and tag 9. A key without a case returns the default KeyAction.
    if (key >= Digit0 && key <= Digit9) view(key - Digit0);
    else if (key >= Pad0 && key <= Pad9) view(key - Pad0);
    else switch (key) {
        case 27: case 13: case 32: action.kind = KeyAction::PickKey; break;
        case 46: action.kind = KeyAction::DeleteObjects; break;
        case 187: case 107: action.kind = KeyAction::ZoomIn; break;
        case 189: case 109: action.kind = KeyAction::ZoomOut; break;
        case 39: pan(ArrowKeyPan, 0); break;
        case 37: pan(-ArrowKeyPan, 0); break;
        case 38: pan(0, -ArrowKeyPan); break;
        case 40: pan(0, ArrowKeyPan); break;
        default: break;
        }
    return action;
}

}  // namespace kiv
