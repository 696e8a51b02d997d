/*
 * Writes the current drawing as a slide file, first asking for a folder while none is set or the
 * set one is the program's own. The program's folder doubles as the mark of a cancelled choice:
 * ChooseSlideFolder stores it, and SaveDrawingAsSlide then finds it and writes nothing.
 */
#include "app/slide_commands.h"

#include "app/main_window.h"
#include "commands/command_id.h"
#include "commands/last_command.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/text_case.h"
#include "display/slide_files.h"
#include "platform/message_window.h"
#include "platform/wait_cursor.h"
#include "protocol/project_management.h"

namespace kiv {

namespace {

constexpr int CentredOnMainWindow = 0;
constexpr int MessageTop = 100;
constexpr int FolderRefusedMessage = 265;
constexpr CommandId SlideItem = CommandId::SaveSlide;

bool IsProgramFolder(const std::string& folder) {
    return EqualsIgnoreCase(folder, projectManagement().ProgramDirectory);
}

}  // namespace

void ChooseSlideFolder(const FolderChooser& choose) {
    ProjectManagementState& folders = projectManagement();
    while (true) {
        ShowMessageNear(CurrentText(ChooseSlideFolderText), CentredOnMainWindow, MessageTop);
        // A missing chooser counts as a cancel, so the loop ends instead of asking forever.
        const std::optional<std::string> chosen = choose ? choose(folders.SlideDirectory) : std::nullopt;
        if (!chosen) {
            folders.SlideDirectory = folders.ProgramDirectory;
            return;
        }
        // The test below compares whole strings apart from case, so the separator is added first.
        folders.SlideDirectory = AddTrailingBackslash(*chosen);
        if (!IsProgramFolder(folders.SlideDirectory)) {
            model().ErrorText.clear();
            return;
        }
        ShowMessageNear(folders.SlideDirectory + "\n" + MessageText(FolderRefusedMessage), CentredOnMainWindow,
                        MessageTop);
    }
}

bool SaveDrawingAsSlide(const FolderChooser& choose) {
    ProjectManagementState& folders = projectManagement();
    SetWaitCursor(HourglassCursor);
    if (folders.SlideDirectory.empty() || IsProgramFolder(folders.SlideDirectory)) ChooseSlideFolder(choose);
    // Set before the early return, so that a cancelled choice does not leave the hourglass
    // standing.
    SetWaitCursor(ArrowCursor);
    // A slide of nothing could not be shown again.
    if (IsProgramFolder(folders.SlideDirectory) || !model().DisplayListHead) return false;
    BeginSlideFile(folders.SlideDirectory);
    WriteSlideLines();
    const bool saved = FinishSlideFile();
    // Recorded whether or not the file could be finished; only the result tells the two apart.
    lastCommand().LastMenuItem = SlideItem;
    return saved;
}

void ConnectSlideCommands(MainWindow& window) {
    window.connectCommand(SlideItem, [&window] { SaveDrawingAsSlide(window.chooseFolder); });
}

}  // namespace kiv
