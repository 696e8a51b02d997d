/*
 * Builds a dialog window from a DialogDescription and carries its entries through the checks into
 * the model. Controls are kept in vectors that run parallel to the description's lists, so one
 * index serves both the control and its specification. Each show passes through prepareToShow,
 * which sets language, visibility and remembered entries anew. OK and a right click run confirm as
 * a step; it validates the entries and hands them to writeConfirmed, which derived windows
 * override. Accepting and rejecting both end in done, which stops a waiting pick and tidies the
 * drawing.
 */
#include "ui/dialogs/form_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "dialogs/dialog_frame.h"
#include "dialogs/refusal_message.h"
#include "display/regenerate.h"
#include "picking/picked_length.h"
#include "platform/message_window.h"
#include "platform/ui.h"
#include "ui/dialogs/dialog_parts.h"
#include "ui/dialogs/dialog_point_pick.h"
#include "ui/dialogs/sketch_view.h"

namespace kiv {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

const Caption OkCaption{"&OK", "&OK"};
const Caption CancelCaption{"&abbrechen", "&cancel"};
const Caption InfoCaption{"&Info", "&Info"};
const Caption ExtendedSnapCaption{"&erw.Punktfang", "&ext.snap"};

QScrollBar* Stepper(const FieldStepper& s, QLineEdit* edit, QWidget* parent) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setRange(s.min, s.max);
    bar->setSingleStep(s.step);
    bar->setPageStep(s.step);
    bar->setFocusPolicy(Qt::NoFocus);  // the tab order runs through the fields
    // A default text that is no whole number reads as 0, which the bar then clips to its range.
    // The value is set before the connection is made, so the default text itself is not rewritten.
    bar->setValue(edit->text().toInt());
    QObject::connect(bar, &QScrollBar::valueChanged, edit, [edit, s](int v) {
        // Dragging can stop between steps. With a minimum of 3 and a step of 5, a value of 10
        // gives 10 - (7 % 5) = 8, the step below.
        edit->setText(QString::number(v - (v - s.min) % s.step));  // snapped to the bar's steps
    });
    return bar;
}

}  // namespace

FormDialog::FormDialog(const DialogDescription& description, QWidget* parent)
    : QDialog(parent), description_(description) {
    setObjectName(Text(description.windowName));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // the window fits its visible controls
    FieldGrid fields = MakeFieldGrid(this, description.fields);
    QGridLayout* grid = fields.grid;
    layout->addLayout(grid);
    labels_ = std::move(fields.labels);
    edits_ = std::move(fields.edits);
    // The value -1 marks an edit that no point pick belongs to; eventFilter tests for it on a
    // double click.
    pickOfEdit_.assign(description.fields.size(), -1);
    const int rows = static_cast<int>(edits_.size());
    for (int i = 0; i < rows; ++i) {
        const FieldSpec& f = description.fields[static_cast<size_t>(i)];
        QLineEdit* edit = edits_[static_cast<size_t>(i)];
        if (f.pickLength) edit->installEventFilter(this);
        if (f.stepper.max > 0) grid->addWidget(Stepper(f.stepper, edit, this), i, 2);
        if (description.fieldLeft)
            connect(edit, &QLineEdit::editingFinished, this, [this, i] { followFieldLeft(static_cast<size_t>(i)); });
    }
    if (description.sketch) {
        sketch_ = new SketchView(this);
        // The sketch stands to the right of the stepper column and spans all field rows. A form
        // without fields still needs a span of 1.
        grid->addWidget(sketch_, 0, 3, std::max(rows, 1), 1);
    }
    // The order of these calls is the order of the parts from top to bottom in the window.
    for (const ChoiceSpec& c : description.choices) addChoice(c, layout);
    addPointPicks(layout);
    addCurveGroups(layout);
    worldSystem_ = new QCheckBox(this);
    worldSystem_->setObjectName(QStringLiteral("CBKS"));
    worldSystem_->hide();
    layout->addWidget(worldSystem_);
    const ButtonRow buttons = MakeButtonRow(this, description.infoMessage != 0 || description.infoMessageOf || description.infoText);
    QHBoxLayout* row2 = buttons.row;
    ok_ = buttons.ok;
    cancel_ = buttons.cancel;
    info_ = buttons.info;
    if (info_) connect(info_, &QPushButton::clicked, this, &FormDialog::showInfo);
    addButtons(row2);
    layout->addLayout(row2);
    connect(ok_, &QPushButton::clicked, this, &FormDialog::confirmAsStep);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // Has to come after all controls are made, because it writes to the buttons and the
    // world-system box without testing them for null.
    applyLanguage(prefs().CurrentLanguage);
}

