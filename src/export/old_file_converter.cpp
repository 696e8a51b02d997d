/*
 * Converts a list of older files one after another and gathers the outcome in a single run record.
 * Each file passes a check of its name, the conversion in memory for its kind, the choice of a
 * free target path and the save. A failure at one of these steps marks the run incomplete but does
 * not keep the remaining files from being tried.
 */
#include "export/old_file_converter.h"

#include "core/model_state.h"
#include "export/old_file_names.h"
#include "export/old_object_files.h"
#include "export/old_protocol_conversion.h"
#include "platform/message_window.h"
#include "protocol/project_management.h"
#include "protocol/text_file_save.h"

namespace kiv {

namespace {

constexpr TextPair ReservedHead = {"Spezial character ", "Sonderzeichen "};
constexpr TextPair ReservedTail = {" in filename\nnot allowed", " im Dateinamen\nnicht erlaubt"};
constexpr int ModalLeft = 0, MessageTop = 100;

// False when the file was not written; the report then says why.
bool ConvertOneFile(const std::string& file, OldFileKind kind, const std::string& outputFolder, OldFilesRun& run) {
    run.report += file + "\n";
    const std::string reserved = ReservedCharOfStem(file, kind == OldFileKind::ObjectFile);
    // This reason appears only in a message window; the report keeps just the file's name.
    if (!reserved.empty()) {
        ShowMessageNear(ReservedCharInFileNameText(reserved), ModalLeft, MessageTop);
        return false;
    }
    const ConvertedText text = kind == OldFileKind::ObjectFile ? ConvertObjectFile(file) : ConvertProtocolFile(file);
    if (!text.errorText.empty()) run.report += text.errorText + "\n";
    if (!text.writable) return false;
    // Only a protocol without any line but blank ones gets here, and it counts as converted; an
    // object file yields at least its name line.
    if (text.lines.empty()) return true;  // an empty old file gives nothing to write
    const std::string folder = outputFolder.empty() ? FolderOfFile(file) : outputFolder;
    // The path is looked up just before each save, so two files with the same stem in one run get
    // "a.kvp" and "a_2.kvp".
    const std::string target = FreeProjectPath(folder, file);
    // Cleared first so that the report below cannot pick up the text of an earlier failure.
    model().ErrorText.clear();
    if (!SaveTextFileChecked(text.size, target, text.lines)) {
        run.report += "\n" + model().ErrorText;
        return false;
    }
    run.written.push_back(target);
    return text.errorText.empty();
}

}  // namespace

std::string ReservedCharInFileNameText(const std::string& character) {
    return CurrentText(ReservedHead) + character + CurrentText(ReservedTail);
}

OldFilesRun ConvertOldFiles(const std::vector<std::string>& files, OldFileKind kind, const std::string& outputFolder) {
    OldFilesRun run;
    for (const std::string& file : files)
        if (!ConvertOneFile(file, kind, outputFolder, run)) run.complete = false;
    return run;
}

}  // namespace kiv
