/*
 * Runs the form as a modal question: ask fills the field and waits in exec, and the typed text is
 * read after OK.
 */
#include "ui/dialogs/transparency_window.h"

#include <QLineEdit>
#include <cmath>

#include "core/number_format.h"
#include "dialogs/attribute_dialogs.h"

namespace kiv {

TransparencyWindow::TransparencyWindow(QWidget* parent) : FormDialog(TransparencyDialog(), parent) {}

std::optional<int32_t> TransparencyWindow::ask(int32_t current) {
    prepareToShow();
    field(0)->setText(QString::fromStdString(IntToText(current)));
    field(0)->selectAll();
    if (exec() != QDialog::Accepted) return std::nullopt;
    FormValues values;
    ReadFormValuesQuiet({{1, field(0)->text().toStdString()}}, values);
    // Rounds to the nearest whole number, halves away from zero: 49.5 gives 50.
    return static_cast<int32_t>(std::lround(values.slot(1)));
}

// Only ends exec; ask reads the field itself.
bool TransparencyWindow::writeConfirmed(std::vector<FormField>&, const std::vector<int>&) {
    accept();
    return true;
}

}  // namespace kiv
