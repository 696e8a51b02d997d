#pragma once
// A dialog's edit fields without windows: its counted fields evaluated into
// fifteen values, and the search for an empty field. A dialog window hands its
// edit fields over as a list of FormField in the order of its controls and
// takes the texts back: the comma rule rewrites them.

#include <array>
#include <string>
#include <vector>

#include "core/vectors.h"

namespace kiv {

// One edit field of a dialog. A tag of 1 to 15 makes it a counted field whose
// formula fills the slot of that number; other tags are not read.
struct FormField {
    int tag = 0;
    std::string text;
    bool enabled = true;
};

inline constexpr int FormValueCount = 15;

// The values of a dialog: slot(k) belongs to the counted field with tag k.
struct FormValues {
    std::array<Extended, FormValueCount> values{};
    Extended& slot(int tag) { return values.at(static_cast<size_t>(tag - 1)); }
    Extended slot(int tag) const { return values.at(static_cast<size_t>(tag - 1)); }
};

// Where the dialog stands on the screen; its messages appear beside it.
struct DialogFrame {
    int left = 0;
    int top = 0;
    int width = 0;
};

// The outcome of reading counted fields. On failure the faulty field is the
// one to focus; the slots of the fields after it stay 0.
struct FormReadResult {
    bool ok = false;
    int fieldIndex = -1;  // index of the faulty field in the list; -1 when all went well
    int errorTag = 0;     // its tag; 0 when all went well
    int errorPos = 0;     // 1-based character position of the fault in its text
    std::string message;
};

// Clears the values and evaluates the enabled counted fields in list order. Each
// text gets the comma rule (written back into the field); a ";" is refused with
// message 159. The first failure is shown beside the dialog with a caret under
// the fault, and reading stops.
FormReadResult ReadFormValues(std::vector<FormField>& fields, const DialogFrame& frame, FormValues& values);
// The same for the formula texts of a definition line; nothing is shown.
FormReadResult ReadMainFormValues(std::vector<FormField>& fields, FormValues& values);
// Clears the values and evaluates the enabled counted fields as they stand: no
// comma rule, no ";" test, no message; a field that fails leaves its slot 0.
void ReadFormValuesQuiet(const std::vector<FormField>& fields, FormValues& values);

// The tag of the first enabled counted field that holds nothing but blanks; 0
// when there is none.
int FirstEmptyEdit(const std::vector<FormField>& fields);
// Removes leading and trailing blanks from every field, counted or not.
void TrimFormEdits(std::vector<FormField>& fields);

}  // namespace kiv
