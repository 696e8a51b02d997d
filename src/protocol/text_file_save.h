#pragma once
// The one routine that writes the system's text files, and the safe write
// beneath it. Object texts (".dat") only go to the object-text cache; other
// texts are cached too unless they are drawings or projects, and are written
// after a test of the free disk space.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/outcome.h"
#include "core/safe_file_write.h"

namespace kiv {


// The extension of the last path component ("/" and "\" separate folders),
// without the dot; empty when that component has none.
std::string FileExtension(const std::string& fileName);
// A regular file of that name exists.
bool FileExists(const std::string& fileName);

// Free bytes for a file at path, from the file system of its folder; -1 when
// that cannot be told.
int64_t FreeDiskSpace(const std::string& path);
// Lets tests stand in for the file system's answer; an empty function restores it.
void SetFreeDiskSpaceProbe(std::function<int64_t(const std::string& path)> probe);

// size is the number of characters of the text as the caller counted it; 0
// saves nothing. The space test counts the bytes actually written. The failure
// comes back by value, with nothing shown and ErrorText untouched: its text is
// the file name, a line break and the message (Fault::OutOfMemory for too
// little space, Fault::NoResult for a write that failed).
Status SaveTextFile(int64_t size, const std::string& fileName, const std::vector<std::string>& text);
// The same for a text the caller no longer needs: an object text moves into the cache.
Status SaveTextFile(int64_t size, const std::string& fileName, std::vector<std::string>&& text);
// Whether such a text is written to disk, not only kept in the cache.
bool TextGoesToDisk(int64_t size, const std::string& fileName);

// The same for a command (text_file_save_shown.cpp): a failure leaves the
// message in model().ErrorText, shows it and returns false; a text written to
// disk leaves its file name and a line break there.
bool SaveTextFileChecked(int64_t size, const std::string& fileName, const std::vector<std::string>& text);
bool SaveTextFileChecked(int64_t size, const std::string& fileName, std::vector<std::string>&& text);

}  // namespace kiv
