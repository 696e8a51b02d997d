#pragma once
// What a dialog's pick label does around the pick itself: the dialog's own
// extended-snap box holds for its picks only, the snap dialog is asked first
// while extended snapping is on, and the dialog steps aside for the pick.

#include <functional>
#include <string>

class QCheckBox;
class QDialog;
class QLineEdit;
class QWidget;

namespace kiv {

class DialogStepRunner;

// The main window takes the focus, so that its drawing gets the clicks and
// keys of a pick the dialog starts.
void FocusDrawing(const QWidget& dialog);

// Runs the pick with ExtendedSnap following the box (when there is one) and
// restores it afterwards.
void WithDialogSnap(const QCheckBox* box, const std::function<void()>& pick);

// While extended snapping is on: the prompt on the status line and the snap
// dialog's choice taken; a confirmed choice leaves no prompt, and with
// `alwaysEmpty` a cancelled one neither.
std::string AskSnapModeForPoint(const std::string& prompt, bool alwaysEmpty = false);

// Hides the dialog, picks one point into the three edits (as numbers written
// without the locale) and shows the dialog again unless it ended meanwhile;
// true when a point was taken.
bool PickPointIntoDialogEdits(QDialog& dialog, const DialogStepRunner& steps, const std::string& prompt,
                              bool inUserSystem, QLineEdit* x, QLineEdit* y, QLineEdit* z);

}  // namespace kiv
