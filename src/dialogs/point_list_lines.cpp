/*
 * Converts between points and text entries such as P1(x, y, z), whose coordinates may be formulas.
 * The syntax check reports the first fault with its line and column; it belongs before the reading
 * of values, which ignores failed formulas. Reading drops points that nearly repeat their
 * predecessor and remembers which entry each kept point came from. RewrittenPointList uses these
 * indexes to write a newly numbered list.
 */
#include "dialogs/point_list_lines.h"

#include "core/formula_parser.h"
#include "core/number_format.h"
#include "core/text_case.h"

#include <algorithm>

namespace kiv {

namespace {

constexpr Extended DropDistance = 0.05L;

const char* Text(int32_t language, const char* german, const char* english) {
    return language == 1 ? german : english;
}

struct Parentheses {
    size_t open = std::string::npos;
    size_t close = std::string::npos;
    bool ok() const { return open != std::string::npos && close != std::string::npos && close > open; }
};

// Takes the first "(" and the last ")", so parentheses within a formula stay inside, as in
// P1(2*(1+3), 0, 0).
Parentheses ParenthesesOf(const std::string& entry) { return {entry.find('('), entry.rfind(')')}; }

// The three comma fields of the part inside the parentheses, with their starts in the entry.
struct Field {
    std::string text;
    size_t start = 0;
};
std::vector<Field> FieldsOf(const std::string& entry, const Parentheses& p) {
    std::vector<Field> fields;
    size_t start = p.open + 1;
    // The loop includes the closing parenthesis, which ends the last field just as a comma ends
    // the others. For P1(1,2,3) the fields start at 3, 5 and 7.
    for (size_t i = start; i <= p.close; ++i)
        if (i == p.close || entry[i] == ',') {
            fields.push_back({entry.substr(start, i - start), start});
            start = i + 1;
        }
    return fields;
}

PointListFault Fault(size_t line, size_t column, std::string message) {
    return {true, line, column, std::move(message)};
}

PointListFault CheckEntry(const std::string& entry, size_t line, int32_t language) {
    const Parentheses p = ParenthesesOf(entry);
    if (!p.ok())
        return Fault(line, p.open == std::string::npos ? 0 : entry.size(),
                     std::string(Text(language, "( oder ) fehlt", "( or ) is missing")) + "\n" + entry);
    const std::string inner = entry.substr(p.open + 1, p.close - p.open - 1);
    if (inner.find(',') == std::string::npos || FieldsOf(entry, p).size() != 3)
        return Fault(line, p.open + 1,
                     std::string(Text(language, "zu viele (wenige) Koordinaten", "Too much (less) coordinates")) +
                         "\n" + inner);
    if (const size_t semicolon = inner.find(';'); semicolon != std::string::npos)
        return Fault(line, p.open + 1 + semicolon,
                     std::string(Text(language, "Zeichen \";\" ?", "character \";\" ?")) + "\n" + inner);
    for (const Field& f : FieldsOf(entry, p)) {
        Extended value = 0;
        std::string message;
        int32_t position = 0;
        if (!EvaluateFormula(0, f.text, value, message, position)) {
            // The parser's position counts from 1 within the field: a field starting at 5 with
            // position 2 gives column 6. A position below 1 falls back to the field's start, and
            // the column never passes the closing parenthesis.
            const size_t column = std::min(f.start + static_cast<size_t>(std::max(position, 1)) - 1, p.close);
            return Fault(line, column, std::string(Text(language, "Fehler in ", "Error in ")) +
                                           entry.substr(0, p.open) + ":\n" + message);
        }
    }
    return {};
}

}  // namespace

std::string PointListLine(int32_t number, const Vector3& p) {
    return "P" + IntToText(number) + "(" + FormatNumber(NumberDecimals, p.x) + ", " +
           FormatNumber(NumberDecimals, p.y) + ", " + FormatNumber(NumberDecimals, p.z) + ")";
}

std::vector<std::string> PointListLines(const std::vector<Vector3>& points) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < points.size(); ++i) lines.push_back(PointListLine(static_cast<int32_t>(i + 1), points[i]));
    return lines;
}

std::vector<std::string> TrimPointListLines(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    // Blank lines disappear here, so indexes into the result no longer match those of the given
    // lines.
    for (const std::string& line : lines)
        if (std::string t = Trim(line); !t.empty()) kept.push_back(std::move(t));
    return kept;
}

PointListFault CheckPointListSyntax(const std::vector<std::string>& entries, int32_t language) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (PointListFault f = CheckEntry(entries[i], i, language); f.found) return f;
    return {};
}

Vector3 PointOfEntry(const std::string& entry) {
    const Parentheses p = ParenthesesOf(entry);
    Extended values[3] = {0, 0, 0};
    if (!p.ok()) return {};
    const std::vector<Field> fields = FieldsOf(entry, p);
    // Missing coordinates stay 0 and surplus ones are ignored.
    for (size_t k = 0; k < 3 && k < fields.size(); ++k) {
        std::string message;
        int32_t position = 0;
        EvaluateFormula(0, fields[k].text, values[k], message, position);
    }
    return {values[0], values[1], values[2]};
}

KeptPoints ReadPointListValues(const std::vector<std::string>& entries) {
    KeptPoints kept;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Vector3 p = PointOfEntry(entries[i]);
        // The comparison is with the last kept point, not the previous entry. For x = 0, 0.03,
        // 0.06 the second is dropped and the third stays, being 0.06 from the first. Equal points
        // further apart in the list are both kept.
        if (!kept.points.empty() && PointDistance(p, kept.points.back()) < DropDistance) {
            kept.dropped = true;
            continue;
        }
        kept.points.push_back(p);
        // Grows together with points, so sources[i] is always the entry of points[i]; in that
        // example it holds 0 and 2.
        kept.sources.push_back(i);
    }
    return kept;
}

std::vector<std::string> RewrittenPointList(const KeptPoints& kept, size_t memoLines) {
    std::vector<Vector3> points;
    for (size_t i = 0; i < kept.points.size(); ++i)
        if (kept.sources[i] < memoLines) points.push_back(kept.points[i]);
    return PointListLines(points);
}

int32_t PartsForAboutFortyPoints(size_t lines) {
    // Shares about 40 among the lines - 1 intervals by integer division: 5 lines give 40 / 4 + 1 =
    // 11, and from 42 lines on the result is 1. Two lines or fewer give 0, which also avoids
    // dividing by zero.
    return lines > 2 ? 40 / static_cast<int32_t>(lines - 1) + 1 : 0;
}

}  // namespace kiv
