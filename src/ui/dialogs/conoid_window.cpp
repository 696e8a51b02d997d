/*
 * Adds a row to the conoid form for taking the director plane from the drawing. A pick writes the
 * plane's coefficients into the four plane edits and, if the plane belongs to a one-face object,
 * remembers that object's header in planeObject_ and offers the keep box. Choosing another kind of
 * plane or showing the window again drops the remembered object. On OK the form does its own work
 * first, and then the remembered object is deleted if the keep box was cleared.
 */
#include "ui/dialogs/conoid_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/vectors.h"
#include "dialogs/director_surface_dialogs.h"
#include "display/regenerate.h"
#include "picking/snap_dialog_picks.h"
#include "protocol/object_store.h"
#include "ui/dialogs/dialog_point_pick.h"
#include "ui/dialogs/pick_label.h"

namespace kiv {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

const Caption PickCaption{"wähle   Richtebene", "select   director plane"};
const Caption SnapCaption{"erw.Punktfang", "ext.snap"};
const Caption KeepCaption{"Richtebene beibehalten", "keep director plane"};
const Caption PlanePrompt{"wähle Ebene..., wähle Strecke oder 1.Punkt..., abbrechen <esc>",
                          "select plane..., select line or 1.point..., cancel <esc>"};
// In the order of the picked values: the three components of the normal, then d.
const char* const PlaneEdits[4] = {"EDa", "EDb", "EDc", "EDd"};

}  // namespace

ConoidWindow::ConoidWindow(QWidget* parent) : FormDialog(ConoidDialog(), parent) {
    planePick_ = NewPickLabel(QStringLiteral("Label22"), this);
    connect(planePick_, &QPushButton::clicked, this, &ConoidWindow::pickDirectorPlane);
    extendedSnap_ = new QCheckBox(this);
    extendedSnap_->setObjectName(QStringLiteral("CHpf"));
    keepPlane_ = new QCheckBox(this);
    keepPlane_->setObjectName(QStringLiteral("CHbeiR"));
    auto* row = new QHBoxLayout;
    row->addWidget(planePick_);
    row->addWidget(extendedSnap_);
    row->addWidget(keepPlane_);
    auto* planes = findChild<QGroupBox*>(QStringLiteral("Keb"));
    auto* column = static_cast<QBoxLayout*>(layout());
    // The row goes directly below the plane group, wherever the form has placed that group.
    column->insertLayout(column->indexOf(planes) + 1, row);
    // A click on a plane item means the plane no longer comes from the picked object, so that
    // object must not be deleted on OK.
    for (QRadioButton* item : planes->findChildren<QRadioButton*>())
        connect(item, &QRadioButton::clicked, this, [this] {
            forgetPlaneObject();
            followPlaneChoice();
        });
    applyPlaneLanguage(prefs().CurrentLanguage);
}

// The pick is offered for any plane once the drawing has points to pick.
void ConoidWindow::followPlaneChoice() {
    applyPlaneLanguage(prefs().CurrentLanguage);
    // A plane needs three points, hence more than two in the model.
    const bool shown = model().PointCount > 2 && entries().choice("Keb") == AnyDirectorPlane;
    planePick_->setVisible(shown);
    extendedSnap_->setVisible(shown);
}

void ConoidWindow::applyPlaneLanguage(int32_t language) {
    planePick_->setText(Text(PickCaption.in(language)));
    extendedSnap_->setText(Text(SnapCaption.in(language)));
    keepPlane_->setText(Text(KeepCaption.in(language)));
}

void ConoidWindow::forgetPlaneObject() {
    planeObject_ = nullptr;
    // Checked even though hidden: writeConfirmed() reads the box without asking whether it is
    // visible, and checked means nothing is deleted.
    keepPlane_->setChecked(true);
    keepPlane_->hide();
}

void ConoidWindow::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    forgetPlaneObject();
    extendedSnap_->setChecked(prefs().ExtendedSnap != 0);
    followPlaneChoice();
}

void ConoidWindow::pickDirectorPlane() {
    FocusDrawing(*this);
    runStep([this] {
        PickedPlane picked;
        WithDialogSnap(extendedSnap_, [&] { picked = PickPlaneWithSnap(PlanePrompt.in(prefs().CurrentLanguage)); });
        // The window can be closed while the pick waits; then neither the edits nor the remembered
        // object change.
        if (!isVisible()) return;
        activateWindow();
        // Only a plane taken makes its object one that OK may delete.
        const bool taken = picked.ok && (picked.key == 0 || picked.key == 13);
        // An object with six faces still supplies its plane, but planeObject_ stays null and the
        // keep box stays hidden, so OK cannot delete the whole body for one of its faces.
        planeObject_ = taken && picked.object && picked.object->faceCount == 1 ? picked.object->firstLine : nullptr;
        keepPlane_->setChecked(true);
        keepPlane_->setVisible(planeObject_ != nullptr);
        if (taken) {
            Extended values[4] = {picked.plane.normal.x, picked.plane.normal.y, picked.plane.normal.z,
                                  picked.plane.d};
            for (int i = 0; i < 4; ++i) {
                RoundDecimals(NumberDecimals, values[i]);
                edit(PlaneEdits[i])->setText(Text(FormatNumber(NumberDecimals, values[i])));
            }
        }
        findChild<QPushButton*>(QStringLiteral("BOK"))->setFocus();
    });
}

bool ConoidWindow::writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) {
    // Noted before the form writes its entries, because the member is cleared afterwards whatever
    // the result.
    const Texte* planeHeader = keepPlane_->isChecked() ? nullptr : planeObject_;
    const bool written = FormDialog::writeConfirmed(fields, chosen);
    planeObject_ = nullptr;
    // The plane goes only once the conoid stands.
    if (!written || !planeHeader || regenerate().LastRunFailed) return written;
    // The object is looked up again by its header, as the run may have rebuilt it; if none is
    // found, nothing is deleted.
    if (Objektdaten* object = ObjectWithFirstLine(planeHeader)) {
        DeleteObject(1, object);
        RegenerateScene(nullptr);
    }
    return written;
}

}  // namespace kiv
