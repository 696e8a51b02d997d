/*
 * Turns numbers into text and text into numbers without using the locale. Floating-point values
 * are written through AppendWritten, which hands a buffer to WriteFixedText or WriteNumberText and
 * turns to a larger one when the first is too short. Reading them takes two steps: ScanNumber
 * splits the text and notes the first unreadable position, then ScannedValue converts the parts,
 * which needs a scan without error. TryParseInteger does without both and works digit by digit in
 * 64 bits.
 */
#include "core/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/fixed_decimal.h"

namespace kiv {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Without the cast, bytes above 127 would be negative where char is signed and count as blank.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

// Room for any finite value: max_exponent10 + 1 whole digits, sign, point, decimals.
size_t LargeRoom(int decimals) {
    return static_cast<size_t>(std::numeric_limits<Extended>::max_exponent10) + 16 +
           static_cast<size_t>(std::max(decimals, 0));
}

// x in fixed-point notation. Both writers round the exact binary value
// correctly: ties go to even, like the rest of the system.
char* WriteFixedText(char* first, char* last, int decimals, Extended x) {
    if (decimals < 0) decimals = 0;
    if (char* end = WriteFixedDecimal(first, last, x, decimals)) return end;
    const auto result = std::to_chars(first, last, x, std::chars_format::fixed, decimals);
    return result.ec == std::errc() ? result.ptr : nullptr;
}

// FormatNumber's text without its leading blank, a fraction's trailing zeros
// shrunk to one; nullptr when the room is short.
char* WriteNumberText(char* first, char* last, int decimals, Extended x) {
    char* end = WriteFixedText(first, last, decimals, x);
    // With no decimals the zeros belong to the whole number, so 100 stays as it is. Otherwise the
    // point stops the loop: 2.000 is cut to "2." and gets one zero back, 1.500 becomes 1.50, and
    // 1.25 is not touched. The zero put back fits, as at least one was taken away.
    if (!end || decimals < 1 || end == first || end[-1] != '0') return end;
    while (end > first && end[-1] == '0') --end;
    *end++ = '0';
    return end;
}

// Appends what the writer makes of x; values beyond the small buffer take a large one.
template <class Writer> void AppendWritten(std::string& text, int decimals, Extended x, Writer write) {
    std::array<char, 96> small;
    // A value such as 1e100 with 3 decimals needs over 100 characters and is written again
    // straight into the string.
    if (char* end = write(small.data(), small.data() + small.size(), decimals, x)) {
        text.append(small.data(), end);
        return;
    }
    const size_t start = text.size();
    text.resize(start + LargeRoom(decimals));
    char* end = write(text.data() + start, text.data() + text.size(), decimals, x);
    // Cuts off the unused room; if the writer failed again, the text is as it was before the call.
    text.resize(end ? static_cast<size_t>(end - text.data()) : start);
}

std::string Trimmed(const std::string& text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsBlankOrControl(text[first])) ++first;
    while (last > first && IsBlankOrControl(text[last - 1])) --last;
    return text.substr(first, last - first);
}

// The parts of a number text as the scanner found them.
struct NumberScan {
    size_t errorPos = 0;  // 1-based position of the first unreadable character; 0 when all was read
    bool negative = false;
    std::string intDigits;
    std::string fracDigits;
    bool hasPoint = false;
    size_t pointPos = 0;  // 1-based
    bool expNegative = false;
    std::string expDigits;
};

void ScanDigits(const std::string& text, size_t& i, std::string& digits) {
    while (i < text.size() && IsDigit(text[i])) digits += text[i++];
}

// Only blanks are passed over in front; a trailing blank is unreadable, so "12 " gives position 3.
// One side of the point may be empty: "5." and ".5" are read, "." fails at position 2. An exponent
// mark needs digits, so "1e" fails at 3, one past the end.
NumberScan ScanNumber(const std::string& text) {
    NumberScan scan;
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) scan.negative = text[i++] == '-';
    ScanDigits(text, i, scan.intDigits);
    if (i < text.size() && text[i] == '.') {
        scan.hasPoint = true;
        scan.pointPos = i + 1;
        ++i;
        ScanDigits(text, i, scan.fracDigits);
    }
    if (scan.intDigits.empty() && scan.fracDigits.empty()) {
        scan.errorPos = i + 1;
        return scan;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) scan.expNegative = text[i++] == '-';
        ScanDigits(text, i, scan.expDigits);
        if (scan.expDigits.empty()) {
            scan.errorPos = i + 1;
            return scan;
        }
    }
    if (i < text.size()) scan.errorPos = i + 1;
    return scan;
}

// The decimal exponent of the leading significant digit; tells underflow from overflow.
long LeadingDecimalExponent(const NumberScan& scan) {
    long exponent = 0;
    for (char c : scan.expDigits) {
        exponent = exponent * 10 + (c - '0');
        // Ends a long run of digits before it can overflow.
        if (exponent > 1000000) break;
    }
    if (scan.expNegative) exponent = -exponent;
    // Leading zeros do not count: "0123" gives 4 - 1 - 1 = 2, and "0.004" gives -2 - 1 = -3.
    size_t lead = scan.intDigits.find_first_not_of('0');
    if (lead != std::string::npos)
        return exponent + static_cast<long>(scan.intDigits.size() - lead) - 1;
    lead = scan.fracDigits.find_first_not_of('0');
    if (lead == std::string::npos) return 0;
    return exponent - static_cast<long>(lead) - 1;
}

