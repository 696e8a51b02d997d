#pragma once
// Pieces the object dialogs share: their fields, refusals and usual checks,
// and the lines that give a unit solid its size and its axis.

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/dialog_description.h"

namespace kiv {

// A field with its label, and a stepper when given one.
FieldSpec DialogField(const char* name, int tag, const char* text, Caption label = {}, FieldStepper stepper = {});
// A length field: a double click appends a length picked in the drawing.
FieldSpec LengthField(const char* name, int tag, const char* text, Caption label);

// The field focused and, beside the dialog, the catalogue message or else the
// literal text; neither: only a beep.
CheckFailure Refusal(std::string field, int message = 0, std::string literal = {}, int offset = 15);

// |value| below Epsilon refuses with the message.
DialogCheck NonZeroLength(std::string field, int message, int offset = 15);
// A value below Epsilon (the signed value) refuses with the message.
DialogCheck PositiveValue(std::string field, int message, int offset = 15);
// |product| below Epsilon refuses, focusing the first field that is near zero.
DialogCheck NonZeroProduct(std::vector<std::string> fields, int message, int offset = 15);
// A subdivision that is a whole multiple of 4 of at least the least.
DialogCheck SubdivisionCheck(std::string field, int least, int message, std::string literal = {});

// The whole number a valid count evaluates to, as text: a formula that passed
// its check names the catalogue object by its value, not by its text.
std::string CountText(Extended value);

// "  code(a,b,...)" from the texts.
std::string ParameterLine(const std::string& code, const std::vector<std::string>& texts);
// "  S(x,y,z)" from the fields' texts; nothing when every value is exactly 1
// and every text a plain number.
std::optional<std::string> ScalingLine(const DialogEntries& entries, std::initializer_list<const char*> fields);
// The axis the solid stands on (choice "RGxyz": x, y, z); none in the basic mode.
std::vector<std::string> AxisLines(const DialogEntries& entries);

}  // namespace kiv
