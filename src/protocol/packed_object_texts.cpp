/*
 * Splits the lines of a project file into blocks, one per packed object, and hands each block to
 * the object cache. The lines come off the disk through ReadProjectFileLines, are grouped by
 * CollectPackedBlocks and cached by UnpackProjectObjectLines. That last step only leaves its
 * refusal in ErrorText, while the functions that read the disk also show theirs.
 */
#include "protocol/packed_object_texts.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/model_state.h"
#include "core/preferences.h"
#include "core/text_encoding.h"
#include "platform/message_window.h"
#include "protocol/project_file_format.h"
#include "protocol/project_file_writer.h"

namespace kiv {

namespace {

bool German() { return prefs().CurrentLanguage == 1; }

bool Fail(const std::string& message) {
    model().ErrorText = message;
    ShowMessageNear(message, 0, 0);
    return false;
}

}  // namespace

std::vector<PackedBlock> CollectPackedBlocks(const StringList& lines) {
    std::vector<PackedBlock> blocks;
    for (const std::string& line : lines) {
        if (IsBlankLine(line)) continue;
        // The header stays as its block's first line, and lines before the first header are
        // dropped: x, header A, a, header B gives the blocks (A, a) and (B).
        if (IsBlockHeader(line)) blocks.push_back({BlockName(line), {}});
        if (!blocks.empty()) blocks.back().lines.push_back(line);
    }
    return blocks;
}

bool UnpackProjectObjectLines(const StringList& lines, const std::string& fileName) {
    const std::vector<PackedBlock> blocks = CollectPackedBlocks(lines);
    // Every name is checked before the first block is cached, so a refused name in the last block
    // leaves nothing half unpacked.
    for (const PackedBlock& block : blocks) {
        if (!IsSafeObjectName(block.name)) {
            model().ErrorText = ProjectDataErrorText(fileName, NameNotAllowedText(block.name));
            return false;
        }
    }
    for (const PackedBlock& block : blocks) CacheObjectFile(block.lines);
    return true;
}

bool UnpackProjectObjects(const std::string& fileName) {
    const std::string target = ProjectFileTarget(fileName);
    try {
        StringList lines;
        // The failure has already been shown here, so a second message is avoided.
        if (!ReadProjectFileLines(target, lines)) return false;
        return UnpackProjectObjectLines(lines, target) || Fail(model().ErrorText);
    } catch (const std::exception&) {
        return Fail(German() ? "Datenproblem oder zu wenig Arbeitsspeicher." : "Data problem or not enough memory.");
    }
}

bool ReadProjectFileLines(const std::string& fileName, StringList& lines) {
    std::error_code error;
    std::ifstream file;
    // A directory stays unopened and so gets the message below; some platforms would open it and
    // fail only on reading.
    if (!std::filesystem::is_directory(fileName, error)) file.open(fileName, std::ios::binary);
    if (!file.is_open())
        return Fail(German() ? "Datei " + fileName + "\nlässt sich nicht öffnen."
                             : "The file " + fileName + "\ncannot be opened.");
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return Fail(German() ? "Lesefehler bei Datei:\n" + fileName : "Error while reading file:\n" + fileName);
    if (HoldsBinaryBytes(bytes)) return Fail(DamagedFileText(fileName));
    // Assigned only after every check, so a failure leaves the caller's lines as they were.
    lines = SplitTextLines(DecodeFileText(bytes));
    return true;
}

}  // namespace kiv
