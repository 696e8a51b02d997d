#pragma once
// The non-modal tool dialogs started from the menus: one is open at a time,
// and opening a top menu closes it.

#include "commands/command_id.h"

class QDialog;
class QWidget;

namespace kiv {

// The client area shrinks or grows to the visible controls plus a margin, and
// is at least as wide as the title.
void FitFormToControls(QWidget& form);
// Without minimise and maximise buttons, its frame centred on the main
// window's and moved onto the screen where it would leave it.
void CentreDialogOnMainForm(QWidget& form, const QWidget& mainWindow);

// Fitted (before the dialog's own show changes what is visible), centred,
// remembered with its item for the repeat, and shown without blocking.
void ShowToolDialog(QDialog& dialog, const QWidget& mainWindow, CommandId sender);
// The open tool dialog from now until it ends.
void RememberToolDialog(QDialog& dialog);

// The tool dialog shown last while it is visible; nil otherwise.
QDialog* OpenToolDialog();
// Closes the open tool dialog as its close button would, also while it is
// hidden for a pick; one that has ended already is left alone.
void CloseOpenToolDialog();

}  // namespace kiv
