/*
 * Converts between the UTF-8 held in memory and the bytes of text files. Saving goes through
 * EncodeTextFileLines, which tries Windows-1252 on the whole text first; loading goes through
 * ReadTextFileLines, which decodes all bytes before it splits them. Both directions share
 * HighControlBlock, and the choice of encoding on loading rests on the strict checks in
 * DecodeUtf8At.
 */
#include "core/text_encoding.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace kiv {

namespace {

// Code points of the bytes 0x80..0x9F. The five bytes Windows-1252 leaves free
// stand for the control characters of the same number, so that they survive.
constexpr std::array<char32_t, 32> HighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Decodes one UTF-8 sequence at i; false for anything malformed, overlong, a
// surrogate or beyond U+10FFFF.
bool DecodeUtf8At(std::string_view bytes, size_t& i, char32_t& code) {
    // A plain char may be signed; the comparisons and masks below need values from 0 to 255.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        code = lead;
        ++i;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        return false;
    }
    if (i + length > bytes.size()) return false;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return false;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // The minimum is the smallest code that needs this length: C1 81 decodes to 0x41, below 0x80,
    // and is refused as overlong.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    // The index moves only past a complete sequence, so callers must stop at false or they would
    // meet the same byte again.
    i += length;
    return true;
}

// Three bytes are enough, as the highest code in HighControlBlock is 0x2122. Example: 0x20AC
// becomes E2 82 AC.
void AppendUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Outside 0x80..0x9F the byte equals the code. The rest is searched in the table: U+20AC is entry
// 0 and gives 0x80, while U+0080 has no entry and is refused.
bool Windows1252Byte(char32_t code, char& byte) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        byte = static_cast<char>(code);
        return true;
    }
    for (size_t k = 0; k < HighControlBlock.size(); ++k) {
        if (HighControlBlock[k] == code) {
            byte = static_cast<char>(0x80 + k);
            return true;
        }
    }
    return false;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    char32_t code = 0;
    for (size_t i = 0; i < bytes.size();)
        if (!DecodeUtf8At(bytes, i, code)) return false;
    return true;
}

bool Utf8ToWindows1252(std::string_view utf8, std::string& out) {
    std::string result;
    // Each character shrinks to one byte, so the UTF-8 length is an upper bound.
    result.reserve(utf8.size());
    char32_t code = 0;
    char byte = 0;
    for (size_t i = 0; i < utf8.size();) {
        if (!DecodeUtf8At(utf8, i, code) || !Windows1252Byte(code, byte)) return false;
        result += byte;
    }
    out = std::move(result);
    return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        AppendUtf8(b >= 0x80 && b < 0xA0 ? HighControlBlock[b - 0x80] : b, out);
    }
    return out;
}

std::string EncodeTextFileLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    std::string windows;
    // A single character that does not fit puts the whole file in UTF-8, since readers choose one
    // encoding per file. Text that is not valid UTF-8 is written unchanged.
    return Utf8ToWindows1252(text, windows) ? windows : text;
}

// UTF-8 is tried first because it is the stricter form: a Windows-1252 ü is the byte FC, which
// cannot start a sequence. Pure ASCII reads the same either way.
std::string DecodeFileText(std::string_view bytes) {
    if (IsValidUtf8(bytes)) {
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
        return std::string(bytes);
    }
    return Windows1252ToUtf8(bytes);
}

// Example: "a\r\n\nb" gives "a", an empty line and "b". Empty input gives no lines.
std::vector<std::string> SplitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        // The test end > start keeps the look back inside the current line, which may be empty.
        if (end > start && text[end - 1] == '\r') --end;
        lines.emplace_back(text.substr(start, end - start));
        start = next;
    }
    return lines;
}

bool ReadTextFileLines(const std::string& path, std::vector<std::string>& lines) {
    std::error_code error;
    // On Linux a folder can be opened as a stream, so the check on the file below would not refuse
    // it. The error_code form keeps this call from throwing.
    if (std::filesystem::is_directory(path, error)) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return false;
    lines = SplitTextLines(DecodeFileText(bytes));
    return true;
}

}  // namespace kiv
