#pragma once
// Number texts of the whole system: every coordinate shown, every number written
// into definition lines and object texts, and the tolerant readers of number
// texts. Locale-free: a German desktop must not turn the point into a comma.

#include <cstdint>
#include <string>

#include "core/vectors.h"

namespace kiv {

// x with the given decimals, the zeros of the fraction shrunk to one; always
// begins with one blank (" 1.50", " 2.0", " 100").
std::string FormatNumber(int decimals, Extended x);
// Appends FormatNumber's text without its leading blank.
void AppendNumberText(std::string& text, int decimals, Extended x);
// FormatNumber with NumberDecimals decimals: the numbers of definition lines.
std::string FormatNumberDefault(Extended x);
// x in fixed-point notation with the given decimals, without surrounding blanks.
std::string FormatFixed(int width, int decimals, Extended x);

std::string IntToText(int32_t n);
// Leading "0" characters up to width ("0000042"); a sign stays in front.
std::string IntToZeroPaddedText(int32_t n, int width);
std::string BoolToText(bool flag);
// "#" and two upper-case hexadecimal digits.
std::string ByteToHexText(uint8_t byte);

// Sign, digits, point, exponent; leading blanks are passed over. True only when
// the whole text was read; value is left alone otherwise.
bool TryParseNumber(const std::string& text, Extended& value);
// Trims blanks and reads a decimal 32-bit integer. On failure false and
// value := the 1-based position (in the trimmed text) of the first character
// that could not be read.
bool TryParseInteger(const std::string& text, int32_t& value);
// Trims blanks. error 1 for an empty text; the position of the first unreadable
// character when the text is no number; the position of "." (1 when there is
// none) when the number has a fraction; else value := the number and error 0.
void ParseWholeNumber(const std::string& text, int32_t& value, int32_t& error);

// The part after the first "=", empty when there is none.
std::string TextAfterEquals(const std::string& text);
// TryParseInteger on the text after "="; on failure the error position.
int32_t ParseIntegerAfterEquals(const std::string& text);
// The settings-file reader's name for the same routine.
inline int32_t ReadIntegerAfterEquals(const std::string& text) { return ParseIntegerAfterEquals(text); }

}  // namespace kiv
