// The form window's guide curves: a pick label takes a curve from the
// drawing, either its texts into the six curve fields or the curve object
// itself, named in the curve label; the keep box decides whether a taken
// curve stays in the model after OK.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <exception>
#include <optional>
#include <utility>

#include "commands/guide_curve_capture.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "dialogs/curve_group.h"
#include "dialogs/dialog_frame.h"
#include "display/regenerate.h"
#include "kernel/curve_reversal.h"
#include "platform/pick_state.h"
#include "protocol/object_store.h"
#include "protocol/protocol_append.h"
#include "ui/dialogs/dialog_point_pick.h"
#include "ui/dialogs/form_dialog.h"
#include "ui/dialogs/pick_label.h"
#include "ui/dialogs/window_text.h"

namespace kiv {

namespace {

// Lets each curve group be filled from the drawing instead of by typing, and carries the outcome
// through to OK. A capture leaves its result in the group's edit fields and in its CurvePick
// entry; text in the curve label means that the stored object itself is used, an empty label that
// the fields count. Picking, refusing and forgetting a curve all rewrite this shared state. The
// entries of curves_ stand in the order of the description's curveGroups, so the rows have to be
// built before captions, picks or resets use them.
QString Text(const std::string& s) { return QString::fromStdString(s); }

// With 5 objects of which 5 are hidden the difference is 0, and the curve picks stay closed.
bool VisibleObjects() { return model().ObjectCount - model().HiddenObjectCount > 0; }

// A negative group number marks the lock; null counts as not locked, so callers may pass an empty
// pointer.
bool Locked(const Objektdaten* object) { return object && object->group < 0; }

// The capture knows the forms by their names without the class letter.
GuideCurveDialog CaptureKind(const std::string& windowName) {
    // Only the leading T goes, and only before an F at the very start: "TFabc" becomes "Fabc",
    // while "Fabc" or "abTF" pass unchanged.
    return GuideCurveDialogOf(windowName.rfind("TF", 0) == 0 ? windowName.substr(1) : windowName);
}

}  // namespace

void FormDialog::addCurveGroups(QLayout* layout) {
    for (size_t g = 0; g < description_.curveGroups.size(); ++g) {
        const CurveGroupSpec& curveSpec = description_.curveGroups[g];
        CurvePick c;
        auto* row = new QHBoxLayout;
        c.pick = NewPickLabel(Text(curveSpec.pickLabel), this);
        // The group is captured by its index, because c is a local that is copied into curves_
        // only further down; a reference to it would not outlive this pass of the loop.
        connect(c.pick, &QPushButton::clicked, this, [this, g] { pickCurve(g); });
        c.label = new QLabel(this);
        c.label->setObjectName(Text(curveSpec.curveLabel));
        MarkWithoutOwnText(*c.label);
        c.label->setStyleSheet(QStringLiteral("background: white;"));
        // Label and keep box stay hidden until pickCurve has something to show in them.
        c.label->hide();
        c.keep = new QCheckBox(this);
        c.keep->setObjectName(Text(curveSpec.keepBox));
        c.keep->hide();
        row->addWidget(c.pick);
        row->addWidget(c.label);
        row->addWidget(c.keep);
        layout->addItem(row);
        curves_.push_back(c);
    }
}

void FormDialog::applyCurveCaptions(int32_t language) {
    for (size_t g = 0; g < curves_.size(); ++g) {
        curves_[g].pick->setText(Text(description_.curveGroups[g].pickCaption.in(language)));
        curves_[g].keep->setText(Text(description_.curveGroups[g].keepCaption.in(language)));
    }
}

// Formula fields are shown or hidden, while the range and count fields stay visible and are only
// opened or closed. Fields are found by name, and a name without a field is passed over.
void FormDialog::showCurveForm(size_t g, bool formulas, bool range, bool count) {
    const CurveGroupSpec& curveSpec = description_.curveGroups[g];
    for (const std::string* name : {&curveSpec.x, &curveSpec.y, &curveSpec.z})
        for (size_t i = 0; i < edits_.size(); ++i)
            if (description_.fields[i].name == *name) {
                edits_[i]->setVisible(formulas);
                labels_[i]->setVisible(formulas);
            }
    if (QLineEdit* e = edit(curveSpec.start)) e->setEnabled(range);
    if (QLineEdit* e = edit(curveSpec.end)) e->setEnabled(range);
    if (QLineEdit* e = edit(curveSpec.count)) e->setEnabled(count);
    // Remembered so that followCurveChoices can close the same fields again after the choices have
    // changed.
    curves_[g].rangeOpen = range;
    curves_[g].countOpen = count;
}

void FormDialog::followCurveChoices(const std::vector<int>& chosen) {
    for (size_t g = 0; g < curves_.size(); ++g) {
        const CurveGroupSpec& curveSpec = description_.curveGroups[g];
        curves_[g].pick->setVisible(CurveGroupUsed(curveSpec, chosen));
        // An empty label means a typed curve, whose fields are left to the choices alone. The
        // lines below only close fields, they never open one.
        if (curves_[g].label->text().isEmpty()) continue;
        for (const std::string* name : {&curveSpec.start, &curveSpec.end})
            if (QLineEdit* e = edit(*name); e && !curves_[g].rangeOpen) e->setEnabled(false);
        if (QLineEdit* e = edit(curveSpec.count); e && !curves_[g].countOpen) e->setEnabled(false);
    }
}

// Typed curves again: no object known, the labels empty, the fields open.
void FormDialog::forgetCurves() {
    for (size_t g = 0; g < curves_.size(); ++g) {
        CurvePick& c = curves_[g];
        c.object = c.formulaObject = nullptr;
        c.label->clear();
        c.label->hide();
        c.keep->setEnabled(true);
        // Ticked is the starting state: a taken curve stays in the model unless the user unticks
        // the box.
        c.keep->setChecked(true);
        c.keep->hide();
        showCurveForm(g, true, true, true);
    }
    if (curves_.empty()) return;
    // A capture may have ticked and closed this box; here it is opened again, though its tick
    // stays as it is.
    worldSystem_->setEnabled(true);
    followChoices(prefs().CurrentLanguage);  // the fields the choices close stay closed
    curvesChanged();
}

void FormDialog::resetCurves() {
    forgetCurves();
    for (CurvePick& c : curves_) c.pick->setEnabled(VisibleObjects());
}

// Null also when only the curve's texts were taken: that object is held in formulaObject and is
// not reported here.
Objektdaten* FormDialog::takenCurve(size_t g) const {
    return g < curves_.size() && !curves_[g].label->text().isEmpty() ? curves_[g].object : nullptr;
}

CapturedCurves FormDialog::capturedCurves() const {
    CapturedCurves captured;
    // Typed curves are entered as null, so that the position in the result remains the group's
    // index.
    for (size_t g = 0; g < curves_.size(); ++g) captured.push_back(takenCurve(g));
    return captured;
}

void FormDialog::replaceCurveObject(size_t g, Objektdaten* object) {
    if (g < curves_.size()) curves_[g].object = object;
}

void FormDialog::pickCurve(size_t g) {
    FocusDrawing(*this);
    runStep([this, g] {
        const CurveGroupSpec& curveSpec = description_.curveGroups[g];
        CurvePick& c = curves_[g];
        GuideCurveFields f;
        // The present texts go into the capture and come back through the same structure, so
        // whatever it leaves alone is written back unchanged. All six names must belong to fields
        // of the form, since the result of edit() is used untested.
        f.x = edit(curveSpec.x)->text().toStdString();
        f.y = edit(curveSpec.y)->text().toStdString();
        f.z = edit(curveSpec.z)->text().toStdString();
        f.start = edit(curveSpec.start)->text().toStdString();
        f.end = edit(curveSpec.end)->text().toStdString();
        f.count = edit(curveSpec.count)->text().toStdString();
        f.hasLabel = true;
        f.labelName = curveSpec.curveLabel;
        f.label = c.label->text().toStdString();
        // Cleared first, so that an object found here after the capture comes from this pick and
        // not from an earlier one.
        pick().PickedObject = nullptr;
        GuideCurveCapture taken;
        prefs().NegativeGroupsPickable = 1;  // a curve of a locked group may serve
        try {
            taken = CaptureGuideCurve(curveSpec.prompt.in(prefs().CurrentLanguage), CaptureKind(description_.windowName), f);
        } catch (const std::exception&) {
            prefs().NegativeGroupsPickable = 0;
            QMessageBox::warning(this, windowTitle(), Text(MessageText(243)));
            cancel_->click();
            return;
        }
        // Reset here and in the handler above; left at 1, the setting would outlast this pick.
        prefs().NegativeGroupsPickable = 0;
        // The user may have ended the dialog while the capture waited; then neither fields nor
        // curve state are touched.
        if (endedDuringStep()) return;
        if (!taken.taken) {
            cancel_->setFocus();
            return;
        }
        // Tested before anything is written to the form. Where no object is used itself, the one
        // whose texts were taken is checked.
        if (refusedWhenTaken(g, taken.object ? taken.object : pick().PickedObject)) return;
        // Has to come before the fields are written, as it may swap start and end, replace the
        // object and change the label text.
        if (curveSpec.runsFromPickedEnd) runFromPickedEnd(taken.object, f);
        edit(curveSpec.x)->setText(Text(f.x));
        edit(curveSpec.y)->setText(Text(f.y));
        edit(curveSpec.z)->setText(Text(f.z));
        edit(curveSpec.start)->setText(Text(f.start));
        edit(curveSpec.end)->setText(Text(f.end));
        edit(curveSpec.count)->setText(Text(f.count));
        c.label->setText(Text(f.label));
        c.label->setVisible(!f.label.empty());
        showCurveForm(g, f.formulasShown, f.rangeEnabled, f.countEnabled);
        if (f.worldSystemLocked && worldSystem_->isVisible()) {
            worldSystem_->setChecked(true);
            worldSystem_->setEnabled(false);
        }
        // Only one of the two is kept: the object used itself, or the one whose texts were taken.
        c.object = taken.object;
        c.formulaObject = taken.object ? nullptr : pick().PickedObject;
        c.keep->setEnabled(!Locked(c.object) && !Locked(c.formulaObject));
        c.keep->setVisible(c.object || c.formulaObject);
        ok_->setFocus();
        curveTaken(g);
        curvesChanged();
        // In a user system the other inputs are asked again for the curve's world coordinates.
        if (!worldSystem_->isVisible() || curveSpec.emptiedByPick.empty()) return;
        for (const std::string& name : curveSpec.emptiedByPick) edit(name)->clear();
        // Takes the focus back from OK, which got it above, because these inputs are now missing.
        edit(curveSpec.emptiedByPick.front())->setFocus();
    });
}

// The curve is typed again, its fields empty, with the refusal beside the dialog.
bool FormDialog::refusedWhenTaken(size_t g, const Objektdaten* object) {
    const CurveGroupSpec& curveSpec = description_.curveGroups[g];
    if (!curveSpec.objectCheckedWhenTaken || !curveSpec.objectCheck || !object) return false;
    // The check sees the entries as they stood before this capture, since the new texts are not in
    // the fields yet.
    const std::optional<CheckFailure> failure = curveSpec.objectCheck(*object, entries());
    if (!failure) return false;
    pick().PickedObject = nullptr;
    CurvePick& c = curves_[g];
    c.object = c.formulaObject = nullptr;
    c.label->clear();
    c.label->hide();
    c.keep->hide();
    showCurveForm(g, true, true, true);
    for (const std::string* name :
         {&curveSpec.x, &curveSpec.y, &curveSpec.z, &curveSpec.start, &curveSpec.end, &curveSpec.count})
        edit(*name)->clear();
    ShowCheckFailure(*failure, frameOnScreen());
    // An empty name and a name that no child widget bears both give null, and the focus then goes
    // to OK.
    QWidget* focus = curveSpec.focusAfterRefusal.empty()
                         ? nullptr
                         : findChild<QWidget*>(QString::fromStdString(curveSpec.focusAfterRefusal));
    (focus ? focus : static_cast<QWidget*>(ok_))->setFocus();
    return true;
}

// A curve picked past its middle turns round, so that it runs from the end picked.
void FormDialog::runFromPickedEnd(Objektdaten*& object, GuideCurveFields& f) {
    const PickState& p = pick();
    if (!object) {
        // With texts alone, exchanging the limits is enough: a range from 0 to 10 becomes one from
        // 10 to 0, and the formulas stay.
        if (IsInSecondHalfOfObject(p.PickedObject, p.PickedPoint, p.PickedEdge)) std::swap(f.start, f.end);
        return;
    }
    if (!IsInSecondHalfOfObject(object, p.PickedPoint, p.PickedEdge)) return;
    ReverseCurveObject(0, object);
    if (!object) return;
    const size_t lineEnd = f.label.find('\n');
    // Only the first line of the label names the object. "A\nrest" becomes "B\nrest" when the
    // reversed curve is called B; without a line break the new name stands alone.
    f.label = CurveObjectName(*object) + (lineEnd == std::string::npos ? std::string() : f.label.substr(lineEnd));
}

void FormDialog::writeCurveDialog(std::vector<FormField>& fields, const std::vector<int>& chosen, bool world) {
    // The captured curves and the unkept ones are gathered before the window closes, so nothing
    // after accept() depends on the curve labels or keep boxes.
    const CapturedCurves captured = capturedCurves();
    std::vector<const Texte*> unkept;
    for (size_t g = 0; g < curves_.size(); ++g) {
        const Objektdaten* used = captured[g] ? curves_[g].object : curves_[g].formulaObject;
        // The first line is noted instead of the object, which is looked up again after the
        // writing; one that is no longer found is skipped.
        if (used && !curves_[g].keep->isChecked()) unkept.push_back(used->firstLine);
    }
    // Set before accept(), because that calls done(), where the mark must already stand.
    confirmed_ = true;
    accept();
    WriteCurveDialogObject(description_, fields, chosen, world, prefs().BasicModuleMode != 0, captured);
    if (unkept.empty()) return;
    for (const Texte* header : unkept)
        if (Objektdaten* object = ObjectWithFirstLine(header)) DeleteObject(1, object);
    RegenerateScene(nullptr);  // the surface was built already: a redraw without the curves
}

void FormDialog::followFieldLeft(size_t index) {
    DialogEntries now = entries();
    const std::optional<CheckFailure> failure = description_.fieldLeft(description_.fields[index].name, now);
    // Texts changed by the description's function are shown even when it reports a failure. The
    // choices follow below, for button groups only; check boxes have a null entry and are passed
    // over.
    setTexts(now);
    for (size_t g = 0; g < buttons_.size() && g < now.choices.size(); ++g)
        if (buttons_[g] && buttons_[g]->checkedId() != now.choices[g])
            if (QAbstractButton* item = buttons_[g]->button(now.choices[g])) item->setChecked(true);
    if (!failure) return;
    ShowCheckFailure(*failure, frameOnScreen());
    // A failure naming no edit field leaves the focus where it is.
    if (QLineEdit* e = edit(failure->field)) e->setFocus();
}

void FormDialog::followChoiceClicked(const std::string& choice) {
    if (!description_.choiceClicked) return;
    DialogEntries now = entries();
    description_.choiceClicked(choice, now);
    // Only texts are taken back; a choice changed in the entries has no effect on the form here.
    setTexts(now);
}

}  // namespace kiv
