#include "protocol/project_files.h"

#include <filesystem>

#include "core/list.h"
#include "core/model_state.h"
#include "core/text_case.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"
#include "protocol/recent_projects.h"
#include "protocol/text_file_save.h"

namespace kiv {

namespace {

ProjectFileState& State() {
    static ProjectFileState state;
    return state;
}

std::string FolderOf(const std::string& fileName) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(fileName, error);
    if (error) return std::string();
    return AddTrailingBackslash(absolute.parent_path().string());
}

}  // namespace

ProjectFileState& projectFiles() { return State(); }

void ResetProjectFileState() {
    ProjectFileState& s = State();
    FreeList(s.LoadedLinesHead, s.LoadedLinesTail);
    s = ProjectFileState{};
}

bool OpenProjectFile(const std::string& fileName, std::string& caption) {
    // Only the extension is compared without case: Linux file names keep theirs.
    if (LowerCase(FileExtension(fileName)) != "kvp") return false;
    const std::string folder = FolderOf(fileName);
    if (!folder.empty()) projectManagement().ProjectDirectory = folder;
    ModelState& m = model();
    ProtocolComposition& composition = protocolComposition();
    Texte* remembered = m.ProtocolTail;
    const bool protocolWasEmpty = m.ProtocolHead == nullptr;
    if (!LoadProjectFile(fileName)) return false;
    if (!remembered) composition.NewObjectFirstLine = m.ProtocolHead;
    else composition.NewObjectFirstLine = remembered == m.ProtocolTail ? nullptr : remembered->next;
    // A file whose lines wait for the protocol editor (it defines variables)
    // leaves the project empty; the project must not take its name, or a
    // later save would write over the file.
    if (protocolWasEmpty && m.ProtocolHead) {
        caption = fileName;
        m.ProjectFileName = fileName;
    }
    AddRecentProject(fileName);
    return true;
}

}  // namespace kiv
