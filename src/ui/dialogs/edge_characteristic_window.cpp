/*
 * Asks for one item of a form and returns its index, or nothing on cancel. The call to ask blocks
 * in exec; OK leads through the base class's checks to writeConfirmed, which stores the index that
 * ask returns. An event filter on the cancel button turns Enter into a confirmation.
 */
#include "ui/dialogs/edge_characteristic_window.h"

#include <QKeyEvent>
#include <QPushButton>

#include "dialogs/attribute_dialogs.h"

namespace kiv {

namespace {

QPushButton* Button(const QObject& window, const char* name) {
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

}  // namespace

EdgeCharacteristicWindow::EdgeCharacteristicWindow(QWidget* parent)
    : FormDialog(EdgeCharacteristicDialog(), parent) {
    if (QPushButton* ok = Button(*this, "BOK")) {
        // Both flags have to go, since an auto-default button becomes the default again as soon as
        // it gets the focus.
        ok->setDefault(false);
        ok->setAutoDefault(false);
    }
    if (QPushButton* cancel = Button(*this, "Babbr")) cancel->installEventFilter(this);
}

std::optional<int> EdgeCharacteristicWindow::ask() {
    prepareToShow();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return chosen_;
}

bool EdgeCharacteristicWindow::writeConfirmed(std::vector<FormField>&, const std::vector<int>& chosen) {
    chosen_ = chosen.empty() ? 0 : chosen.front();
    // Accepting without closeConfirmed leaves confirmed_ false, so done() redraws the scene after
    // OK as well when the model has objects.
    accept();
    return true;
}

bool EdgeCharacteristicWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool enter = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (enter && watched == Button(*this, "Babbr")) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Other keys pass through to the button, so Space on it still cancels.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The press is swallowed so that cancel does not fire; the release confirms.
            if (event->type() == QEvent::KeyRelease) confirm();
            return true;
        }
    }
    return FormDialog::eventFilter(watched, event);
}

}  // namespace kiv
