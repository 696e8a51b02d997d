/*
 * Asks for a file name until one is acceptable or the chooser returns none, then saves the project
 * under it. SaveProjectAs runs the loop, Request fills each dialog from the last name and folder,
 * and Acceptable tests the folder, an existing file and the characters. The name is kept in the
 * shared protocolComposition().CurrentLine. Save folder and working directory change before the
 * write and stay changed when it fails; caption, recent projects and editor follow only a
 * successful one.
 */
#include "app/project_save_as.h"

#include <system_error>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/wait_cursor.h"
#include "protocol/project_file_writer.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"
#include "protocol/recent_projects.h"
#include "protocol/text_file_save.h"

namespace kiv {

namespace {

constexpr int CentredOnMainWindow = 0;
constexpr int MessageTop = 100;
constexpr int FolderRefusedMessage = 265;
constexpr size_t ExtensionLength = 4;  // ".kvp"

void Show(const std::string& text) { ShowMessageNear(text, CentredOnMainWindow, MessageTop); }

// The name without its folder and without its last four characters.
std::string BaseName(const std::string& fileName) {
    const size_t slash = fileName.find_last_of("/\\");
    std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    // "part.kvp" has eight characters and gives "part"; a name of four characters or fewer gives
    // an empty one.
    return base.substr(0, base.size() > ExtensionLength ? base.size() - ExtensionLength : 0);
}

SaveFileRequest Request(const std::string& fileName) {
    SaveFileRequest request;
    request.title = CurrentText(SaveProjectTitle);
    request.filter = CurrentText(SaveProjectFilter);
    request.defaultSuffix = "kvp";
    request.fileName = fileName;
    request.folder = projectManagement().ProjectSaveDirectory;
    return request;
}

// The reason a chosen name is refused has been shown; false then.
bool Acceptable(const std::string& fileName, const std::string& folder) {
    if (IsRefusedSaveFolder(folder)) {
        Show(folder + "\n" + MessageText(FolderRefusedMessage));
        return false;
    }
    // Any answer but ConfirmYes refuses the name, with no further message.
    if (PathExists(fileName) && ConfirmYesNo(fileName + "\n" + CurrentText(OverwriteQuestionText)) != ConfirmYes)
        return false;
    // Only the base name is tested, so the separators in the folder path do not count as reserved
    // characters.
    const std::string reserved = FindReservedChar(BaseName(fileName));
    if (!reserved.empty()) {
        Show(ReservedCharacterText(reserved, prefs().CurrentLanguage));
        return false;
    }
    return true;
}

}  // namespace

std::string ReservedCharacterText(const std::string& character, int32_t language) {
    if (language == 0) return "Spezial character " + character + " in filename\nnot allowed";
    return "Sonderzeichen " + character + " im Dateinamen\nnicht erlaubt";
}

bool SaveProjectAs(const SaveFileChooser& choose, std::string& caption) {
    std::string& chosen = protocolComposition().CurrentLine;
    // Emptied so that the first dialog offers no name; later rounds offer the refused one again.
    chosen.clear();
    while (true) {
        // A missing chooser counts as a cancel, which also keeps the loop from running forever.
        const std::optional<std::string> fileName = choose ? choose(Request(chosen)) : std::nullopt;
        if (!fileName) return false;
        chosen = *fileName;
        // Compared in lower case, so "Part.KVP" passes; another extension brings the dialog back
        // without a message.
        if (LowerCase(FileExtension(chosen)) != "kvp") continue;
        const std::string folder = FolderOfFile(chosen);
        if (!Acceptable(chosen, folder)) continue;
        projectManagement().ProjectSaveDirectory = folder;
        ReplaceWorkingDirectory(folder);
        SetWaitCursor(HourglassCursor);
        // Only a written file counts as saved: a failed write must not let the
        // changes be left behind unsaved.
        const bool saved = SaveProject(chosen);
        if (saved) {
            caption = chosen;
            AddRecentProject(chosen);
            displayServices().reloadProtocolEditor();
        }
        SetWaitCursor(ArrowCursor);
        // A failed write ends the loop as well: the user is not asked for another name.
        return saved;
    }
}

}  // namespace kiv
