/*
 * Recognises and takes apart the lines of a project file by text alone, keeping no state between
 * calls. The line tests split a file into protocol, variables and packed blocks, while the name
 * test guards what a block or object may be called. FileParametersOf tells which DEF parameters
 * name object texts, and ParameterText, ListField and ReplaceListField then cut those fields out
 * or rewrite them. The remaining functions word the messages, in German or English by the current
 * language, and detect bytes that no text holds.
 */
#include "protocol/project_file_format.h"

#include <array>
#include <string_view>

#include "core/message_catalogue.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "protocol/definition_lines.h"

namespace kiv {

namespace {

bool German() { return prefs().CurrentLanguage == 1; }

// Taking the byte unsigned matters: as a negative char, every UTF-8 byte above 127 would count as
// below 32, and names with umlauts would be refused.
bool IsControl(unsigned char c) { return c < 32 || c == 127; }

// The words of the trimmed line, separated by blanks.
std::vector<std::string> FirstWords(const std::string& line, size_t count) {
    std::vector<std::string> words;
    size_t i = 0;
    while (words.size() < count) {
        while (i < line.size() && line[i] == ' ') ++i;
        // A short line yields fewer words than asked for, so callers check the size before they
        // index.
        if (i >= line.size()) break;
        const size_t end = line.find(' ', i);
        words.push_back(line.substr(i, end == std::string::npos ? std::string::npos : end - i));
        if (end == std::string::npos) break;
        i = end;
    }
    return words;
}

// Keyword and comma count together form the key, since one keyword takes different parameter
// lists.
struct Row {
    std::string_view keyword;
    int commas;
    std::array<int, 2> parameters;  // 0 = none
    bool firstOrSeventh;
};

constexpr std::array<Row, 19> Rows = {{
    {"DREHFLAECHE", 1, {1, 0}, false},    {"FREIFORM", 1, {1, 0}, false},
    {"ZYLINDERFLAECHE", 3, {1, 0}, false}, {"SCHRAUBFLAECHE", 3, {1, 0}, false},
    {"SCHRAUBFLAECHE", 4, {1, 0}, false},  {"TORSE", 0, {1, 0}, false},
    {"TORSE", 1, {1, 0}, false},           {"KEGELFLAECHE", 4, {1, 0}, false},
    {"SCHIEBFLAECHE", 1, {1, 2}, false},   {"SCHIEBFLAECHE", 2, {1, 2}, false},
    {"SCHIEBFLAECHE", 6, {0, 0}, true},    {"SCHIEBFLAECHE", 7, {0, 0}, true},
    {"PROFILFLAECHE", 2, {1, 2}, false},   {"PROFILFLAECHE", 3, {1, 0}, false},
    {"PROFILFLAECHE", 7, {0, 0}, true},    {"KONOID", 5, {1, 2}, false},
    {"KONOID", 10, {0, 0}, true},          {"VBTORSE", 2, {1, 2}, false},
    {"VBTORSE", 7, {0, 0}, true},
}};

// Start and length of field n, or npos when the list has fewer fields.
void FieldBounds(const std::string& list, int n, size_t& start, size_t& length) {
    // For field 2 of "a,bb,c" the loop skips one comma, so start is 2; the next comma at 4 gives
    // length 2. When start becomes npos, length is not set, so callers test start first.
    start = 0;
    for (int i = 1; i < n; ++i) {
        const size_t comma = list.find(',', start);
        if (comma == std::string::npos) {
            start = std::string::npos;
            return;
        }
        start = comma + 1;
    }
    const size_t end = list.find(',', start);
    length = (end == std::string::npos ? list.size() : end) - start;
}

}  // namespace

bool IsVariablesSeparator(const std::string& line) { return Trim(line) == "*****"; }

bool IsBlockHeader(const std::string& line) {
    const std::string t = Trim(line);
    // The reader ends the protocol at the first header, so a line wrongly accepted here would cut
    // off everything after it.
    if (t.empty() || t.front() == '\'' || t.find_first_of("()") != std::string::npos) return false;
    const std::vector<std::string> words = FirstWords(t, 2);
    return words.size() == 2 && (words[1] == "created" || words[1] == "erzeugt");
}

std::string BlockName(const std::string& line) {
    const std::vector<std::string> words = FirstWords(Trim(line), 1);
    return words.empty() ? std::string() : words.front();
}

bool IsBlankLine(const std::string& line) {
    // Without the cast, bytes above 127 could compare as negative and a line of umlauts would pass
    // as blank.
    for (const char c : line)
        if (static_cast<unsigned char>(c) > 32) return false;
    return true;
}

bool IsSafeObjectName(const std::string& name) {
    if (name.empty() || name.find_first_of("/\\:") != std::string::npos) return false;
    if (name.find("..") != std::string::npos) return false;
    for (const char c : name)
        if (IsControl(static_cast<unsigned char>(c))) return false;
    return true;
}

FileParameterRule FileParametersOf(const std::string& keyword, int commas) {
    // ROHRFLAECHE has no rows of its own: with 3 commas it takes the PROFILFLAECHE row that names
    // parameter 1.
    const std::string kind = keyword == "ROHRFLAECHE" ? std::string("PROFILFLAECHE") : keyword;
    FileParameterRule rule;
    for (const Row& row : Rows) {
        // The match is exact, case included; a pair without a row leaves the rule empty, and the
        // line's parameters stay untouched.
        if (row.keyword != kind || row.commas != commas) continue;
        for (const int n : row.parameters)
            if (n > 0) rule.parameters.push_back(n);
        rule.firstOrSeventh = row.firstOrSeventh;
        break;
    }
    return rule;
}

bool ParameterText(const std::string& line, std::string& parameters) {
    const size_t open = line.find('(');
    // Searching from the end keeps inner parentheses: "DEF(a(1),b)" gives "a(1),b".
    const size_t close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return false;
    parameters = line.substr(open + 1, close - open - 1);
    return true;
}

std::string ListField(const std::string& list, int n) {
    size_t start = 0, length = 0;
    FieldBounds(list, n, start, length);
    return start == std::string::npos ? std::string() : list.substr(start, length);
}

std::string ReplaceListField(const std::string& list, int n, const std::string& field) {
    size_t start = 0, length = 0;
    FieldBounds(list, n, start, length);
    if (start == std::string::npos) return list;
    // Only the field's own characters go, its commas stay: "a,bb,c" with field 2 set to "x"
    // becomes "a,x,c".
    return list.substr(0, start) + field + list.substr(start + length);
}

std::string HeaderNamePart(const std::string& line) {
    std::string name, colour, group;
    int width = 1;
    ParseObjectLineWithGroup(line, name, colour, group, width);
    return name;
}

std::string PrintableName(const std::string& name) {
    std::string shown = name;
    for (char& c : shown)
        if (IsControl(static_cast<unsigned char>(c))) c = '?';
    return shown;
}

std::string ProjectDataErrorText(const std::string& fileName, const std::string& detail) {
    return fileName + "\n" + detail;
}

std::string NameNotAllowedText(const std::string& name) {
    const std::string shown = "\"" + PrintableName(name) + "\"";
    return German() ? "Datenfehler: unzulässiger Objektname " + shown
                    : "Data error: name of object not allowed " + shown;
}

std::string DamagedFileText(const std::string& fileName) {
    return German() ? "Die Datei\n" + fileName + "\nist beschädigt und lässt sich nicht als Projekt öffnen."
                    : "The file\n" + fileName + "\nis damaged and cannot be opened as a project.";
}

bool HoldsBinaryBytes(std::string_view bytes) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // A zero byte counts too, because the view carries its length and does not stop there.
        if (byte < 32 && byte != '\t' && byte != '\n' && byte != '\r' && byte != 0x1A) return true;
    }
    return false;
}

}  // namespace kiv
