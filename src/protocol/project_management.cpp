/*
 * Keeps the state that outlives a single project: the working folders, the temporary object names
 * and the step back to an empty model. StartNewProject clears names and cached texts around
 * NewProject, which empties the shared model and tells the window. NewTempNumber draws on the
 * clock, the last number given and the object-text cache. The folder functions share one state
 * object: InitWorkingDirectories fills it, ReplaceWorkingDirectory moves entries off the program's
 * folder, and IsRefusedSaveFolder compares a save folder with that same folder.
 */
#include "protocol/project_management.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <stdlib.h>
#include <unistd.h>

#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_text_cache.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "core/text_lines.h"
#include "core/variables.h"
#include "platform/message_window.h"
#include "platform/ui.h"
#include "platform/view_services.h"
#include "protocol/definition_lines.h"
#include "protocol/object_store.h"
#include "protocol/protocol_append.h"
#include "protocol/variable_definitions.h"

namespace kiv {

namespace {

// Exceeds the largest time-of-day value, 8,639,999 at 23:59:59.99, and keeps each number within
// the seven digits of TempObjectName.
inline constexpr int32_t TempNumberLimit = 10'000'000;  // seven digits
inline constexpr char FolderSeparator = '/';

ProjectManagementState& State() {
    static ProjectManagementState state;
    return state;
}

// The name of the header line, its folder dropped, in upper case.
std::string HeaderName(const std::string& line) {
    std::string text = Trim(line);
    if (!text.empty() && text.front() == '"') text.erase(0, 1);  // a faded object still uses its text
    int open = 0, close = 0;
    FindParentheses(0, text, open, close);
    // A line with a parenthesis is no header; its empty result matches nothing, because
    // IsFileUsedInProtocol refuses an empty wanted name.
    if (open != 0 || close != 0) return std::string();
    std::string name, colour, group;
    int width = 1;
    ParseObjectLineWithGroup(text, name, colour, group, width);
    return UpperCase(FileNamePart(name));
}

}  // namespace

ProjectManagementState& projectManagement() { return State(); }

// Replaces the whole record, so U3dConverter also returns to its default.
void ResetProjectManagement() { State() = ProjectManagementState{}; }

void NewProject() {
    ModelState& m = model();
    FreeList(m.SelectionHead, m.SelectionTail);
    FreeList(m.MadeObjectsHead, m.MadeObjectsTail);
    ClearModel();
    ClearProtocolAndHistory();
    viewServices().clearDisplayList();
    m.ReinterpretPending = 0;
    viewServices().resetZoom();
    m.HiddenObjectCount = 0;
    m.CurrentSnapshot = nullptr;
    m.CurrentSnapshotIndex = 0;
    ui().newProjectStarted();
    SetStatusText(NoObjectsStatusText());
    // Cleared last, so that nothing the steps above do to the flag leaves the empty project marked
    // as changed.
    m.ProjectModified = 0;
}

void StartNewProject(const NewProjectChoices& choices) {
    model().ProjectFileName.clear();
    DeleteTempFiles();
    ClearObjectFileCache();
    if (choices.clearGroups) {
        prefs().ActiveGroup = 1;
        prefs().ActiveGroupName = "Projekt";
    }
    ObjectStoreState& store = objectStore();
    // The stored setting is only borrowed: NewProject runs with the user's choice, then the old
    // value returns, so a later plain NewProject is not affected.
    const uint8_t resetGroups = store.ResetGroupsOnClear;
    store.ResetGroupsOnClear = choices.clearGroups ? 1 : 0;
    NewProject();
    store.ResetGroupsOnClear = resetGroups;
    const auto userVariables = static_cast<int32_t>(variables().UserVariableList.size());
    // The list counts the built-in variables too; when it is no longer than their number, there is
    // nothing of the user's to reset.
    if (choices.clearVariables && userVariables > model().BuiltinVariableCount) ResetVariablesAndViews();
    // This pointer refers to a line of the protocol that was just emptied, so it must not outlive
    // it.
    protocolComposition().NewObjectFirstLine = nullptr;
}

int32_t TimeOfDayHundredths() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Milliseconds within the second, cut to hundredths: 274 gives 27. At 13:45:30.274 the result
    // is 49,530 * 100 + 27 = 4,953,027.
    const auto hundredths = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
    return (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * 100 + static_cast<int32_t>(hundredths);
}

int32_t NewTempNumber() {
    int32_t n = TimeOfDayHundredths();
    const int32_t last = model().LastTempNumber;
    // Two calls within one hundredth, or a clock that went back past midnight, would repeat a
    // number; counting on from the last one avoids that. After 9,999,999 comes 0.
    if (n <= last) n = (last + 1) % TempNumberLimit;
    // The count of tries ends the search after one full round, even if every name were taken.
    for (int32_t tries = 0; tries < TempNumberLimit && FindCachedObjectFile(TempObjectName(n)) >= 0; ++tries)
        n = (n + 1) % TempNumberLimit;
    model().LastTempNumber = n;
    return n;
}

std::string TempObjectName(int32_t number) { return "~" + IntToZeroPaddedText(number, 7); }

void DeleteTempFiles() { FreeList(model().TempObjectFilesHead, model().TempObjectFilesTail); }

void DeleteUnusedTempFiles() {
    ModelState& m = model();
    Texte* entry = m.TempObjectFilesHead;
    while (entry) {
        // Read before the entry may be freed; the tail test ends the walk at the list's own end.
        Texte* following = entry == m.TempObjectFilesTail ? nullptr : entry->next;
        // An empty kept list keeps nothing, so every temporary name goes.
        const bool kept = m.KeptTempObjectFilesHead &&
                          FindTextLineContaining(entry->line, {m.KeptTempObjectFilesHead, m.KeptTempObjectFilesTail});
        if (!kept) {
            Unlink(entry, m.TempObjectFilesHead, m.TempObjectFilesTail);
            FreeNode(entry);
        }
        entry = following;
    }
}

void ReleaseFilesOnExit() {
    DeleteTempFiles();
    ClearObjectFileCache();
    variables().UserVariableList.clear();
}

void InitWorkingDirectories() {
    ProjectManagementState& s = State();
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    // If the current folder cannot be read, this and all working folders become empty.
    s.StartDirectory = error ? std::string() : AddTrailingBackslash(current.string());
    for (const WorkingDirectoryKey& entry : WorkingDirectoryKeys) s.*entry.directory = s.StartDirectory;
}

void ReplaceWorkingDirectory(const std::string& directory) {
    ProjectManagementState& s = State();
    if (EqualsIgnoreCase(directory, s.ProgramDirectory)) return;
    const std::string program = s.ProgramDirectory;
    for (const WorkingDirectoryKey& entry : WorkingDirectoryKeys)
        if (EqualsIgnoreCase(s.*entry.directory, program)) s.*entry.directory = directory;
    // StartDirectory is not in the key table, so the loop does not reach it.
    if (EqualsIgnoreCase(s.StartDirectory, program)) s.StartDirectory = directory;
}

bool IsDirectoryWritable(const std::string& directory) {
    const std::string folder = Trim(directory);
    // Without the final separator the probe would land beside the folder: "/tmp/a" would test
    // "/tmp".
    if (folder.empty() || folder.back() != FolderSeparator) return false;
    std::string probe = folder + "~~~XXXXXX.kvp";
    // The 4 is the length of ".kvp"; mkstemps writes the unique name into probe itself, which
    // unlink then uses.
    const int fd = mkstemps(probe.data(), 4);
    if (fd < 0) return false;
    close(fd);
    unlink(probe.c_str());
    return true;
}

std::string FolderOfFile(const std::string& fileName) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(fileName, error);
    return error ? std::string() : AddTrailingBackslash(absolute.parent_path().string());
}

