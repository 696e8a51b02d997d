/*
 * Samples a formula over an interval and derives zeros, extrema, value tables and curve-plane
 * intersections from the samples. The two scans and the table draw their values from one
 * FunctionSampler, which reports each sample as a value, a gap or a stop. The sampler reads the
 * shared VariableMemoLine once, when it is built, so that field must be set before. The secant
 * routine goes around the sampler and evaluates formula text in t directly; the plane intersection
 * is reduced to such a zero. Messages travel through the model's ErrorText, which nearly every
 * sample overwrites.
 */
#include "protocol/function_analysis.h"

#include <cmath>

#include "core/formula_compiled.h"
#include "core/formula_parser.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/status_texts.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "core/variables.h"
#include "protocol/variable_definitions.h"

namespace kiv {

namespace {

constexpr int32_t CoarseSteps = 100;
constexpr int32_t RefinementRounds = 101;
constexpr int32_t FineSteps = 10000;
constexpr int32_t SecantRounds = 101;
constexpr Extended SampleTolerance = Epsilon / 100;

constexpr TextPair InvalidIntervalText = {"invalid interval: the end must be greater than the start",
                                          "ungültiges Intervall: das Ende muss größer als der Anfang sein"};
constexpr TextPair ParallelCordText = {"cord //", "Sekante //"};
constexpr TextPair TooManyRoundsText = {"Over 100 steps of iteration.", "Mehr als 100 Iterationsschritte."};

// Gap means the formula has no value at this argument and the scan may go on; Stop means the
// variable lines failed to evaluate, which ends the scan.
enum class Sample { Value, Gap, Stop };

// The slot of a built-in parameter name in the compiled formulas, -1 for other names.
int32_t ParameterSlot(const std::string& name) {
    static const char* const names[] = {"x", "y", "t", "u", "v"};
    for (int32_t i = 0; i < 5; ++i)
        if (EqualsIgnoreCase(name, names[i])) return i;
    return -1;
}

// The order here must match the names in ParameterSlot, and slot must be 0 to 4: its -1 for other
// names may not be passed on.
Extended& SlotOf(FormulaParameters& p, int32_t slot) {
    Extended* slots[] = {&p.x, &p.y, &p.t, &p.u, &p.v};
    return *slots[slot];
}

// A plain substring search, so a longer name that merely contains one of the two also counts. That
// only sends the formula down the slower text path.
bool HoldsSpecialCall(const std::string& formula) {
    const std::string lower = LowerCase(formula);
    return lower.find("if") != std::string::npos || lower.find("nls") != std::string::npos;
}

// Takes the samples of one scan: through the variable's definition line when it
// has one, else through the formula text, or through the formula parsed once
// when that gives the same values.
class FunctionSampler {
public:
    FunctionSampler(const std::string& name, const std::string& formula) : name_(name), formula_(formula) {
        // A remembered line number may no longer fit the current list, so it is checked against
        // the size before it is used. Compiling is tried only without a definition line.
        const int32_t line = functionAnalysis().VariableMemoLine;
        if (line >= 0 && static_cast<size_t>(line) < variableDefinitions().DefinitionLines.size()) memoLine_ = line;
        if (memoLine_ < 0) PrepareCompiled();
    }

    Sample Take(Extended x, Extended& fx) {
        fx = 0;
        if (memoLine_ >= 0) {
            // Variables defined from this one take their values from the lines, so the new value
            // has to stand there before they are evaluated again and before the formula is.
            variableDefinitions().DefinitionLines[static_cast<size_t>(memoLine_)] =
                name_ + "=" + FormatFixed(16, 10, x);
            model().ErrorText.clear();
            if (!EvaluateVariableLines()) return Sample::Stop;
        }
        std::string message;
        const bool ok = slot_ >= 0 ? EvaluateCompiled(x, fx, message)
                                   : EvaluateFormulaAt(name_, formula_, fx, x, message);
        model().ErrorText = message;
        if (!ok) {
            // Callers may store fx without looking at the result, as FunctionExtrema does, so a
            // gap yields exactly 0.
            fx = 0;
            return Sample::Gap;
        }
        anyValue_ = true;
        return Sample::Value;
    }

