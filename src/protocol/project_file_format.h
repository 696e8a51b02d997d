#pragma once
// The layout rules of project files that the writer and the reader share: the
// line that opens the variables, the header of a packed object text, the names a
// file may give, and the DEF parameters that name object texts.
//
// A project file holds the protocol lines, then optionally "*****" and the
// variable definitions, then one block per object text the protocol uses; a
// block begins with its header line  <NAME> created by <creator>  (or
// "erzeugt von") and runs to the next header or the end of the file.

#include <string>
#include <string_view>
#include <vector>

namespace kiv {

// The line that opens the variables: "*****" alone, blanks around it allowed.
// A comment that holds stars does not count.
bool IsVariablesSeparator(const std::string& line);

// A block header: no comment, no parentheses, and "created" or "erzeugt" as its
// second word. So a comment, a DEF line of a text object or a group name that
// holds one of the words does not end the protocol.
bool IsBlockHeader(const std::string& line);
// The name of a block header: its first word.
std::string BlockName(const std::string& line);

// No character above code 32: the reader passes such lines over.
bool IsBlankLine(const std::string& line);

// A name that a project file may give an object: not empty, without a folder
// ("/" or "\"), "..", a drive (":") or a control character. Names from files
// are names, never paths.
bool IsSafeObjectName(const std::string& name);

struct FileParameterRule {
    std::vector<int> parameters;  // 1-based, ascending: they always name object texts
    bool firstOrSeventh = false;  // parameter 1 when it names a cached text, else parameter 7
};
// The parameters of a DEF line that name object texts, by the keyword of its
// object (upper case) and the commas of its parameter list; none for other lines.
FileParameterRule FileParametersOf(const std::string& keyword, int commas);

// The text between a line's first "(" and its last ")"; false when it has none.
bool ParameterText(const std::string& line, std::string& parameters);
// Field n (from 1) of a comma-separated list; empty when there are fewer.
std::string ListField(const std::string& list, int n);
// The list with field n replaced; unchanged when there are fewer fields.
std::string ReplaceListField(const std::string& list, int n, const std::string& field);

// The header line's name part as ParseObjectLineWithGroup gives it.
std::string HeaderNamePart(const std::string& line);

// The name with control characters shown as "?", for messages.
std::string PrintableName(const std::string& name);
// The message of a project file that is refused: the file name and the detail.
std::string ProjectDataErrorText(const std::string& fileName, const std::string& detail);
// The detail for a name that no project file may give.
std::string NameNotAllowedText(const std::string& name);
// The message of a file whose bytes no text file holds, naming the file.
std::string DamagedFileText(const std::string& fileName);
// Bytes that no text file holds: control characters other than tab, line ends
// and the old end-of-file mark.
bool HoldsBinaryBytes(std::string_view bytes);

}  // namespace kiv
