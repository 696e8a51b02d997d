/*
 * Reads older object files and builds the converted text line by line, together with the size
 * announced to the save. An object file either becomes a project of its own or is appended to a
 * converted protocol. In both cases its first line that counts is replaced by a generated header
 * and the later ones are copied.
 */
#include "export/old_object_files.h"

#include "core/text_case.h"
#include "core/text_encoding.h"
#include "protocol/project_file_format.h"
#include "protocol/project_management.h"

namespace kiv {

namespace {

constexpr TextPair CannotOpenText = {"The file ", "Datei "};
constexpr TextPair CannotOpenTail = {"\ncannot be opened.", "\nlässt sich nicht öffnen."};
constexpr TextPair ReadErrorHead = {"Error while reading file:\n", "Lesefehler bei Datei:\n"};
constexpr int64_t HeaderAllowance = 16;

// rfind with position 0 can match only at the start, so this tests the first character after
// trimming; an empty line is no comment.
bool IsComment(const std::string& line) { return Trim(line).rfind('\'', 0) == 0; }

void AddHeader(const std::string& fileName, ConvertedText& text) {
    AddConvertedLine(FileNameWithoutExt(fileName) + CurrentText(CreatedByKivText), text);
    // Comes on top of the header's counted length, so size exceeds the bytes of the lines: for
    // "wall.dat" the English header adds 19 + 2 + 16 = 37.
    text.size += HeaderAllowance;
}

}  // namespace

std::string CannotOpenOldFileText(const std::string& fileName) {
    return CurrentText(CannotOpenText) + fileName + CurrentText(CannotOpenTail);
}

std::string ReadErrorText(const std::string& fileName) { return CurrentText(ReadErrorHead) + fileName; }

bool ReadOldFile(const std::string& fileName, std::vector<std::string>& lines, ConvertedText& text) {
    if (!ReadTextFileLines(fileName, lines)) {
        text.errorText = CannotOpenOldFileText(fileName);
        return false;
    }
    for (const std::string& line : lines)
        if (HoldsBinaryBytes(line)) {
            text.errorText = ReadErrorText(fileName);
            return false;
        }
    return true;
}

void AddConvertedLine(const std::string& line, ConvertedText& text) {
    text.lines.push_back(line);
    // The 2 stands for the line end, which the stored line does not contain.
    text.size += static_cast<int64_t>(line.size()) + 2;
}

ConvertedText ConvertObjectFile(const std::string& fileName) {
    ConvertedText text;
    std::vector<std::string> lines;
    if (!ReadOldFile(fileName, lines, text)) return text;
    AddConvertedLine(FileNameWithoutExt(fileName), text);
    bool first = true;
    for (const std::string& line : lines) {
        if (IsBlankLine(line)) continue;
        // The first line that is not blank is dropped in favour of the header, even if it is a
        // comment. A file of blank lines gives only the name line above and no header.
        if (first) AddHeader(fileName, text);
        else AddConvertedLine(line, text);
        first = false;
    }
    text.writable = true;
    return text;
}

bool AppendObjectFileText(const std::string& fileName, ConvertedText& text) {
    std::vector<std::string> lines;
    if (!ReadOldFile(fileName, lines, text)) return false;
    bool first = true;
    for (const std::string& line : lines) {
        // Comments are skipped before the first line is determined, so here the header replaces
        // the first line that is neither blank nor a comment.
        if (IsBlankLine(line) || IsComment(line)) continue;
        if (first) AddHeader(fileName, text);
        else AddConvertedLine(line, text);
        first = false;
    }
    return true;
}

}  // namespace kiv
