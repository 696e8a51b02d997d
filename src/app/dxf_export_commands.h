#pragma once
// The File menu's export of the drawing as a 2D DXF file: the units dialog,
// then the save dialog, which comes again until the name is acceptable.

#include <functional>
#include <optional>

#include "app/project_save_as.h"
#include "core/status_texts.h"
#include "core/vectors.h"

namespace kiv {

class MainWindow;

inline constexpr TextPair DxfExportTitle = {"Export drawing(2D DXF)", "Zeichnung exportieren(2D DXF)"};
inline constexpr std::string_view DxfExportFilter = "AutoCad 2D(*.DXF)";

// Millimetres per drawing unit; nothing when the user cancelled.
using DrawingUnitQuestion = std::function<std::optional<Extended>()>;

// True when the file was written. The drawing unit changes only when the units
// dialog ends with OK; a ".dxf" name in a folder that may be written is needed,
// and an existing file is replaced only when the user agrees.
bool ExportDrawingAsDxf(const DrawingUnitQuestion& askUnit, const SaveFileChooser& choose);

void ConnectDxfExportCommands(MainWindow& window);

}  // namespace kiv
