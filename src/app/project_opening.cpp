#include "app/project_opening.h"

#include <vector>

#include "app/protocol_window_commands.h"
#include "app/start_up_rules.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/regenerate.h"
#include "platform/message_window.h"
#include "platform/wait_cursor.h"
#include "protocol/project_file_reader.h"
#include "protocol/project_files.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"
#include "protocol/recent_projects.h"
#include "protocol/text_file_save.h"

namespace kiv {

namespace {

constexpr int CentredOnMainWindow = 0;
constexpr int MessageTop = 100;

// The lines after the remembered tail; nil when nothing was appended.
Texte* FirstAppendedLine(Texte* rememberedTail) {
    const ModelState& m = model();
    if (!rememberedTail) return m.ProtocolHead;
    return rememberedTail == m.ProtocolTail ? nullptr : rememberedTail->next;
}

bool IsCommentLine(const Texte* line) {
    const size_t first = line->line.find_first_not_of(' ');
    return first != std::string::npos && line->line[first] == '\'';
}

std::vector<Texte*> LinesNotCommented(Texte* first) {
    std::vector<Texte*> lines;
    for (Texte* line = first; line; line = line->next)
        if (!IsCommentLine(line)) lines.push_back(line);
    return lines;
}

// The last of the lines that the failed run commented out; nil when none.
Texte* LastCommentedOut(const std::vector<Texte*>& before) {
    Texte* last = nullptr;
    for (Texte* line : before)
        if (IsCommentLine(line)) last = line;
    return last;
}

// A failed build stops the run at the object it comments out; the objects
// after it are built by running on from the next line, so one faulty object
// costs only its own lines. A run stopped by Esc is no failure: it ends here.
void RunPastFailedObjects(Texte* firstLine) {
    ModelState& m = model();
    const uint8_t snapshotPending = m.UndoSnapshotPending;
    std::vector<Texte*> open = LinesNotCommented(firstLine);
    RegenerateScene(firstLine);
    bool commentedOut = false;
    while (regenerate().LastRunFailed) {
        Texte* last = LastCommentedOut(open);
        if (!last) return;
        commentedOut = true;
        if (!last->next) break;
        open = LinesNotCommented(last->next);
        m.UndoSnapshotPending = snapshotPending;
        RegenerateScene(last->next);
    }
    // The objects built are one step of the history also when the last one failed.
    if (commentedOut && regenerate().LastRunFailed && m.ObjectListHead) {
        m.UndoSnapshotPending = snapshotPending;
        RegenerateScene(nullptr);
    }
}

// Runs the appended lines as one step: the made-objects list starts anew, and
// a project whose first snapshot this is counts as unchanged.
void RunAppendedLines(Texte* firstLine, bool completeHeaders) {
    StoppableRuns stoppable;  // the file's lines stay as read; opening it again builds the rest
    ModelState& m = model();
    m.RestartMadeObjects = 0;
    FreeList(m.MadeObjectsHead, m.MadeObjectsTail);
    if (firstLine) RunPastFailedObjects(firstLine);
    else RegenerateScene(firstLine);
    if (completeHeaders && m.ObjectListHead) CompleteObjectHeaderLines();
    // A file with variables appended nothing: its lines run through the editor.
    if (!firstLine && m.ErrorText.empty()) RunLoadedProjectLines();
    if (m.CurrentSnapshotIndex == 1) m.ProjectModified = 0;
    m.RestartMadeObjects = 1;
}

// A file that brought neither lines nor variables says so: it opened, but
// nothing changed on screen.
void TellWhenNothingCame(const std::string& fileName, const Texte* firstAppended) {
    if (firstAppended || projectFiles().ProjectHasVariables || !projectFiles().EditorLines.empty()) return;
    ShowMessageNear(EmptyProjectFileText(fileName, prefs().CurrentLanguage), CentredOnMainWindow, MessageTop);
}

// The project open with the run of its lines. An empty project takes the
// file's name once the lines arrived: a file with variables brings them only
// with the editor's run, after OpenProjectFile.
bool OpenAndRun(const std::string& fileName, std::string& caption, bool completeHeaders) {
    SetWaitCursor(HourglassCursor);
    ModelState& m = model();
    m.ErrorText.clear();
    const bool protocolWasEmpty = m.ProtocolHead == nullptr;
    const bool opened = OpenProjectFile(fileName, caption);
    Texte* firstAppended = protocolComposition().NewObjectFirstLine;
    if (opened) RunAppendedLines(firstAppended, completeHeaders);
    if (opened && protocolWasEmpty && m.ProtocolHead) {
        caption = fileName;
        m.ProjectFileName = fileName;
    }
    SetWaitCursor(ArrowCursor);
    if (opened) TellWhenNothingCame(fileName, firstAppended);
    return opened;
}

bool OpenDroppedProject(const std::string& fileName, std::string& caption) {
    ModelState& m = model();
    const std::string kept = m.ProtocolHead ? caption : fileName;
    const std::string folder = FolderOfFile(fileName);
    if (!folder.empty()) {
        ProjectManagementState& folders = projectManagement();
        folders.ProjectDirectory = folder;
        folders.ProjectSaveDirectory = folder;
        folders.ObjectSaveDirectory = folder;
    }
    Texte* remembered = m.ProtocolTail;
    m.ErrorText.clear();
    if (!LoadProjectFile(fileName)) return false;
    Texte* first = FirstAppendedLine(remembered);
    protocolComposition().NewObjectFirstLine = first;
    RunAppendedLines(first, false);
    TellWhenNothingCame(fileName, first);
    caption = kept;
    AddRecentProject(fileName);
    return true;
}

}  // namespace

bool OpenCommandLineProject(const std::string& argument, std::string& caption) {
    if (!IsProjectFileName(argument)) return false;
    return OpenAndRun(argument, caption, false);
}

int OpenDroppedProjects(const std::vector<std::string>& fileNames, std::string& caption) {
    int opened = 0;
    for (const std::string& fileName : fileNames) {
        if (!IsProjectFileName(fileName)) continue;
        SetWaitCursor(HourglassCursor);
        if (OpenDroppedProject(fileName, caption)) ++opened;
        SetWaitCursor(ArrowCursor);
    }
    return opened;
}

std::string RecentProjectMissingText(const std::string& fileName, int32_t language) {
    if (language == 0) return "The file\n" + fileName + "\ndoes not exist.";
    return "Die Datei\n" + fileName + "\nwurde nicht gefunden.";
}

std::string EmptyProjectFileText(const std::string& fileName, int32_t language) {
    if (language == 0) return "The file\n" + fileName + "\nholds no objects.";
    return "Die Datei\n" + fileName + "\nenthält keine Objekte.";
}

bool OpenRecentProject(const std::string& fileName, std::string& caption) {
    if (!FileExists(fileName)) {
        ShowMessageNear(RecentProjectMissingText(fileName, prefs().CurrentLanguage), CentredOnMainWindow, MessageTop);
        return false;
    }
    return OpenAndRun(fileName, caption, true);
}

bool OpenChosenProject(const std::string& fileName, std::string& caption) {
    return OpenAndRun(fileName, caption, true);
}

}  // namespace kiv
