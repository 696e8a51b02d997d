/*
 * Saves lines of text, passing them to the object text cache on the way, and replaces the target
 * by renaming a finished temporary file, so that a failed write leaves the old content in place.
 * SaveTextFileChecked fills the cache, encodes the lines, compares their size with the free space
 * and hands the bytes to WriteFileSafely. Its failures end in Fail, which completes the model's
 * ErrorText, begun with the file name, and shows it.
 */
#include "core/text_file_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/list.h"
#include "core/message_window.h"
#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "core/text_encoding.h"

namespace kiv {

namespace {

// Held inside a function so that it exists from the first call on, whatever the order of static
// initialisation. While it is empty, FreeDiskSpace asks the file system.
std::function<int64_t(const std::string&)>& Probe() {
    static std::function<int64_t(const std::string&)> probe;
    return probe;
}

// "a/b.txt" gives "a", "/b.txt" gives "/" and "b.txt" gives ".".
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A new file beside the target that no one else uses: "." base ".~" pid "_" n.
int CreateTemporaryBeside(const std::string& path, std::string& tempPath) {
    // The process id separates running programs, the atomic counter the threads of one. The file
    // lies in the target's folder because rename does not work across file systems.
    static std::atomic<unsigned> counter{0};
    const std::string stem = FolderOf(path) + "/." + BaseNameOf(path) + ".~" +
                             std::to_string(static_cast<long>(getpid())) + "_";
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = stem + std::to_string(counter++);
        const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name already taken, perhaps left by an earlier process with the same id, is worth
        // another number; any other error would come again.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        // write may take fewer bytes than offered, so the loop goes on from where it stopped. A
        // signal that came before any byte was written is no error.
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

// So that the rename itself survives a power cut; a folder that refuses is no failure.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

int64_t ExistingFileSize(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
    return static_cast<int64_t>(info.st_size);
}

std::string SizeText(int64_t n) {
    // The longest int64_t, the minimum, has 20 characters with its sign, so to_chars cannot run
    // out of room.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    return std::string(buffer, result.ptr);
}

bool German() { return prefs().CurrentLanguage == 1; }

bool Fail(const std::string& message) {
    model().ErrorText += message;
    ShowMessageNear(model().ErrorText, 0, 100);
    return false;
}

bool FailForSpace(int64_t needed) {
    const std::string n = SizeText(needed);
    return Fail(German() ? "Datei kann nicht gespeichert werden.\nZu wenig Speicherplatz.\nBenötigt werden " +
                               n + " Bytes."
                         : "Not able to save the file.\nThere is not enough memory.\n" + n +
                               " bytes are required.");
}

bool FailForWrite() {
    return Fail(German() ? "\nwahrscheinlich zu wenig Arbeitsspeicher." : "\nperhaps not enough memory.");
}

void CacheText(const std::string& extension, const std::vector<std::string>& text) {
    const std::string upper = UpperCase(extension);
    // The comparison ignores case, so "dxf" stays out of the cache too, as does a name without
    // extension.
    if (extension.empty() || upper == "DXF" || upper == "KVP") return;
    if (model().CacheForVrml) CacheVrmlObjectFile(text);
    else CacheObjectFile(text);
}

}  // namespace

bool WriteFileSafely(const std::string& path, const std::string& bytes) {
    std::string tempPath;
    const int fd = CreateTemporaryBeside(path, tempPath);
    if (fd < 0) return false;
    struct stat old {};
    // The rename puts a new file in place of the old one, so the old permission bits are copied
    // first. Without an old file the defaults of the new one stay.
    bool ok = stat(path.c_str(), &old) != 0 || fchmod(fd, old.st_mode & 07777) == 0;
    // The data must reach the disk before the rename, or a power cut could leave the target's name
    // on an incomplete file.
    ok = ok && WriteAll(fd, bytes) && fsync(fd) == 0;
    // close stands on the left so that it runs after a failure as well; its own error counts too,
    // as it may report a late write error.
    ok = (close(fd) == 0) && ok;
    ok = ok && std::rename(tempPath.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(tempPath.c_str());
        return false;
    }
    SyncFolder(FolderOf(path));
    return true;
}

// "plan.tar.gz" gives "gz"; "v1.2/plan" gives nothing, because only the part after the last
// separator is searched.
std::string FileExtension(const std::string& fileName) {
    const size_t separator = fileName.find_last_of("/\\");
    const std::string name = separator == std::string::npos ? fileName : fileName.substr(separator + 1);
    const size_t dot = name.find_last_of('.');
    // A leading dot marks a hidden file, not an extension.
    if (dot == std::string::npos || dot == 0) return std::string();
    return name.substr(dot + 1);
}

int64_t FreeDiskSpace(const std::string& path) {
    if (Probe()) return Probe()(path);
    struct statvfs info {};
    // -1 means unknown, and the caller then skips its space check. f_bavail counts the blocks open
    // to ordinary users, in units of f_frsize.
    if (statvfs(FolderOf(path).c_str(), &info) != 0) return -1;
    return static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);
}

// An empty function brings back the query of the file system.
void SetFreeDiskSpaceProbe(std::function<int64_t(const std::string& path)> probe) {
    Probe() = std::move(probe);
}

bool SaveTextFileChecked(int64_t size, const std::string& fileName, const std::vector<std::string>& text) {
    // The temporary list is freed on every call, even when size is 0 and nothing is saved.
    FreeList(model().TempObjectFilesHead, model().TempObjectFilesTail);
    if (size == 0) return true;
    const std::string extension = FileExtension(fileName);
    CacheText(extension, text);
    if (UpperCase(extension) == "DAT") return true;  // object texts live only in the cache

    model().ErrorText = fileName + "\n";
    // Encoded before the check, because the size on disk depends on the encoding: ä takes one byte
    // in Windows-1252 and two in UTF-8.
    const std::string bytes = EncodeTextFileLines(text);
    const int64_t needed = static_cast<int64_t>(bytes.size());
    const int64_t free = FreeDiskSpace(fileName);
    if (free >= 0 && !(needed + 500 < free + ExistingFileSize(fileName))) return FailForSpace(needed);
    return WriteFileSafely(fileName, bytes) || FailForWrite();
}

// Links are followed, folders do not count, and an error while looking gives false instead of an
// exception.
bool FileExists(const std::string& fileName) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(fileName), error);
}

}  // namespace kiv