    // Gaps are no fault of a scan that found values elsewhere.
    void Finish() const {
        // The scans skip this call after a Stop, so the message of the failed variable line
        // survives even when earlier samples had values.
        if (anyValue_) model().ErrorText.clear();
    }

private:
    // Only for a built-in parameter that the text substitution would replace
    // everywhere, in a formula without IF and NLS and without other parameters.
    void PrepareCompiled() {
        const int32_t slot = ParameterSlot(name_);
        if (slot < 0 || HoldsSpecialCall(formula_)) return;
        // With the scanned name replaced by 0, any variable left over is a foreign one: x*y
        // scanned in x becomes 0*y and stays with the text path, because EvaluateCompiled fills
        // one slot only.
        std::string probe = formula_;
        SubstituteVariable(name_, probe, "0");
        if (UsesVariables(probe, 2)) return;
        compiled_.Compile(formula_);
        // Set last, since a slot of 0 or more is what tells Take to use the compiled formula.
        slot_ = slot;
    }

    // The parameter as the text substitution writes it, with ten decimals.
    bool EvaluateCompiled(Extended x, Extended& fx, std::string& message) const {
        Extended written = x;
        // Rounding through text makes both paths evaluate at the same argument: 1/3 is sampled at
        // 0.3333333333, while the scans go on to record the unrounded x.
        TryParseNumber(FormatFixed(20, 10, x), written);
        FormulaParameters parameters;
        SlotOf(parameters, slot_) = written;
        int32_t errorPos = 0;
        return compiled_.Evaluate(parameters, fx, message, errorPos);
    }

    // Both are references to the caller's strings, which must outlive the sampler.
    const std::string& name_;
    const std::string& formula_;
    // At most one of memoLine_ and slot_ is 0 or more; with both at -1 each sample goes through
    // the formula text.
    int32_t memoLine_ = -1;
    int32_t slot_ = -1;
    CompiledFormula compiled_;
    bool anyValue_ = false;
};

// A finite interval from start up to a greater end, whose hundredth is no zero.
bool IntervalUsable(Extended start, Extended end) {
    // Two finite bounds can still have a difference that overflows, or one so small that its
    // hundredth becomes 0, so the step is tested as well as the bounds.
    const Extended h = (end - start) / CoarseSteps;
    if (std::isfinite(start) && std::isfinite(end) && end > start && std::isfinite(h) && h > 0) return true;
    model().ErrorText = CurrentText(InvalidIntervalText);
    return false;
}

// The i-th of n steps from a to b, b itself at the last.
Extended StepPoint(Extended a, Extended b, int32_t i, int32_t n) { return i == n ? b : a + i * ((b - a) / n); }

// Walks the interval in coarse steps and keeps the last sample as the left end of a possible
// bracket. Only a sign change between neighbouring samples starts a refinement, so two zeros
// within one step, which leave the sign as it was, go unnoticed.
class RootScan {
public:
    RootScan(FunctionSampler& sampler, std::vector<Extended>& roots) : sampler_(sampler), roots_(roots) {}

    // False when the scan must end.
    bool Run(Extended start, Extended end) {
        Extended previous = start;
        Extended fPrevious = 0;
        Sample s = sampler_.Take(start, fPrevious);
        if (s == Sample::Stop) return false;
        bool previousOk = s == Sample::Value;
        if (previousOk && IsZero(fPrevious)) roots_.push_back(start);
        for (int32_t i = 1; i <= CoarseSteps; ++i) {
            const Extended x = StepPoint(start, end, i, CoarseSteps);
            Extended fx = 0;
            s = sampler_.Take(x, fx);
            if (s == Sample::Stop) return false;
            if (s == Sample::Gap) {
                // previous and fPrevious are now out of date; clearing the flag keeps the next
                // sample from forming a bracket across the gap.
                previousOk = false;
                continue;
            }
            if (IsZero(fx))
                roots_.push_back(x);
            else if (previousOk && fPrevious * fx < 0 && !Refine(previous, fPrevious, x, fx))
                return false;
            previous = x;
            fPrevious = fx;
            previousOk = true;
        }
        return true;
    }

private:
    static bool IsZero(Extended f) { return fabsl(f) < SampleTolerance; }

