/*
 * Lets the user write a subject and a text, turns both into one address and passes it to the
 * opener given at construction. The send button leads to sendMessage, which closes the window only
 * after the opener reports success; cancel rejects the dialog without calling it.
 */
#include "app/mail_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>

#include "app/mail_url.h"
#include "core/preferences.h"
#include "i18n/about_and_bookmark_texts.h"
#include "platform/message_window.h"

namespace kiv {

namespace {

constexpr const char* Window = "TFmail";
constexpr int MessageGap = 10;

// The window keeps its German texts in both languages.
QString Text(std::string_view control) { return QString::fromStdString(AboutAndBookmarkText(Window, control, 1)); }

}  // namespace

// The opener may be empty; sendMessage then reports an error instead of calling it. The controls
// have this window as parent, so Qt deletes them with it.
MailWindow::MailWindow(UrlOpener open, QWidget* parent) : QDialog(parent), open_(std::move(open)) {
    setWindowTitle(Text(""));
    auto* layout = new QGridLayout(this);
    subject_ = new QLineEdit(Text("Edit1"), this);
    text_ = new QPlainTextEdit(Text("Memo1"), this);
    send_ = new QPushButton(Text("BSend"), this);
    cancel_ = new QPushButton(Text("Babbr"), this);
    auto* subjectLabel = new QLabel(Text("Label1"), this);
    subjectLabel->setBuddy(subject_);
    auto* textLabel = new QLabel(Text("Label2"), this);
    textLabel->setBuddy(text_);
    layout->addWidget(subjectLabel, 0, 0);
    layout->addWidget(subject_, 0, 1, 1, 2);
    layout->addWidget(textLabel, 1, 0, Qt::AlignTop);
    layout->addWidget(text_, 1, 1, 1, 2);
    layout->addWidget(send_, 2, 1);
    layout->addWidget(cancel_, 2, 2);
    connect(send_, &QPushButton::clicked, this, &MailWindow::sendMessage);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void MailWindow::sendMessage() {
    const QUrl url = MailUrl(subject_->text(), text_->toPlainText());
    // The order matters: an empty opener or an invalid address stops the chain before the call.
    // Only a true result closes the window.
    if (open_ && url.isValid() && open_(url)) return accept();
    const std::string error = AboutAndBookmarkText(Window, "Error", prefs().CurrentLanguage);
    // The error appears right of the window: with x() at 200 and a frame 400 wide, it starts at
    // 610.
    ShowMessageNear(error, x() + frameGeometry().width() + MessageGap, y());
}

}  // namespace kiv
