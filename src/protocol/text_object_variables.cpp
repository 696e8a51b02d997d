#include "protocol/text_object_variables.h"

#include <algorithm>

#include "core/text_utils.h"
#include "core/variables.h"
#include "protocol/project_file_format.h"

namespace kiv {

namespace {

constexpr int32_t RangeOrAnimated = 1;
constexpr int PositionFields = 3;

bool FieldsUseVariables(const std::string& line, int fields) {
    std::string parameters;
    if (!ParameterText(line, parameters)) return false;
    const int listed = static_cast<int>(std::count(parameters.begin(), parameters.end(), ',')) + 1;
    for (int n = 1; n <= std::min(fields, listed); ++n) {
        int position = 0;
        if (UsesVariables(ExtractListField(',', parameters, n, position), RangeOrAnimated)) return true;
    }
    return false;
}

}  // namespace

bool TextObjectUsesVariables(const Objektdaten* object) {
    if (!object || !object->firstLine || object->firstLine == object->lastLine || !object->firstLine->next)
        return false;
    const Texte* defLine = object->firstLine->next;
    if (FieldsUseVariables(defLine->line, PositionFields)) return true;
    for (const Texte* line = defLine; line != object->lastLine && line->next;) {
        line = line->next;
        if (FieldsUseVariables(line->line, INT32_MAX)) return true;
    }
    return false;
}

}  // namespace kiv
