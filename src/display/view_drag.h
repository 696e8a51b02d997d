#pragma once
// What the mouse and the keys do to the view, as rules without a window: the
// turnable views and the angle changes of a right drag within each view's
// limits, the pan steps of a left drag and of the arrow keys, the zoom steps,
// and what each released key means. The handler state of the drawing area
// lives here too, so that the steps can be driven without Qt.

#include <array>
#include <cstdint>
#include <string>

#include "display/view_state.h"

namespace kiv {

// The values of a view dialog's fields, numbered from 1 like the fields' tags.
struct DragValues {
    std::array<Extended, 6> values{};
    Extended& slot(int tag) { return values.at(static_cast<size_t>(tag - 1)); }
    Extended slot(int tag) const { return values.at(static_cast<size_t>(tag - 1)); }
};

struct DrawingInputState {
    int32_t PanLastX = 0, PanLastY = 0;  // pointer at the last pan step of a left drag
    uint8_t Panned = 0;                  // the current left drag has moved the drawing
    int32_t RotationLastX = 0, RotationLastY = 0;
    uint8_t RotationReady = 0;    // the next drag step may run; cleared while a step redraws
    uint8_t RotationDragged = 0;  // a right drag has turned the view
    // The view dialog's values while a right drag turns the view: slot 1 the
    // first angle, slot 2 the second angle or the factor; for the central
    // projection slot 4 the distance, 5 the azimuth and 6 the elevation.
    DragValues ViewDragValues;
    int32_t SavedLineWidth = 1;
    int32_t SavedHiddenLineMode = -1;
    uint8_t ShadedView = 0;  // the shading command shaded the drawing
    std::string SavedStatusText;
};

DrawingInputState& drawingInput();
void ResetDrawingInputState();

enum class TurnableView { None, Axonometric, FrontalOblique, HorizontalOblique, Central };

// The view a right drag turns; None for the principal views and their layouts.
TurnableView TurnableViewOf(const ViewState& v);
// The projection type of a turnable view (0 for None).
int32_t ProjectionTypeOf(TurnableView turnable);

// A step needs a move of more than this many pixels along x or y.
inline constexpr int32_t DragThreshold = 2;
bool IsDragStep(int32_t dx, int32_t dy);

// The dialog values after a drag step of (dx, dy) pixels, held within the
// view's limits. Nothing for None.
void TurnDragValues(TurnableView turnable, int32_t dx, int32_t dy, DragValues& values);

// A pan step of a left drag to (x, y): taken when the pointer moved more than
// DragThreshold since the last step; moves the pan offsets by the distance.
bool TakePanStep(int32_t x, int32_t y, DrawingInputState& input, ViewState& v);

// One zoom step in or out; refused, with nothing changed, when it would leave
// ZoomMin..ZoomMax. The factor stays on the grid of the steps.
bool ZoomInStep(ViewState& v);
bool ZoomOutStep(ViewState& v);
// ZoomOrPanActive from the factor and the pan offsets.
void UpdateZoomOrPanActive(ViewState& v);

// The pixels an arrow key moves the drawing by.
inline constexpr int32_t ArrowKeyPan = 50;

// What a released key means, by its Windows key code.
struct KeyAction {
    enum Kind { None, PickKey, SelectView, DeleteObjects, ZoomIn, ZoomOut, Pan };
    Kind kind = None;
    int32_t viewTag = -1;  // SelectView: 0 plan ... 9 central projection
    int32_t panX = 0, panY = 0;
};
KeyAction KeyActionFor(int32_t key);

}  // namespace kiv
