#pragma once
// Case mapping of names, keywords and colour texts: ASCII letters and the
// Latin-1 letters (ä ö ü and their kin) alike, in UTF-8 text.

#include <string>

namespace kiv {

std::string UpperCase(const std::string& text);
std::string LowerCase(const std::string& text);
bool EqualsIgnoreCase(const std::string& a, const std::string& b);
// Leading and trailing blanks (code 32) removed.
std::string Trim(const std::string& text);

}  // namespace kiv
