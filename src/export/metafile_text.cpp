/*
 * Decodes UTF-8 for the two metafile formats. Both converters walk the text with one decoder that
 * returns a code point and how many bytes it used; one writes UTF-16, the other one Windows-1252
 * byte per character. Malformed input does not stop them, because a failed decode still consumes
 * one byte.
 */
#include "export/metafile_text.h"

#include <cstdint>
#include <string_view>

#include "core/text_encoding.h"

namespace kiv {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// The code point at text[i] and the length of its sequence.
char32_t DecodeAt(const std::string& text, size_t i, size_t& length) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // Each refusal below keeps this length of 1, so decoding resumes at the very next byte and the
    // loops of the callers still advance.
    length = 1;
    if (lead < 0x80) return lead;
    size_t count = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        count = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        count = 3;
        c = lead & 0x07;
    } else {
        return Replacement;
    }
    if (i + count >= text.size()) return Replacement;
    for (size_t k = 1; k <= count; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return Replacement;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by the number of continuation bytes, to refuse overlong forms: C0 80 decodes to 0,
    // which is below 0x80.
    const char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < smallest[count] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return Replacement;
    length = count + 1;
    return c;
}

}  // namespace

std::u16string Utf8ToUtf16(const std::string& text) {
    std::u16string wide;
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        const char32_t c = DecodeAt(text, i, length);
        i += length;
        if (c < 0x10000) {
            wide.push_back(static_cast<char16_t>(c));
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper bits give D83D and its lower ten bits
            // DE00.
            wide.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            wide.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    return wide;
}

std::string Utf8ToAnsi(const std::string& text) {
    std::string ansi;
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        const char32_t c = DecodeAt(text, i, length);
        std::string one;
        // A U+FFFD that is properly encoded in the text also becomes "?".
        if (c != Replacement && Utf8ToWindows1252(std::string_view(text).substr(i, length), one) && one.size() == 1)
            ansi += one;
        else
            ansi += '?';
        i += length;
    }
    return ansi;
}

}  // namespace kiv
