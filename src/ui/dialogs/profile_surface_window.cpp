/*
 * Adapts the profile surface form to the radius kind and to curves taken from the drawing.
 * showKindFields() runs when the form opens, when the kind changes and when the taken curves
 * change, so the visible fields follow all three. curveTaken() evens out the segment counts of
 * typed functions, while matchRadiusToCentre() resamples a taken radius curve just before the
 * write. Both matter only for radius kind 2, the function.
 */
#include "ui/dialogs/profile_surface_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <string>

#include "core/number_format.h"
#include "dialogs/dialog_frame.h"
#include "dialogs/profile_surface_dialog.h"
#include "kernel/polyline_objects.h"
#include "protocol/curve_objects.h"
#include "protocol/object_store.h"

namespace kiv {

namespace {

// Group numbers of the two curves, as takenCurve() and replaceCurveObject() expect them.
constexpr size_t Centre = 0, RadiusCurve = 1;

// Per radius kind (constant, linear, function): the fields shown. x3, y3 and
// z4 are the dialog's own, never typed.
bool FieldShown(const std::string& name, int kind) {
    if (name == "x3" || name == "y3" || name == "z4") return false;
    if (name == "Tr1") return kind != 2;
    if (name == "Tr2") return kind == 1;
    if (name == "z3" || name == "x4" || name == "y4") return kind == 2;
    return true;
}

// Segments of a curve: 5 points give 5 when it is closed and 4 when it is open.
int32_t EdgeCount(const Objektdaten& object) {
    return CurveIsClosed(&object) ? object.pointCount : object.pointCount - 1;
}

}  // namespace

ProfileSurfaceWindow::ProfileSurfaceWindow(QWidget* parent) : FormDialog(ProfileSurfaceDialog(), parent) {
    if (auto* kinds = findChild<QGroupBox*>(QStringLiteral("RGr")))
        if (auto* group = kinds->findChild<QButtonGroup*>())
            connect(group, &QButtonGroup::idClicked, this, [this] { showKindFields(); });
}

void ProfileSurfaceWindow::showKindFields() {
    const int kind = entries().choice("RGr");
    const std::vector<FieldSpec>& fields = description().fields;
    const bool centreTyped = takenCurve(Centre) == nullptr;
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string& name = fields[i].name;
        // The centre formulas are needed only while no centre curve is taken from the drawing; a
        // taken one hides them for each radius kind.
        const bool centreFormula = name == "x1" || name == "y1" || name == "z1";
        const bool shown = FieldShown(name, kind) && (!centreFormula || centreTyped);
        field(static_cast<int>(i))->setVisible(shown);
        label(static_cast<int>(i))->setVisible(shown);
    }
}

void ProfileSurfaceWindow::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    showKindFields();
}

void ProfileSurfaceWindow::curvesChanged() { showKindFields(); }

// A typed radius function is sampled as finely as the centre: a centre object
// gives its segments, a centre formula curve and the radius share the larger count.
void ProfileSurfaceWindow::curveTaken(size_t group) {
    // Acts only after a change of the centre, for a radius function that is typed. A taken radius
    // curve is left to matchRadiusToCentre().
    if (group != Centre || entries().choice("RGr") != 2 || takenCurve(RadiusCurve)) return;
    if (const Objektdaten* centre = takenCurve(Centre)) {
        edit("z4")->setText(QString::number(EdgeCount(*centre)));
        return;
    }
    // If either text is no integer, both fields stay as they are. Otherwise counts of 20 and 36
    // both become 36.
    int32_t centreCount = 0, radiusCount = 0;
    if (!TryParseInteger(edit("z2")->text().toStdString(), centreCount) ||
        !TryParseInteger(edit("z4")->text().toStdString(), radiusCount) || centreCount == radiusCount)
        return;
    const QString larger = QString::number(std::max(centreCount, radiusCount));
    edit("z2")->setText(larger);
    edit("z4")->setText(larger);
}

// Ring k takes radius point k + 1: both curves need the same segments.
bool ProfileSurfaceWindow::matchRadiusToCentre() {
    Objektdaten* centre = takenCurve(Centre);
    Objektdaten* radius = takenCurve(RadiusCurve);
    if (!centre || !radius || entries().choice("RGr") != 2) return true;
    // A centre with 12 segments and a radius with 8 has the radius resampled to 12; the centre is
    // never changed.
    const int32_t e = EdgeCount(*centre), k = EdgeCount(*radius);
    if (e == k) return true;
    int64_t samples = 0;
    if (const std::optional<CheckFailure> refusal = ResamplingRefusal(e, k, samples)) {
        ShowCheckFailure(*refusal, frameOnScreen());
        return false;
    }
    std::string error;
    Objektdaten* resampled = SplineObjectFromPolyline(*radius, e, static_cast<int32_t>(samples), error);
    if (!resampled) {
        ShowCheckFailure({"", 0, error, 10}, frameOnScreen());
        return false;
    }
    // The old radius curve is deleted only once its replacement exists, so a refusal or a failed
    // resampling above leaves it in place. The dialog is then pointed to the new object.
    DeleteObject(1, radius);
    replaceCurveObject(RadiusCurve, resampled);
    return true;
}

bool ProfileSurfaceWindow::writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) {
    // The curves have to match before the form writes them; a refusal ends the confirmation
    // without writing anything.
    if (!matchRadiusToCentre()) return false;
    // Whether the centre is typed, and its formulas, are read before the write. They are
    // remembered only when the write succeeds.
    const bool centreTyped = takenCurve(Centre) == nullptr;
    const std::array<std::string, 3> formulas = {edit("x1")->text().toStdString(), edit("y1")->text().toStdString(),
                                                 edit("z1")->text().toStdString()};
    if (!FormDialog::writeConfirmed(fields, chosen)) return false;
    if (centreTyped) RememberProfileCentreFormulas(formulas[0], formulas[1], formulas[2]);
    return true;
}

}  // namespace kiv
