/*
 * Rewrites an old protocol line by line and then appends the text of each object file it refers
 * to. An object line sets the keyword that decides which parameters of the DEF lines below it are
 * file names. Files found on the way are collected in a list, and their texts can be appended only
 * after the last protocol line. The first error ends the conversion and leaves the text marked as
 * not writable.
 */
#include "export/old_protocol_conversion.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "core/preferences.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "export/old_file_names.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/definition_lines.h"
#include "protocol/project_file_format.h"
#include "protocol/project_management.h"

namespace kiv {

namespace {

// One known form of a DEF line: the keyword above it, its number of commas, and the parameters
// that name curve files.
struct FieldRow {
    std::string_view keyword;
    int commas;
    CurveFileFields fields;
};

// Keywords are compared exactly, so they must be in upper case. The comma count tells the forms of
// one keyword apart: KONOID with 5 commas has curve files in parameters 1 and 2, with 10 commas in
// parameter 1 or 7.
constexpr std::array<FieldRow, 14> FieldRows = {{
    {"DREHFLAECHE", 1, {1, 0, false}},    {"ZYLINDERFLAECHE", 3, {1, 0, false}},
    {"TORSE", 0, {1, 0, false}},          {"TORSE", 1, {1, 0, false}},
    {"KEGELFLAECHE", 4, {1, 0, false}},   {"SCHIEBFLAECHE", 1, {1, 2, false}},
    {"SCHIEBFLAECHE", 2, {1, 2, false}},  {"SCHIEBFLAECHE", 6, {0, 0, true}},
    {"SCHIEBFLAECHE", 7, {0, 0, true}},   {"KONOID", 5, {1, 2, false}},
    {"KONOID", 10, {0, 0, true}},         {"SCHRAUBFLAECHE", 3, {1, 0, false}},
    {"SCHRAUBFLAECHE", 4, {1, 0, false}}, {"PROFILFLAECHE", 3, {1, 0, false}},
}};

constexpr TextPair MissingHead = {"File  ", "Datei  "};
constexpr TextPair MissingTail = {"  does not exist", "  existiert nicht"};

class ProtocolConversion {
public:
    // text is kept by reference and filled in place, so it must outlive this object.
    ProtocolConversion(const std::string& fileName, ConvertedText& text)
        : fileName_(fileName), folder_(FolderOfFile(fileName)), text_(text) {}

    // False when the conversion ends with an error.
    bool convertLine(const std::string& line) {
        const std::string upper = UpperCase(line);
        const std::string trimmed = Trim(upper);
        // Comments come first, so that a parenthesis or an asterisk inside one has no effect. END
        // is recognised in any case and with blanks around it.
        if (trimmed.rfind('\'', 0) == 0 || trimmed == "END") return add(line);
        if (line.rfind("*****", 0) == 0) {
            // Never reset: from this line on everything is copied unchanged, because
            // convertCallLine passes each line through while variables_ is set.
            variables_ = true;
            return add(line);
        }
        int open = 0, close = 0;
        FindParentheses(0, upper, open, close);
        if (open > 0 || close > 0 || variables_) return convertCallLine(line, upper);
        return convertObjectLine(line);
    }

    bool appendObjectTexts() {
        // Files follow in the order of their first mention. The first unreadable one stops the
        // loop, with the error text already set by the reader.
        for (const std::string& file : listed_)
            if (!AppendObjectFileText(file, text_)) return false;
        return true;
    }

private:
    bool add(const std::string& line) {
        AddConvertedLine(line, text_);
        return true;
    }

    bool refuse(const std::string& name) {
        text_.errorText = ProjectDataErrorText(fileName_, NameNotAllowedText(name));
        return false;
    }

    // True when the file is new to the list; this keeps each text from being appended twice.
    bool list(const std::string& file) {
        const bool listed = std::find(listed_.begin(), listed_.end(), file) != listed_.end();
        if (!listed) listed_.push_back(file);
        return !listed;
    }

