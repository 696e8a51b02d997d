#include "core/text_case.h"

namespace kiv {

namespace {
// Latin-1 letters are U+00C0..U+00FE, two bytes in UTF-8 with lead byte 0xC3.
// Upper and lower forms differ by 0x20 in the second byte, except × ÷ ß ÿ.
std::string MapCase(const std::string& text, bool upper) {
    std::string out = text;
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c < 0x80) {
            if (upper && c >= 'a' && c <= 'z') out[i] = static_cast<char>(c - 32);
            if (!upper && c >= 'A' && c <= 'Z') out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            unsigned char d = static_cast<unsigned char>(out[i + 1]);
            unsigned code = 0xC0 + (d & 0x3F);  // code point of the pair
            if (upper && code >= 0xE0 && code <= 0xFE && code != 0xF7)
                out[i + 1] = static_cast<char>(d - 0x20);
            if (!upper && code >= 0xC0 && code <= 0xDE && code != 0xD7)
                out[i + 1] = static_cast<char>(d + 0x20);
            ++i;
        }
    }
    return out;
}
}  // namespace

std::string UpperCase(const std::string& text) { return MapCase(text, true); }

std::string LowerCase(const std::string& text) { return MapCase(text, false); }

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    // ASCII without copies: every token of a long formula is compared with every variable name.
    for (size_t i = 0; i < a.size(); ++i) {
        const auto c = static_cast<unsigned char>(a[i]), d = static_cast<unsigned char>(b[i]);
        if (c >= 0x80 || d >= 0x80) return UpperCase(a) == UpperCase(b);
        const auto upperC = c >= 'a' && c <= 'z' ? c - 32 : c, upperD = d >= 'a' && d <= 'z' ? d - 32 : d;
        if (upperC != upperD) return false;
    }
    return true;
}

std::string Trim(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace kiv