// Converts a fully scanned number; false when it is too large for Extended.
bool ScannedValue(const NumberScan& scan, Extended& value) {
    // from_chars takes neither blanks nor a leading plus, so the text is put together again from
    // the parts: "+.5" becomes "0.5".
    std::string clean = scan.negative ? "-" : "";
    clean += scan.intDigits.empty() ? "0" : scan.intDigits;
    clean += '.';
    clean += scan.fracDigits.empty() ? "0" : scan.fracDigits;
    if (!scan.expDigits.empty()) clean += (scan.expNegative ? "e-" : "e") + scan.expDigits;
    Extended result = 0;
    auto converted = std::from_chars(clean.data(), clean.data() + clean.size(), result);
    if (converted.ec == std::errc::result_out_of_range) {
        // from_chars reports the same error in both directions: "1e-99999" has a negative leading
        // exponent and becomes 0, "1e99999" is refused.
        if (LeadingDecimalExponent(scan) >= 0) return false;
        result = 0;  // too small to hold: reads as zero
    } else if (converted.ec != std::errc()) {
        return false;
    }
    value = result;
    return true;
}

}  // namespace

void AppendNumberText(std::string& text, int decimals, Extended x) {
    AppendWritten(text, decimals, x, WriteNumberText);
}

std::string FormatNumber(int decimals, Extended x) {
    std::string text(1, ' ');
    AppendNumberText(text, decimals, x);
    return text;
}

std::string FormatNumberDefault(Extended x) { return FormatNumber(NumberDecimals, x); }

std::string FormatFixed(int /*width*/, int decimals, Extended x) {
    // The field width only pads with blanks, which the trimming removes again.
    std::string text;
    // Zeros are kept here: 2 with 3 decimals gives "2.000", where FormatNumber gives " 2.0".
    AppendWritten(text, decimals, x, WriteFixedText);
    return text;
}

std::string IntToText(int32_t n) {
    // The longest text, "-2147483648", has 11 characters, so the conversion cannot run out of
    // room.
    std::array<char, 16> buffer;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
    return std::string(buffer.data(), result.ptr);
}

std::string IntToZeroPaddedText(int32_t n, int width) {
    std::string text = IntToText(n);
    if (static_cast<int>(text.size()) >= width) return text;
    const size_t signLength = n < 0 ? 1 : 0;
    // The width includes the sign: -42 with width 7 becomes "-000042".
    text.insert(signLength, static_cast<size_t>(width) - text.size(), '0');
    return text;
}

std::string BoolToText(bool flag) { return flag ? "TRUE" : "FALSE"; }

std::string ByteToHexText(uint8_t byte) {
    static constexpr char digits[] = "0123456789ABCDEF";
    return std::string{'#', digits[byte >> 4], digits[byte & 0x0F]};
}

bool TryParseNumber(const std::string& text, Extended& value) {
    const NumberScan scan = ScanNumber(text);
    return scan.errorPos == 0 && ScannedValue(scan, value);
}

bool TryParseInteger(const std::string& text, int32_t& value) {
    const std::string t = Trimmed(text);
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    const size_t firstDigit = i;
    // The negative side reaches one further, so "-2147483648" is read and "2147483648" is not.
    const int64_t limit = negative ? -static_cast<int64_t>(INT32_MIN) : INT32_MAX;
    int64_t magnitude = 0;
    for (; i < t.size() && IsDigit(t[i]); ++i) {
        magnitude = magnitude * 10 + (t[i] - '0');
        // Leaves i on the digit that went too far, so the test below sees an unfinished text and
        // reports that position: 10 for "2147483648".
        if (magnitude > limit) break;
    }
    if (i == firstDigit || i < t.size()) {
        value = static_cast<int32_t>(i + 1);
        return false;
    }
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return true;
}

void ParseWholeNumber(const std::string& text, int32_t& value, int32_t& error) {
    const std::string t = Trimmed(text);
    if (t.empty()) {
        error = 1;
        return;
    }
    const NumberScan scan = ScanNumber(t);
    if (scan.errorPos != 0) {
        error = static_cast<int32_t>(scan.errorPos);
        return;
    }
    Extended number = 0;
    if (!ScannedValue(scan, number)) {
        error = 1;
        return;
    }
    // Judged by value, not by spelling: "2.0" and "1e3" are whole, "2.5" gives error 2, and
    // "25e-1", without a point, gives 1.
    if (number != std::trunc(number)) {
        error = scan.hasPoint ? static_cast<int32_t>(scan.pointPos) : 1;
        return;
    }
    // A whole number beyond 32 bits cannot be held: refused like a fraction without a point.
    if (number < static_cast<Extended>(INT32_MIN) || number > static_cast<Extended>(INT32_MAX)) {
        error = 1;
        return;
    }
    value = static_cast<int32_t>(number);
    error = 0;
}

std::string TextAfterEquals(const std::string& text) {
    const size_t equals = text.find('=');
    return equals == std::string::npos ? std::string() : text.substr(equals + 1);
}

int32_t ParseIntegerAfterEquals(const std::string& text) {
    int32_t value = 0;
    // Without "=" the text is empty, reading fails at position 1, and 1 is returned.
    TryParseInteger(TextAfterEquals(text), value);
    return value;
}

}  // namespace kiv
