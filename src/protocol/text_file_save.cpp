/*
 * Saves lines of text to the cache, to disk or to both, as the file extension and the caller's
 * size decide. A save first empties the temporary file list, then returns at once for size 0,
 * hands DAT texts to the cache alone, and otherwise encodes the lines, tests the free space and
 * writes. Failures come back as a Status whose text begins with the file name. The space test asks
 * a replaceable probe first and the file system only when none is set.
 */
#include "protocol/text_file_save.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <charconv>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "core/text_encoding.h"

namespace kiv {

namespace {

std::function<int64_t(const std::string&)>& Probe() {
    static std::function<int64_t(const std::string&)> probe;
    return probe;
}

int64_t ExistingFileSize(const std::string& path) {
    struct stat info {};
    // A missing file, or a path that is no regular file, adds nothing to the space that an
    // overwrite can reuse.
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
    return static_cast<int64_t>(info.st_size);
}

std::string SizeText(int64_t n) {
    // Enough for a 64-bit integer, which has at most 19 digits and a sign. to_chars writes no
    // terminator, so the end is taken from result.ptr.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    return std::string(buffer, result.ptr);
}

bool German() { return prefs().CurrentLanguage == 1; }

Failure FailForSpace(const std::string& fileName, int64_t needed) {
    const std::string n = SizeText(needed);
    return Fail(Fault::OutOfMemory, 0,
                fileName + "\n" +
                    (German() ? "Datei kann nicht gespeichert werden.\nZu wenig Speicherplatz.\nBenötigt werden " +
                                    n + " Bytes."
                              : "Not able to save the file.\nThere is not enough memory.\n" + n +
                                    " bytes are required."));
}

// The system's own words for the cause: a full disk, a missing or read-only folder, a name too long.
Failure FailForWrite(const std::string& fileName, const std::string& cause) {
    return Fail(Fault::NoResult, 0,
                fileName + "\n" +
                    (German() ? "Datei kann nicht gespeichert werden.\n" : "Not able to save the file.\n") + cause +
                    ".");
}

// Drawings and projects are not cached.
bool KeptInCache(const std::string& extension) {
    const std::string upper = UpperCase(extension);
    return !(extension.empty() || upper == "DXF" || upper == "KVP");
}

void CacheText(std::vector<std::string> text) {
    if (model().CacheForVrml) CacheVrmlObjectFile(std::move(text));
    else CacheObjectFile(std::move(text));
}

}  // namespace

std::string FileExtension(const std::string& fileName) {
    const size_t separator = fileName.find_last_of("/\\");
    // The folder is cut off first so that its dots do not count: "v1.2/plan" has no extension,
    // "v1.2/plan.KVP" gives "KVP" with its case kept.
    const std::string name = separator == std::string::npos ? fileName : fileName.substr(separator + 1);
    const size_t dot = name.find_last_of('.');
    // A leading dot marks a hidden file, not an extension.
    if (dot == std::string::npos || dot == 0) return std::string();
    return name.substr(dot + 1);
}

int64_t FreeDiskSpace(const std::string& path) {
    if (Probe()) return Probe()(path);
    struct statvfs info {};
    if (statvfs(TargetFolder(path).c_str(), &info) != 0) return -1;
    // f_bavail counts the blocks open to unprivileged processes, in units of f_frsize.
    return static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);
}

void SetFreeDiskSpaceProbe(std::function<int64_t(const std::string& path)> probe) {
    Probe() = std::move(probe);
}

namespace {

// Text is the caller's text, or one it hands over: an object text, which only
// goes to the cache, is then moved there.
template <class Text> Status Save(int64_t size, const std::string& fileName, Text&& text) {
    FreeList(model().TempObjectFilesHead, model().TempObjectFilesTail);
    if (size == 0) return Done{};
    const std::string extension = FileExtension(fileName);
    if (UpperCase(extension) == "DAT") {  // object texts live only in the cache
        CacheText(std::forward<Text>(text));
        return Done{};
    }
    if (KeptInCache(extension)) CacheText(text);  // a copy: the text is written below

    const std::string bytes = EncodeTextFileLines(text);
    const int64_t needed = static_cast<int64_t>(bytes.size());
    const int64_t free = FreeDiskSpace(fileName);
    // A negative free means unknown and skips the test. The size of a file about to be replaced
    // counts as available, and more than 500 bytes must remain: 1000 bytes over an old file of 600
    // need more than 900 free.
    if (free >= 0 && !(needed + 500 < free + ExistingFileSize(fileName))) return FailForSpace(fileName, needed);
    std::string cause;
    if (WriteFileSafely(fileName, bytes, &cause)) return Done{};
    return FailForWrite(fileName, cause);
}

}  // namespace

Status SaveTextFile(int64_t size, const std::string& fileName, const std::vector<std::string>& text) {
    return Save(size, fileName, text);
}

Status SaveTextFile(int64_t size, const std::string& fileName, std::vector<std::string>&& text) {
    // The named parameter is an lvalue, so without std::move the text would be copied into the
    // cache.
    return Save(size, fileName, std::move(text));
}

// Repeats the two conditions under which Save returns before writing; a change to either has to be
// made in both places.
bool TextGoesToDisk(int64_t size, const std::string& fileName) {
    return size != 0 && UpperCase(FileExtension(fileName)) != "DAT";
}

bool FileExists(const std::string& fileName) {
    // The overload with an error code reports a failed query as false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(fileName), error);
}

}  // namespace kiv
