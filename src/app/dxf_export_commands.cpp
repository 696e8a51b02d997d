#include "app/dxf_export_commands.h"

#include <string>

#include "app/main_window.h"
#include "core/message_catalogue.h"
#include "core/message_window.h"
#include "core/text_case.h"
#include "core/text_file_save.h"
#include "core/wait_cursor.h"
#include "display/view_state.h"
#include "export/dxf_drawing.h"
#include "export/ui/drawing_unit_dialog.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

constexpr int CentredOnMainWindow = 0;
constexpr int MessageTop = 100;
constexpr int FolderRefusedMessage = 265;

SaveFileRequest Request(const std::string& fileName) {
    SaveFileRequest request;
    request.title = CurrentText(DxfExportTitle);
    request.filter = std::string(DxfExportFilter);
    request.defaultSuffix = "dxf";
    request.fileName = fileName;
    request.folder = projectManagement().DxfDirectory;
    return request;
}

// The reason a chosen name is refused has been shown; false then.
bool Acceptable(const std::string& fileName, const std::string& folder) {
    if (IsRefusedSaveFolder(folder)) {
        ShowMessageNear(folder + "\n" + MessageText(FolderRefusedMessage), CentredOnMainWindow, MessageTop);
        return false;
    }
    return !PathExists(fileName) ||
           ConfirmYesNo(fileName + "\n" + CurrentText(OverwriteQuestionText)) == ConfirmYes;
}

void FollowFolder(const std::string& folder) {
    ProjectManagementState& folders = projectManagement();
    folders.DxfDirectory = folder;
    if (EqualsIgnoreCase(folders.PictureDirectory, folders.ProgramDirectory)) ReplaceWorkingDirectory(folder);
}

}  // namespace

bool ExportDrawingAsDxf(const DrawingUnitQuestion& askUnit, const SaveFileChooser& choose) {
    const std::optional<Extended> unit = askUnit ? askUnit() : std::nullopt;
    if (!unit) return false;
    view().UnitFactor = *unit;
    std::string& chosen = protocolComposition().CurrentLine;
    chosen.clear();
    while (true) {
        const std::optional<std::string> fileName = choose ? choose(Request(chosen)) : std::nullopt;
        if (!fileName) return false;
        chosen = *fileName;
        if (LowerCase(FileExtension(chosen)) != "dxf") continue;
        const std::string folder = FolderOfFile(chosen);
        if (!Acceptable(chosen, folder)) continue;
        FollowFolder(folder);
        SetWaitCursor(HourglassCursor);
        const bool written = ExportDxf2D(chosen);
        SetWaitCursor(ArrowCursor);
        return written;
    }
}

void ConnectDxfExportCommands(MainWindow& window) {
    window.connectCommand(std::string("AutocadDXF2D1"), [&window] {
        ExportDrawingAsDxf([&window] { return AskDrawingUnit(&window); }, window.chooseSaveFile);
    });
}

}  // namespace kiv
