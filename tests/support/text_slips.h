#pragma once
// Misspellings that once reached the user: words run together, misspelt or
// left in German in an English text, German units after English measures, a
// line-break code shown as text. The texts of both languages are checked
// against them.

#include <string>
#include <vector>

namespace kiv::test {

// The slips the text holds, each as listed (case ignored, whole words).
std::vector<std::string> EnglishSlipsIn(const std::string& text);
std::vector<std::string> GermanSlipsIn(const std::string& text);

}  // namespace kiv::test
