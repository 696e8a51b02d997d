/*
 * Turns the formula texts of a dialog's fields into numbers stored by tag. Two readers share one
 * strict pass that clears the values, stops at the first fault and reports where it lies; one of
 * them also shows it beside the dialog. The quiet reader goes on past faults and leaves the texts
 * untouched.
 */
#include "platform/form_fields.h"

#include "core/formula_parser.h"
#include "core/formula_syntax.h"
#include "core/message_catalogue.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "platform/message_window.h"

namespace kiv {

namespace {

// Tags beyond the fifteen slots have nowhere to go: such a field is not counted.
bool Counted(const FormField& field) {
    // The range keeps slot() within its array: tags 1 and 15 become indexes 0 and 14, and at()
    // throws beyond them.
    return field.enabled && field.tag >= 1 && field.tag <= FormValueCount;
}

// One counted field: the comma rule written back, the ";" refused, the formula
// evaluated into its slot. False with the fault in result.
bool ReadCountedField(FormField& field, FormValues& values, FormReadResult& result) {
    // Rewritten before the search, so that the fault position matches the text left in the field.
    CommaToDecimalPoint(field.text);
    const size_t semicolon = field.text.find(';');
    if (semicolon != std::string::npos) {
        result.message = MessageText(159);
        // find gives a byte offset from 0, the result wants a character position from 1: in
        // "1+2;4" offset 3 becomes 4.
        result.errorPos = CharacterPosition(field.text, semicolon);
        return false;
    }
    Extended value = 0;
    if (!EvaluateFormula(1, field.text, value, result.message, result.errorPos)) return false;
    // When two counted fields share a tag, the later one overwrites the slot.
    values.slot(field.tag) = value;
    return true;
}

FormReadResult ReadCountedFields(std::vector<FormField>& fields, FormValues& values) {
    values = FormValues{};
    FormReadResult result;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (!Counted(fields[i])) continue;
        if (!ReadCountedField(fields[i], values, result)) {
            result.fieldIndex = static_cast<int>(i);
            result.errorTag = fields[i].tag;
            return result;
        }
    }
    result.ok = true;
    return result;
}

}  // namespace

FormReadResult ReadFormValues(std::vector<FormField>& fields, const DialogFrame& frame, FormValues& values) {
    FormReadResult result = ReadCountedFields(fields, values);
    // A failed read has set fieldIndex, so the -1 it starts with does not reach this index.
    if (!result.ok)
        ShowFormulaError(result.message, fields[static_cast<size_t>(result.fieldIndex)].text, result.errorPos,
                         frame.left, frame.top, frame.width);
    return result;
}

FormReadResult ReadMainFormValues(std::vector<FormField>& fields, FormValues& values) {
    return ReadCountedFields(fields, values);
}

void ReadFormValuesQuiet(const std::vector<FormField>& fields, FormValues& values) {
    values = FormValues{};
    for (const FormField& field : fields) {
        if (!Counted(field)) continue;
        std::string message;
        int32_t position = 0;
        Extended value = 0;
        if (EvaluateFormula(1, field.text, value, message, position)) values.slot(field.tag) = value;
    }
}

int FirstEmptyEdit(const std::vector<FormField>& fields) {
    for (const FormField& field : fields)
        if (Counted(field) && Trim(field.text).empty()) return field.tag;
    return 0;
}

void TrimFormEdits(std::vector<FormField>& fields) {
    for (FormField& field : fields) field.text = Trim(field.text);
}

}  // namespace kiv
