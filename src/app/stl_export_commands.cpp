/*
 * Runs the save dialog for an STL file and exports the model from its callback. The outcome comes
 * back through a captured flag, which stays false when the callback is not called, and the scene
 * is regenerated unshaded in either case.
 */
#include "app/stl_export_commands.h"

#include <string>

#include "app/export_file_dialog.h"
#include "app/main_window.h"
#include "commands/command_id.h"
#include "commands/last_command.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "display/regenerate.h"
#include "display/view_drag.h"
#include "export/stl_export.h"
#include "platform/message_window.h"

namespace kiv {

namespace {

constexpr int CentredOnMainWindow = 0;
constexpr int MessageTop = 100;
constexpr int StlFailedMessage = 197;
constexpr CommandId StlItem = CommandId::ExportStl;

// The last two entries are pointers to members: they name folder fields without reading them, so a
// folder changed later is still seen.
const ExportDialog StlDialog = {{"Export drawing (STL)", "Zeichnung exportieren (STL)"},
                                {"STL - file(*.stl)", "STL - Datei(*.stl)"},
                                "stl",
                                &ProjectManagementState::VrmlDirectory,
                                &ProjectManagementState::PictureDirectory};

}  // namespace

bool ExportModelAsStl(const SaveFileChooser& choose) {
    bool written = false;
    RunExportDialog(StlDialog, choose, [&written](const std::string& fileName) {
        std::string cause;
        const StlExportResult result = ExportStl(fileName, &cause);
        written = result == StlExportResult::Written;
        // Only WriteFailed is reported. Every other result clears the error text and is recorded
        // as the last command, while the returned flag is true for Written alone.
        if (result == StlExportResult::WriteFailed) {
            ShowMessageNear(MessageText(StlFailedMessage) + "\n" + fileName + "\n" + cause, CentredOnMainWindow,
                            MessageTop);
        } else {
            model().ErrorText.clear();
            lastCommand().LastMenuItem = StlItem;
        }
        return ExportStep::Done;
    });
    drawingInput().ShadedView = 0;
    RegenerateScene(nullptr);
    return written;
}

void ConnectStlExportCommands(MainWindow& window) {
    window.connectCommand(StlItem, [&window] { ExportModelAsStl(window.chooseSaveFile); });
}

}  // namespace kiv