    // Regula falsi; a bracket that does not converge, or meets a gap, gives no zero.
    bool Refine(Extended a, Extended fa, Extended b, Extended fb) {
        for (int32_t round = 0; round < RefinementRounds; ++round) {
            // The chord's crossing with the axis. For t² − 2 between 1 and 2 the values are −1 and
            // 2, so t = (1·2 + 2·1) / 3 = 4/3; the value there is −2/9, and 4/3 replaces a.
            const Extended t = (a * fb - b * fa) / (fb - fa);
            if (!std::isfinite(t)) return true;
            Extended ft = 0;
            const Sample s = sampler_.Take(t, ft);
            // A gap gives up this bracket but lets the scan go on; a Stop ends both.
            if (s != Sample::Value) return s == Sample::Gap;
            if (IsZero(ft)) {
                roots_.push_back(t);
                return true;
            }
            // The new point replaces the end whose sign it shares, so the values at a and b keep
            // opposite signs and the divisor fb − fa cannot vanish.
            if (fa * ft > 0) {
                a = t;
                fa = ft;
            } else {
                b = t;
                fb = ft;
            }
        }
        // Rounds used up without a small enough value, as at a pole where the sign flips: nothing
        // is recorded and the scan continues.
        return true;
    }

    FunctionSampler& sampler_;
    std::vector<Extended>& roots_;
};

// Slides a window of three coarse samples along the interval and refines around the middle one
// when it stands out. The middle runs from sample 1 to 99, so the interval's ends are never
// candidates themselves.
class ExtremumScan {
public:
    ExtremumScan(FunctionSampler& sampler, std::vector<Extended>& positions)
        : sampler_(sampler), positions_(positions) {}

    // False when the scan must end.
    bool Run(Extended start, Extended end) {
        Extended x[3] = {start, StepPoint(start, end, 1, CoarseSteps), 0};
        Extended f[3] = {0, 0, 0};
        bool ok[3] = {false, false, false};
        for (int32_t i = 0; i < 2; ++i)
            if (!Take(x[i], f[i], ok[i])) return false;
        for (int32_t i = 2; i <= CoarseSteps; ++i) {
            x[2] = StepPoint(start, end, i, CoarseSteps);
            if (!Take(x[2], f[2], ok[2])) return false;
            if (ok[0] && ok[1] && ok[2]) {
                // Strict on the left and lenient on the right, so a plateau counts once: for 1, 2,
                // 2, 1 the window 1, 2, 2 is a maximum, but 2, 2, 1 is not.
                const bool maximum = f[1] > f[0] && f[1] >= f[2];
                const bool minimum = f[1] < f[0] && f[1] <= f[2];
                if ((maximum || minimum) && !Refine(x[0], x[1], x[2], maximum)) return false;
            }
            for (int32_t j = 0; j < 2; ++j) {
                x[j] = x[j + 1];
                f[j] = f[j + 1];
                ok[j] = ok[j + 1];
            }
        }
        return true;
    }

private:
    // The return value is false only for a Stop; a gap shows in ok and disables the windows that
    // contain it.
    bool Take(Extended x, Extended& fx, bool& ok) {
        const Sample s = sampler_.Take(x, fx);
        ok = s == Sample::Value;
        return s != Sample::Stop;
    }

    // The best of the fine samples between the neighbours; the coarse sample
    // itself when none of them has a value.
    bool Refine(Extended x0, Extended x1, Extended x2, bool maximum) {
        // The window spans two coarse steps, so on an interval from 0 to 10 the fine samples lie
        // 0.2 / 10000 = 0.00002 apart. The strict comparison below keeps the first of equal
        // values.
        Extended best = maximum ? -1e30L : 1e30L;
        Extended bestX = x1;
        for (int32_t j = 1; j <= FineSteps; ++j) {
            const Extended x = StepPoint(x0, x2, j, FineSteps);
            Extended fx = 0;
            const Sample s = sampler_.Take(x, fx);
            if (s == Sample::Stop) return false;
            if (s == Sample::Value && (maximum ? fx > best : fx < best)) {
                best = fx;
                bestX = x;
            }
        }
        positions_.push_back(bestX);
        return true;
    }

