/*
 * One window serves all the corner and edge modes, with its mode, texts and error kept in the
 * shared state behind cornerEdgeDialog(). prepareToShow() sets the mode and fills the edits, and
 * applyLanguage() leads on through applyLayout() to showError(), so captions, visible fields and
 * error label follow the state. confirm() carries the texts back into the state and has them
 * checked. It then either accepts, for the modal all-corners question, or runs the command and
 * leaves the window open. prepareToShow() has to come before showing in a new mode.
 */
#include "ui/dialogs/corner_edge_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "display/regenerate.h"
#include "picking/picked_length.h"
#include "platform/message_window.h"
#include "platform/ui.h"
#include "ui/dialogs/window_text.h"

namespace kiv {

namespace {

QString Text(const Caption& caption) { return QString::fromStdString(caption.in(prefs().CurrentLanguage)); }

}  // namespace

CornerEdgeWindow::CornerEdgeWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFe_fasen"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* grid = new QGridLayout(this);
    modelGroup_ = new QGroupBox(this);
    modelGroup_->setObjectName(QStringLiteral("Modell"));
    auto* items = new QHBoxLayout(modelGroup_);
    for (int k = 0; k < 2; ++k) {
        modelItems_[k] = new QRadioButton(modelGroup_);
        items->addWidget(modelItems_[k]);
        // The clicked signal comes from the user and not from setChecked(), so applyLayout() can
        // set the items without coming back here.
        connect(modelItems_[k], &QRadioButton::clicked, this, [this, k] {
            cornerEdgeDialog().texts.model = k;
            applyLayout();
        });
    }
    grid->addWidget(modelGroup_, 0, 0, 1, 2);
    for (int k = 0; k < CornerEdgeFieldCount; ++k) {
        labels_[k] = new QLabel(this);
        labels_[k]->setObjectName(QStringLiteral("Label%1").arg(k + 1));
        edits_[k] = new QLineEdit(this);
        edits_[k]->setObjectName(QString::fromLatin1(CornerEdgeFieldNames[k]));
        labels_[k]->setBuddy(edits_[k]);
        edits_[k]->installEventFilter(this);
        // Field k takes row 2k + 1: field 0 is in row 1, field 1 in row 3. The rows between stay
        // empty, and the error label is not in the grid at all; showError() moves it by hand.
        grid->addWidget(labels_[k], 2 * k + 1, 0);
        grid->addWidget(edits_[k], 2 * k + 1, 1);
    }
    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("Lerr"));
    MarkWithoutOwnText(*error_);
    error_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("BOK"));
    ok->setDefault(true);
    auto* cancelButton = new QPushButton(this);
    cancelButton->setObjectName(QStringLiteral("Babbr"));
    grid->addWidget(ok, 2 * CornerEdgeFieldCount + 1, 0);
    grid->addWidget(cancelButton, 2 * CornerEdgeFieldCount + 1, 1);
    connect(ok, &QPushButton::clicked, this, &CornerEdgeWindow::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &CornerEdgeWindow::cancel);
    // The callback holds this window, so the destructor must take it out of the shared state
    // again.
    cornerEdgeDialog().errorChanged = [this] { showError(); };
    applyLanguage(prefs().CurrentLanguage);
}

CornerEdgeWindow::~CornerEdgeWindow() { cornerEdgeDialog().errorChanged = nullptr; }

void CornerEdgeWindow::prepareToShow(CornerEdgeMode mode) {
    CornerEdgeDialogState& s = cornerEdgeDialog();
    // The mode is set first, since the title, the labels and the visible fields are all derived
    // from it.
    s.mode = mode;
    for (int k = 0; k < CornerEdgeFieldCount; ++k) edits_[k]->setText(QString::fromStdString(s.texts.fields[k]));
    applyLanguage(prefs().CurrentLanguage);
}

// The window may be open for the other commands: it comes back as it was.
bool CornerEdgeWindow::askDistance(std::string& text) {
    CornerEdgeDialogState& s = cornerEdgeDialog();
    const CornerEdgeMode before = s.mode;
    const bool wasVisible = isVisible();
    // A window already on screen would not become modal, so it is hidden before exec().
    if (wasVisible) hide();
    // Only the first field is borrowed for the question. If it held 5 and the answer is 3, the
    // caller gets 3 and the field returns to 5.
    const std::string kept = s.texts.fields[0];
    s.texts.fields[0] = text;
    prepareToShow(CornerEdgeMode::AllCorners);
    const bool confirmed = exec() == QDialog::Accepted;
    // On cancel the caller's text stays untouched.
    if (confirmed) text = edits_[0]->text().toStdString();
    // The text goes back before prepareToShow(), which fills the edits from the state.
    s.texts.fields[0] = kept;
    prepareToShow(before);
    if (wasVisible) show();
    return confirmed;
}

void CornerEdgeWindow::applyLanguage(int32_t language) {
    const CornerEdgeDialogState& s = cornerEdgeDialog();
    setWindowTitle(QString::fromStdString(CornerEdgeCaption(s.mode).in(language)));
    modelGroup_->setTitle(QString::fromStdString(CornerEdgeModelTitle().in(language)));
    const std::array<Caption, 2> items = CornerEdgeModelItems();
    for (int k = 0; k < 2; ++k) modelItems_[k]->setText(QString::fromStdString(items[k].in(language)));
    if (auto* cancelButton = findChild<QPushButton*>(QStringLiteral("Babbr")))
        cancelButton->setText(language == 1 ? QStringLiteral("&abbrechen") : QStringLiteral("&cancel"));
    applyLayout();
}

