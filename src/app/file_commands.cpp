// The File menu's project commands: a new project, opening (adding) a project
// and saving it. Saving under a name is project_save_as.cpp, the question
// before a project is left save_question.cpp.

#include "app/file_commands.h"

#include <QAction>
#include <QFileDialog>
#include <array>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/main_window.h"
#include "app/project_opening.h"
#include "app/save_question.h"
#include "app/start_up_rules.h"
#include "commands/command_id.h"
#include "core/groups.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/variables.h"
#include "display/regenerate.h"
#include "display/view_commands.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/wait_cursor.h"
#include "protocol/project_file_writer.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

constexpr int CentredOnMainWindow = 0;
constexpr int MessageTop = 100;

bool IsFile(const std::string& fileName) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(fileName), error);
}

std::string FolderOf(const std::string& fileName) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(fileName, error);
    return error ? std::string() : AddTrailingBackslash(absolute.parent_path().string());
}

std::optional<std::string> ChooseOpenFileInDialog(QWidget* parent, const OpenFileRequest& request) {
    const QString fileName =
        QFileDialog::getOpenFileName(parent, QString::fromStdString(request.title),
                                     QString::fromStdString(request.folder), QString::fromStdString(request.filter));
    if (fileName.isEmpty()) return std::nullopt;
    return fileName.toStdString();
}

OpenFileRequest OpenProjectRequest() {
    return {CurrentText(OpenProjectTitle), CurrentText(OpenProjectFilter), projectManagement().ProjectDirectory};
}

// Opening follows the folder of the chosen file, for projects and objects alike.
void FollowFolderOf(const std::string& fileName) {
    const std::string folder = FolderOf(fileName);
    if (folder.empty()) return;
    ProjectManagementState& folders = projectManagement();
    folders.ProjectDirectory = folder;
    ReplaceWorkingDirectory(folder);
    folders.ObjectSaveDirectory = folder;
    folders.ProjectSaveDirectory = folder;
}

// The questions of a new project about what outlives the old one.
NewProjectChoices AskWhatToClear() {
    NewProjectChoices choices;
    if (groups().names.size() > 1 && !prefs().BasicModuleMode)
        choices.clearGroups = ConfirmYesNo(CurrentText(ClearGroupsQuestion)) == ConfirmYes;
    const auto userVariables = static_cast<int32_t>(variables().UserVariableList.size());
    choices.clearVariables =
        userVariables > model().BuiltinVariableCount && ConfirmYesNo(CurrentText(ClearVariablesQuestion)) == ConfirmYes;
    return choices;
}

}  // namespace

std::string FileCannotBeOpenedText(const std::string& fileName, int32_t language) {
    if (language == 0) return "The file " + fileName + "\ncannot be opened.";
    return "Datei " + fileName + "\nlässt sich nicht öffnen.";
}

void MainWindow::connectFileCommands() {
    const std::array<std::pair<CommandId, void (MainWindow::*)()>, 3> commands = {{
        {CommandId::NewProject, &MainWindow::newProject},
        {CommandId::OpenProject, &MainWindow::openProject},
        {CommandId::SaveProject, &MainWindow::saveProject},
    }};
    for (const auto& [name, command] : commands) {
        QAction* action = menuItem(name);
        action->setEnabled(true);
        connectCommand(action, [this, command] { (this->*command)(); });
    }
    chooseOpenFile = [this](const OpenFileRequest& request) { return ChooseOpenFileInDialog(this, request); };
}

// The project is left only after the save question; cancelling it, or a save
// that did not happen, keeps the project and its name.
void MainWindow::newProject() {
    if (RunUnderWay()) return;
    if (AskSaveBeforeLeaving([this] { return saveProjectAs(); }) == ConfirmCancel) return;
    StartNewProject(AskWhatToClear());
    displayServices().reloadProtocolEditor();
    LeavePerspectiveForNewProject();
}

// The chosen project's lines are added to the project and run. The project
// takes the file's name only when it was empty and the lines arrived, so
// that a save never writes a merged project over the opened file; a file
// that fails leaves the project, its name and the caption as they were.
void MainWindow::openProject() {
    if (RunUnderWay()) return;
    ModelState& m = model();
    m.ErrorText.clear();
    const std::optional<std::string> chosen = chooseOpenFile ? chooseOpenFile(OpenProjectRequest()) : std::nullopt;
    if (!chosen) return;
    // The loader composes lines in CurrentLine: the name is held apart.
    const std::string fileName = *chosen;
    protocolComposition().CurrentLine = fileName;
    if (!IsFile(fileName) || !IsProjectFileName(fileName)) {
        m.ErrorText = FileCannotBeOpenedText(fileName, prefs().CurrentLanguage);
        ShowMessageNear(m.ErrorText, CentredOnMainWindow, MessageTop);
        return;
    }
    FollowFolderOf(fileName);
    std::string shown = caption();
    if (OpenChosenProject(fileName, shown)) setCaption(shown);
}

// Saved under the project's name without a dialog; a project without a name
// is saved under a name chosen. A failed save has shown why and leaves the
// project marked as changed; an empty project is not saved, and the user is
// told so rather than left wondering.
void MainWindow::saveProject() {
    if (RunUnderWay()) return;
    ModelState& m = model();
    if (!m.ProtocolHead) {
        ShowMessageNear(CurrentText(NothingToSaveText), CentredOnMainWindow, MessageTop);
        return;
    }
    if (m.ProjectFileName.empty()) {
        saveProjectAs();
        return;
    }
    const std::string fileName = m.ProjectFileName;  // the save renames the project
    SetWaitCursor(HourglassCursor);
    SaveProject(fileName);
    SetWaitCursor(ArrowCursor);
}

}  // namespace kiv
