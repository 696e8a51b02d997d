/*
 * Adds picking from the drawing to the user system form: origin, a point on the x-axis and a point
 * in the xy-plane. A click on the pick label or a double click in an origin field starts
 * pickPoints, which hides the window, calls pickStep for one point after another and shows the
 * window again. The picks fill only the edits; the system is defined when OK reaches
 * writeConfirmed.
 */
#include "ui/dialogs/user_system_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include "core/model_state.h"
#include "core/preferences.h"
#include "dialogs/user_system_definition.h"
#include "display/regenerate.h"
#include "picking/snap_dialog_picks.h"
#include "platform/pick_state.h"
#include "ui/dialogs/dialog_point_pick.h"
#include "ui/dialogs/pick_label.h"

namespace kiv {

namespace {

const Caption PickCaption{"wähle  neuen  URSPRUNG, Punkt auf x-ACHSE, Punkt in [xy]-EBENE",
                          "select  new  ORIGIN, point on x-AXIS, point in [xy]-PLANE"};
const Caption SnapCaption{"erw.Punktfang", "ext.snap"};
// The row is the pick step, the column the coordinate: step 1 fills x1, x2 and x3.
const char* const PointFields[3][3] = {{"u1", "u2", "u3"}, {"x1", "x2", "x3"}, {"y1", "y2", "y3"}};

// Five objects of which five are hidden count as none.
bool VisibleObjects() { return model().ObjectCount - model().HiddenObjectCount > 0; }

}  // namespace

UserSystemDialog::UserSystemDialog(QWidget* parent) : FormDialog(UserSystemDefinitionDialog(), parent) {
    pickLabel_ = NewPickLabel(QStringLiteral("LUR"), this);
    extendedSnap_ = new QCheckBox(this);
    extendedSnap_->setObjectName(QStringLiteral("CHpf"));
    // The cast is unchecked, so the form's top layout must remain a box layout. Positions 1 and 2
    // place the label and the snap box directly after its first item.
    auto* column = static_cast<QBoxLayout*>(layout());
    column->insertWidget(1, pickLabel_);
    column->insertWidget(2, extendedSnap_);
    connect(pickLabel_, &QPushButton::clicked, this, &UserSystemDialog::pickPoints);
    for (const char* name : {"u1", "u2", "u3"}) edit(name)->installEventFilter(this);
    if (QCheckBox* axes = choiceBox("CKaKe")) connect(axes, &QCheckBox::toggled, this, [this] { followAxesBox(); });
    applyLanguageAndPicks(prefs().CurrentLanguage);
}

void UserSystemDialog::applyLanguageAndPicks(int32_t language) {
    applyLanguage(language);
    pickLabel_->setText(QString::fromStdString(PickCaption.in(language)));
    extendedSnap_->setText(QString::fromStdString(SnapCaption.in(language)));
}

// Shows the Tskal label and edit only while the axes box is checked. Labels and fields share the
// index of description().fields.
void UserSystemDialog::followAxesBox() {
    const bool axes = choiceBox("CKaKe")->isChecked();
    for (size_t i = 0; i < description().fields.size(); ++i)
        if (description().fields[i].name == "Tskal") {
            label(static_cast<int>(i))->setVisible(axes);
            field(static_cast<int>(i))->setVisible(axes);
        }
}

void UserSystemDialog::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    // The toggled signal comes only on a change, so the first state has to be applied here.
    followAxesBox();
    extendedSnap_->setVisible(VisibleObjects());
    extendedSnap_->setChecked(prefs().ExtendedSnap != 0);
    edit("u1")->setFocus();
}

// Consumes the double click on an origin field, so it starts the picks without also selecting text
// in the edit.
bool UserSystemDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick)
        for (const char* name : {"u1", "u2", "u3"})
            if (watched == edit(name)) {
                pickPoints();
                return true;
            }
    return FormDialog::eventFilter(watched, event);
}

// One point into its three fields; false when none was taken.
bool UserSystemDialog::pickStep(int step) {
    // The prompt depends on the step and passes through the snap mode question before the pick
    // begins. A pick not taken leaves the step's three fields as they were.
    const std::string prompt = AskSnapModeForPoint(UserSystemPickPrompt(step, prefs().CurrentLanguage));
    std::string x, y, z;
    if (!PickPointIntoEdits(prompt, -1, false, x, y, z)) return false;
    edit(PointFields[step][0])->setText(QString::fromStdString(x));
    edit(PointFields[step][1])->setText(QString::fromStdString(y));
    edit(PointFields[step][2])->setText(QString::fromStdString(z));
    return true;
}

void UserSystemDialog::pickPoints() {
    // Three points are needed to choose from: with a PointCount of 2 nothing happens, with 3 the
    // picks start.
    if (model().PointCount <= 2) return;
    FocusDrawing(*this);
    runStep([this] {
        hide();
        // Tells whether the latest pick was taken, and so ends the chain early and picks the focus
        // at the end.
        bool last = false;
        WithDialogSnap(extendedSnap_->isVisible() ? extendedSnap_ : nullptr, [&] {
            last = pickStep(0);
            if (last) {
                last = pickStep(1);
                // Skipping the second point, as opposed to cancelling, derives both remaining
                // points from the origin just written. The six texts fill x1 to y3 in that order,
                // and no third pick follows.
                if (!last && pick().SnapPointSkipped) {
                    const auto t = PointsParallelToWorld(edit("u1")->text().toStdString(),
                                                         edit("u2")->text().toStdString(),
                                                         edit("u3")->text().toStdString());
                    const char* names[] = {"x1", "x2", "x3", "y1", "y2", "y3"};
                    for (size_t i = 0; i < 6; ++i) edit(names[i])->setText(QString::fromStdString(t[i]));
                } else if (last) {
                    last = pickStep(2);
                }
            }
        });
        // A dialog ended while the picks ran must not be brought back by show.
        if (endedDuringStep()) return;
        show();
        raise();
        activateWindow();
        // Only three completed picks lead to the name field; a cancel at any step, or a skipped
        // second point, leads to y1.
        edit(last ? "Tname" : "y1")->setFocus();
    });
}

// Closes the window before the definition is written, then calls afterDefinition if one has been
// set.
bool UserSystemDialog::writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) {
    closeConfirmed();
    WriteUserSystemDefinition(fields, chosen);
    if (afterDefinition) afterDefinition();
    return true;
}

}  // namespace kiv