void FormDialog::addChoice(const ChoiceSpec& c, QLayout* layout) {
    const auto follow = [this, name = c.name] {
        // Runs before followChoices, which reads the choices afresh and so works with whatever
        // this call has left checked.
        followChoiceClicked(name);
        followChoices(prefs().CurrentLanguage);
        // A shown explanation follows the choice it explains.
        if (description_.infoMessageOf && ui().messageVisible()) showInfo();
        ok_->setFocus();
    };
    if (c.checkBox) {
        auto* box = new QCheckBox(this);
        box->setObjectName(Text(c.name));
        // Index 1 stands for checked, matching choices(), which reports a check box as 1 or 0.
        box->setChecked(c.defaultIndex == 1);
        box->setEnabled(!c.fixed);
        // Unlike a radio button, a check box neither moves the focus to OK nor refreshes a shown
        // explanation.
        connect(box, &QCheckBox::clicked, this, [this] { followChoices(prefs().CurrentLanguage); });
        layout->addWidget(box);
        groups_.push_back(box);
        // The null entry keeps both vectors in step with the description's choices. It also tells
        // the later code that the widget at this index is a QCheckBox and not a QGroupBox, on
        // which the casts there depend.
        buttons_.push_back(nullptr);
        return;
    }
    auto* box = new QGroupBox(this);
    box->setObjectName(Text(c.name));
    auto* column = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (size_t i = 0; i < c.items.size(); ++i) {
        auto* button = new QRadioButton(box);
        button->setObjectName(Text(c.name + std::to_string(i)));
        group->addButton(button, static_cast<int>(i));
        column->addWidget(button);
    }
    // A default index without a button leaves the group unchecked, which choices() then reports as
    // item 0.
    if (QAbstractButton* chosen = group->button(c.defaultIndex)) chosen->setChecked(true);
    // This signal comes from the user's clicks only. Code that checks a button itself has to call
    // followChoices afterwards.
    connect(group, &QButtonGroup::idClicked, this, follow);
    layout->addWidget(box);
    groups_.push_back(box);
    buttons_.push_back(group);
}

void FormDialog::applyLanguage(int32_t language) {
    setWindowTitle(Text(description_.caption.in(language)));
    for (size_t i = 0; i < labels_.size(); ++i) labels_[i]->setText(Text(description_.fields[i].label.in(language)));
    for (size_t g = 0; g < groups_.size(); ++g) {
        const ChoiceSpec& c = description_.choices[g];
        if (!buttons_[g]) {
            static_cast<QCheckBox*>(groups_[g])->setText(Text(c.title.in(language)));
            continue;
        }
        static_cast<QGroupBox*>(groups_[g])->setTitle(Text(c.title.in(language)));
        for (size_t i = 0; i < c.items.size(); ++i)
            buttons_[g]->button(static_cast<int>(i))->setText(Text(c.items[i].in(language)));
    }
    // Comes after the plain field labels are set, since captions that depend on the choice replace
    // them here.
    followChoices(language);
    ok_->setText(Text(OkCaption.in(language)));
    cancel_->setText(Text(CancelCaption.in(language)));
    if (info_) info_->setText(Text(InfoCaption.in(language)));
    worldSystem_->setText(Text(WorldSystemCaption(language)));
    for (size_t k = 0; k < pickLabels_.size(); ++k)
        pickLabels_[k]->setText(Text(description_.pointPicks[k].caption.in(language)));
    if (extendedSnap_) extendedSnap_->setText(Text(ExtendedSnapCaption.in(language)));
    for (size_t k = 0; k < buttons2_.size(); ++k)
        buttons2_[k]->setText(Text(description_.buttons[k].caption.in(language)));
    applyCurveCaptions(language);
}

void FormDialog::followChoices(int32_t language) {
    const std::vector<int> chosen = choices();
    if (description_.fieldLabels) {
        const std::vector<Caption> captions = description_.fieldLabels(chosen);
        // The list may be shorter than the fields: with four labels and two captions, the last two
        // labels keep their text. The enabled flags below are treated the same way.
        for (size_t i = 0; i < labels_.size() && i < captions.size(); ++i)
            labels_[i]->setText(Text(captions[i].in(language)));
    }
    if (sketch_) sketch_->setSketch(description_.sketch(chosen));
    if (description_.enabledFields) {
        const std::vector<bool> enabled = description_.enabledFields(chosen);
        for (size_t i = 0; i < edits_.size() && i < enabled.size(); ++i) edits_[i]->setEnabled(enabled[i]);
    }
    followCurveChoices(chosen);
    followPickLabels();
}

