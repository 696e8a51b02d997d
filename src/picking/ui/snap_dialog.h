#pragma once
// The snap dialog "Punktfang": how the next point is to be obtained.

#include "platform/ui.h"

class QWidget;

namespace kiv {

// Shown modal beside the main window; the last choice's texts come back in it.
SnapDialogChoice ChooseSnapMode(QWidget* mainWindow, const SnapDialogChoice& last);

}  // namespace kiv
