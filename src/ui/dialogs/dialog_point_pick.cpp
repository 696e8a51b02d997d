/*
 * Supports picks that a dialog starts in the drawing: moving the focus there, lending the dialog's
 * snap setting to the pick, asking for a snap mode and carrying a picked point back into three
 * edits. The extended-snap preference is the state they share, as WithDialogSnap sets it for the
 * time of a pick and AskSnapModeForPoint reads it.
 */
#include "ui/dialogs/dialog_point_pick.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>

#include "core/preferences.h"
#include "picking/snap_dialog_picks.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"
#include "ui/dialogs/dialog_step_runner.h"

namespace kiv {

void FocusDrawing(const QWidget& dialog) {
    if (QWidget* main = dialog.parentWidget()) main->activateWindow();
}

void WithDialogSnap(const QCheckBox* box, const std::function<void()>& pick) {
    // The pick runs to its end inside this call, so the box's setting holds throughout. A change
    // made to the preference during the pick is overwritten by the saved value.
    const auto saved = prefs().ExtendedSnap;
    if (box) prefs().ExtendedSnap = box->isChecked() ? 1 : 0;
    pick();
    prefs().ExtendedSnap = saved;
}

std::string AskSnapModeForPoint(const std::string& prompt, bool alwaysEmpty) {
    PickState& p = pick();
    // Cleared before the early return, so that no confirmation of an earlier pick remains when
    // extended snapping is off.
    p.SnapDialogConfirmed = 0;
    if (!prefs().ExtendedSnap) return prompt;
    SetStatusText(prompt);
    const SnapDialogChoice choice = ui().chooseSnapMode();
    // A cancelled snap dialog leaves the last confirmed choice in place.
    if (choice.ok) p.LastSnapChoice = choice;
    p.SnapDialogConfirmed = choice.ok ? 1 : 0;
    return choice.ok || alwaysEmpty ? std::string() : prompt;
}

bool PickPointIntoDialogEdits(QDialog& dialog, const DialogStepRunner& steps, const std::string& prompt,
                              bool inUserSystem, QLineEdit* x, QLineEdit* y, QLineEdit* z) {
    dialog.hide();
    std::string xText, yText, zText;
    const bool taken = PickPointIntoEdits(prompt, -1, inUserSystem, xText, yText, zText);
    if (steps.endedDuringStep()) return false;
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    if (taken) {
        x->setText(QString::fromStdString(xText));
        y->setText(QString::fromStdString(yText));
        z->setText(QString::fromStdString(zText));
    }
    return taken;
}

}  // namespace kiv
