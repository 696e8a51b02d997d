/*
 * Asks for one number in a modal dialog and hands back the typed text, not a parsed value.
 * AskNumberModally() blocks in exec(); OK goes to accept(), which lets the question's own check
 * decide whether the dialog may close. The answer is read from the edit after closing, so the edit
 * is the one place that holds it.
 */
#include "ui/dialogs/number_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/preferences.h"
#include "ui/dialogs/window_text.h"

namespace kiv {

namespace {
constexpr Texts CancelCaption{"&cancel", "&abbrechen"};
QString Text(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

NumberDialog::NumberDialog(const NumberQuestion& question, QWidget* parent)
    : QDialog(parent), question_(question) {
    setWindowTitle(Text(question.caption));
    auto* layout = new QGridLayout(this);
    auto* label = new QLabel(Text(question.label), this);
    edit_ = new QLineEdit(Text(question.text), this);
    edit_->setObjectName(QStringLiteral("Ta"));
    edit_->setProperty("tag", 1);
    label->setBuddy(edit_);
    layout->addWidget(label, 0, 0);
    layout->addWidget(edit_, 0, 1);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("BOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(CancelCaption.in(prefs().CurrentLanguage), this);
    cancel->setObjectName(QStringLiteral("Babbr"));
    layout->addWidget(ok, 1, 0);
    layout->addWidget(cancel, 1, 1);
    connect(ok, &QPushButton::clicked, this, &NumberDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &NumberDialog::reject);
}

std::string NumberDialog::text() const { return edit_->text().toStdString(); }

void NumberDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    edit_->setFocus();
    edit_->selectAll();
}

// A refused text keeps the dialog open with the edit focused.
void NumberDialog::accept() {
    // The check gets this local copy together with the window's place and width. Whatever the copy
    // holds afterwards goes back into the edit, because text() reads the answer from there. A
    // question without a check accepts any text, even an empty one.
    std::string typed = text();
    const QRect frame = frameGeometry();
    const bool accepted = !question_.accepts || question_.accepts(typed, frame.left(), frame.top(), frame.width());
    edit_->setText(Text(typed));
    if (accepted) {
        QDialog::accept();
        return;
    }
    edit_->setFocus();
    edit_->selectAll();
}

std::optional<std::string> AskNumberModally(const NumberQuestion& question, QWidget* parent) {
    NumberDialog dialog(question, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.text();
}

}  // namespace kiv
