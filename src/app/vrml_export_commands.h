#pragma once
// The File menu's exports of the model as VRML and as U3D: the save dialog,
// the options window before a VRML file, the question whether to show it,
// and the outside converter for U3D.

#include <functional>
#include <optional>
#include <string>

#include "app/project_save_as.h"
#include "app/u3d_conversion.h"
#include "export/vrml_options_dialog.h"

class QWidget;

namespace kiv {

class MainWindow;

// The options window's answer; nothing when it was closed without OK.
using VrmlOptionsQuestion = std::function<std::optional<VrmlDialogChoice>(bool modelHasFaces)>;
// Opens a written file with the desktop's viewer.
using FileViewer = std::function<void(const std::string& fileName)>;

struct VrmlExportSteps {
    VrmlOptionsQuestion askOptions;
    SaveFileChooser choose;
    FileViewer view;
    std::string converter;  // the U3D converter's path; empty: not installed
    QWidget* window = nullptr;  // the conversion's progress window is modal to it
    int conversionTimeoutMs = U3dConversionTimeoutMs;
    std::string settingsFile;  // where the converter is named; empty: no settings file
};

// True when the VRML file was written.
bool ExportModelAsVrml(const VrmlExportSteps& steps);
// True when the U3D file was written; without faces or without the converter
// a message says why and no dialog comes.
bool ExportModelAsU3d(const VrmlExportSteps& steps);

void ConnectVrmlExportCommands(MainWindow& window);

}  // namespace kiv
