/*
 * Maps names found in old files to files on disk and picks names for new projects. A name is
 * reduced to its last part, checked, and then searched in one folder, first exactly and then
 * without regard to case. Folders are joined to names by plain concatenation, so a folder passed
 * in must end with its separator.
 */
#include "export/old_file_names.h"

#include <filesystem>
#include <system_error>

#include "core/text_case.h"
#include "core/text_utils.h"
#include "protocol/definition_lines.h"
#include "protocol/project_file_format.h"
#include "protocol/project_management.h"

namespace kiv {

namespace fs = std::filesystem;

namespace {

bool HoldsControlChar(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 32 || c == 127) return true;
    return false;
}

// The entry of the folder whose name equals the wanted one without regard to
// case; an exact match first, else the first in name order.
bool FindIgnoringCase(const std::string& folder, const std::string& wanted, std::string& found) {
    std::error_code error;
    if (fs::is_regular_file(fs::path(folder + wanted), error)) {
        found = folder + wanted;
        return true;
    }
    std::string best;
    // Directory order is unspecified, so the whole folder is scanned and the smallest matching
    // name kept. A folder that cannot be opened sets error instead of throwing and ends as not
    // found.
    for (fs::directory_iterator entry(fs::path(folder), error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // A separate error code, so that one entry whose type cannot be read does not end the
        // scan.
        std::error_code typeError;
        if (EqualsIgnoreCase(name, wanted) && entry->is_regular_file(typeError) && (best.empty() || name < best))
            best = name;
    }
    if (best.empty()) return false;
    found = folder + best;
    return true;
}

}  // namespace

OldNameLookup FindOldObjectFile(const std::string& folder, const std::string& name, std::string& found) {
    const std::string base = FileNamePart(Trim(name));
    const std::string wanted = base + ".dat";
    // Set before the checks because callers quote this path when the file is missing.
    found = folder + wanted;
    // The ".." test looks at the whole name, since base has already lost the folder in front.
    if (name.find("..") != std::string::npos || HoldsControlChar(name) || !IsSafeObjectName(base))
        return OldNameLookup::Refused;
    return FindIgnoringCase(folder, wanted, found) ? OldNameLookup::Found : OldNameLookup::Missing;
}

std::string ReservedCharOfStem(const std::string& fileName, bool objectFile) {
    const std::string stem = fs::path(fileName).stem().string();
    const std::string reserved = FindReservedChar(stem);
    if (!reserved.empty() || !objectFile) return reserved;
    for (const char c : stem)
        if (c == ' ') return " ";
    // A control character is reported as "?", which is not the character itself.
    return HoldsControlChar(stem) ? "?" : std::string();
}

std::string FreeProjectPath(const std::string& folder, const std::string& fileName) {
    const std::string stem = folder + fs::path(fileName).stem().string();
    std::string path = stem + ".kvp";
    // For "part.dat" the candidates are "part.kvp", "part_2.kvp", "part_3.kvp" and so on.
    for (int n = 2; PathExists(path); ++n) path = stem + "_" + std::to_string(n) + ".kvp";
    return path;
}

}  // namespace kiv
