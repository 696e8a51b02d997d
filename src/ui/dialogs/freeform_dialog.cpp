/*
 * Builds the window for a free-form surface form and carries out its four click labels and its
 * confirmation. Choosing supports checks two counts, lets the user pick the curves into the
 * model's selection list and describes the result; confirming then writes the surface from the
 * subdivision text. The other three labels work on a surface picked in the drawing and bring the
 * window back afterwards. The selection and marked-segment lists belong to the shared model, so
 * closing the window empties them whichever way it ends. The move point state is shared as well:
 * its confirmed flag is cleared on show and set after a successful write.
 */
#include "ui/dialogs/freeform_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "commands/freeform_dialog.h"
#include "commands/freeform_support_edit.h"
#include "commands/object_selection.h"
#include "core/formula_parser.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "dialogs/freeform_dialog_description.h"
#include "dialogs/move_point_dialog.h"
#include "display/regenerate.h"
#include "platform/message_window.h"
#include "platform/ui.h"
#include "ui/dialogs/move_point_window.h"
#include "ui/dialogs/pick_label.h"
#include "ui/dialogs/window_text.h"

namespace kiv {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }
std::string Said(const Caption& c) { return c.in(prefs().CurrentLanguage); }

// The values index both field() and the fields vector given to writeConfirmed, so they must follow
// the order of the fields in the form description.
enum Field { Segments = 0, Subdivision = 1, Distance = 2 };

}  // namespace

// The base form must already have a QVBoxLayout, because the cast is unchecked. The choice label,
// its description and the keep box take positions 0 to 2, above what the base class laid out.
FreeFormDialog::FreeFormDialog(QWidget* parent) : FormDialog(FreeFormDialogDescription(), parent) {
    auto* column = static_cast<QVBoxLayout*>(layout());
    choose_ = addClickLabel("LP1");
    column->insertWidget(0, choose_);
    choice_ = new QLabel(this);
    choice_->setObjectName(QStringLiteral("Lleit"));
    MarkWithoutOwnText(*choice_);
    choice_->setStyleSheet(QStringLiteral("background: white;"));
    choice_->hide();
    column->insertWidget(1, choice_);
    keep_ = new QCheckBox(this);
    keep_->setObjectName(QStringLiteral("CHbei"));
    keep_->hide();
    column->insertWidget(2, keep_);
    change_ = addClickLabel("Laend");
    offset_ = addClickLabel("Lparal");
    boundary_ = addClickLabel("Lrand");
    auto* row = new QHBoxLayout;
    for (QPushButton* label : {change_, offset_, boundary_}) row->addWidget(label);
    // Inserting at count() - 1 puts the row before the last item of the column: with 6 items it
    // goes in at index 5 and the old last item moves to 6.
    column->insertLayout(column->count() - 1, row);
    connect(choose_, &QPushButton::clicked, this, [this] { runStep([this] { chooseSupports(); }); });
    connect(change_, &QPushButton::clicked, this, [this] { runStep([this] { changeSurface(); }); });
    connect(offset_, &QPushButton::clicked, this, [this] { runStep([this] { makeOffset(); }); });
    connect(boundary_, &QPushButton::clicked, this, [this] { runStep([this] { makeBoundary(); }); });
    // Comes last because it sets the text of the labels and the box made above.
    applyLanguage(prefs().CurrentLanguage);
}

QPushButton* FreeFormDialog::addClickLabel(const char* name) {
    auto* label = NewPickLabel(QString::fromLatin1(name), this);
    return label;
}

void FreeFormDialog::applyLanguage(int32_t language) {
    FormDialog::applyLanguage(language);
    const FreeFormDialogTexts& t = FreeFormTexts();
    choose_->setText(Text(t.choose.in(language)));
    change_->setText(Text(t.change.in(language)));
    offset_->setText(Text(t.offset.in(language)));
    boundary_->setText(Text(t.boundary.in(language)));
    keep_->setText(Text(t.keep.in(language)));
    if (auto* close = findChild<QPushButton*>(QStringLiteral("Babbr"))) close->setText(Text(t.close.in(language)));
}

// Runs again when a hidden window is shown after a pick, so the description of an earlier choice
// is cleared then too.
void FreeFormDialog::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    movePoint().PointDialogConfirmed = 0;
    choice_->clear();
    choice_->hide();
    const ModelState& m = model();
    // Choosing needs at least one object that is not hidden: 5 objects with 5 hidden give 0 and
    // disable the label.
    choose_->setEnabled(m.ObjectCount - m.HiddenObjectCount > 0);
    keep_->setChecked(true);
    keep_->hide();
    field(Subdivision)->setFocus();
}

