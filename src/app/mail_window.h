#pragma once
// The e-mail window: a subject and a text for a message to the program's
// maker, handed to the desktop's mail client, whose own window asks for the
// recipient. A refused hand-over keeps both fields for another try.

#include <QDialog>
#include <QUrl>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kiv {

// Hands an address to the desktop; false when nothing took it.
using UrlOpener = std::function<bool(const QUrl&)>;

class MailWindow : public QDialog {
    Q_OBJECT
public:
    MailWindow(UrlOpener open, QWidget* parent);

    QLineEdit* subjectEdit() const { return subject_; }
    QPlainTextEdit* textEdit() const { return text_; }
    QPushButton* sendButton() const { return send_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void sendMessage();

    UrlOpener open_;
    QLineEdit* subject_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QPushButton* send_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace kiv