void CornerEdgeWindow::applyLayout() {
    const CornerEdgeDialogState& s = cornerEdgeDialog();
    const CornerEdgeLayout layout = LayoutOf(s.mode, s.texts.model);
    modelGroup_->setVisible(layout.modelShown);
    // A model value other than RoundModel marks the first item.
    modelItems_[s.texts.model == RoundModel ? 1 : 0]->setChecked(true);
    // Hidden fields keep their text, and takeTexts() still reads them.
    for (int k = 0; k < CornerEdgeFieldCount; ++k) {
        labels_[k]->setVisible(layout.fieldShown[k]);
        edits_[k]->setVisible(layout.fieldShown[k]);
        labels_[k]->setText(Text(CornerEdgeFieldLabel(s.mode, s.texts.model, k)));
    }
    showError();
}

void CornerEdgeWindow::showError() {
    const CornerEdgeDialogState& s = cornerEdgeDialog();
    error_->setText(QString::fromStdString(s.errorText));
    // A field index out of range or an empty text means there is no error to show.
    const bool shown = s.errorField >= 0 && s.errorField < CornerEdgeFieldCount && !s.errorText.empty();
    error_->setVisible(shown);
    if (!shown) return;
    const QLineEdit* field = edits_[s.errorField];
    // Outside the grid the label gets no size from the layout. A field at y = 40 with height 22
    // has its bottom at 61, so the label starts at 62, raised above the widgets it covers.
    error_->adjustSize();
    error_->move(field->x(), field->geometry().bottom() + 1);
    error_->raise();
    edits_[s.errorField]->setFocus();
}

void CornerEdgeWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each showing puts the window back at this offset: a parent at (100, 100) gives (155, 153).
    // Without a parent it stays where it is.
    if (parentWidget()) move(parentWidget()->geometry().topLeft() + QPoint(55, 53));
    const CornerEdgeDialogState& s = cornerEdgeDialog();
    edits_[FirstFocusField(s.mode, s.texts.model)]->setFocus();
    // Called after the first focus is set, so a field in error takes the focus from it, and the
    // label is placed by the field's position at showing.
    showError();
}

void CornerEdgeWindow::closeEvent(QCloseEvent* event) {
    ui().hideMessage();
    ClearSelection();
    QDialog::closeEvent(event);
    // A redraw takes away the lengths its picks marked.
    if (model().ObjectListHead) RegenerateScene(nullptr);
}

void CornerEdgeWindow::takeTexts() {
    CornerEdgeTexts& texts = cornerEdgeDialog().texts;
    for (int k = 0; k < CornerEdgeFieldCount; ++k) texts.fields[k] = edits_[k]->text().toStdString();
}

void CornerEdgeWindow::confirm() {
    CornerEdgeDialogState& s = cornerEdgeDialog();
    takeTexts();
    const QRect f = frameGeometry();
    const CornerEdgeReading reading = ReadCornerEdgeEntries(s.mode, s.texts, {f.left(), f.top(), f.width()});
    // Refilled on a refusal too, so that the edits and the state hold the same texts after the
    // check.
    for (int k = 0; k < CornerEdgeFieldCount; ++k) edits_[k]->setText(QString::fromStdString(s.texts.fields[k]));
    if (reading.refusal) {
        // The beep and the message are independent; a refusal can have either, both or neither,
        // but the focus goes to its field in each case.
        if (reading.refusal->beep) QApplication::beep();
        if (reading.refusal->message) ShowNumberedMessageNear(reading.refusal->message, f.right() + 15, f.top());
        edits_[reading.refusal->field]->setFocus();
        return;
    }
    // Here OK is only the answer: accept() ends the exec() in askDistance(), which then reads the
    // first edit.
    if (s.mode == CornerEdgeMode::AllCorners) {
        accept();
        return;
    }
    // The command gets copies, so a change of mode or model in the shared state cannot alter what
    // was confirmed.
    const CornerEdgeMode mode = s.mode;
    const int model = s.texts.model;
    const CornerEdgeValues values = reading.values;
    runCommand([this, mode, values, model] {
        RunCornerEdgeAction(mode, values, model);
        const CornerEdgeTexts& texts = cornerEdgeDialog().texts;
        // The action may leave other texts in the state, so the edits are filled once more.
        for (int k = 0; k < CornerEdgeFieldCount; ++k) edits_[k]->setText(QString::fromStdString(texts.fields[k]));
    });
}

void CornerEdgeWindow::cancel() {
    // The modal question needs a rejected result for exec(); otherwise close() is used, so that
    // closeEvent() clears the selection and redraws.
    if (cornerEdgeDialog().mode == CornerEdgeMode::AllCorners) reject();
    else close();
}

// A double click on a distance field appends a picked length, while the
// second distance is shown (in the chamfer and corner layouts).
bool CornerEdgeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonDblClick) return QDialog::eventFilter(watched, event);
    for (int k = 0; k < 3; ++k) {
        // A length needs two points, hence more than one in the model.
        if (watched != edits_[k] || !edits_[1]->isVisible() || model().PointCount <= 1) continue;
        runCommand([this, k] {
            std::string text = edits_[k]->text().toStdString();
            if (AppendPickedLength(text)) edits_[k]->setText(QString::fromStdString(text));
        });
        // The double click is consumed here, so the edit does not also select a word.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kiv
