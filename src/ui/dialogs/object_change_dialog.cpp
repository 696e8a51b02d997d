/*
 * Extends the form dialog with what the scaling and shear commands need: the choice of one object,
 * an animation box and a height taken from the drawing. The constructor stacks the extra widgets
 * above the buttons, and change_ decides which of them exist. state_ holds the object choice; the
 * choice steps fill it and showChoice() copies it to the widgets. On OK writeConfirmed() turns the
 * form into entries, changes the object and closes the dialog itself, and done() clears up the
 * pick state.
 */
#include "ui/dialogs/object_change_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "commands/object_change.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "dialogs/dialog_frame.h"
#include "picking/snap_dialog_picks.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "ui/dialogs/dialog_point_pick.h"
#include "ui/dialogs/pick_label.h"
#include "ui/dialogs/window_text.h"

namespace kiv {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

const Caption ObjectsCaption{"Obj&ekt", "obj&ect"};
const Caption ObjectItems[] = {{"letztes", "last"}, {"wähle", "select"}};
const Caption AnimateCaption{"a&nimiert", "a&nimated"};
const Caption PointPrompt{"wähle Punkt,, abbrechen <esc>", "select point,, cancel <esc>"};
constexpr int HeightField = 2;

// The buttons must be the last item of the form's vertical layout. With three items the widget
// goes in at index 2, so widgets inserted one after another appear in the order of the calls.
void Insert(QWidget* dialog, QWidget* widget) {
    auto* column = static_cast<QVBoxLayout*>(dialog->layout());
    column->insertWidget(column->count() - 1, widget);  // above the buttons
}

}  // namespace

ObjectChangeDialog::ObjectChangeDialog(const DialogDescription& description, CommandRun runCommand, QWidget* parent)
    : FormDialog(description, parent), change_(ChangeOfDialog(description)) {
    // The parameter hides the base member of the same name, so the member has to be named with its
    // class.
    FormDialog::runCommand = std::move(runCommand);
    objects_ = new QGroupBox(this);
    objects_->setObjectName(QStringLiteral("RGOBJ"));
    auto* row = new QHBoxLayout(objects_);
    // The button ids 0 and 1 are also the indexes into ObjectItems and the values of
    // state_.itemIndex; the three must stay in step.
    items_ = new QButtonGroup(objects_);
    for (int i = 0; i < 2; ++i) {
        auto* button = new QRadioButton(objects_);
        button->setObjectName(QStringLiteral("RGOBJ%1").arg(i));
        items_->addButton(button, i);
        row->addWidget(button);
    }
    count_ = new QLabel(objects_);
    count_->setObjectName(QStringLiteral("Ln"));
    MarkWithoutOwnText(*count_);
    row->addWidget(count_);
    // idClicked comes only from the user, so the setChecked() calls in showChoice() do not start
    // another choice.
    connect(items_, &QButtonGroup::idClicked, this, &ObjectChangeDialog::chooseObject);
    Insert(this, objects_);

    // For the scaling heightPick_ stays null, and the other methods test it before they use it.
    if (change_ != ObjectChange::Scale) {
        heightPick_ = NewPickLabel(QStringLiteral("TLz"), this);
        connect(heightPick_, &QPushButton::clicked, this, &ObjectChangeDialog::pickHeight);
        Insert(this, heightPick_);
        field(HeightField)->installEventFilter(this);
    }
    animate_ = new QCheckBox(this);
    animate_->setObjectName(QStringLiteral("Canim"));
    Insert(this, animate_);
    world_ = new QCheckBox(QStringLiteral("WKS"), this);  // these dialogs work in world coordinates
    world_->setObjectName(QStringLiteral("CWKS"));
    world_->setEnabled(false);
    Insert(this, world_);

    // The plane buttons are looked up by name. A dialog without that group finds none and connects
    // nothing.
    for (int p = 0; p < 3; ++p)
        if (auto* button = findChild<QRadioButton*>(QStringLiteral("%1%2").arg(ShearPlaneGroup).arg(p)))
            connect(button, &QRadioButton::clicked, this, [this, p] { choosePlane(p); });
    applyChangeLanguage(prefs().CurrentLanguage);
}

// The form's own captions are set first, because the shear then replaces the first three labels
// with those of the chosen plane. Changing the plane therefore needs a call of this method too.
void ObjectChangeDialog::applyChangeLanguage(int32_t language) {
    applyLanguage(language);
    objects_->setTitle(Text(ObjectsCaption.in(language)));
    for (int i = 0; i < 2; ++i) items_->button(i)->setText(Text(ObjectItems[i].in(language)));
    animate_->setText(Text(AnimateCaption.in(language)));
    if (change_ == ObjectChange::Shear)
        for (int i = 0; i < 3; ++i) label(i)->setText(Text(ShearLabels(plane())[static_cast<size_t>(i)].in(language)));
    if (heightPick_)
        heightPick_->setText(Text(HeightPickCaption(change_ == ObjectChange::Shear ? plane() : -1).in(language)));
}

