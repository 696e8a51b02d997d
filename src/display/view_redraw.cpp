/*
 * Redraws the scene for the drawing area and the view commands and looks after what surrounds the
 * drawing: status text, shading request and selection marks. The redraws go through
 * RegenerateScene, either directly or by way of the Show functions of the view settings. Restoring
 * a default view writes the dialog fields first, then applies them, then shows the view, and that
 * order matters because applying reads the fields.
 */
#include "display/view_redraw.h"

#include <string>
#include <vector>

#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "display/plot_mapping.h"
#include "display/regenerate.h"
#include "display/view_angles.h"
#include "display/view_drag.h"
#include "display/view_settings.h"
#include "display/view_state.h"
#include "platform/display_services.h"
#include "platform/form_fields.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr int DialogDecimals = 2;

void SetFields(std::vector<FormField>& fields, const char* first, const char* second) {
    fields.at(0).text = first;
    fields.at(1).text = second;
}

void RestoreAxonometricDefault() {
    ViewDialogFields& d = viewDialogs();
    ViewState& v = view();
    SetFields(d.axisAngles, "120", "-105");
    v.DialogPairs[0].first = 120;
    v.DialogPairs[0].second = -105;
    // The axis angles are first converted to view angles, which are then written into the
    // axonometry fields. ApplyViewDialog reads those fields back, so the stored axonometric angles
    // end up as the formatted numbers with two decimals.
    AxisAnglesToViewAngles(v.AxoLongitude, v.AxoLatitude, 120, -105);
    v.ViewLongitude = v.AxoLongitude;
    v.ViewLatitude = v.AxoLatitude;
    d.axonometry.at(0).text = FormatNumber(DialogDecimals, v.ViewLongitude);
    d.axonometry.at(1).text = FormatNumber(DialogDecimals, v.ViewLatitude);
    ApplyViewDialog(ProjectionAxonometric);
    ShowAxonometricView();
}

}  // namespace

void RedrawView() {
    if (!model().ObjectListHead) return;
    RegenerateScene(nullptr);
    SetStatusText(drawingInput().SavedStatusText);
    if (pick().PickActive) HighlightSelection();
}

void RedrawWithoutMarks() {
    // The marks must go before the redraw, or it could draw them again.
    FreePickMarks();
    RedrawAsShown();
}

void RedrawAsShown() {
    if (!model().ObjectListHead) return;
    const std::string status = GetStatusText();
    RegenerateState& r = regenerate();
    // The request holds for this one redraw and is withdrawn right after it, so a later plain
    // redraw is not shaded.
    r.ShadingRequested = drawingInput().ShadedView;
    RegenerateScene(nullptr);
    r.ShadingRequested = 0;
    SetStatusText(status);
}

void SelectViewAndRedraw(uint8_t& viewFlag) {
    ResetViewSelection(viewFlag);
    RedrawView();
}

void RestoreDefaultView() {
    ViewState& v = view();
    RegenerateState& r = regenerate();
    // While a drawing is under way zoom and pan are left alone; the rest of the reset still takes
    // place.
    if (r.DrawingIdle) ResetZoom();
    r.ShadingRequested = 0;
    // Cleared along with the request, since RedrawAsShown would otherwise bring the shading back.
    drawingInput().ShadedView = 0;
    // The Show functions redraw by themselves, so these branches return before the redraw at the
    // end.
    if (v.ViewAxonometric) return RestoreAxonometricDefault();
    if (v.ViewFrontalOblique) {
        SetFields(viewDialogs().frontalOblique, "135", "0.5");
        ApplyViewDialog(ProjectionFrontalOblique);
        return ShowFrontalObliqueView();
    }
    if (v.ViewHorizontalOblique) {
        SetFields(viewDialogs().horizontalOblique, "120", "0.5");
        ApplyViewDialog(ProjectionHorizontalOblique);
        return ShowHorizontalObliqueView();
    }
    RegenerateScene(nullptr);
    if (pick().PickActive) HighlightSelection();
    SetStatusText(drawingInput().SavedStatusText);
}

}  // namespace kiv
