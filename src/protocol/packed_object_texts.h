#pragma once
// The object texts packed into a project file. Unpacking takes every block from
// the first block header on, checks the blocks' names and only then puts them
// all into the object-text cache. A text that does not read is cached as it
// stands: the check of the opened lines comments out each object built from
// it, and those objects alone are lost. Nothing of a project file ever goes to
// disk.

#include <string>
#include <vector>

#include "core/object_text_cache.h"

namespace kiv {

struct PackedBlock {
    std::string name;  // the header's first word
    StringList lines;  // the header first; blank lines left out
};

// The blocks of the file's lines; lines before the first block header are not
// looked at.
std::vector<PackedBlock> CollectPackedBlocks(const StringList& lines);

// Caches every block of the lines. False with the message in ErrorText, not
// shown, when a block's name is not allowed; nothing is cached then.
bool UnpackProjectObjectLines(const StringList& lines, const std::string& fileName);

// Reads the packed object texts of the file, its extension replaced by ".kvp",
// into the cache. False when the file cannot be read or a block's name is not
// allowed; the message has been shown and stays in ErrorText.
bool UnpackProjectObjects(const std::string& fileName);

// Reads the project file as lines of UTF-8 text. False when it cannot be opened
// or read, or holds bytes no text file holds (a damaged file); the message has
// been shown and stays in ErrorText.
bool ReadProjectFileLines(const std::string& fileName, StringList& lines);

}  // namespace kiv
