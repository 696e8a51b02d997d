#pragma once
// The object texts packed into a project file. Unpacking takes every block from
// the first block header on, checks each one as the object builder will read it,
// and only then puts them all into the object-text cache: a faulty file leaves
// the cache as it was. Nothing of a project file ever goes to disk.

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

// Empty when the text reads as it stands: every count is a whole number that
// agrees with the lines following it, points carry three numbers, edges two and
// edge uses one, nothing follows the last face, and the builder's data checks
// pass. Otherwise the builder's data-error text for the count at fault.
std::string PackedTextError(const StringList& text);

// Checks every block of the lines (names, then texts) and caches them all. False
// with the file's data-error message in ErrorText, not shown, when one is faulty;
// nothing is cached then.
bool UnpackProjectObjectLines(const StringList& lines, const std::string& fileName);

// Reads the packed object texts of the file, its extension replaced by ".kvp",
// into the cache. False when the file cannot be read or a block is faulty; the
// message has been shown and stays in ErrorText.
bool UnpackProjectObjects(const std::string& fileName);

// Reads the project file as lines of UTF-8 text. False when it cannot be opened
// or read; the message has been shown and stays in ErrorText.
bool ReadProjectFileLines(const std::string& fileName, StringList& lines);

}  // namespace kiv
