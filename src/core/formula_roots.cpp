// Formulas of one variable: the value at a number and the zeros on an interval.
#include <cmath>

#include "core/formula_parser.h"
#include "core/formula_syntax.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/text_utils.h"

namespace kiv {

namespace {

constexpr int32_t RootSteps = 100;
constexpr int32_t RefinementSteps = 101;

// Gathers the zeros for one FormulaRoots call. It keeps references to the name, the formula and
// the result vector, so these must outlive it.
class RootSearch {
public:
    RootSearch(const std::string& name, const std::string& formula, std::vector<Extended>& roots)
        : name_(name), formula_(formula), roots_(roots) {}

    // A sample that fails leaves its message in ErrorText and counts as a gap.
    bool Sample(Extended x, Extended& fx) const {
        std::string message;
        const bool ok = EvaluateFormulaAt(name_, formula_, fx, x, message);
        model().ErrorText = message;
        return ok;
    }

    // An absolute bound, whatever the size of the formula's other values.
    bool IsZero(Extended fx) const { return fabsl(fx) < tolerance_; }
    void Add(Extended x) { roots_.push_back(x); }

    // Regula falsi on a bracket whose ends have opposite signs.
    void Refine(Extended a, Extended fa, Extended b, Extended fb) {
        for (int32_t i = 0; i < RefinementSteps; ++i) {
            // The zero of the straight line through both ends; opposite signs keep fb - fa from
            // being 0. For x*x-2 between 1 and 2 the end values are -1 and 2, so t = (1*2 + 2*1) /
            // 3 = 4/3.
            const Extended t = (a * fb - b * fa) / (fb - fa);
            Extended ft = 0;
            // A gap inside the bracket ends the search without a root, as does running out of
            // steps.
            if (!std::isfinite(t) || !Sample(t, ft)) return;
            if (IsZero(ft)) return Add(t);
            // The end that shares the sign of ft moves, so the bracket keeps its sign change. In
            // the example ft is about -0.22 and a becomes 4/3.
            if (fa * ft > 0) {
                a = t;
                fa = ft;
            } else if (fa * ft < 0) {
                b = t;
                fb = ft;
            }
        }
    }

private:
    const std::string& name_;
    const std::string& formula_;
    std::vector<Extended>& roots_;
    const Extended tolerance_ = Epsilon / 100;
};

}  // namespace

bool EvaluateFormulaAt(const std::string& name, const std::string& formula, Extended& value, Extended x,
                       std::string& message) {
    value = 0;
    if (!std::isfinite(x)) {
        message = FormulaErrorMessage(KindDomain);
        return false;
    }
    std::string number = FormatFixed(20, 10, x);
    // The parser refuses a sign right behind an operator: "2*x" at -3 must become "2*(-3)", for
    // "2*-3" is a fault.
    if (x < 0) number = "(" + number + ")";
    std::string text = formula;
    SubstituteVariable(name, text, number);
    int32_t errorPos = 0;
    return EvaluateFormula(1, text, value, message, errorPos);
}

// Samples are taken at start + i·h, so that the scan ends even where h is below
// the spacing of the numbers near start.
void FormulaRoots(const std::string& name, const std::string& formula, Extended start, Extended end,
                  int32_t& count, std::vector<Extended>& roots) {
    roots.clear();
    count = 0;
    if (!std::isfinite(start) || !std::isfinite(end)) return;
    RootSearch search(name, formula, roots);
    Extended previous = start;
    Extended fPrevious = 0;
    bool previousOk = search.Sample(start, fPrevious);
    bool previousZero = previousOk && search.IsZero(fPrevious);
    if (previousZero) search.Add(start);
    const Extended h = (end - start) / RootSteps;
    // When end is not above start, only start is tested. h is not finite if end - start overflows.
    if (end > start && std::isfinite(h)) {
        for (int32_t i = 1; i <= RootSteps; ++i) {
            // The last sample is end itself, so rounding in i * h cannot miss it.
            const Extended x = i == RootSteps ? end : start + i * h;
            Extended fx = 0;
            if (!search.Sample(x, fx)) {
                // previous and fPrevious are stale from here on; previousOk keeps them out of the
                // bracket test until a sample succeeds again.
                previousOk = false;
                continue;
            }
            const bool zero = search.IsZero(fx);
            // A sample that is a zero is added unrefined, and one at the previous sample blocks
            // Refine, so the same root is not added again from the next interval. A formula that
            // is 0 throughout yields all 101 samples.
            if (zero)
                search.Add(x);
            else if (previousOk && !previousZero && fPrevious * fx < 0)
                search.Refine(previous, fPrevious, x, fx);
            previous = x;
            fPrevious = fx;
            previousOk = true;
            previousZero = zero;
        }
    }
    count = static_cast<int32_t>(roots.size());
}

}  // namespace kiv