// accept() and reject() both end in done(), so the two model lists are freed on confirming and on
// cancelling alike.
void FreeFormDialog::done(int result) {
    ModelState& m = model();
    FreePointChain(m.MarkedSegmentsHead, m.MarkedSegmentsTail);
    FreeList(m.SelectionHead, m.SelectionTail);
    FormDialog::done(result);
}

void FreeFormDialog::refuseBeside(const std::string& text, int index) {
    // The message goes 10 pixels to the right of the frame: a window at x 200 with a 300 wide
    // frame puts it at 510.
    ShowMessageNear(text, x() + frameGeometry().width() + 10, y());
    field(index)->setFocus();
    field(index)->selectAll();
}

void FreeFormDialog::showCentred(int message) { ui().showMessage(MessageRequest{MessageText(message)}); }

// Reads a whole number of at least 1 from a field that may hold a formula. On failure it shows the
// reason, selects the field's text and returns false.
bool FreeFormDialog::readCount(int index, int32_t& value) {
    QLineEdit* edit = field(index);
    std::string text = edit->text().toStdString();
    // A comma counts as the decimal sign only when there is no point: "2,5" becomes "2.5", while
    // "1.000,5" stays as typed. The text is written back so that the field shows what is
    // evaluated.
    if (text.find('.') == std::string::npos)
        for (char& c : text)
            if (c == ',') c = '.';
    edit->setText(Text(text));
    if (text.find(';') != std::string::npos) {
        refuseBeside(MessageText(159), index);
        return false;
    }
    Extended v = 0;
    std::string message;
    int32_t position = 0;
    if (!EvaluateFormula(1, text, v, message, position)) {
        refuseBeside(message, index);
        return false;
    }
    // Rounded before the range check: 0.6 becomes 1 and passes, 0.4 becomes 0 and is refused.
    value = static_cast<int32_t>(std::lround(static_cast<double>(v)));
    if (value >= 1) return true;
    refuseBeside(Said(FreeFormTexts().badCount), index);
    return false;
}

// Checks the fields before it touches the selection, so a refused count leaves the previous
// selection in the model. The colour is set back to black here because showChoiceError may have
// left it red.
void FreeFormDialog::chooseSupports() {
    RegenerateScene(nullptr);
    choice_->setStyleSheet(QStringLiteral("background: white; color: black;"));
    // A blank field just gets the focus, without a message; only filled fields reach readCount.
    for (int index : {Segments, Subdivision})
        if (field(index)->text().trimmed().isEmpty()) {
            field(index)->setFocus();
            return;
        }
    int32_t segments = 0, subdivision = 0;
    // The || stops at the first refusal, so one message appears at a time. The subdivision is read
    // here just to check it; writeConfirmed evaluates the text again.
    if (!readCount(Segments, segments) || !readCount(Subdivision, subdivision)) return;
    choice_->clear();
    ModelState& m = model();
    FreeList(m.SelectionHead, m.SelectionTail);
    uint8_t ok = 0;
    uint16_t key = 0;
    // The '&' that marks the label's shortcut key is removed, since the prompt would otherwise
    // show it: "&Pick" becomes "Pick:" followed by the choice prompt.
    SelectSupportCurves(choose_->text().remove('&').toStdString() + ":" + Said(FreeFormTexts().choicePrompt), ok,
                        key);
    activateWindow();
    // Reset before the result is tested, so a cancelled pick clears it too.
    prefs().Pick2DOnly = 0;
    if (!ok || !m.SelectionHead) {
        FreeList(m.SelectionHead, m.SelectionTail);
        choice_->show();
        if (key == 13) choice_->setText(Text(Said(FreeFormTexts().invalid)));
        return;
    }
    SupportChoice choice;
    const ChoiceOutcome outcome = TakeSupportChoice(segments, choice);
    // Message and refusal are shown before ok is tested, so a choice that is taken can still come
    // with a notice.
    if (outcome.message != 0) showCentred(outcome.message);
    if (!outcome.refusal.empty()) refuseBeside(outcome.refusal, Segments);
    if (!outcome.ok) return;
    // The field counts segments, one less than the points: 5 points per polygon show as 4.
    field(Segments)->setText(QString::number(choice.pointsPerPolygon - 1));
    choice_->setText(Text(SupportChoiceText(choice)));
    choice_->show();
    keep_->show();
    keep_->setChecked(true);
}

