/*
 * Measures a formula curve by adding up the chords of a polygon inscribed in it. The formulas are
 * parsed once per call and evaluated for each polygon in turn, with the segment count doubling
 * until the gain is small. Failure travels up as -1, which no real length can equal, and the
 * parameter t is written back to the shared variable list after a polygon's evaluation, not at
 * each point.
 */
#include "core/arc_length.h"

#include <array>
#include <cmath>

#include "core/formula_compiled.h"
#include "core/formula_parser.h"
#include "core/formula_syntax.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/variables.h"

namespace kiv {

namespace {

// The 4-segment polygon only serves as the first comparison; the smallest count whose length can
// be returned is 8.
constexpr int32_t FirstSegments = 4;
constexpr int32_t LastSegments = 1024;

// The three coordinate formulas, parsed once for the many points of the
// refinement. The other built-in parameters keep the values they have now.
class CurveFormulas {
public:
    CurveFormulas(const std::string& fx, const std::string& fy, const std::string& fz) {
        const std::array<const std::string*, 3> texts = {&fx, &fy, &fz};
        for (size_t i = 0; i < texts.size(); ++i) formulas_[i].Compile(*texts[i]);
        const std::vector<Tvarliste>& list = variables().UserVariableList;
        // If the list does not reach entry VariableV, all four parameters keep their defaults.
        if (list.size() > VariableV) {
            parameters_.x = list[VariableX].Value;
            parameters_.y = list[VariableY].Value;
            parameters_.u = list[VariableU].Value;
            parameters_.v = list[VariableV].Value;
        }
        // Cleared after parsing, so that a message found later comes from evaluating this curve.
        model().ErrorText.clear();
    }

    // The first formula that fails leaves its message in ErrorText.
    bool PointAt(Extended t, Vector3& point) {
        // Stored before evaluating, so after a failure t shows the value at which the formula
        // failed.
        lastT_ = t;
        parameters_.t = t;
        Extended* coordinates[3] = {&point.x, &point.y, &point.z};
        for (size_t i = 0; i < formulas_.size(); ++i) {
            std::string message;
            int32_t errorPos = 0;
            if (!formulas_[i].Evaluate(parameters_, *coordinates[i], message, errorPos)) {
                model().ErrorText = message;
                return false;
            }
        }
        return true;
    }

    // Callers see t at the last parameter evaluated, as if each point had set it.
    void LeaveParameterT() const {
        std::vector<Tvarliste>& list = variables().UserVariableList;
        if (list.size() <= VariableT) return;
        list[VariableT].Value = lastT_;
        list[VariableT].ValueText = FormatNumberDefault(lastT_);
    }

private:
    std::array<CompiledFormula, 3> formulas_;
    FormulaParameters parameters_;
    Extended lastT_ = 0;
};

Extended PolygonLength(CurveFormulas& curve, int32_t n, Extended t0, Extended t1) {
    // Also keeps the division by n below from dividing by zero.
    if (n < 1) return -1;
    if (!std::isfinite(t0) || !std::isfinite(t1)) {
        model().ErrorText = FormulaErrorMessage(KindDomain);
        return -1;
    }
    const Extended h = (t1 - t0) / n;
    Vector3 previous;
    const bool ok = curve.PointAt(t0, previous);
    Extended sum = 0;
    for (int32_t i = 1; ok && i <= n; ++i) {
        Vector3 point;
        // The last point takes t1 itself, because t0 + n * h can miss it by rounding. From 0 to 1
        // with n = 4 the points are 0.25, 0.5, 0.75 and then exactly 1.
        if (!curve.PointAt(i == n ? t1 : t0 + i * h, point)) {
            curve.LeaveParameterT();
            return -1;
        }
        sum += PointDistance(previous, point);
        previous = point;
    }
    curve.LeaveParameterT();
    return ok ? sum : -1;
}

}  // namespace

Extended CurvePolygonLength(const std::string& fx, const std::string& fy, const std::string& fz, int32_t n,
                            Extended t0, Extended t1) {
    CurveFormulas curve(fx, fy, fz);
    return PolygonLength(curve, n, t0, t1);
}

Extended CurveArcLength(const std::string& fx, const std::string& fy, const std::string& fz, Extended t0,
                        Extended t1, Extended tolerance) {
    CurveFormulas curve(fx, fy, fz);
    // A failure here needs no test: the 8-segment polygon passes through the same parameters and
    // fails as well.
    Extended length = PolygonLength(curve, FirstSegments, t0, t1);
    Extended refined = length;
    // With tolerance 0.01 and lengths 6.20, 6.25 and 6.255 for 8, 16 and 32 segments, the gain of
    // 0.05 goes on and the gain of 0.005 returns 6.255.
    for (int32_t n = 2 * FirstSegments; n <= LastSegments; n *= 2) {
        refined = PolygonLength(curve, n, t0, t1);
        if (refined < 0) return -1;
        // An inscribed polygon only grows when refined: the difference is the gain.
        if (refined - length < tolerance) return refined;
        length = refined;
    }
    return refined;
}

}  // namespace kiv
