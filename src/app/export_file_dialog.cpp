/*
 * Runs the save dialog in a loop until a name passes the checks and the writer reports Done, or
 * the user cancels. Each accepted name first moves the command's folder, and perhaps the working
 * folders, then goes to the writer under the hourglass. The name is kept in the shared composition
 * line, from which the next round's dialog is filled.
 */
#include "app/export_file_dialog.h"

#include "core/message_catalogue.h"
#include "core/text_case.h"
#include "platform/message_window.h"
#include "platform/wait_cursor.h"
#include "protocol/protocol_append.h"
#include "protocol/text_file_save.h"

namespace kiv {

namespace {

constexpr int CentredOnMainWindow = 0;
constexpr int MessageTop = 100;
constexpr int FolderRefusedMessage = 265;

SaveFileRequest Request(const ExportDialog& dialog, const std::string& fileName) {
    SaveFileRequest request;
    request.title = CurrentText(dialog.title);
    request.filter = CurrentText(dialog.filter);
    request.defaultSuffix = dialog.extension;
    request.fileName = fileName;
    request.folder = projectManagement().*dialog.folder;
    return request;
}

// The reason a chosen name is refused has been shown; false then.
bool Acceptable(const std::string& fileName, const std::string& folder) {
    if (IsRefusedSaveFolder(folder)) {
        ShowMessageNear(folder + "\n" + MessageText(FolderRefusedMessage), CentredOnMainWindow, MessageTop);
        return false;
    }
    // The question comes only for an existing path; any answer but yes brings the dialog back.
    return !PathExists(fileName) ||
           ConfirmYesNo(fileName + "\n" + CurrentText(OverwriteQuestionText)) == ConfirmYes;
}

void FollowFolder(const ExportDialog& dialog, const std::string& folder) {
    ProjectManagementState& folders = projectManagement();
    folders.*dialog.folder = folder;
    if (EqualsIgnoreCase(folders.*dialog.gate, folders.ProgramDirectory)) ReplaceWorkingDirectory(folder);
}

}  // namespace

std::optional<std::string> RunExportDialog(const ExportDialog& dialog, const SaveFileChooser& choose,
                                           const ExportWriter& write) {
    // A reference, not a copy: clearing it makes the first dialog open without a name, and a
    // refused name is offered again.
    std::string& chosen = protocolComposition().CurrentLine;
    chosen.clear();
    while (true) {
        const std::optional<std::string> fileName = choose ? choose(Request(dialog, chosen)) : std::nullopt;
        if (!fileName) return std::nullopt;
        chosen = *fileName;
        // The chosen extension is lowered first, so "PLAN.DXF" passes for "dxf"; a mismatch
        // reopens the dialog without a message.
        if (LowerCase(FileExtension(chosen)) != dialog.extension) continue;
        const std::string folder = FolderOfFile(chosen);
        if (!Acceptable(chosen, folder)) continue;
        FollowFolder(dialog, folder);
        SetWaitCursor(HourglassCursor);
        const ExportStep step = write(chosen);
        SetWaitCursor(ArrowCursor);
        // AskAgain falls through to another round, with the folder already moved to the last
        // choice.
        if (step == ExportStep::Done) return chosen;
    }
}

}  // namespace kiv
