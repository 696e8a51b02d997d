// The polygon dialog's work in the drawing: the polygon drawn with the mouse
// and moved onto the plane, and the plane picked.

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "commands/spline_dialog_objects.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "dialogs/point_list_lines.h"
#include "dialogs/spline_dialog_description.h"
#include "display/regenerate.h"
#include "display/view_state.h"
#include "picking/plane_picker.h"
#include "picking/polygon_input.h"
#include "picking/snap_dialog_picks.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "ui/dialogs/dialog_point_pick.h"
#include "ui/dialogs/spline_dialog.h"

namespace kiv {

namespace {

constexpr int PlaneAlongViewMessage = 251;

// The points drawn in the drawing as a free polygon, snapped points left where they are.
std::vector<Vector3> DrawnPoints() {
    PointNode* head = nullptr;
    PointNode* tail = nullptr;
    int32_t count = 0;
    uint8_t convex = 0;
    // The flag is set just for the time of the mouse input and cleared as soon as the drawing
    // returns.
    pick().PolylineInputActive = 1;
    DrawPolygonByMouse(1, -1, prefs().CurrentColourIndex, head, tail, count, convex);
    pick().PolylineInputActive = 0;
    std::vector<Vector3> points;
    if (head)
        for (PointNode* p : Walk(head, tail)) points.push_back(p->position);
    // The positions have been copied into the vector by now, so the node list can go.
    FreeList(head, tail);
    return points;
}

}  // namespace

// Starts over: the former polygon and curve are forgotten and the list is emptied before the plane
// is read, so a refused plane edit leaves an empty list. The points then come from the mouse,
// through appendDrawnPoints() into the list, whose length sets the parts.
void SplineDialog::drawPolygon() {
    SplineDialogState& s = splineDialog();
    ModelState& m = model();
    s.polygon = nullptr;
    s.curve = nullptr;
    s.polygonColour.clear();
    s.curveColour.clear();
    smoothBox()->setChecked(false);
    followSmoothing();
    setPointList({});
    FreePointChain(m.MarkedSegmentsHead, m.MarkedSegmentsTail);
    RegenerateScene(nullptr);
    if (planeChoice() < SplineInSpace && !readPlane()) return;
    FocusDrawing(*this);
    const std::string status = GetStatusText();
    SetStatusText(SplineTexts().drawPrompt.in(prefs().CurrentLanguage));
    std::vector<Vector3> points = DrawnPoints();
    SetStatusText(status);
    if (!isVisible()) return;  // closed from the main window meanwhile
    // A single drawn point makes no edge and is discarded.
    if (points.size() > 1) appendDrawnPoints(std::move(points));
    const int32_t parts = PartsForAboutFortyPoints(TrimPointListLines(pointListLines()).size());
    // A result of zero or less leaves the parts edit as it was.
    if (parts > 0) field(SplineFieldParts)->setText(QString::number(parts));
    activateWindow();
}

void SplineDialog::appendDrawnPoints(std::vector<Vector3> points) {
    // A polygon in space keeps its drawn points. Otherwise they are moved onto the chosen plane
    // using the present view, so the view must still be the one they were drawn in.
    if (planeChoice() < SplineInSpace) {
        const ViewState& v = view();
        ProjectPointsOntoPlane(points, splineDialog().plane, v.ViewDirection, v.ViewPerspective != 0,
                               v.ProjectionCentre);
    }
    std::vector<std::string> lines = TrimPointListLines(pointListLines());
    // The numbering goes on from the lines already there: after two lines the first drawn point
    // becomes number 3 and the next one 4.
    for (const Vector3& p : points) lines.push_back(PointListLine(static_cast<int32_t>(lines.size() + 1), p));
    setPointList(lines);
}

void SplineDialog::pickPlane() {
    PickedPlane picked;
    // The lambda fills the local variable by reference, so the pick has to be finished when
    // WithDialogSnap returns.
    WithDialogSnap(extendedSnap_, [&picked] {
        picked = PickPlaneWithSnap(SplineTexts().planePrompt.in(prefs().CurrentLanguage));
    });
    if (!isVisible()) return;
    activateWindow();
    // Key 0 means a usable plane, and the null object makes the given plane count instead of a
    // polygon's. Key 13 brings the message about a plane along the view, and any other outcome
    // changes nothing.
    if (picked.ok && picked.key == 0) showPolygonPlane(nullptr, picked.plane);
    else if (picked.ok && picked.key == 13) refuseNumbered(PlaneAlongViewMessage, nullptr);
}

}  // namespace kiv