    FunctionSampler& sampler_;
    std::vector<Extended>& positions_;
};

// f(x) through the text of the formula in t; the message goes to ErrorText.
bool SampleInT(const std::string& formula, Extended x, Extended& fx) {
    std::string message;
    const bool ok = EvaluateFormulaAt("t", formula, fx, x, message);
    model().ErrorText = message;
    return ok;
}

// Where the line through both points meets the axis. The caller must first make sure that f1 and
// f0 differ, as their difference is the divisor.
Extended SecantStep(Extended t0, Extended f0, Extended t1, Extended f1) { return (t0 * f1 - t1 * f0) / (f1 - f0); }

// Changes number and text together so that the two agree; a list too short to hold t is left
// alone.
void SetParameterT(Extended t) {
    std::vector<Tvarliste>& list = variables().UserVariableList;
    if (list.size() <= VariableT) return;
    list[VariableT].Value = t;
    list[VariableT].ValueText = FormatNumberDefault(t);
}

// No argument is passed to the formulas, so t must already be stored by SetParameterT. A failure
// can leave the point partly filled.
bool EvaluatePoint(const std::string& fx, const std::string& fy, const std::string& fz, Vector3& point) {
    const std::string* texts[] = {&fx, &fy, &fz};
    Extended* coordinates[] = {&point.x, &point.y, &point.z};
    for (int32_t i = 0; i < 3; ++i) {
        std::string message;
        int32_t errorPos = 0;
        if (!EvaluateFormula(0, *texts[i], *coordinates[i], message, errorPos)) {
            model().ErrorText = message;
            return false;
        }
    }
    return true;
}

}  // namespace

FunctionAnalysisState& functionAnalysis() {
    static FunctionAnalysisState instance;
    return instance;
}

// Assigns into the one instance, so references obtained from functionAnalysis() stay valid.
void ResetFunctionAnalysis() { functionAnalysis() = FunctionAnalysisState{}; }

int32_t FindVariableMemoLine(const std::string& name) {
    // The "=" belongs to the key, so the name a finds "A = 5" but not "ab=5".
    const std::string key = LowerCase(RemoveBlanks(name)) + "=";
    const std::vector<std::string>& lines = variableDefinitions().DefinitionLines;
    int32_t found = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string text = LowerCase(RemoveBlanks(lines[i]));
        if (!text.empty() && text.front() == '\'') continue;
        // No early exit: a later definition replaces an earlier match.
        if (text.compare(0, key.size(), key) == 0) found = static_cast<int32_t>(i);
    }
    return found;
}

void FunctionRoots(const std::string& name, const std::string& formula, Extended start, Extended end,
                   int32_t& count, std::vector<Extended>& roots) {
    count = 0;
    roots.clear();
    Extended value = 0;
    std::string valueText;
    const int32_t index = FindVariable(name, variables().UserVariableList, value, valueText);
    // The built-in variables come first in the list, so only an index from their count upwards can
    // have a definition line. This must precede the sampler, whose constructor reads the field.
    functionAnalysis().VariableMemoLine = index >= model().BuiltinVariableCount ? FindVariableMemoLine(name) : -1;
    if (!IntervalUsable(start, end)) return;
    FunctionSampler sampler(name, formula);
    if (RootScan(sampler, roots).Run(start, end)) sampler.Finish();
    // Zeros found before a Stop are kept and counted.
    count = static_cast<int32_t>(roots.size());
}

void FunctionExtrema(const std::string& name, const std::string& formula, Extended start, Extended end,
                     int32_t& count, std::vector<Extended>& positions, std::vector<Extended>& values) {
    count = 0;
    positions.clear();
    values.clear();
    if (!IntervalUsable(start, end)) return;
    FunctionSampler sampler(name, formula);
    const bool complete = ExtremumScan(sampler, positions).Run(start, end);
    count = static_cast<int32_t>(positions.size());
    // Keeps both lists equally long even if the scan was stopped; the values then stay 0.
    values.assign(positions.size(), 0);
    if (!complete) return;
    // The scan records positions only, so each is sampled once more for its value, and this must
    // come before Finish settles ErrorText.
    for (size_t i = 0; i < positions.size(); ++i)
        if (sampler.Take(positions[i], values[i]) == Sample::Stop) return;
    sampler.Finish();
}