    bool convertCallLine(const std::string& line, const std::string& upper) {
        std::string parameters;
        // Only a DEF line with readable parameters can name curve files; other calls are copied as
        // they stand.
        if (variables_ || RemoveBlanks(upper).rfind("DEF(", 0) != 0 || !ParameterText(line, parameters))
            return add(line);
        const CurveFileFields fields = CurveFileFieldsOf(keyword_, CountChar(",", parameters));
        // Both zero means that no row matched, for example a DEF below an object line that named a
        // file.
        if (fields.first == 0 && !fields.firstOrSeventh) return add(line);
        int first = fields.first;
        if (fields.firstOrSeventh) {
            std::string found;
            // Refused counts like Missing here, so parameter 7 is then examined instead.
            first = FindOldObjectFile(folder_, ListField(parameters, 1), found) == OldNameLookup::Found ? 1 : 7;
        }
        // A field of 0 means that there is no second curve file. The line is rebuilt below even if
        // neither field was replaced.
        for (const int field : {first, fields.second})
            if (field > 0 && !referenceCurveFile(field, parameters)) return false;
        return add("  DEF(" + parameters + ")");
    }

    // The field names a curve file unless it names a plane figure; the field
    // becomes the file's bare name.
    bool referenceCurveFile(int field, std::string& parameters) {
        int position = 0;
        const std::string name = Trim(ExtractListField(',', parameters, field, position));
        if (position == 0 || PlanarObjectType(FileNameWithoutExt(name)) > 0) return true;
        std::string found;
        const OldNameLookup lookup = FindOldObjectFile(folder_, name, found);
        if (lookup == OldNameLookup::Refused) return refuse(name);
        // Not an error, unlike a missing file on an object line: the parameter simply stays as
        // written.
        if (lookup == OldNameLookup::Missing) return true;
        // The result is ignored because the parameter is shortened even when the file is already
        // listed.
        list(found);
        parameters = ReplaceListField(parameters, field, FileNameWithoutExt(found));
        return true;
    }

    bool convertObjectLine(const std::string& line) {
        std::string name, colour, group;
        int width = 1;
        ParseObjectLineWithGroup(line, name, colour, group, width);
        // ROHRFLAECHE shares the DEF forms of PROFILFLAECHE. Only the keyword changes; the line
        // itself is added as it was written.
        keyword_ = UpperCase(name) == "ROHRFLAECHE" ? std::string("PROFILFLAECHE") : UpperCase(name);
        if (BuiltinObjectType(keyword_) > 0) return add(line);
        std::string found;
        const OldNameLookup lookup = FindOldObjectFile(folder_, name, found);
        if (lookup == OldNameLookup::Refused) return refuse(name);
        if (lookup == OldNameLookup::Missing) {
            text_.errorText = CurrentText(MissingHead) + found + CurrentText(MissingTail);
            return false;
        }
        // A path ending in ".dat" equals no keyword of the table, so DEF lines below this object
        // are copied unchanged.
        keyword_ = found;
        if (!list(found)) return add(line);
        const size_t comma = line.find(',');
        // Starts at the comma itself, so whatever follows the name and colour is kept literally. A
        // line without a colour receives the current one.
        const std::string rest = comma == std::string::npos ? std::string() : line.substr(comma);
        return add(FileNameWithoutExt(found) + " " + (colour.empty() ? CurrentColourName() : colour) + rest);
    }

    std::string fileName_, folder_;
    ConvertedText& text_;
    bool variables_ = false;
    std::string keyword_;  // of the last object line
    std::vector<std::string> listed_;
};

}  // namespace

CurveFileFields CurveFileFieldsOf(const std::string& keyword, int commas) {
    for (const FieldRow& row : FieldRows)
        if (row.keyword == keyword && row.commas == commas) return row.fields;
    return {};
}

ConvertedText ConvertProtocolFile(const std::string& fileName) {
    ConvertedText text;
    std::vector<std::string> lines;
    if (!ReadOldFile(fileName, lines, text)) return text;
    ProtocolConversion conversion(fileName, text);
    // Blank lines are dropped here. On an error the lines converted so far stay in the text, but
    // writable is still false.
    for (const std::string& line : lines)
        if (!IsBlankLine(line) && !conversion.convertLine(line)) return text;
    text.writable = conversion.appendObjectTexts();
    return text;
}

}  // namespace kiv
