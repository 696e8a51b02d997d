#pragma once
// IF and NLS calls are replaced by their values, written as number texts,
// before a formula is parsed; inner and later calls go first.

#include <cstdint>
#include <string>

#include "core/vectors.h"

namespace kiv {

// A fault of an expansion or of a whole evaluation: its kind, its 1-based
// character position and the text to show.
struct FormulaFailure {
    bool failed = false;
    int32_t kind = 0;
    int32_t position = 0;
    std::string message;
};

FormulaFailure ExpandIfCalls(int32_t mode, std::string& text);
FormulaFailure ExpandNlsCalls(int32_t mode, std::string& text);

// The value of the argument of IF(condition : then : else) and of
// NLS(f(t) : a : b); positions count from the argument's first character.
FormulaFailure EvaluateIf(int32_t mode, const std::string& argument, Extended& value);
FormulaFailure EvaluateNls(int32_t mode, const std::string& argument, Extended& value);

}  // namespace kiv
