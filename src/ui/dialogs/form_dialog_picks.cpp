// The form window's point picks: labels that take a point from the drawing
// into three fields, with the dialog's own extended-snap box, and the
// further buttons of a description.

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include "core/model_state.h"
#include "core/preferences.h"
#include "dialogs/dialog_frame.h"
#include "picking/pick_steps.h"
#include "ui/dialogs/dialog_point_pick.h"
#include "ui/dialogs/form_dialog.h"
#include "ui/dialogs/pick_label.h"

namespace kiv {

namespace {

// Fills three edit fields at a time from a point taken in the drawing, and connects the form's
// further buttons. A pick label leads to pickPoint, which first settles what the choices allow,
// then waits for the point as a step and moves the focus on. The lookups by name and the pair of
// entries() and setTexts() serve the curve code too; they rely on edits_ and groups_ standing in
// the order of the description's fields and choices.
bool VisibleObjects() { return model().ObjectCount - model().HiddenObjectCount > 0; }

}  // namespace

void FormDialog::addPointPicks(QLayout* layout) {
    const std::vector<PointPickSpec>& picks = description_.pointPicks;
    // Without point picks no snap box is made, and extendedSnap_ stays null.
    if (picks.empty()) return;
    auto* row = new QHBoxLayout;
    for (size_t k = 0; k < picks.size(); ++k) {
        auto* label = NewPickLabel(QString::fromStdString(picks[k].name), this);
        connect(label, &QPushButton::clicked, this, [this, k] { pickPoint(k); });
        row->addWidget(label);
        pickLabels_.push_back(label);
        for (const std::string& name : picks[k].fields)
            for (size_t i = 0; i < edits_.size(); ++i)
                if (description_.fields[i].name == name) {
                    // The edit fields and pickOfEdit_ must be filled before this runs. A field
                    // named by two picks, say 0 and 2, keeps the later one, 2.
                    pickOfEdit_[i] = static_cast<int>(k);
                    edits_[i]->installEventFilter(this);
                }
    }
    layout->addItem(row);
    extendedSnap_ = new QCheckBox(this);
    extendedSnap_->setObjectName(QStringLiteral("CHpf"));
    layout->addWidget(extendedSnap_);
    // Comes last because it connects the snap box just made.
    excludeSnap();
}

void FormDialog::excludeSnap() {
    QCheckBox* box = description_.excludesSnap.empty() ? nullptr : choiceBox(description_.excludesSnap);
    if (!box) return;
    // Both connections use clicked, which setChecked does not emit, so the two boxes can clear
    // each other without calling back and forth.
    connect(box, &QCheckBox::clicked, this, [this] {
        extendedSnap_->setChecked(false);
        for (const PointPickSpec& pick : description_.pointPicks)
            if (pick.hiddenBy == description_.excludesSnap) edit(pick.fields[0])->setFocus();
    });
    connect(extendedSnap_, &QCheckBox::clicked, this, [this, box](bool ticked) {
        if (!ticked) return;
        box->setChecked(false);
        // Unticking by code emits no click, so what depends on the choices has to be updated here.
        followChoices(prefs().CurrentLanguage);
    });
}

void FormDialog::addButtons(QLayout* row) {
    for (const ButtonSpec& b : description_.buttons) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromStdString(b.name));
        // Buttons in a QDialog are auto-default otherwise, and Enter could press this one.
        button->setAutoDefault(false);
        // The button specification is held by reference, so the description must outlive the
        // window.
        connect(button, &QPushButton::clicked, this, [this, &b] {
            DialogEntries now = entries();
            b.press(now);
            setTexts(now);
        });
        row->addWidget(button);
        buttons2_.push_back(button);
    }
}

void FormDialog::followPickLabels() {
    const bool visible = VisibleObjects();
    if (extendedSnap_) extendedSnap_->setVisible(visible);
    for (size_t k = 0; k < pickLabels_.size(); ++k) {
        const std::string& hiddenBy = description_.pointPicks[k].hiddenBy;
        const QCheckBox* box = hiddenBy.empty() ? nullptr : choiceBox(hiddenBy);
        // A label shows only while some object is visible and its hiding box, if it has one, is
        // unticked.
        pickLabels_[k]->setVisible(visible && !(box && box->isChecked()));
    }
}

QLineEdit* FormDialog::edit(const std::string& name) const {
    for (size_t i = 0; i < edits_.size(); ++i)
        if (description_.fields[i].name == name) return edits_[i];
    return nullptr;
}

QCheckBox* FormDialog::choiceBox(const std::string& name) const {
    // A null entry in buttons_ marks the group widget as a check box, which is what makes the cast
    // valid.
    for (size_t g = 0; g < groups_.size(); ++g)
        if (!buttons_[g] && description_.choices[g].name == name) return static_cast<QCheckBox*>(groups_[g]);
    return nullptr;
}

DialogEntries FormDialog::entries() const {
    return EntriesOf(description_, formFields(), choices(), prefs().BasicModuleMode != 0);
}

void FormDialog::setTexts(const DialogEntries& e) {
    // Equal texts are left alone, since setText moves the cursor and drops the undo history. If
    // fewer texts come than there are fields, the rest stay as they are.
    for (size_t i = 0; i < edits_.size() && i < e.texts.size(); ++i)
        if (edits_[i]->text().toStdString() != e.texts[i]) edits_[i]->setText(QString::fromStdString(e.texts[i]));
}

void FormDialog::pickPoint(size_t k) {
    const PointPickSpec& pickSpec = description_.pointPicks[k];
    if (!pickSpec.hiddenBy.empty())
        if (const QCheckBox* box = choiceBox(pickSpec.hiddenBy); box && box->isChecked()) return;
    if (!pickSpec.unticks.empty())
        if (QCheckBox* box = choiceBox(pickSpec.unticks); box && box->isChecked()) {
            // The pick takes precedence over this choice, which is given up even if the pick then
            // yields no point.
            box->setChecked(false);
            followChoices(prefs().CurrentLanguage);
        }
    if (model().PointCount < 2) return;  // nothing in the drawing to take a point from
    // Taken in the user system unless the world-system box says otherwise.
    const bool inUserSystem = worldSystem_->isVisible() && !worldSystem_->isChecked();
    FocusDrawing(*this);
    runStep([this, k, inUserSystem] {
        const PointPickSpec& pick = description_.pointPicks[k];
        const std::string prompt = pick.prompt.in(prefs().CurrentLanguage) + PromptText(CancelPrompt);
        bool taken = false;
        WithDialogSnap(extendedSnap_, [&] {
            const std::string asked = AskSnapModeForPoint(prompt, pick.promptEndsWithSnapDialog);
            taken = PickPointIntoDialogEdits(*this, steps_, asked, inUserSystem, edit(pick.fields[0]),
                                             edit(pick.fields[1]), edit(pick.fields[2]));
        });
        if (endedDuringStep()) return;
        // After a pick the focus goes to the named field, or to OK if none is named; without a
        // point it returns to the first of the three fields.
        QWidget* focus = taken ? (pick.focusAfter.empty() ? static_cast<QWidget*>(ok_) : edit(pick.focusAfter))
                               : edit(pick.fields[0]);
        focus->setFocus();
    });
}

}  // namespace kiv
