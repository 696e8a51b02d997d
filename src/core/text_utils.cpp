/*
 * Scans and rewrites texts byte by byte, with no state kept between calls. Functions that take a
 * mutable string change the caller's text, the others leave their input alone. The name routines
 * share one table of reserved characters, and the variable substitution strips blanks first so
 * that an operator test on the direct neighbours is enough.
 */
#include "core/text_utils.h"

#include <algorithm>

namespace kiv {

namespace {

bool IsOperator(char c) {
    return c == '(' || c == '+' || c == '-' || c == '*' || c == '/' || c == ')';
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string RepeatText(const std::string& text, int n) {
    std::string result;
    if (n <= 0) return result;
    result.reserve(text.size() * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) result += text;
    return result;
}

int CountChar(const std::string& character, const std::string& text) {
    // An empty string would be found at the same place again and again, and the loop below would
    // not end.
    if (character.empty()) return 0;
    int count = 0;
    for (size_t at = text.find(character); at != std::string::npos;
         at = text.find(character, at + character.size()))
        ++count;
    return count;
}

int PosOfNthChar(int n, const std::string& character, const std::string& text) {
    if (n < 1 || character.empty()) return 0;
    size_t at = text.find(character);
    for (int found = 1; at != std::string::npos; ++found) {
        // The search counts from 0, the result from 1: the second "," of "a,b,c" is found at 3 and
        // reported as 4.
        if (found == n) return static_cast<int>(at) + 1;
        at = text.find(character, at + character.size());
    }
    return 0;
}

void TrimLeadingBlanks(std::string& text) {
    text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
}

std::string RemoveBlanks(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    // The cast keeps bytes from 128 up, such as those of UTF-8 letters; as signed values they
    // would be negative and dropped.
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 33) result += c;
    return result;
}

std::string FindReservedChar(const std::string& text) {
    for (std::string_view reserved : ReservedNameChars)
        if (text.find(reserved) != std::string::npos) return std::string(reserved);
    return std::string();
}

std::string RemoveSeparators(const std::string& text) {
    std::string result = text;
    // Each table entry is a single byte, so its front is all of it.
    for (std::string_view reserved : ReservedNameChars)
        std::erase(result, reserved.front());
    return result;
}

bool IsValidName(const std::string& text) {
    if (text.empty() || IsAsciiDigit(text.front())) return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); });
}

void CommaToDecimalPoint(std::string& text) {
    // An i followed by an f stops the change even inside a word, so "diff,2" stays as it is. The
    // bound is written i + 1 because size() - 1 would wrap round for an empty text.
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (LowerAscii(text[i]) == 'i' && LowerAscii(text[i + 1]) == 'f') return;
    std::replace(text.begin(), text.end(), ',', '.');
}

void ReplaceAll(const std::string& oldText, const std::string& newText, std::string& text) {
    if (oldText.empty()) return;
    // The search resumes behind the inserted text; otherwise replacing "a" by "aa" would keep
    // finding its own output.
    for (size_t at = text.find(oldText); at != std::string::npos;
         at = text.find(oldText, at + newText.size()))
        text.replace(at, oldText.size(), newText);
}

bool IsOperatorChar(const std::string& character) {
    return character.size() == 1 && IsOperator(character.front());
}

void SubstituteVariable(const std::string& name, std::string& formula, const std::string& replacement) {
    std::string f = RemoveBlanks(formula);
    // A formula of blanks alone returns here with its blanks still in place.
    if (f.empty()) return;
    if (name.size() == 1) {
        const std::string bracketed = "(" + replacement + ")";
        const char variable = LowerAscii(name.front());
        size_t i = 0;
        while (i < f.size()) {
            // With 2 for x, "x*exp(x)" becomes "(2)*exp((2))": the x inside exp has letters as
            // neighbours and stays.
            const bool freeBefore = i == 0 || IsOperator(f[i - 1]);
            const bool freeAfter = i + 1 == f.size() || IsOperator(f[i + 1]);
            if (LowerAscii(f[i]) == variable && freeBefore && freeAfter) {
                f.replace(i, 1, bracketed);
                // Steps over the inserted text, so that putting x+1 for x does not substitute the
                // new x again.
                i += bracketed.size();
            } else {
                ++i;
            }
        }
    }
    formula = f;
}

std::string ExtractListField(char separator, const std::string& text, int n, int& position) {
    position = 0;
    if (n < 1) return std::string();
    // The added separator closes the last field like the others. With ',' the text "a;b,c" gives
    // "a,b" at position 1 and "c" at position 5; an empty text has one empty field at position 1.
    const std::string list = text + separator;
    size_t start = 0;
    for (int field = 1; start < list.size(); ++field) {
        const size_t end = list.find(separator, start);
        if (field == n) {
            std::string result = list.substr(start, end - start);
            std::replace(result.begin(), result.end(), ';', ',');
            position = static_cast<int>(start) + 1;
            return result;
        }
        start = end + 1;
    }
    return std::string();
}

}  // namespace kiv
