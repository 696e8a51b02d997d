#pragma once
// The DEF fields of the surfaces that are built over curves (cylinder, cone,
// translation surface): a field pointed at under its line, a formula curve of
// six fields, and a curve object built for a moment to copy its points.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_records.h"
#include "core/vectors.h"
#include "protocol/catalogue_query.h"
#include "protocol/formula_curves.h"
#include "protocol/object_sizes.h"

namespace kiv {

// The parameters of a DEF line split at their commas.
class DefFields {
public:
    DefFields(const std::string& line, const std::string& params, int32_t openPos);
    int Count() const { return static_cast<int>(texts_.size()); }
    const std::string& Line() const { return line_; }
    // Field k, from 1; empty beyond the last.
    const std::string& Text(int k) const;
    // The column of the line under character `position` (from 1) of field k.
    int32_t Column(int k, int32_t position) const;
    // The column of the "(" before the parameters.
    int32_t OpenColumn() const;
    // The byte position (from 1) of field k's first character in the parameters.
    int Start(int k) const { return k >= 1 && k <= Count() ? starts_[static_cast<size_t>(k - 1)] : 1; }

private:
    const std::string& line_;
    int32_t openPos_;
    std::vector<std::string> texts_;
    std::vector<int> starts_;
};

// As many dots as the line has characters, "^" in the column.
std::string CaretRow(const std::string& line, int32_t column);

// ErrorText := text; false.
bool FailWith(const std::string& text);
// ErrorText cleared; true.
bool Succeed();
// The message, the line and a row of dots with "^" in the column, which
// ProtocolErrorPos keeps; false.
bool FailAtColumn(const std::string& message, const DefFields& fields, int32_t column);
// The message alone, ProtocolErrorPos at the "(" of the line; false.
bool FailAtOpen(const DefFields& fields, const std::string& message);
// As FailAtColumn, the message below the caret row instead of above the line.
bool FailUnderLine(const std::string& message, const DefFields& fields, int32_t column);
// The run's values and the text handed over to the generator; the query.
readint& HandOverRunValues(const std::string& defText);

// Field k evaluated with the user variables; a fault fails at its character.
bool EvaluateField(const DefFields& fields, int k, Extended& value);
// As EvaluateField, the formula's message below the caret row.
bool EvaluateFieldUnderLine(const DefFields& fields, int k, Extended& value);

// The most records an object makes from a curve of so many points.
using CountsOfCurvePoints = std::function<ObjectCounts(Extended points)>;

// The formula curve of the six fields from field `first` (x, y, z, start, end,
// steps) checked as asked; range receives start, end and steps. With
// negatedSteps the steps field is read negated (its sign chose a form). With
// countsOf an object too large for steps + 1 points is refused before the
// curve is sampled, the caret under the steps.
bool ReadCurveFields(const DefFields& fields, int first, CurveChecks& checks, Plane& plane, Extended range[3],
                     bool negatedSteps = false, const CountsOfCurvePoints& countsOf = nullptr);

// A private copy of a curve object's points.
struct CurveCopy {
    OwnedList<PointNode> chain;
    int32_t points = 0;
    bool closed = false;  // its last edge ends where its first edge starts
    bool planar = false;
    Plane plane;
};

// Looks the name (field k, trimmed, any case) up among the plane figures and
// the cached object texts; message 257 with the line when there is none.
bool FindNamedCurve(const DefFields& fields, int k, std::string& name, int32_t& mode);

// Builds the curve as a temporary object, checks it (in the editor's check an
// object text must be a curve; fewer than two points do not fit, message 257)
// and copies its points; the object is gone afterwards whatever happened.
bool CopyCurveObject(const DefFields& fields, const std::string& name, int32_t mode, CurveCopy& copy);

// Appends a record for the building pass; the copies' chains move into it
// (nil for a pair left empty).
void KeepCurves(CurveCopy* first, int32_t firstCount, CurveCopy* second, int32_t secondCount, bool closed);

}  // namespace kiv
