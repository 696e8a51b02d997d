#pragma once
// The modal one-number dialog: a label, one edit, OK and cancel. OK closes it
// only when the question's check accepts the typed text.

#include <QDialog>

#include "platform/ui.h"

class QLineEdit;

namespace kiv {

class NumberDialog : public QDialog {
    Q_OBJECT
public:
    NumberDialog(const NumberQuestion& question, QWidget* parent);
    QLineEdit* edit() const { return edit_; }
    std::string text() const;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    NumberQuestion question_;
    QLineEdit* edit_ = nullptr;
};

// Shows the dialog modally over the parent: the accepted text, nothing when cancelled.
std::optional<std::string> AskNumberModally(const NumberQuestion& question, QWidget* parent);

}  // namespace kiv
