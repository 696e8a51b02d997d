/*
 * Asks for a corner count modally: ask() prepares the form and waits in exec(), and a confirmed
 * entry ends that wait through accept(), after which the count is read from the entries.
 */
#include "ui/dialogs/corner_count_dialog_window.h"

#include <QLineEdit>

#include "dialogs/corner_count_dialog.h"

namespace kiv {

CornerCountWindow::CornerCountWindow(QWidget* parent) : FormDialog(CornerCountDialog(), parent) {
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

std::optional<int32_t> CornerCountWindow::ask() {
    prepareToShow();
    // The first key typed replaces the old text.
    field(0)->selectAll();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return CornerCountOf(entries());
}

bool CornerCountWindow::writeConfirmed(std::vector<FormField>&, const std::vector<int>&) {
    accept();
    return true;
}

}  // namespace kiv
