/*
 * Turns the view while the pointer is dragged. BeginViewDrag records the pointer, the dialog's
 * values and the line width, DragRotationStep changes those values and redraws a quick wire frame,
 * and EndViewDrag writes them to the dialogs and redraws in full. The three share drawingInput():
 * its drag values are what the steps change, and its saved width is what the redraws restore, so a
 * press has to come before any step or release.
 */
#include "display/drag_rotation.h"

#include <cmath>

#include "core/number_format.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "display/view_angles.h"
#include "display/view_settings.h"
#include "display/view_state.h"
#include "platform/display_services.h"
#include "platform/form_fields.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr int DialogDecimals = 2;
constexpr int AxisAngleWidth = 4, AxisAngleDecimals = 1;
constexpr int32_t AllLinesThin = -1;
constexpr int32_t WireFrame = -1;

// The kept angles of the turned view become the view angles.
void TakeKeptAngles(TurnableView turnable) {
    ViewState& v = view();
    switch (turnable) {
    case TurnableView::Axonometric:
        v.ViewLongitude = v.AxoLongitude;
        v.ViewLatitude = v.AxoLatitude;
        break;
    case TurnableView::FrontalOblique:
        v.ViewLongitude = v.FrontalObliqueLongitude;
        v.ViewLatitude = v.FrontalObliqueLatitude;
        break;
    case TurnableView::HorizontalOblique:
        v.ViewLongitude = v.HorizontalObliqueLongitude;
        v.ViewLatitude = v.HorizontalObliqueLatitude;
        break;
    case TurnableView::Central:
        v.ViewLongitude = v.CentralLongitude;
        v.ViewLatitude = v.CentralLatitude;
        break;
    case TurnableView::None:
        break;
    }
}

void SetField(std::vector<FormField>& fields, int tag, const std::string& text) {
    // Tags count from 1, so tag 1 is element 0. A tag without a field makes at() throw.
    fields.at(static_cast<size_t>(tag - 1)).text = text;
}

// A wire frame of thin lines without progress texts, fast enough to follow
// the pointer.
void RedrawFast() {
    DrawingInputState& s = drawingInput();
    RegenerateState& r = regenerate();
    Preferences& p = prefs();
    ViewState& v = view();
    // Both flags stay cleared after the step; EndViewDrag brings the shading back for its own
    // redraw.
    r.ShadingRequested = 0;
    r.FaceColoursChanged = 0;
    displayBuild().RedrawFeedback = 0;
    // Saved anew in each step, just before it is overwritten, because the mode is put back at the
    // end of the same redraw.
    s.SavedHiddenLineMode = v.HiddenLineMode;
    v.HiddenLineMode = WireFrame;
    p.CurrentLineWidth = AllLinesThin;
    RegenerateScene(nullptr);
    // The width comes from the one saved at the press and not from the value replaced above, which
    // may already have been thin.
    p.CurrentLineWidth = s.SavedLineWidth;
    displayBuild().RedrawFeedback = 1;
    v.HiddenLineMode = s.SavedHiddenLineMode;
}

}  // namespace

// The pointer leads into the shared dialog state, so writing through it changes the dialog's
// fields themselves.
std::vector<FormField>* DragDialogFields(TurnableView turnable) {
    ViewDialogFields& d = viewDialogs();
    switch (turnable) {
    case TurnableView::Axonometric: return &d.axonometry;
    case TurnableView::FrontalOblique: return &d.frontalOblique;
    case TurnableView::HorizontalOblique: return &d.horizontalOblique;
    case TurnableView::Central: return &d.central;
    case TurnableView::None: return nullptr;
    }
    return nullptr;
}

bool ViewTurnsByDrag() {
    const RegenerateState& r = regenerate();
    return TurnableViewOf(view()) != TurnableView::None && !prefs().BasicModuleMode && !r.ShadingRequested &&
           !r.FaceColoursChanged;
}

void BeginViewDrag(int32_t x, int32_t y) {
    DrawingInputState& s = drawingInput();
    s.RotationLastX = x;
    s.RotationLastY = y;
    FormValues values;
    if (const std::vector<FormField>* fields = DragDialogFields(TurnableViewOf(view())))
        ReadFormValuesQuiet(*fields, values);
    // Slots count from 1, and the drag's own number of slots sets the bound. Without dialog fields
    // the slots take the values of a fresh record.
    for (int tag = 1; tag <= static_cast<int>(s.ViewDragValues.values.size()); ++tag)
        s.ViewDragValues.slot(tag) = values.slot(tag);
    // Stays 0 until a step has been drawn, which tells a drag from a mere click.
    s.RotationDragged = 0;
    s.RotationReady = 1;
    // Taken at every press, so that a width chosen since the last drag survives it.
    if (prefs().CurrentLineWidth != AllLinesThin) s.SavedLineWidth = prefs().CurrentLineWidth;
}

