#pragma once
// The export menu's STL item: the visible solids as an STL file under a name
// chosen in the save dialog.

#include "app/project_save_as.h"

namespace kiv {

class MainWindow;

// True when the file was written. A failed write says so and leaves the file
// that was there; either way the drawing is made again unshaded.
bool ExportModelAsStl(const SaveFileChooser& choose);

void ConnectStlExportCommands(MainWindow& window);

}  // namespace kiv
