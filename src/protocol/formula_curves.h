#pragma once
// Curves and surfaces given by formulas in the built-in parameters: a space
// curve x(t), y(t), z(t) over a t range, a graph z = f(x, y) over an x and a y
// range, a parametric surface in u and v. The checks evaluate a dialog's
// formula texts (or a DEF line's) over the whole parameter grid before anything
// is built and report the first fault; the samplers turn checked formulas into
// point chains and grids.
//
// A check called with a dialog's placement shows its message beside that
// dialog and names the field to focus; every check leaves its message in
// ErrorText and its position in errorPos. The range and formula texts are
// passed by reference because the checks write back the decimal points they
// put in place of commas, also when the check fails.

#include <cstdint>
#include <string>
#include <vector>

#include "core/formula_compiled.h"
#include "core/list.h"
#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// The screen rectangle of the dialog whose fields are checked.
struct DialogPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
};

// The texts of a parameter range: start value, end value, number of steps.
struct RangeTexts {
    std::string start, end, count;
};

struct FormulaCurveTexts {
    std::string x, y, z;
    RangeTexts t;
};

// A graph z = f(x, y), or one coordinate formula of a surface in u and v
// (first the u range, second the v range).
struct FormulaGridTexts {
    std::string formula;
    RangeTexts first, second;
};

// Which field failed. status 0 is success. A curve numbers its fields 1 x, 2 y,
// 3 z, 4 start, 5 end, 6 count; a graph or surface 1 formula, 2 to 4 the first
// range, 5 to 7 the second; a range alone 1 start, 2 end, 3 count.
struct FormulaCheck {
    int32_t status = 0;
    int32_t errorPos = 0;
    int32_t focus = 0;  // the field a dialog focuses; 0 for none
};

// Each byte is a request on entry (non-zero: answer it) and the answer on return;
// a byte that was 0 stays 0. closedTouchesAxis is cleared for a curve that is not closed.
struct CurveChecks {
    uint8_t constantZ = 0;
    uint8_t crossesAxis = 0;
    uint8_t planar = 0;
    uint8_t closed = 0;
    uint8_t endsOnAxis = 0;
    uint8_t closedTouchesAxis = 0;
    uint8_t collinear = 0;
};

// ----- which built-in parameters a formula uses

// The letter stands as a name of its own, between blanks, brackets or + - * /
// (so neither the t of sqrt nor that of t^2 counts).
bool FormulaUsesVariable(char letter, const std::string& formula);
int32_t CountFormulasUsingT(const std::string& x, const std::string& y, const std::string& z);
bool FormulaUsesUOrV(const std::string& formula);
bool FormulaUsesXOrY(const std::string& formula);

// ----- checks

FormulaCheck CheckParameterRange(RangeTexts& range, const DialogPlacement* dialog = nullptr);
// Samples the curve and answers the requested checks; plane is the curve's plane
// when planar was asked for and holds.
FormulaCheck ReadFormulaCurve(FormulaCurveTexts& texts, CurveChecks& checks, Plane& plane,
                              const DialogPlacement* dialog = nullptr);
FormulaCheck ReadFormulaCurve(FormulaCurveTexts& texts, const DialogPlacement* dialog = nullptr);
// lowest: the grid point with the least z (the first one on ties).
FormulaCheck ReadFormulaGraph(FormulaGridTexts& texts, Vector3& lowest, const DialogPlacement* dialog = nullptr);
// usesUV: whether the formula uses u or v.
FormulaCheck ReadFormulaSurface(FormulaGridTexts& texts, bool& usesUV, const DialogPlacement* dialog = nullptr);

// The three coordinate formulas of a surface in u and v over its two ranges.
struct FormulaSurfaceTexts {
    std::string x, y, z;
    RangeTexts u, v;
};
// The status of a surface of which fewer than two formulas use u or v: message
// 134 in ErrorText, not shown (it is no fault of one field).
inline constexpr int32_t TooFewSurfaceParameters = 8;
// ReadFormulaSurface for x, y and z in turn (their numbering of fields), then
// the count of formulas using u or v; formula is the one (1 x, 2 y, 3 z) whose
// check failed.
FormulaCheck ReadFormulaSurfaces(FormulaSurfaceTexts& texts, int32_t& formula,
                                 const DialogPlacement* dialog = nullptr);

// ----- sampling

// Appends the points at n + 1 values of t from t0 to t1 (the last exactly t1;
// n is rounded to a whole number, at least 1). A sample that cannot be evaluated
// is left out; false then, with the first failure's message in ErrorText.
bool SampleFormulaCurve(const std::string& fx, const std::string& fy, const std::string& fz, Extended t0,
                        Extended t1, Extended n, ListEnds<PointNode>& chain);

// One parameter range divided into steps equal parts: steps + 1 values.
struct SampleRange {
    Extended start = 0;
    Extended end = 0;
    int32_t steps = 1;
    Extended Value(int32_t i) const { return start + i * ((end - start) / steps); }
};

// A graph z = f(x, y) or a surface (x, y, z)(u, v), parsed once for many points.
class FormulaSurface {
public:
    // False when the formula has a fault that no parameter value can mend.
    bool CompileGraph(const std::string& f);
    bool CompileParametric(const std::string& fx, const std::string& fy, const std::string& fz);
    // The point at the parameters (x, y) of a graph or (u, v) of a surface.
    bool PointAt(Extended a, Extended b, Vector3& point) const;
    // The same with the message of the first formula that fails there.
    bool PointAt(Extended a, Extended b, Vector3& point, std::string& message) const;
    bool IsGraph() const { return formulas_.size() == 1; }

private:
    std::vector<CompiledFormula> formulas_;  // one for a graph, three for a surface
};

// Grid points row by row: row i at the i-th value of the first range.
struct SampledGrid {
    int32_t rows = 0;
    int32_t columns = 0;
    std::vector<Vector3> points;
    std::vector<uint8_t> valid;  // 0 where a formula failed: a gap, not a point
    const Vector3& At(int32_t row, int32_t column) const { return points[static_cast<size_t>(row * columns + column)]; }
    bool Valid(int32_t row, int32_t column) const { return valid[static_cast<size_t>(row * columns + column)] != 0; }
};

// Samples the surface at every pair of range values; true when no sample failed.
bool SampleFormulaGrid(const FormulaSurface& surface, const SampleRange& first, const SampleRange& second,
                       SampledGrid& grid);

// ----- curve objects by name

// found for a plane figure of the catalogue (mode its planar type 1 to 13) or a
// cached object text of that name (mode -1, the build mode of cached texts).
void FindCurveObject(const std::string& name, bool& found, int32_t& mode);

}  // namespace kiv