bool IsRefusedSaveFolder(const std::string& folder) {
    if (!IsDirectoryWritable(folder)) return true;
    const std::string& program = projectManagement().ProgramDirectory;
    if (folder.empty() || program.empty()) return false;
    std::error_code error;
    // Compares the folders on disk, not their spelling, so a symbolic link to the program's folder
    // is refused too. If the comparison fails, the write test alone decides.
    const bool same = std::filesystem::equivalent(std::filesystem::path(folder), std::filesystem::path(program), error);
    return !error && same;
}

bool PathExists(const std::string& fileName) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(fileName), error);
}

std::string AddTrailingBackslash(const std::string& directory) {
    std::string folder = Trim(directory);
    if (!folder.empty() && folder.back() != FolderSeparator) folder += FolderSeparator;
    return folder;
}

std::string FileNameWithoutExt(const std::string& path) {
    const std::string name = FileNamePart(path);
    // Only the last extension goes: "cube.v2.dat" gives "cube.v2".
    const size_t dot = name.find_last_of('.');
    // A leading dot marks a hidden file, not an extension.
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

bool IsFileUsedInProtocol(const std::string& fileName) {
    const ModelState& m = model();
    // Both sides are compared in upper case and without folder, so "/tmp/Cube.dat" matches a
    // header naming "cube".
    const std::string wanted = UpperCase(FileNameWithoutExt(Trim(fileName)));
    if (!m.ProtocolHead || wanted.empty()) return false;
    for (const Texte* line : Walk(m.ProtocolHead, m.ProtocolTail))
        if (HeaderName(line->line) == wanted) return true;
    return false;
}

}  // namespace kiv