bool SampleFunction(const std::string& name, const std::string& formula, int32_t steps, Extended start,
                    Extended end, std::vector<Extended>& arguments, std::vector<Extended>& values) {
    arguments.clear();
    values.clear();
    if (steps < 1) {
        model().ErrorText = MessageText(141);
        return false;
    }
    // Only finiteness is required here: end may equal start or lie below it, and the arguments
    // then stand still or descend.
    if (!std::isfinite(start) || !std::isfinite(end)) {
        model().ErrorText = CurrentText(InvalidIntervalText);
        return false;
    }
    FunctionSampler sampler(name, formula);
    for (int32_t i = 0; i <= steps; ++i) {
        const Extended x = StepPoint(start, end, i, steps);
        Extended fx = 0;
        // A gap ends the table just as a Stop does, so the message of the failed sample is still
        // in ErrorText.
        if (sampler.Take(x, fx) != Sample::Value) return false;
        arguments.push_back(x);
        values.push_back(fx);
    }
    return true;
}

// Keeps no bracket, unlike RootScan, so the zero may lie outside the span from t0 to t1. t is
// written only on success.
void SecantRoot(const std::string& formula, Extended t0, Extended t1, Extended& t, uint8_t& failed) {
    failed = 1;
    model().ErrorText.clear();
    Extended f0 = 0;
    Extended f1 = 0;
    if (!SampleInT(formula, t0, f0) || !SampleInT(formula, t1, f1)) return;
    if (fabsl(f1 - f0) < Epsilon) {
        model().ErrorText = CurrentText(ParallelCordText);
        return;
    }
    Extended t2 = SecantStep(t0, f0, t1, f1);
    for (int32_t round = 0; round < SecantRounds; ++round) {
        t0 = t1;
        f0 = f1;
        t1 = t2;
        if (!SampleInT(formula, t1, f1)) return;
        // Tested before the chord, because close to a zero both values are tiny and nearly equal,
        // and the other order would report a parallel cord instead of the zero.
        if (fabsl(f1) < SampleTolerance) {
            failed = 0;
            t = t1;
            return;
        }
        if (fabsl(f1 - f0) < SampleTolerance) {
            model().ErrorText = CurrentText(ParallelCordText);
            return;
        }
        // For t² − 2 from 1 and 2 the first step gives 4/3, and the next, from 2 and 4/3, gives
        // 1.4.
        t2 = SecantStep(t0, f0, t1, f1);
    }
    model().ErrorText = CurrentText(TooManyRoundsText);
}

void FormulaCurvePlaneIntersection(const std::string& fx, const std::string& fy, const std::string& fz,
                                   const Vector3& planePoint, const Vector3& normal, int32_t m, int32_t k,
                                   Extended tStart, Extended tEnd, Extended& t, Vector3& point, uint8_t& failed) {
    failed = 1;
    point = planePoint;
    if (m < 1 || k < 1 || k > m) {
        model().ErrorText = CurrentText(InvalidIntervalText);
        return;
    }
    const Extended d = VecDot(normal, planePoint);
    // The plane equation as a formula in t: normal · curve(t) − d, which is 0 where the curve lies
    // in the plane. The brackets keep a coordinate such as t+1 whole under its factor and let
    // negative numbers follow a sign.
    const std::string g = FormatNumberDefault(normal.x) + "*(" + fx + ")+(" + FormatNumberDefault(normal.y) +
                          ")*(" + fy + ")+(" + FormatNumberDefault(normal.z) + ")*(" + fz + ")-(" +
                          FormatNumberDefault(d) + ")";
    Extended found = 0;
    // The two ends of the k-th sub-interval are the start values: with m = 4 and k = 2 on 0 to 8
    // they are 2 and 4.
    SecantRoot(g, StepPoint(tStart, tEnd, k - 1, m), StepPoint(tStart, tEnd, k, m), found, failed);
    if (failed) return;
    SetParameterT(found);
    // A local point, so that a failed evaluation leaves planePoint in the output; failed must go
    // back to 1 because SecantRoot has cleared it.
    Vector3 onCurve;
    if (!EvaluatePoint(fx, fy, fz, onCurve)) {
        failed = 1;
        return;
    }
    t = found;
    point = onCurve;
}

}  // namespace kiv
