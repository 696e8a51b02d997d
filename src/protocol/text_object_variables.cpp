/*
 * Walks the definition lines of a text object and puts one question to their parameter fields:
 * does the field name a variable, or is it something other than a plain number. Both public
 * functions share the walk and pass in their own test; the first hit ends it.
 */
#include "protocol/text_object_variables.h"

#include <algorithm>

#include "core/number_format.h"
#include "core/text_utils.h"
#include "core/variables.h"
#include "protocol/project_file_format.h"

namespace kiv {

namespace {

constexpr int32_t RangeOrAnimated = 1;
constexpr int PositionFields = 3;

using FieldTest = bool (*)(const std::string& field);

bool AnyField(const std::string& line, int fields, FieldTest test) {
    std::string parameters;
    if (!ParameterText(line, parameters)) return false;
    // One field more than commas: "1,2,a" has three. The smaller count limits the loop, so a short
    // line is not asked for fields it lacks, and INT32_MAX stands for the whole line.
    const int listed = static_cast<int>(std::count(parameters.begin(), parameters.end(), ',')) + 1;
    for (int n = 1; n <= std::min(fields, listed); ++n) {
        int position = 0;
        if (test(ExtractListField(',', parameters, n, position))) return true;
    }
    return false;
}

// The position fields of the DEF line, then every field of the later lines.
bool AnyDefinitionField(const Objektdaten* object, FieldTest test) {
    if (!object || !object->firstLine || object->firstLine == object->lastLine || !object->firstLine->next)
        return false;
    const Texte* defLine = object->firstLine->next;
    if (AnyField(defLine->line, PositionFields, test)) return true;
    // Steps on before testing, so the DEF line is not tested again with all its fields, while the
    // last line is still included.
    for (const Texte* line = defLine; line != object->lastLine && line->next;) {
        line = line->next;
        if (AnyField(line->line, INT32_MAX, test)) return true;
    }
    return false;
}

bool FollowsVariables(const std::string& field) { return UsesVariables(field, RangeOrAnimated); }

bool IsFormula(const std::string& field) {
    Extended value = 0;
    return !TryParseNumber(field, value);
}

}  // namespace

bool TextObjectUsesVariables(const Objektdaten* object) { return AnyDefinitionField(object, FollowsVariables); }

bool TextObjectHasFormulas(const Objektdaten* object) { return AnyDefinitionField(object, IsFormula); }

}  // namespace kiv
