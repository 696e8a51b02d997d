#pragma once
// The DEF-line processor: the common head of every parametric kind's DEF line,
// and the dispatch to the branch of the kind's letter.

#include <cstdint>
#include <string>

#include "core/model_records.h"

namespace kiv {

// What a branch of a kind gets from the head.
struct DefLineContext {
    std::string letter;
    std::string defText;   // the whole DEF line
    std::string params;    // the text between its first "(" and last ")"
    int pass = 0;          // 0 checks, 1 builds
    Texte* firstLine = nullptr;  // of the run
    Texte* lastLine = nullptr;
};

// A branch checks the kind's parameters (the head left the numeric ones in
// runState().Values) and fills the catalogue's inputs. False with ErrorText set
// when the line is refused.
using DefLineBranch = bool (*)(const DefLineContext&);

// The letter of a parametric keyword and the number of numeric parameters the
// head evaluates for it (0 when its branch reads its own fields); empty letter
// for a keyword that takes no DEF line.
struct ParametricKind {
    std::string letter;
    int32_t count = 0;
};
ParametricKind ParametricKindOf(const std::string& keyword);

bool ProcessDefLine(const std::string& letter, int32_t count, const std::string& defText, Texte* lastLine,
                    Texte* firstLine, int pass);

}  // namespace kiv