// Reads the plane from the checked button; 0 also stands for a dialog without plane buttons or
// with none checked.
int ObjectChangeDialog::plane() const {
    for (int p = 0; p < 3; ++p)
        if (auto* b = findChild<QRadioButton*>(QStringLiteral("%1%2").arg(ShearPlaneGroup).arg(p)); b && b->isChecked())
            return p;
    return 0;
}

void ObjectChangeDialog::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    if (auto* userSystem = findChild<QCheckBox*>(QStringLiteral("CBKS"))) userSystem->hide();
    applyChangeLanguage(prefs().CurrentLanguage);
    // This fills state_ from what is selected before the dialog opens, so it has to come before
    // showChoice().
    ShowPreselectedCount(PresetOneObject, state_);
    showChoice();
}

// Copies state_ to the radio buttons and the count. An itemIndex other than 0 or 1 leaves both
// buttons unmarked.
void ObjectChangeDialog::showChoice() {
    items_->setExclusive(false);  // so that no item can be marked
    for (int i = 0; i < 2; ++i) items_->button(i)->setChecked(i == state_.itemIndex);
    items_->setExclusive(true);
    count_->setText(Text(state_.countText));
    count_->setStyleSheet(state_.colour == CountColour::Red ? QStringLiteral("color: red;")
                                                            : QStringLiteral("color: lime;"));
}

// The item is stored first, since the step reads it from state_. The step goes through runStep()
// and repaints the choice when ApplySingleObjectChoice() has updated state_.
void ObjectChangeDialog::chooseObject(int item) {
    state_.itemIndex = item;
    runStep([this] {
        ObjectChoiceWindow w;
        w.caption = windowTitle().toStdString();
        w.focusMainWindow = [this] { FocusDrawing(*this); };
        w.focusDialog = [this] { if (isVisible()) activateWindow(); };
        ApplySingleObjectChoice(w, state_);
        showChoice();
    });
}

// A new plane gives the three fields a new meaning, so old numbers are replaced by 0, 0 and 1. The
// clicked button is already checked here, so plane() yields the new plane for the labels.
void ObjectChangeDialog::choosePlane(int) {
    field(0)->setText(QStringLiteral("0"));
    field(1)->setText(QStringLiteral("0"));
    field(HeightField)->setText(QStringLiteral("1"));
    applyChangeLanguage(prefs().CurrentLanguage);
}

bool ObjectChangeDialog::eventFilter(QObject* watched, QEvent* event) {
    // The scaling's third field is sz, a length like the others.
    if (heightPick_ && watched == field(HeightField) && event->type() == QEvent::MouseButtonDblClick) {
        // Returning true keeps the double click from the edit, which would otherwise select a word
        // in it.
        pickHeight();
        return true;
    }
    return FormDialog::eventFilter(watched, event);
}

void ObjectChangeDialog::pickHeight() {
    // z for the xy scaling; for the shear the axis across its fixed plane.
    const int32_t which = change_ == ObjectChange::Shear ? plane() : 0;  // 0 z, 1 x, 2 y into the z text
    FocusDrawing(*this);
    runStep([this, which] {
        pick().SnapDialogConfirmed = 0;
        std::string x, y, z;
        const bool taken = PickPointIntoEdits(PointPrompt.in(prefs().CurrentLanguage), which, false, x, y, z);
        // The dialog may have been closed while the pick waited; then neither its fields nor the
        // focus are touched.
        if (!isVisible()) return;
        activateWindow();
        // Only the z text is used, whichever axis was asked for. For shear plane 1 it carries the
        // picked x.
        if (taken) field(HeightField)->setText(Text(z));
        // After a pick the focus is on OK, so that Enter confirms; without one it returns to the
        // height field.
        if (taken) findChild<QPushButton*>(QStringLiteral("BOK"))->setFocus();
        else field(HeightField)->setFocus();
    });
}

// Without a selected object it shows the red count text, puts the focus on the object box and
// returns false, leaving the dialog open.
bool ObjectChangeDialog::writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) {
    if (!model().SelectionHead) {
        state_.countText = NothingChosenText;
        state_.colour = CountColour::Red;
        showChoice();
        objects_->setFocus();
        return false;
    }
    TrimFormEdits(fields);
    const DialogEntries entries = EntriesOf(description(), fields, chosen, prefs().BasicModuleMode != 0);
    const bool animate = animate_->isChecked();
    // The box is read and then cleared, so the animation holds for one change and must be ticked
    // again for the next.
    animate_->setChecked(false);
    const ObjectChangeOutcome outcome = ChangeChosenObject(change_, entries, animate);
    if (outcome.lostPlaneFaces) ShowNumberedMessageNear(49, 0, 0);  // modal, centred
    accept();
    return true;
}

// QDialog's accept() and reject() both end in done(), so the clearing up here serves OK and cancel
// alike.
void ObjectChangeDialog::done(int result) {
    // A height pick that still waits ends; what was picked for the dialog is forgotten.
    if (change_ != ObjectChange::Scale && pick().PickActive) CancelRunningCommand();
    ResetPickState();
    FormDialog::done(result);  // redraws
}

}  // namespace kiv