bool DragRotationStep(int32_t x, int32_t y) {
    DrawingInputState& s = drawingInput();
    const TurnableView turnable = TurnableViewOf(view());
    if (!s.RotationReady || turnable == TurnableView::None) return false;
    const int32_t dx = x - s.RotationLastX, dy = y - s.RotationLastY;
    // The distance counts from the last accepted step, since a refused one leaves RotationLastX
    // and RotationLastY alone. Slow movement therefore adds up: two moves of 1 pixel to the right
    // are seen as dx = 1, then dx = 2.
    if (!IsDragStep(dx, dy)) return false;
    // Closed until the redraw is over, so a step that arrives while this one is still drawing
    // returns false at the top and does not nest.
    s.RotationReady = 0;
    s.RotationLastX = x;
    s.RotationLastY = y;
    TurnDragValues(turnable, dx, dy, s.ViewDragValues);
    ViewState& v = view();
    const int32_t type = ProjectionTypeOf(turnable);
    v.ProjectionType = type;
    // Slot 4 holds the distance for the central view, so 50 there gives 2500. The other views get
    // 0.
    v.PrincipalDistanceSquared =
        turnable == TurnableView::Central ? s.ViewDragValues.slot(4) * s.ViewDragValues.slot(4) : 0;
    FormValues values;
    for (int tag = 1; tag <= static_cast<int>(s.ViewDragValues.values.size()); ++tag)
        values.slot(tag) = s.ViewDragValues.slot(tag);
    SetViewFromRecord(values, type);
    // Follows SetViewFromRecord and precedes the redraw, so that the scene is drawn with the
    // angles kept for this very view.
    TakeKeptAngles(turnable);
    RedrawFast();
    HighlightSelection();
    s.RotationReady = 1;
    s.RotationDragged = 1;
    return true;
}

void WriteDragValuesToDialogs(TurnableView turnable) {
    std::vector<FormField>* fields = DragDialogFields(turnable);
    if (!fields) return;
    const DragValues& values = drawingInput().ViewDragValues;
    // The central view has its two angles in slots 5 and 6, the others in 1 and 2. Field tags
    // equal slot numbers: for first = 5 the tag 1 + (5 - 1) is 5 again.
    const int first = turnable == TurnableView::Central ? 5 : 1;
    SetField(*fields, 1 + (first - 1), FormatNumber(DialogDecimals, values.slot(first)));
    SetField(*fields, 2 + (first - 1), FormatNumber(DialogDecimals, values.slot(first + 1)));
    ViewState& v = view();
    if (turnable == TurnableView::FrontalOblique) v.DialogPairs[1] = {values.slot(1), values.slot(2)};
    if (turnable == TurnableView::HorizontalOblique) v.DialogPairs[2] = {values.slot(1), values.slot(2)};
    if (turnable != TurnableView::Axonometric) return;
    // A view without axis angles (B = 0) leaves the normal axonometry's fields as they are.
    Extended zx = NAN, zy = NAN;
    ViewAnglesToAxisAngles(zx, zy, v.AxoLongitude, v.AxoLatitude);
    // Both angles start as NAN, so a conversion that gives no result is recognised here, before
    // the stored pair or a field is touched.
    if (std::isnan(zx) || std::isnan(zy)) return;
    v.DialogPairs[0].first = zx;
    v.DialogPairs[0].second = zy;
    SetField(viewDialogs().axisAngles, 1, FormatFixed(AxisAngleWidth, AxisAngleDecimals, zx));
    SetField(viewDialogs().axisAngles, 2, FormatFixed(AxisAngleWidth, AxisAngleDecimals, zy));
}

void EndViewDrag() {
    DrawingInputState& s = drawingInput();
    // Must precede the redraws and resets below only in that it reads the drag values of the view
    // still shown.
    WriteDragValuesToDialogs(TurnableViewOf(view()));
    RegenerateState& r = regenerate();
    // Raised for this one redraw if the view was shaded, and lowered again at the end.
    // ViewTurnsByDrag refuses while it is set, so leaving it raised would block the next drag.
    r.ShadingRequested = s.ShadedView;
    prefs().CurrentLineWidth = s.SavedLineWidth;
    RegenerateScene(nullptr);
    if (pick().PickActive) HighlightSelection();
    // Put back after the redraw, so that a text shown during it does not remain.
    SetStatusText(s.SavedStatusText);
    r.ShadingRequested = 0;
}

}  // namespace kiv