void FormDialog::prepareToShow() {
    // Reset on each show, or a window used again after an OK would skip the redraw when it is
    // cancelled.
    confirmed_ = false;
    applyLanguage(prefs().CurrentLanguage);
    worldSystem_->setVisible(!description_.worldCoordinatesOnly && ShowWorldSystemOption().shown);
    const bool basic = prefs().BasicModuleMode != 0;
    // A hidden group still counts in choices() with its checked item, so the indexes of the groups
    // after it do not shift.
    for (size_t g = 0; g < groups_.size(); ++g)
        groups_[g]->setVisible(!(basic && description_.choices[g].hiddenInBasicMode));
    if (extendedSnap_) extendedSnap_->setChecked(prefs().ExtendedSnap != 0);
    followPickLabels();
    resetCurves();
    if (description_.onShow || !description_.curveGroups.empty()) {
        DialogEntries shown = entries();
        // The remembered ranges are applied to what onShow has left, and the edits are written
        // once at the end.
        if (description_.onShow) description_.onShow(shown);
        ShowRememberedRanges(description_, shown);
        setTexts(shown);
    }
    // Parts were shown or hidden above, so the fixed size is worked out before the window appears.
    layout()->activate();
}

void FormDialog::showEvent(QShowEvent* event) {
    prepareToShow();
    QDialog::showEvent(event);
    if (!edits_.empty()) {
        edits_.front()->setFocus();
        edits_.front()->selectAll();
    }
}

void FormDialog::mouseReleaseEvent(QMouseEvent* event) {
    // A right click on the window's free area confirms, with the same checks.
    if (event->button() == Qt::RightButton && childAt(event->position().toPoint()) == nullptr) {
        confirmAsStep();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}

std::vector<FormField> FormDialog::formFields() const {
    std::vector<FormField> fields;
    for (size_t i = 0; i < edits_.size(); ++i)
        fields.push_back({description_.fields[i].tag, edits_[i]->text().toStdString(), edits_[i]->isEnabled()});
    return fields;
}

std::vector<int> FormDialog::choices() const {
    std::vector<int> chosen;
    // A group with nothing checked has the id -1, which is raised to 0; callers thus get a usable
    // index for each choice of the description.
    for (size_t g = 0; g < buttons_.size(); ++g)
        chosen.push_back(buttons_[g] ? std::max(0, buttons_[g]->checkedId())
                                     : static_cast<int>(static_cast<QCheckBox*>(groups_[g])->isChecked()));
    return chosen;
}

DialogFrame FormDialog::frameOnScreen() const {
    // Includes the window's border and title bar, so that messages can be placed beside the window
    // without covering it.
    const QRect f = frameGeometry();
    return {f.left(), f.top(), f.width()};
}

void FormDialog::showInfo() {
    const DialogFrame f = frameOnScreen();
    // A text of its own goes before any message number, and below, a number that depends on the
    // choice goes before the fixed one. The message opens 10 pixels right of the window: with left
    // 200 and width 300, at 510.
    if (description_.infoText) {
        ShowMessageNear(description_.infoText(prefs().CurrentLanguage), f.left + f.width + 10, f.top);
        return;
    }
    const int message = description_.infoMessageOf ? description_.infoMessageOf(choices()) : description_.infoMessage;
    ShowNumberedMessageNear(message, f.left + f.width + 10, f.top);
}

void FormDialog::confirm() {
    std::vector<FormField> fields = formFields();
    const std::vector<int> chosen = choices();
    const bool basic = prefs().BasicModuleMode != 0;
    const DialogVerdict verdict =
        description_.curveGroups.empty()
            ? ValidateDialog(description_, fields, chosen, frameOnScreen(), basic)
            : ValidateCurveDialog(description_, fields, chosen, frameOnScreen(), basic, capturedCurves());
    // Written back before the verdict is looked at, so a refused entry too appears as the check
    // has left it.
    for (size_t i = 0; i < edits_.size(); ++i) edits_[i]->setText(Text(fields[i].text));  // the comma rule
    if (!verdict.ok) {
        // A refusal with neither a message number nor a text is made audible instead.
        if (verdict.failure.message == 0 && verdict.failure.literal.empty()) QApplication::beep();
        ShowRefusal(verdict.failure, RefusedEmptyField(verdict, fields), frameOnScreen());
        // A negative index means that no single field is to blame. If the failure names a check
        // box, that box is cleared instead and the focus stays where it is.
        if (verdict.fieldIndex >= 0) {
            QLineEdit* edit = edits_[static_cast<size_t>(verdict.fieldIndex)];
            edit->setFocus();
            edit->selectAll();
        } else if (QCheckBox* box = choiceBox(verdict.failure.field)) box->setChecked(false);
        if (description_.refusalForgetsCurves) forgetCurves();
        return;
    }
    // A false return leaves the edits as they stand after the checks.
    if (!writeConfirmed(fields, chosen)) return;
    for (size_t i = 0; i < edits_.size(); ++i) edits_[i]->setText(Text(fields[i].text));  // trimmed
}

bool FormDialog::writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) {
    // Has to be read before accept(), which hides the window: the box would then count as
    // invisible and its tick would be lost. A hidden box stands for the user system unless the
    // description allows world coordinates only.
    const bool world = description_.worldCoordinatesOnly || (worldSystem_->isVisible() && worldSystem_->isChecked());
    const bool basic = prefs().BasicModuleMode != 0;
    if (!description_.curveGroups.empty()) {
        writeCurveDialog(fields, chosen, world);
        return true;
    }
    if (description_.staysOpen) {
        const DialogEntries before = EntriesOf(description_, fields, chosen, basic);
        // The callback works on a copy, so that the texts it changes can be told from the rest. It
        // may also decline by returning false, and the dialog then closes like any other.
        DialogEntries next = before;
        if (description_.staysOpen(next)) {
            WriteDialogObject(description_, fields, chosen, world, basic);
            // Only changed texts are carried over. With \"10\" and \"20\" before and \"10\" and
            // \"30\" after, just the second field gets a new text, which confirm() then puts into
            // its edit.
            for (size_t i = 0; i < fields.size() && i < next.texts.size(); ++i)
                if (next.texts[i] != before.texts[i]) fields[i].text = next.texts[i];
            return true;
        }
    }
    // Has to precede accept(), which runs done() at once; done() would otherwise redraw before the
    // object is written.
    confirmed_ = true;
    accept();
    WriteDialogObject(description_, fields, chosen, world, prefs().BasicModuleMode != 0);
    return true;
}

