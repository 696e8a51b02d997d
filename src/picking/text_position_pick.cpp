/*
 * Obtains the place of a new text as three coordinate texts. PickTextPoint first tries a point
 * pick and falls back on the click which that pick left in the shared pick state.
 * PickTextPositionOnPlane needs two steps, a plane and then a click, and projects the click onto
 * the plane along the view direction. In both, taken stays false when the user gives up.
 */
#include "picking/text_position_pick.h"

#include <cstdint>

#include "core/intersections.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "display/pixel_conversion.h"
#include "display/view_state.h"
#include "picking/pick_wait.h"
#include "picking/plane_picker.h"
#include "picking/snap_dialog_picks.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"

namespace kiv {

namespace {

void WriteFixed(int width, const Vector3& p, TextPosition& result) {
    result.position = {Trim(FormatFixed(width, 2, p.x)), Trim(FormatFixed(width, 2, p.y)),
                       Trim(FormatFixed(width, 2, p.z))};
    result.taken = true;
}

bool PlainLeftClick(const PickEvent& click) { return click.button == LeftButton && click.key == 0; }

}  // namespace

TextPosition PickTextPoint(const std::string& prompt) {
    TextPosition result;
    if (model().PointCount <= 1) return result;
    // The fallback below reads LastClick, so a click left over from an earlier pick would
    // otherwise be taken for this one.
    pick().LastClick = {};  // only the click of this pick counts
    auto& [x, y, z] = result.position;
    result.taken = PickPointIntoEdits(prompt, -1, false, x, y, z);
    const PickEvent click = pick().LastClick;
    // A failed pick may also have ended by a key or another button; only a plain left click counts
    // as choosing empty space.
    if (!result.taken && PlainLeftClick(click)) {
        Vector3 point;
        PixelToSpacePoint(click.x, click.y, point);
        displayServices().drawPickMarker(click.x, click.y, false);
        WriteFixed(9, point, result);
        result.clickedSpace = true;
    }
    // Cleared after success and failure alike, so the pick does not stay active.
    pick().PickActive = 0;
    return result;
}

TextPosition PickTextPositionOnPlane(const std::string& planePrompt, const std::string& positionPrompt) {
    TextPosition result;
    // Kept before the plane prompt can change it and put back at the end, whichever way the pick
    // went.
    const std::string status = GetStatusText();
    const PickedPlane picked = PickPlaneWithSnap(planePrompt);
    const Plane& plane = picked.plane;
    // Enter, key 13, stands for the plane normal to the view; it is not accepted here and ends the
    // pick without a position.
    if (picked.ok && picked.key == 0) {
        SetStatusText(positionPrompt);
        ui().setDrawingCursor(DrawingCursor::Point);
        PickEvent click;
        WaitForDrawingClick(true, click.x, click.y, click.button, click.key);
        ui().setDrawingCursor(DrawingCursor::Arrow);
        if (PlainLeftClick(click)) {
            Vector3 onImage, met;
            PixelToSpacePoint(click.x, click.y, onImage);
            Extended t = 0;
            int32_t parallel = 1;
            LinePlaneIntersection(onImage, view().ViewDirection, plane, t, met, parallel);
            // A plane parallel to the view direction is not met by the line through the click, so
            // the result stays untaken.
            if (parallel == 0) WriteFixed(8, met, result);
        }
    }
    SetStatusText(status);
    return result;
}

}  // namespace kiv
