#pragma once
// The one safe write behind every file the system saves: the bytes go to a
// temporary file beside the target, are flushed to disk and renamed over the
// target. The rename replaces a symbolic link at the target by the new file;
// it never writes through the link.

#include <functional>
#include <string>

namespace kiv {

// Writes the bytes safely. On any failure the old file stays as it was, the
// temporary file is removed, the result is false and cause (when given)
// receives the system's text for what went wrong. A target that names a
// folder ("DIR/", ".", "..") is refused. Temporary files that an earlier
// save of the same target left behind when its process died are removed.
bool WriteFileSafely(const std::string& path, const std::string& bytes, std::string* cause = nullptr);

// The folder of a path: "." for a bare name, "/" for a name at the root.
std::string TargetFolder(const std::string& path);

// The temporary name a save of path by this process uses before the given
// counter: "." name ".~" pid "_" counter in the target's folder, the name cut
// short enough that the whole fits the file system's name limit.
std::string TemporaryNameBeside(const std::string& path, long pid, unsigned counter);

// The steps of a safe write, for tests that stand in for a failing disk.
enum class SafeWriteStep { Create, Write, Flush, Close, Rename };
// Lets a test make one step fail: the function returns the error number to
// fail with, 0 to let the step run. An empty function restores the real disk.
void SetSafeWriteFault(std::function<int(SafeWriteStep step)> fault);

}  // namespace kiv
