/*
 * Sorts definition-language lines by form and takes object header lines apart or puts them
 * together. ClassifyProtocolLine relies on FindParentheses to tell calls from headers and on the
 * transformation table to tell known codes from other calls. The header parsers share SplitHeader,
 * which finds name, colour and width, and IsTempObjectName builds on them. The functions keep no
 * state between calls; results go back through return values and reference parameters.
 */
#include "protocol/definition_lines.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "core/colour_text.h"
#include "core/groups.h"
#include "core/number_format.h"
#include "core/text_case.h"
#include "core/text_utils.h"

namespace kiv {

namespace {

struct TransformationCode {
    std::string_view code;
    int parameters;
};

// Each count must stay above 0, because IsTransformationCode recognises a code by its positive
// count and 0 stands for an unknown one.
constexpr std::array<TransformationCode, 11> TransformationCodes = {{
    {"T", 3}, {"S", 3}, {"Z", 4}, {"D", 3}, {"SXY", 3}, {"SYZ", 3},
    {"SXZ", 3}, {"DG", 7}, {"SP", 4}, {"SZ", 3}, {"M", 9}}};

// The line width field: an integer 1 to 5, else 1.
int ReadLineWidth(const std::string& text) {
    int32_t width = 0;
    if (!TryParseInteger(text, width) || width < 1 || width > 5) return 1;
    return width;
}

// Name, colour and width of a header; the width field lies between the first
// and the second comma when there are exactly two, else after the first.
void SplitHeader(const std::string& line, std::string& name, std::string& colour, int& width) {
    // Without a comma find gives npos, and substr then takes the whole line as the head.
    const size_t firstComma = line.find(',');
    const std::string head = Trim(line.substr(0, firstComma));
    name = head;
    colour.clear();
    // The last blank, so that a folder with blanks stays part of the name.
    const size_t blank = head.rfind(' ');
    // TORUS rot,1,Projekt has the head "TORUS rot", whose last word is split off as the colour if
    // it is a valid one. Otherwise the word stays in the name and the colour stays empty.
    if (blank != std::string::npos) {
        const std::string word = LowerCase(Trim(head.substr(blank)));
        if (IsValidColourText(word)) {
            name = Trim(head.substr(0, blank));
            colour = word;
        }
    }
    width = 1;
    if (firstComma == std::string::npos) return;
    const std::string rest = line.substr(firstComma + 1);
    if (CountChar(",", line) == 2) width = ReadLineWidth(rest.substr(0, rest.find(',')));
    else width = ReadLineWidth(rest);
}

}  // namespace

LineForm ClassifyProtocolLine(const std::string& line) {
    const std::string u = UpperCase(Trim(line));
    if (u.empty()) return LineForm::Empty;
    // Comment and faded marks are tested before the parentheses, so a DEF line behind such a mark
    // is not taken for a call.
    if (u.front() == '\'') return LineForm::Comment;
    if (u.front() == '"') return LineForm::Faded;
    if (u == "END") return LineForm::End;
    int open = 0, close = 0;
    // Searches the line as given, not the trimmed copy, so the positions fit the substr on the
    // same line below.
    FindParentheses(0, line, open, close);
    if (open == 0 && close == 0) return LineForm::Header;
    if (open == 0 || close == 0) return LineForm::Unbalanced;
    // Both positions are above 0 here; an open of 0 would wrap the length and take the whole line
    // as the code. DEF(1,2) has open 4 and gives the first three characters.
    const std::string code = UpperCase(Trim(line.substr(0, static_cast<size_t>(open) - 1)));
    if (code == "DEF") return LineForm::Def;
    if (IsTransformationCode(code)) return LineForm::Transformation;
    return LineForm::OtherCall;
}

bool IsTransformationCode(const std::string& code) { return TransformationParameterCount(code) > 0; }

int TransformationParameterCount(const std::string& code) {
    for (const TransformationCode& entry : TransformationCodes)
        if (entry.code == code) return entry.parameters;
    return 0;
}

void ParseObjectLineWithGroup(const std::string& line, std::string& name, std::string& colour,
                              std::string& group, int& width) {
    SplitHeader(line, name, colour, width);
    // The group is read only from a line with exactly two commas, the same condition under which
    // SplitHeader ends the width at the second one.
    if (CountChar(",", line) == 2) group = Trim(line.substr(line.rfind(',') + 1));
    else group = GroupName(1);
}

void ParseObjectLine(const std::string& line, std::string& name, std::string& colour, int& width) {
    SplitHeader(line, name, colour, width);
}

std::string FileNamePart(const std::string& path) {
    const size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

bool IsTempObjectName(const std::string& line) {
    std::string name, colour, group;
    int width = 1;
    ParseObjectLineWithGroup(line, name, colour, group, width);
    // The folder goes first, so that the "~" is looked for at the start of the file name: a\~12
    // rot,1,Projekt is tested as ~12.
    const std::string file = FileNamePart(name);
    if (file.size() < 2 || file.front() != '~') return false;
    const std::string digits = file.substr(1);
    int32_t number = 0;
    // The integer reader passes blanks over; a name holds none.
    return digits.find(' ') == std::string::npos && TryParseInteger(digits, number);
}

void FindParentheses(int mode, const std::string& text, int& open, int& close) {
    open = close = 0;
    // With mode 0, C:\a(1)\b leaves both positions at 0 and so classifies as a header; another
    // mode gives 5 and 7.
    if (mode == 0 && text.find('\\') != std::string::npos &&
        UpperCase(Trim(text)).find("DEF") == std::string::npos)
        return;
    open = FirstOpenParenthesis(text);
    close = LastCloseParenthesis(text);
}

// Counting from 1 leaves 0 free to mean "absent". Used as a 0-based offset, the result points just
// behind the parenthesis.
int FirstOpenParenthesis(const std::string& text) {
    const size_t p = text.find('(');
    return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

int LastCloseParenthesis(const std::string& text) {
    // Searching from the end passes over nested pairs: DEF((1+2)*3) gives 12, not 9.
    const size_t p = text.rfind(')');
    return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

// Writes the form SplitHeader reads back: a blank before the colour and exactly two commas. A
// further comma in the name or group name would change the count, and the group would then be read
// as group 1.
std::string ObjectHeaderLine(const std::string& name, const std::string& colour, int32_t lineWidth, int32_t group) {
    return name + " " + colour + "," + IntToText(lineWidth) + "," + GroupName(std::abs(group));
}

}  // namespace kiv
