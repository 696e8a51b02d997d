/*
 * Turns a formula into a form that can be evaluated for many parameter values. Compile substitutes
 * the user variables and settles on one of four outcomes: a stored fault, a constant, a step
 * program, or text to be evaluated anew each time. The full Evaluate tests them in the order
 * fault, text, constant, program. Compile must run first, since a fresh object counts as failed.
 * Evaluation through the text writes the shared variable list for the length of the call, while a
 * program takes its parameters as slots.
 */
#include "core/formula_compiled.h"

#include "core/formula_parser.h"
#include "core/text_case.h"
#include "core/variables.h"

namespace kiv {

namespace {

std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return text;
}

// Sets the built-in parameters in the variable list and puts the old values back.
class ParametersInList {
public:
    explicit ParametersInList(const FormulaParameters& p) : list_(variables().UserVariableList) {
        // With fewer entries than slots nothing is written, and set_ stays false so that the
        // destructor restores nothing.
        if (list_.size() < static_cast<size_t>(FormulaSlotCount)) return;
        const Extended values[FormulaSlotCount] = {p.x, p.y, p.t, p.u, p.v};
        for (size_t i = 0; i < static_cast<size_t>(FormulaSlotCount); ++i) {
            saved_[i] = list_[i].Value;
            list_[i].Value = values[i];
        }
        set_ = true;
    }
    ~ParametersInList() {
        if (!set_) return;
        for (size_t i = 0; i < static_cast<size_t>(FormulaSlotCount); ++i) list_[i].Value = saved_[i];
    }
    ParametersInList(const ParametersInList&) = delete;
    ParametersInList& operator=(const ParametersInList&) = delete;

private:
    std::vector<Tvarliste>& list_;
    Extended saved_[FormulaSlotCount] = {};
    bool set_ = false;
};

// A protocol checks a curve and then builds it, so a long text is compiled
// twice in a row: the second time takes the program of the first.
constexpr size_t LongText = 4096;

CompiledFormula& LastLongFormula() {
    static CompiledFormula last;
    return last;
}

}  // namespace

bool CompiledFormula::Fail(int32_t kind, size_t offset) {
    failed_ = true;
    message_ = FormulaErrorMessage(kind);
    errorPos_ = CharacterPosition(text_, offset);
    return false;
}

bool CompiledFormula::Compile(const std::string& text, std::string& message, int32_t& errorPos) {
    *this = CompiledFormula{};
    // A default object counts as failed, so the flag must be cleared here; blank text then
    // succeeds with the constant 0.
    failed_ = false;
    message_.clear();
    errorPos_ = 0;
    text_ = text;
    if (!Trim(text_).empty()) {
        SubstituteVariables(1, "", text_);
        const bool isLong = text_.size() >= LongText;
        // The substituted texts are compared, so a user variable whose new value alters the text
        // leads to a fresh compile.
        if (isLong && LastLongFormula().text_ == text_) {
            *this = LastLongFormula();
        } else {
            CompileSubstituted();
            if (isLong && !failed_) LastLongFormula() = *this;
        }
    }
    message = message_;
    errorPos = errorPos_;
    return !failed_;
}

void CompiledFormula::CompileSubstituted() {
    FormulaProgram program;
    const std::string lower = LowerAscii(text_);
    // The search finds the letters anywhere, even inside a longer name, and NLS takes precedence
    // over IF when both occur.
    if (lower.find("nls") != std::string::npos) {
        asText_ = true;
    } else if (lower.find("if") != std::string::npos) {
        // Compiled when the parser reads every call; otherwise the text
        // evaluation decides, faults and their places included.
        asText_ = CompileExpressionText(text_, program, constant_).failed;
    } else if (const size_t bad = text_.find_first_of(",;"); bad != std::string::npos) {
        Fail(text_[bad] == ',' ? KindComma : KindSemicolon, bad);
    } else {
        const FormulaFault fault = CompileExpressionText(text_, program, constant_);
        if (fault.failed) Fail(fault.kind, fault.offset);
    }
    // Without steps program_ stays null, which Evaluate takes to mean that the result is
    // constant_.
    if (!asText_ && !failed_ && !program.steps.empty())
        program_ = std::make_shared<const FormulaProgram>(std::move(program));
}

// A failed or constant formula counts as 1. A program of 500 steps just fits 100000 samples, as
// 500 * 100000 = 5e7; one sample more is refused.
Extended CompiledFormula::Cost() const {
    if (failed_) return 1;
    if (asText_) return Extended(text_.size());
    return program_ ? Extended(program_->steps.size()) : 1;
}

bool CompiledFormula::Compile(const std::string& text) {
    std::string message;
    int32_t errorPos = 0;
    return Compile(text, message, errorPos);
}

bool CompiledFormula::EvaluateAsText(const FormulaParameters& parameters, Extended& value, std::string& message,
                                     int32_t& errorPos) const {
    // The guard must outlive the evaluation, which reads the parameters from the list; its
    // destructor puts the old values back on return.
    ParametersInList set(parameters);
    return EvaluateFormula(0, text_, value, message, errorPos);
}

bool CompiledFormula::Evaluate(const FormulaParameters& parameters, Extended& value, std::string& message,
                               int32_t& errorPos) const {
    value = 0;
    message.clear();
    errorPos = 0;
    if (failed_) {
        message = message_;
        errorPos = errorPos_;
        return false;
    }
    if (asText_) return EvaluateAsText(parameters, value, message, errorPos);
    if (!program_) {
        value = constant_;
        return true;
    }
    const FormulaSlots slots = {parameters.x, parameters.y, parameters.t, parameters.u, parameters.v};
    const FormulaFault fault = RunFormulaProgram(*program_, slots, value);
    if (!fault.failed) return true;
    value = 0;
    message = FormulaErrorMessage(fault.kind);
    errorPos = CharacterPosition(text_, fault.offset);
    return false;
}

bool CompiledFormula::Evaluate(const FormulaParameters& parameters, Extended& value) const {
    // Only the program case is handled here, so that a fault skips building message and position;
    // the rest goes to the full overload.
    if (!failed_ && !asText_ && program_) {
        const FormulaSlots slots = {parameters.x, parameters.y, parameters.t, parameters.u, parameters.v};
        if (!RunFormulaProgram(*program_, slots, value).failed) return true;
        value = 0;
        return false;
    }
    std::string message;
    int32_t errorPos = 0;
    return Evaluate(parameters, value, message, errorPos);
}

}  // namespace kiv
