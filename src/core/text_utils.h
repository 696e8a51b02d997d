#pragma once
// Small string routines used everywhere: counting and searching characters,
// blank removal, the characters that names may not hold, and the textual
// substitution of a one-letter variable in a formula. Positions are 1-based
// byte positions, so that they cut texts where std::string::substr cuts them.

#include <array>
#include <string>
#include <string_view>

namespace kiv {

// May not occur in names of objects, groups and files; the order is the search order.
inline constexpr std::array<std::string_view, 10> ReservedNameChars = {
    "(", ")", "\"", "'", "/", "\\", ".", "~", "|", ","};

std::string RepeatText(const std::string& text, int n);
// How often the one-character string occurs in the text.
int CountChar(const std::string& character, const std::string& text);
// Position of the n-th occurrence (n from 1), 0 when there are fewer.
int PosOfNthChar(int n, const std::string& character, const std::string& text);

// Removes the leading blanks (code 32 only).
void TrimLeadingBlanks(std::string& text);
// Drops every character below code 33: blanks and control characters.
std::string RemoveBlanks(const std::string& text);

// The first reserved character, in table order, that occurs in the text; empty when none.
std::string FindReservedChar(const std::string& text);
std::string RemoveSeparators(const std::string& text);
// Not empty, not beginning with a digit, only the ASCII letters and digits.
bool IsValidName(const std::string& text);

// The decimal-comma rule of the dialogs: every "," becomes "." unless the text
// holds "if" in any case (IF separates its parts with commas of its own).
void CommaToDecimalPoint(std::string& text);
// Replaces each occurrence present before the call once, left to right.
void ReplaceAll(const std::string& oldText, const std::string& newText, std::string& text);

// True for "(", "+", "-", "*", "/", ")".
bool IsOperatorChar(const std::string& character);
// Replaces the one-letter variable name (any case) by "(" replacement ")" where
// both its neighbours are operator characters or ends of the formula; the
// formula comes back without blanks.
void SubstituteVariable(const std::string& name, std::string& formula, const std::string& replacement);

// The n-th field (n from 1) of a separated list, every ";" in it turned into ",",
// and its 1-based start; an empty field and position 0 when there are fewer fields.
std::string ExtractListField(char separator, const std::string& text, int n, int& position);

}  // namespace kiv
