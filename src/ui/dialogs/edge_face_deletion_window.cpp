/*
 * Asks modally for the way edges or faces are to be removed and returns its letter. The
 * constructor's flag picks the form, and writeConfirmed stores the chosen index that ask turns
 * into the letter.
 */
#include "ui/dialogs/edge_face_deletion_window.h"

#include "dialogs/edge_face_deletion_dialog.h"

namespace kiv {

EdgeFaceDeletionWindow::EdgeFaceDeletionWindow(bool faces, QWidget* parent)
    : FormDialog(faces ? FaceDeletionDialog() : EdgeDeletionDialog(), parent) {}

std::optional<char> EdgeFaceDeletionWindow::ask() {
    prepareToShow();
    if (exec() != QDialog::Accepted) return std::nullopt;
    const char letter = DeletionWayLetter(chosen_);
    // A choice without a letter gives the caller the same answer as a cancel.
    if (letter == 0) return std::nullopt;
    return letter;
}

bool EdgeFaceDeletionWindow::writeConfirmed(std::vector<FormField>&, const std::vector<int>& chosen) {
    chosen_ = chosen.empty() ? 0 : chosen.front();
    // The command redraws after its removals; no redraw of a cancel before.
    closeConfirmed();
    return true;
}

}  // namespace kiv
