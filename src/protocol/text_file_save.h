#pragma once
// The one routine that writes the system's text files, and the safe write
// beneath it. Object texts (".dat") only go to the object-text cache; other
// texts are cached too unless they are drawings or projects, and are written
// after a test of the free disk space.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
// saves nothing. The space test counts the bytes actually written. A failure
// leaves the message in model().ErrorText, shows it and returns false.
bool SaveTextFileChecked(int64_t size, const std::string& fileName, const std::vector<std::string>& text);
// The same for a text the caller no longer needs: an object text moves into the cache.
bool SaveTextFileChecked(int64_t size, const std::string& fileName, std::vector<std::string>&& text);

}  // namespace kiv