void FreeFormDialog::showChoiceError(const std::string& text) {
    QApplication::beep();
    choice_->setStyleSheet(QStringLiteral("background: white; color: red;"));
    choice_->setText(Text(text));
    choice_->show();
}

// Evaluates the subdivision text again and rounds it as readCount does. A mesh error is shown in
// the choice label and returns false without accept(); success sets the flag before accept()
// closes the window.
bool FreeFormDialog::writeConfirmed(std::vector<FormField>& fields, const std::vector<int>&) {
    Extended subdivision = 0;
    std::string message;
    int32_t position = 0;
    EvaluateFormula(1, fields[Subdivision].text, subdivision, message, position);
    // A hidden keep box counts as ticked, so the supports are deleted only if the box was offered
    // and the user cleared it.
    const FreeFormWriteOutcome outcome = WriteFreeFormSurface(
        !keep_->isVisible() || keep_->isChecked(), static_cast<int32_t>(std::lround(static_cast<double>(subdivision))),
        fields[Subdivision].text);
    if (!outcome.ok) {
        showChoiceError(outcome.meshError);
        return false;
    }
    movePoint().PointDialogConfirmed = 1;
    accept();
    return true;
}

void FreeFormDialog::backToDialog() {
    show();
    activateWindow();
}

void FreeFormDialog::changeSurface() {
    // Saved before the pick and put back straight after it, so the early returns below leave the
    // status line as it was.
    const std::string status = GetStatusText();
    Objektdaten* surface = PickFreeFormSurface(false);
    SetStatusText(status);
    if (!surface) return backToDialog();
    SupportEdit edit;
    edit.found = FindSupportGrid(surface, true);
    if (edit.found.message != 0) showCentred(edit.found.message);
    if (!edit.found.grid) return backToDialog();
    // The fields take the values of the grid that was found, replacing what the user had typed.
    field(Subdivision)->setText(Text(edit.found.subdivisionText));
    field(Segments)->setText(QString::number(edit.found.segments));
    RegenerateScene(nullptr);
    // The editor reaches the user through these callbacks. The move window's return value is
    // dropped; its choices stay in the shared move point state. Saving needs an explicit yes.
    SupportEditWindows windows;
    windows.askMoveMode = [this] { ShowMovePointWindow(this); };
    windows.confirmSave = [] { return ConfirmYesNo(Said(FreeFormTexts().saveQuestion)) == ConfirmYes; };
    windows.showError = [this](const std::string& text) { showChoiceError(text); };
    EditSupportPoints(edit, windows);
    SetStatusText(status);
    backToDialog();
}

void FreeFormDialog::makeOffset() {
    const std::string text = field(Distance)->text().toStdString();
    Extended distance = 0;
    std::string message;
    int32_t position = 0;
    // A distance of either sign passes, since the test uses its absolute value: -2 is accepted, 0
    // is not. Only an empty field beeps; a bad formula or a zero just returns the focus.
    if (text.empty() || !EvaluateFormula(1, text, distance, message, position) || std::fabs(distance) < Epsilon) {
        if (text.empty()) QApplication::beep();
        field(Distance)->setFocus();
        return;
    }
    const std::string status = GetStatusText();
    Objektdaten* surface = PickFreeFormSurface(true);
    SetStatusText(status);
    if (!surface) return backToDialog();
    SupportGridOfSurface found = FindSupportGrid(surface);
    if (found.message != 0) showCentred(found.message);
    if (found.grid) {
        field(Subdivision)->setText(Text(found.subdivisionText));
        // Uses the subdivision of the picked surface's own grid, not the one typed before, so the
        // offset surface is divided like its source.
        if (!WriteOffsetSurface(found, distance, found.subdivisionText)) QApplication::beep();
    }
    backToDialog();
}

void FreeFormDialog::makeBoundary() {
    const std::string status = GetStatusText();
    Objektdaten* surface = PickFreeFormSurface(true);
    SetStatusText(status);
    if (surface) {
        // A result of 0 brings up the message, but the scene is redrawn either way.
        if (MakeBoundaryCurves(surface) == 0) showCentred(286);
        RegenerateScene(nullptr);
    }
    backToDialog();
}

}  // namespace kiv
