#pragma once
// The forms of definition-language lines and the small parsers of object header
// lines and parentheses. A header line reads  <name> <colour>,<line width>,<group>
// (TORUS rot,1,Projekt); positions are 1-based byte positions, 0 when absent.

#include <cstdint>
#include <string>

namespace kiv {

enum class LineForm {
    Empty,           // nothing but blanks
    Comment,         // begins with "'"
    Faded,           // begins with a double quote: a line of a faded-out object
    End,             // END in any case; ignored, it does not end a run
    Header,          // no parentheses, or a folder path that is not a DEF line
    Def,             // DEF(...)
    Transformation,  // T, S, Z, D, SXY, SYZ, SXZ, DG, SP, SZ or M (...)
    Unbalanced,      // only one of "(" and ")"
    OtherCall        // parentheses after an empty or unknown code
};

// Classifies the line on its trimmed, upper-cased text.
LineForm ClassifyProtocolLine(const std::string& line);

// True for the codes of transformation lines, given in upper case.
bool IsTransformationCode(const std::string& code);
// The number of values a transformation line of the code takes; 0 for other codes.
int TransformationParameterCount(const std::string& code);

// Splits a header line. A line that does not parse gives an empty colour,
// width 1 and the name of group 1. The colour comes back in lower case.
void ParseObjectLineWithGroup(const std::string& line, std::string& name, std::string& colour,
                              std::string& group, int& width);
// The same without the group field.
void ParseObjectLine(const std::string& line, std::string& name, std::string& colour, int& width);

// The name with its folder dropped; "\" and "/" both separate folders.
std::string FileNamePart(const std::string& path);

// The header line of an object: name, colour, line width and group name. A
// locked group's negated number names the same group.
std::string ObjectHeaderLine(const std::string& name, const std::string& colour, int32_t lineWidth, int32_t group);
// True when the header names a temporary object: "~" followed by an integer.
bool IsTempObjectName(const std::string& line);

// open := the first "(", close := the last ")". With mode 0 a line holding a
// backslash is a path, not a call, unless it is a DEF line: both become 0.
void FindParentheses(int mode, const std::string& text, int& open, int& close);
int FirstOpenParenthesis(const std::string& text);
int LastCloseParenthesis(const std::string& text);

}  // namespace kiv
