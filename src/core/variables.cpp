/*
 * Keeps the variables and puts their values into formula texts. Built-in names stand at the front
 * of the list and user variables follow, so an index compared with the model's
 * BuiltinVariableCount tells the two kinds apart. Formulas are cut into tokens, and substitution
 * and usage test both look each token up through FindVariable. InitialiseVariables resets the
 * whole state, so it has to run before user variables are added.
 */
#include "core/variables.h"

#include <cstring>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/text_case.h"

namespace kiv {

namespace {

// strchr also finds the terminating zero of its list, hence the separate test for it. The decimal
// point is no separator, so 2.5 stays one token.
bool IsTokenSeparator(char c) { return c != '\0' && std::strchr(" ()*+,-/:;<=>~", c) != nullptr; }

// Calls visit(token) for each token of the text; stops when visit returns false.
template <typename Visit>
void ForEachToken(const std::string& text, Visit visit) {
    // Tokens are passed as half-open ranges: "2*ab" gives 0 to 1 and 2 to 4.
    size_t i = 0;
    while (i < text.size()) {
        if (IsTokenSeparator(text[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < text.size() && !IsTokenSeparator(text[j])) ++j;
        if (!visit(i, j)) return;
        i = j;
    }
}

Tvarliste MakeBuiltin(const char* name) {
    return Tvarliste{name, std::string(1, '0'), 0, 1, 0.1L, 1, 0, 1};
}

bool IsUserIndex(int32_t index) { return index >= model().BuiltinVariableCount; }

}  // namespace

VariableState& variables() {
    static VariableState instance;
    return instance;
}

void InitialiseVariables() {
    variables() = VariableState{};
    AddBuiltinVariables(variables().UserVariableList);
}

void AddBuiltinVariables(std::vector<Tvarliste>& list) {
    for (const char* name : {"x", "y", "t", "u", "v"}) list.push_back(MakeBuiltin(name));
}

int32_t FindVariable(const std::string& name, const std::vector<Tvarliste>& list, Extended& value,
                     std::string& valueText) {
    for (size_t i = 0; i < list.size(); ++i) {
        const Tvarliste& v = list[i];
        // The first match wins, so a built-in hides a user variable of the same name.
        if (!EqualsIgnoreCase(v.Name, name)) continue;
        const auto index = static_cast<int32_t>(i);
        // Outside an animation a user variable with a range stands for its End, and the text is
        // formatted from that number; while one runs, the stored Value counts.
        if (IsUserIndex(index) && v.RangeFlag && !model().AnimationRunning) {
            value = v.End;
            valueText = FormatFixed(12, 8, v.End);
        } else {
            value = v.Value;
            valueText = v.ValueText;
        }
        return index;
    }
    // Both outputs are left as they were.
    return -1;
}

bool SubstituteVariables(int32_t mode, const std::string& nameDefined, std::string& text) {
    model().ErrorText.clear();
    if (text.empty()) return true;
    const std::vector<Tvarliste>& list = variables().UserVariableList;
    std::string work(1, ' ');
    work += Trim(text);
    work += ' ';
    std::string out;
    out.reserve(work.size());
    size_t copied = 0;
    bool replaced = false;
    bool recursive = false;
    // Built as a new text rather than replaced in place, so that long formulas stay linear.
    ForEachToken(work, [&](size_t begin, size_t end) {
        const std::string token = work.substr(begin, end - begin);
        // Tested before the lookup, so a definition that refers to itself is caught even while its
        // name is not yet in the list.
        if (!nameDefined.empty() && EqualsIgnoreCase(token, nameDefined)) {
            recursive = true;
            return false;
        }
        Extended value = 0;
        std::string valueText;
        const int32_t index = FindVariable(token, list, value, valueText);
        // Unknown tokens, and in mode 1 those with KeepFlag, stay as written; the next append
        // carries them over.
        if (index < 0 || (mode == 1 && list[static_cast<size_t>(index)].KeepFlag)) return true;
        std::string number = FormatNumber(10, value);
        // Brackets keep a sign or an exponent together: with a = -3, "2-a" becomes "2-(-3)".
        if (number.find_first_of("+-*/") != std::string::npos) number = "(" + number + ")";
        // copied marks the end of the last replaced token, so everything between it and this token
        // goes over unchanged.
        out.append(work, copied, begin - copied);
        out += number;
        copied = end;
        replaced = true;
        return true;
    });
    // Leaves before text is assigned, so the caller's formula survives the error.
    if (recursive) {
        model().ErrorText = MessageText(163);
        return false;
    }
    // A changed text comes back with a blank at either end; an unchanged one is not even trimmed.
    if (replaced) {
        out.append(work, copied, std::string::npos);
        text = out;
    }
    return true;
}

// Kind 0 asks for a user variable, 1 for a user variable with a range or a dependence, 2 for a
// built-in; other kinds give false. The scan ends at the first hit, so a later token cannot
// overwrite it.
bool UsesVariables(const std::string& text, int32_t kind) {
    const std::vector<Tvarliste>& list = variables().UserVariableList;
    bool found = false;
    ForEachToken(text, [&](size_t begin, size_t end) {
        Extended value = 0;
        std::string valueText;
        const int32_t index = FindVariable(text.substr(begin, end - begin), list, value, valueText);
        if (index < 0) return true;
        const Tvarliste& v = list[static_cast<size_t>(index)];
        if (kind == 0) found = IsUserIndex(index);
        if (kind == 1) found = IsUserIndex(index) && (v.RangeFlag || v.DependsFlag);
        if (kind == 2) found = !IsUserIndex(index);
        return !found;
    });
    return found;
}

// Gives the first range variable behind the built-ins, with its stored Value even where
// FindVariable would report End. Without one the result is -1 and the outputs keep their contents.
int32_t FindRangeVariable(const std::vector<Tvarliste>& list, std::string& valueText, Extended& value,
                          Extended& end, Extended& step) {
    for (size_t i = static_cast<size_t>(model().BuiltinVariableCount); i < list.size(); ++i) {
        const Tvarliste& v = list[i];
        if (!v.RangeFlag) continue;
        valueText = v.ValueText;
        value = v.Value;
        end = v.End;
        step = v.Step;
        return static_cast<int32_t>(i);
    }
    return -1;
}

bool HasRangeVariable(const std::vector<Tvarliste>& list) {
    std::string valueText;
    Extended value = 0, end = 0, step = 0;
    return FindRangeVariable(list, valueText, value, end, step) >= 0;
}

bool NoRangeVariable() { return !HasRangeVariable(variables().UserVariableList); }

}  // namespace kiv
