/*
 * Joins the DXF menu item to two questions and a write: the drawing unit is asked first, then
 * RunExportDialog asks for a file name and calls the writer. The unit is put into the view state
 * between the two, so it stays changed when the save dialog is cancelled.
 */
#include "app/dxf_export_commands.h"

#include <string>

#include "app/export_file_dialog.h"
#include "app/main_window.h"
#include "commands/command_id.h"
#include "display/view_state.h"
#include "export/dxf_drawing.h"
#include "ui/export/drawing_unit_dialog.h"

namespace kiv {

namespace {

const ExportDialog DxfDialog = {DxfExportTitle,
                                {DxfExportFilter, DxfExportFilter},
                                "dxf",
                                &ProjectManagementState::DxfDirectory,
                                &ProjectManagementState::PictureDirectory};

}  // namespace

bool ExportDrawingAsDxf(const DrawingUnitQuestion& askUnit, const SaveFileChooser& choose) {
    const std::optional<Extended> unit = askUnit ? askUnit() : std::nullopt;
    if (!unit) return false;
    view().UnitFactor = *unit;
    // Carries the writer's own result out: a failed write also ends the dialog with Done, and only
    // this flag tells.
    bool written = false;
    RunExportDialog(DxfDialog, choose, [&written](const std::string& fileName) {
        written = ExportDxf2D(fileName);
        return ExportStep::Done;
    });
    return written;
}

void ConnectDxfExportCommands(MainWindow& window) {
    window.connectCommand(CommandId::ExportDxf, [&window] {
        ExportDrawingAsDxf([&window] { return AskDrawingUnit(&window); }, window.chooseSaveFile);
    });
}

}  // namespace kiv