void FormDialog::closeConfirmed() {
    confirmed_ = true;
    accept();
}

bool FormDialog::eventFilter(QObject* watched, QEvent* event) {
    // Point picks go first: an edit that belongs to one starts it even when a length could be
    // picked as well.
    if (event->type() == QEvent::MouseButtonDblClick)
        for (size_t i = 0; i < edits_.size(); ++i)
            if (edits_[i] == watched && pickOfEdit_[i] >= 0) {
                pickPoint(static_cast<size_t>(pickOfEdit_[i]));
                return true;
            }
    // Without at least two points in the model there is no length to take, and the double click
    // keeps its usual effect in the edit.
    if (event->type() == QEvent::MouseButtonDblClick && model().PointCount > 1)
        for (size_t i = 0; i < edits_.size(); ++i)
            if (edits_[i] == watched) {
                appendPickedLength(i);
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

// A waiting pick ends before the checks begin, never with them inside it.
void FormDialog::confirmAsStep() {
    runStep([this] { confirm(); });
}

void FormDialog::appendPickedLength(size_t index) {
    FocusDrawing(*this);
    runStep([this, index] {
        QLineEdit* edit = edits_[index];
        std::string text = edit->text().toStdString();
        const bool taken = AppendPickedLength(text);
        // Has to stand before the edit is touched and the window shown, or a dialog closed during
        // the pick would come up again.
        if (endedDuringStep()) return;
        if (taken) edit->setText(Text(text));
        // Reached after a cancelled pick too, so the window returns to the front with its old
        // text.
        show();
        raise();
        activateWindow();
        edit->setFocus();
    });
}

void FormDialog::done(int result) {
    // Goes first, so that the pick a step is waiting for is told to end before the window closes.
    steps_.dialogEnds();
    HideMessageWindow();
    // A window run by exec() is modal meanwhile, so its closing leaves the pick marks alone.
    const bool toolDialog = !isModal();
    QDialog::done(result);
    // What its picks marked belongs to the tool dialog: no later pick draws it again.
    if (toolDialog) FreePickMarks();
    // A redraw removes what was marked while the dialog was open; OK runs its own.
    if (!confirmed_ && model().ObjectListHead) RegenerateScene(nullptr);
}

}  // namespace kiv
