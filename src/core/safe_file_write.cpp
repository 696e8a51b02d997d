#include "core/safe_file_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>
#include <system_error>

namespace kiv {

namespace {

constexpr size_t NameLimit = 255;  // the longest name Linux file systems take
constexpr size_t PidDigits = 10, CounterDigits = 10;
// What a temporary name adds to the target's: "." before, ".~" pid "_" counter after.
constexpr size_t TemporaryExtra = 1 + 2 + PidDigits + 1 + CounterDigits;

std::function<int(SafeWriteStep)>& Fault() {
    static std::function<int(SafeWriteStep)> fault;
    return fault;
}

std::string BaseNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The temporary names of one target begin with this; a long name is cut, but
// never inside a UTF-8 character.
std::string TemporaryStem(const std::string& base) {
    size_t keep = std::min(base.size(), NameLimit - TemporaryExtra);
    while (keep > 0 && keep < base.size() && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80) --keep;
    return "." + base.substr(0, keep) + ".~";
}

bool AllDigits(const std::string& text) {
    return !text.empty() && text.size() <= PidDigits &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The pid in the "PID_N" rest of a temporary name; 0 when the rest is not of that form.
long LeftoverPid(const std::string& rest) {
    const size_t underscore = rest.find('_');
    if (underscore == std::string::npos) return 0;
    const std::string pid = rest.substr(0, underscore);
    if (!AllDigits(pid) || !AllDigits(rest.substr(underscore + 1))) return 0;
    return std::stol(pid);
}

// Signal 0 only asks whether the process is there.
bool ProcessGone(long pid) {
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() && kill(static_cast<pid_t>(pid), 0) != 0 &&
           errno == ESRCH;
}

// Temporary files of this target whose save was killed before it ended.
void RemoveLeftovers(const std::string& folder, const std::string& stem) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.compare(0, stem.size(), stem) != 0) continue;
        if (!ProcessGone(LeftoverPid(name.substr(stem.size())))) continue;
        const std::string leftover = folder + "/" + name;
        struct stat info {};
        if (lstat(leftover.c_str(), &info) == 0 && S_ISREG(info.st_mode)) unlink(leftover.c_str());
    }
    closedir(dir);
}

int Injected(SafeWriteStep step) { return Fault() ? Fault()(step) : 0; }

// The error of a failed call, or the one a test injects in its place (the call is then not made).
template <class Call>
int Attempt(SafeWriteStep step, Call&& call) {
    if (const int injected = Injected(step)) return injected;
    errno = 0;
    if (call()) return 0;
    return errno != 0 ? errno : EIO;
}

// A target that cannot be a file, told before anything is written.
int Refusal(const std::string& path) {
    const std::string base = BaseNameOf(path);
    if (base.empty() || base == "." || base == "..") return EISDIR;
    if (base.size() > NameLimit) return ENAMETOOLONG;
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return EISDIR;
    return 0;
}

int CreateTemporary(const std::string& path, int& fd, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    return Attempt(SafeWriteStep::Create, [&] {
        for (int attempt = 0; attempt < 100; ++attempt) {
            tempPath = TemporaryNameBeside(path, static_cast<long>(getpid()), counter++);
            fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0 || errno != EEXIST) break;
        }
        return fd >= 0;
    });
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

// The old file's permissions pass to the new one; a file system without them is no failure.
void KeepPermissions(int fd, const std::string& path) {
    struct stat old {};
    if (stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) (void)fchmod(fd, old.st_mode & 07777);
}

// So that the rename itself survives a power cut; a folder that refuses is no failure.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

int WriteBeside(const std::string& path, const std::string& bytes) {
    RemoveLeftovers(TargetFolder(path), TemporaryStem(BaseNameOf(path)));
    int fd = -1;
    std::string tempPath;
    if (const int error = CreateTemporary(path, fd, tempPath)) return error;
    KeepPermissions(fd, path);
    int error = Attempt(SafeWriteStep::Write, [&] { return WriteAll(fd, bytes); });
    if (!error) error = Attempt(SafeWriteStep::Flush, [&] { return fsync(fd) == 0; });
    // Closed in every case; a test's failure comes after the real close.
    int closeError = close(fd) == 0 ? 0 : errno;
    if (const int injected = Injected(SafeWriteStep::Close)) closeError = injected;
    if (!error) error = closeError;
    if (!error) error = Attempt(SafeWriteStep::Rename, [&] { return ::rename(tempPath.c_str(), path.c_str()) == 0; });
    if (error) {
        unlink(tempPath.c_str());
        return error;
    }
    SyncFolder(TargetFolder(path));
    return 0;
}

}  // namespace

std::string TargetFolder(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string TemporaryNameBeside(const std::string& path, long pid, unsigned counter) {
    return TargetFolder(path) + "/" + TemporaryStem(BaseNameOf(path)) + std::to_string(pid) + "_" +
           std::to_string(counter);
}

bool WriteFileSafely(const std::string& path, const std::string& bytes, std::string* cause) {
    int error = Refusal(path);
    if (!error) error = WriteBeside(path, bytes);
    if (!error) return true;
    if (cause) *cause = std::generic_category().message(error);
    return false;
}

void SetSafeWriteFault(std::function<int(SafeWriteStep step)> fault) { Fault() = std::move(fault); }

}  // namespace kiv
