#pragma once
// The converted text of an older file, and the conversion of older object
// files: the project that shows the one object, and the object texts that a
// converted protocol carries at its end.

#include <cstdint>
#include <string>
#include <vector>

#include "core/status_texts.h"

namespace kiv {

struct ConvertedText {
    std::vector<std::string> lines;
    int64_t size = 0;       // what the save is told to expect: the lines, their ends and the headers
    std::string errorText;  // empty when the file converted without trouble
    bool writable = false;  // false: nothing of it may be written
};

inline constexpr TextPair CreatedByKivText = {" created by KIV", " erzeugt von KIV"};

std::string CannotOpenOldFileText(const std::string& fileName);
std::string ReadErrorText(const std::string& fileName);

// Reads an old file; false, with the error text set, when it cannot be opened
// or holds bytes that no text file holds.
bool ReadOldFile(const std::string& fileName, std::vector<std::string>& lines, ConvertedText& text);

// Adds a line and counts it.
void AddConvertedLine(const std::string& line, ConvertedText& text);

// A project of one line, the object's name, followed by the object's text
// under the header "<name> erzeugt von KIV"; blank lines are left out.
ConvertedText ConvertObjectFile(const std::string& fileName);

// The object file's text appended under its header; blank lines and comments
// are left out. False, with the error text set, when it cannot be read.
bool AppendObjectFileText(const std::string& fileName, ConvertedText& text);

}  // namespace kiv
