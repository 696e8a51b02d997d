#pragma once
// The bytes of text files. In memory every text is UTF-8; files are written in
// Windows-1252 with CR LF, the form of older project files, unless the text
// holds a character Windows-1252 lacks: then in UTF-8, so that nothing is lost.
// Readers take either encoding and either line end.

#include <string>
#include <string_view>
#include <vector>

namespace kiv {

bool IsValidUtf8(std::string_view bytes);
// False, with out unchanged, when the text is no valid UTF-8 or holds a
// character that Windows-1252 cannot hold.
bool Utf8ToWindows1252(std::string_view utf8, std::string& out);
std::string Windows1252ToUtf8(std::string_view bytes);

// The bytes of a file as lines: each line ends with CR LF; Windows-1252 when it
// holds the text, else UTF-8.
std::string EncodeTextFileLines(const std::vector<std::string>& lines);
// The UTF-8 text of a file's bytes: valid UTF-8 stays (without a leading byte
// order mark), anything else is read as Windows-1252.
std::string DecodeFileText(std::string_view bytes);
// Lines ended by LF or CR LF; a last line without an end counts, an empty
// remainder after the last end does not.
std::vector<std::string> SplitTextLines(std::string_view text);
// Reads, decodes and splits a file; false when it cannot be read.
bool ReadTextFileLines(const std::string& path, std::vector<std::string>& lines);

}  // namespace kiv
