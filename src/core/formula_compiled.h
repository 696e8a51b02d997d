#pragma once
// A formula parsed once and evaluated for many values of the built-in
// parameters x, y, t, u and v: what the generators of curves and surfaces need
// when they sample a formula on a grid. Evaluate gives what EvaluateFormula with
// mode 0 gives after the parameters were set in the variable list, without
// writing and re-reading the text for every sample; the parameters are used
// exactly, not rounded to the ten decimals of their text. IF calls are compiled
// as well; a formula with NLS calls, or IF calls the parser does not read, is
// evaluated through its text each time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/formula_syntax.h"

namespace kiv {

struct FormulaParameters {
    Extended x = 0, y = 0, t = 0, u = 0, v = 0;
};

// The most steps one sampling of a formula may take (samples times the steps
// of one evaluation): about half a second; a formula no user types is refused
// rather than run for minutes.
inline constexpr Extended MaxSamplingSteps = 5e7;

class CompiledFormula {
public:
    // User variables take their values of now; x, y, t, u and v stay free.
    // False, with the message and position, for a fault that does not depend
    // on the parameters; Evaluate then fails with the same fault.
    bool Compile(const std::string& text, std::string& message, int32_t& errorPos);
    bool Compile(const std::string& text);

    // Value 0 on failure; positions count in the text after the user variables
    // were substituted.
    bool Evaluate(const FormulaParameters& parameters, Extended& value, std::string& message,
                  int32_t& errorPos) const;
    bool Evaluate(const FormulaParameters& parameters, Extended& value) const;

    // About the steps one evaluation takes: the program's, or the text's
    // length for a formula evaluated through its text.
    Extended Cost() const;
    // Whether sampling the formula at this many parameter values stays within MaxSamplingSteps.
    bool SamplingFits(Extended samples) const { return samples * Cost() <= MaxSamplingSteps; }

private:
    void CompileSubstituted();
    bool Fail(int32_t kind, size_t offset);
    bool EvaluateAsText(const FormulaParameters& parameters, Extended& value, std::string& message,
                        int32_t& errorPos) const;

    std::string text_;
    std::shared_ptr<const FormulaProgram> program_;  // shared by copies: it can be megabytes
    Extended constant_ = 0;
    bool asText_ = false;  // NLS calls are expanded for every sample
    bool failed_ = true;
    std::string message_ = "";
    int32_t errorPos_ = 1;
};

}  // namespace kiv
