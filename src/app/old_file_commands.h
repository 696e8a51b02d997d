#pragma once
// The options menu's converter of older projects, objects and animations.

#include <optional>
#include <string>

#include "export/old_files_choice.h"

class QWidget;

namespace kiv {

class MainWindow;

// The open dialog with several files allowed and the filters of the request.
std::optional<ChosenOldFiles> ChooseOldFilesInDialog(QWidget* parent, const OldFilesRequest& request);

void ConnectOldFileCommands(MainWindow& window);

}  // namespace kiv
