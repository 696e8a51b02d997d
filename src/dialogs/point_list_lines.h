#pragma once
// The point list of the polygon dialog: one line "P1( x,  y,  z)" per point,
// read back with any text before the first "(" and a formula per coordinate.
// A fault names the line and the byte column where the caret belongs.

#include <cstdint>
#include <string>
#include <vector>

#include "core/vectors.h"

namespace kiv {

// "P" + number + "(" + x + ", " + y + ", " + z + ")" with NumberDecimals.
std::string PointListLine(int32_t number, const Vector3& p);
// Numbered from 1.
std::vector<std::string> PointListLines(const std::vector<Vector3>& points);

// Every line trimmed; the empty ones left out.
std::vector<std::string> TrimPointListLines(const std::vector<std::string>& lines);

struct PointListFault {
    bool found = false;
    size_t line = 0;    // index into the entries
    size_t column = 0;  // byte offset in that line
    std::string message;
};

// The first fault of the syntax pass: parentheses, two commas, no ";", and
// every coordinate a formula that evaluates. language 1 German.
PointListFault CheckPointListSyntax(const std::vector<std::string>& entries, int32_t language);

// The point of an entry that passed the syntax pass.
Vector3 PointOfEntry(const std::string& entry);

struct KeptPoints {
    std::vector<Vector3> points;
    std::vector<size_t> sources;  // the entry each kept point came from
    bool dropped = false;
};
// Each entry's point, except those closer than 0.05 to the last kept one.
KeptPoints ReadPointListValues(const std::vector<std::string>& entries);

// The memo after a drop: the kept points that came from the memo's own lines,
// so that a closing copy of the first line does not appear as a last line.
std::vector<std::string> RewrittenPointList(const KeptPoints& kept, size_t memoLines);

// The parts per edge that give about forty curve points for this many lines;
// 0 when there are too few lines to say.
int32_t PartsForAboutFortyPoints(size_t lines);

}  // namespace kiv
