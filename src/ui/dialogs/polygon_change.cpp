/*
 * Connects the spline dialog with the command that changes a picked polygon. AttachPolygonChange()
 * stores the start function in the dialog; when it runs, it gives ChangePolygon() a set of hooks
 * through which the command shows points in the dialog and reads its settings back. The command
 * thus needs no knowledge of the widgets.
 */
#include "ui/dialogs/polygon_change.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cstdlib>

#include "commands/polygon_change.h"
#include "core/list.h"
#include "dialogs/point_list_lines.h"
#include "dialogs/spline_dialog_description.h"
#include "dialogs/spline_plane.h"
#include "ui/dialogs/dialog_point_pick.h"
#include "ui/dialogs/move_point_window.h"
#include "ui/dialogs/spline_dialog.h"

namespace kiv {

namespace {

QCheckBox* Box(SplineDialog& d, const char* name) { return d.findChild<QCheckBox*>(QString::fromLatin1(name)); }
QRadioButton* Radio(SplineDialog& d, const char* name) {
    return d.findChild<QRadioButton*>(QString::fromLatin1(name));
}

void ShowPoints(SplineDialog& d, Objektdaten* polygon) {
    std::vector<Vector3> points;
    for (const PointNode* p : Walk(polygon->firstPoint, polygon->lastPoint)) points.push_back(p->position);
    d.setPointList(PointListLines(points));
    d.showPolygonPlane(polygon, splineDialog().plane);
}

void ShowPicked(SplineDialog& d, Objektdaten* polygon, const CurveOfPolygon& found) {
    ShowPoints(d, polygon);
    // A closed polygon has as many edges as points: 4 points with 4 edges are closed, 4 points
    // with 3 edges are open.
    if (QCheckBox* closed = Box(d, "Chgeschl")) closed->setChecked(polygon->pointCount == polygon->edgeCount);
    if (!found.curve) return;
    // click() is used instead of setChecked() so that handlers of the click run as well. The test
    // before it keeps a ticked box from being cleared.
    if (QCheckBox* smooth = Box(d, "CHglaett"); smooth && !smooth->isChecked()) smooth->click();
    // The sign of the ratio is dropped for the field: -3 is shown as 3.
    d.field(SplineFieldParts)->setText(QString::number(std::abs(found.ratio)));
    if (QRadioButton* kind = Radio(d, found.kind == "K" ? "RGtyp0" : "RGtyp1")) kind->setChecked(true);
}

// Gives no request when the smoothing box is missing or clear, which means the polygon stays
// without a curve.
std::optional<SplineCurveRequest> CurveRequest(SplineDialog& d) {
    QCheckBox* smooth = Box(d, "CHglaett");
    if (!smooth || !smooth->isChecked()) return std::nullopt;
    SplineCurveRequest request;
    QRadioButton* bezier = Radio(d, "RGtyp1");
    request.bezier = bezier && bezier->isChecked();
    bool ok = false;
    const int parts = d.field(SplineFieldParts)->text().trimmed().toInt(&ok);
    // Empty text, text that is no integer, 0 and negative numbers fall back to the size of the
    // stored segment ratio.
    request.partsPerEdge = ok && parts > 0 ? parts : std::abs(splineDialog().segmentRatio);
    request.planeCode = SplineCurvePlaneCode(d.planeChoice(), splineDialog().plane);
    return request;
}

void RunPolygonChange(SplineDialog& d) {
    // The hooks refer to the dialog, so it must outlive the call of ChangePolygon().
    PolygonChangeHooks hooks;
    hooks.showPicked = [&d](Objektdaten* polygon, const CurveOfPolygon& found) { ShowPicked(d, polygon, found); };
    hooks.showPoints = [&d](Objektdaten* polygon) { ShowPoints(d, polygon); };
    hooks.chooseMoveMode = [&d] { ShowMovePointWindow(d.parentWidget()); };
    hooks.inSpace = [&d] { return d.planeChoice() == SplineInSpace; };
    hooks.curveRequest = [&d] { return CurveRequest(d); };
    FocusDrawing(d);
    ChangePolygon(hooks);
    if (!d.isVisible()) d.show();
    d.activateWindow();
}

}  // namespace

void AttachPolygonChange(SplineDialog& dialog) {
    dialog.changePolygon = [&dialog] { RunPolygonChange(dialog); };
}

}  // namespace kiv
