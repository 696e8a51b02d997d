#include "ui/dialogs/entry_leave_checks.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace kiv {

EntryLeaveChecks::EntryLeaveChecks(QWidget* window) : QObject(window), window_(window) {}

void EntryLeaveChecks::watch(QLineEdit* edit, std::function<bool()> check) {
    checks_.emplace_back(edit, std::move(check));
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::returnPressed, this, [this, edit] { left(edit); });
}

void EntryLeaveChecks::giveBack(QLineEdit* edit) {
    returning_ = edit;
    // Cleared only once the keyboard is back: on its way it leaves the control it went to.
    QTimer::singleShot(0, edit, [this, edit] {
        edit->setFocus();
        returning_ = nullptr;
    });
}

bool EntryLeaveChecks::eventFilter(QObject* watched, QEvent* event) {
    // The keyboard on its way back to a refused edit leaves no other edit.
    if (event->type() == QEvent::FocusOut && (!returning_ || returning_ == watched)) {
        // The control that has the keyboard now; none, or one of another window, when the window lost it.
        const QWidget* next = QApplication::focusWidget();
        if (next && next->window() == window_) left(static_cast<QLineEdit*>(watched));
    }
    return QObject::eventFilter(watched, event);
}

void EntryLeaveChecks::left(QLineEdit* edit) {
    for (const auto& [watched, check] : checks_)
        if (watched == edit && !check()) giveBack(edit);
}

}  // namespace kiv
