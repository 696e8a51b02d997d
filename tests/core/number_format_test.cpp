/*
 * Fixes how numbers turn into model text and back, mostly through tables of inputs and expected
 * results. FormatNumber leads with a blank and trims fraction zeros, FormatFixed does neither, and
 * TryParseNumber accepts the leading blank so that formatted text can be read back. The parsers
 * report failure differently: TryParseNumber leaves its output alone, TryParseInteger puts a
 * 1-based error position there, and ParseWholeNumber has a separate error output that is 0 on
 * success. The last test switches the locale of the whole process and has to put it back.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>

namespace kiv {
namespace {

struct FormatCase {
    int decimals;
    Extended x;
    const char* expected;
};

// The value is rounded to the wanted decimals first, then a run of closing fraction zeros shrinks
// to a single one. So -0.125 with 5 decimals becomes -0.12500 and then -0.1250, while 3.14 ends in
// no zero and gets none. With 0 decimals there is no point, and the zeros of 100 stay.
TEST(FormatNumber, ShrinksFractionZerosToOneAndLeadsWithABlank) {
    const FormatCase cases[] = {
        {11, 1.5L, " 1.50"},
        {11, 2.0L, " 2.0"},
        {5, -0.125L, " -0.1250"},
        {2, 3.14159L, " 3.14"},
        {0, 100.0L, " 100"},
        {0, 0.0L, " 0"},
        {11, 0.5L, " 0.50"},
        {1, 10.0L, " 10.0"},
        {3, 0.0L, " 0.0"},
        {11, 1.0L / 3.0L, " 0.33333333333"},
        {12, -2.0L / 3.0L, " -0.666666666667"},
        {3, 1200.0L, " 1200.0"},   // the point stops the removal: integer zeros stay
        {2, 0.999L, " 1.0"},        // rounding carries into the integer part
        {5, 123456789.0L, " 123456789.0"},
        {-3, 7.25L, " 7"},          // negative decimals read as none
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.decimals, c.x), c.expected) << c.decimals << " decimals of " << c.expected;
}

TEST(FormatNumber, RoundsTheExactValueHalvesToEven) {
    // Exact binary halves go to the even digit, like RoundHalfEven everywhere else.
    EXPECT_EQ(FormatNumber(0, 2.5L), " 2");
    EXPECT_EQ(FormatNumber(0, 3.5L), " 4");
    EXPECT_EQ(FormatNumber(2, 0.125L), " 0.12");
    // 1/4096 is exactly 0.000244140625, so cutting after the 11th decimal is a true tie and the
    // even 2 stays.
    EXPECT_EQ(FormatNumber(11, 1.0L / 4096.0L), " 0.00024414062");
    // 0.1 + 0.2 lies above 0.3 by far less than the 12th decimal
    EXPECT_EQ(FormatNumber(12, 0.1L + 0.2L), " 0.30");
    // Long double carries more digits than double: the 18th decimal is kept apart.
    EXPECT_EQ(FormatNumber(18, 1.0L + 1e-18L), " 1.000000000000000001");
}

TEST(FormatNumber, DefaultUsesTheDefinitionLineDecimals) {
    EXPECT_EQ(FormatNumberDefault(1.0L / 3.0L), " 0.33333333333");
    EXPECT_EQ(FormatNumberDefault(-4.0L), " -4.0");
}

TEST(FormatNumber, HugeValuesAreWrittenWhole) {
    // 1e300 has no exact binary form, so the digits further in are those of the nearest value. For
    // that reason only the first digit, the length and the ending are compared.
    const std::string text = FormatNumber(2, 1e300L);
    ASSERT_EQ(text.substr(0, 2), " 1");
    EXPECT_EQ(text.size(), 1u + 301u + 2u);  // blank, 301 integer digits, ".0"
    EXPECT_EQ(text.substr(text.size() - 2), ".0");
}

// In these cases the first argument neither pads nor cuts: 20 adds no blanks to a short text, and
// 3 does not shorten 12345.68.
TEST(FormatFixed, KeepsEveryDecimalWithoutBlanks) {
    EXPECT_EQ(FormatFixed(20, 10, 0.5L), "0.5000000000");
    EXPECT_EQ(FormatFixed(8, 3, -2.0L), "-2.000");
    EXPECT_EQ(FormatFixed(3, 2, 12345.678L), "12345.68");
}

TEST(IntegerTexts, IntToTextAndPadding) {
    EXPECT_EQ(IntToText(0), "0");
    // Written as a subtraction because 2147483648 does not fit an int before the minus is applied.
    EXPECT_EQ(IntToText(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(IntToText(2147483647), "2147483647");
    EXPECT_EQ(IntToZeroPaddedText(42, 7), "0000042");
    EXPECT_EQ(IntToZeroPaddedText(1234567, 3), "1234567");
    EXPECT_EQ(IntToZeroPaddedText(0, 2), "00");
    // The width counts the sign, so -42 in 5 places gets two zeros, not three. A number longer
    // than the width is written whole.
    EXPECT_EQ(IntToZeroPaddedText(-42, 5), "-0042");
    EXPECT_EQ(BoolToText(true), "TRUE");
    EXPECT_EQ(BoolToText(false), "FALSE");
}

TEST(IntegerTexts, ByteToHexText) {
    EXPECT_EQ(ByteToHexText(0), "#00");
    EXPECT_EQ(ByteToHexText(10), "#0A");
    EXPECT_EQ(ByteToHexText(171), "#AB");
    EXPECT_EQ(ByteToHexText(255), "#FF");
}

// A blank is accepted in front but not behind. Too large a value such as 1e5000 is a failure,
// whereas one too small to hold is read as zero.
TEST(TryParseNumber, ReadsWholeNumberTextsOnly) {
    struct Case {
        const char* text;
        bool ok;
        Extended value;
    };
    const Case cases[] = {
        {"1.5", true, 1.5L},       {"-0.125", true, -0.125L}, {"+3", true, 3.0L},
        {"1e3", true, 1000.0L},    {"2.5E-2", true, 0.025L},  {".5", true, 0.5L},
        {"5.", true, 5.0L},        {" 1.50", true, 1.5L},     {"0", true, 0.0L},
        {"1e-5000", true, 0.0L},   // too small to hold reads as zero
        {"", false, 0},            {"-", false, 0},           {".", false, 0},
        {"1,5", false, 0},         {"1.5 ", false, 0},        {"1e", false, 0},
        {"1e+", false, 0},         {"abc", false, 0},         {"inf", false, 0},
        {"nan", false, 0},         {"0x10", false, 0},        {"1.2.3", false, 0},
        {"--1", false, 0},         {"1e5000", false, 0},
    };
    for (const auto& c : cases) {
        // 99 is no expected result, so a failed read that wrote to its output would show.
        Extended value = 99;
        EXPECT_EQ(TryParseNumber(c.text, value), c.ok) << '"' << c.text << '"';
        if (c.ok) EXPECT_EQ(value, c.value) << c.text;
        else EXPECT_EQ(value, 99) << "a failed read leaves the value: " << c.text;
    }
}

TEST(TryParseNumber, ReadsInExtendedPrecision) {
    Extended value = 0;
    ASSERT_TRUE(TryParseNumber("0.1", value));
    EXPECT_EQ(value, 0.1L);
    // The double 0.1 differs from the long double one, so a reader that went through double would
    // fail here.
    EXPECT_NE(value, static_cast<Extended>(0.1));
    // What FormatNumber writes with 21 decimals reads back to the same value.
    const Extended third = 1.0L / 3.0L;
    // A 64-bit mantissa needs up to 21 significant digits to survive the round trip, and 1/3 has
    // its first one right behind the point.
    ASSERT_TRUE(TryParseNumber(FormatNumber(21, third), value));
    EXPECT_EQ(value, third);
}

// Positions count from 1 in the trimmed text: "  4 5" becomes "4 5", whose inner blank is at 2. A
// text that ends too early reports the place after its end, so "+" gives 2. For 2147483648 it is
// the tenth digit that leaves the int32 range.
TEST(TryParseInteger, TrimsAndReportsTheFirstUnreadablePosition) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;  // the number, or the error position
    };
    const Case cases[] = {
        {"42", true, 42},          {"  -17 ", true, -17},     {"+8", true, 8},
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"", false, 1},            {"   ", false, 1},        {"12a", false, 3},
        {"1.5", false, 2},         {"+", false, 2},          {"x1", false, 1},
        {"  4 5", false, 2},       {"2147483648", false, 10},
    };
    for (const auto& c : cases) {
        int32_t value = 0;
        EXPECT_EQ(TryParseInteger(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

// What counts is the value, not the spelling: "12.0" and "1e3" are whole. In these rows a readable
// number that is not whole reports its point, 3 for "12.5", or 1 when it has none, as "5e-1". 3e10
// is whole but beyond int32 and reports 1 as well.
TEST(ParseWholeNumber, Cases) {
    struct Case {
        const char* text;
        int32_t value;
        int32_t error;
    };
    const Case cases[] = {
        {" 12 ", 12, 0}, {"12.5", -1, 3}, {"1e3", 1000, 0}, {"", -1, 1},
        {"   ", -1, 1},  {"12.0", 12, 0}, {"-7", -7, 0},    {"2.5e-1", -1, 2},
        {"5e-1", -1, 1}, {"4x", -1, 2},   {"3e10", -1, 1},
    };
    for (const auto& c : cases) {
        int32_t value = -1;
        int32_t error = -1;
        ParseWholeNumber(c.text, value, error);
        EXPECT_EQ(error, c.error) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

TEST(IntegerAfterEquals, ReadsTheTextBehindTheFirstEquals) {
    EXPECT_EQ(TextAfterEquals("Sprache=1"), "1");
    EXPECT_EQ(TextAfterEquals("a=b=c"), "b=c");
    EXPECT_EQ(TextAfterEquals("kein Zeichen"), "");
    EXPECT_EQ(ParseIntegerAfterEquals("Breite= 640"), 640);
    EXPECT_EQ(ReadIntegerAfterEquals("Hoehe=-3"), -3);
    // The position is counted in the text behind the equals sign: in "7x" the x is second.
    EXPECT_EQ(ReadIntegerAfterEquals("Hoehe=7x"), 2);  // the error position
}

// Qt sets the C library's locale from the desktop; a German one must not turn
// the point of model text into a comma.
TEST(LocaleIndependence, GermanLocaleKeepsThePoint) {
    // Copied into a string because a later setlocale call may overwrite the text the returned
    // pointer refers to.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the de_DE.UTF-8 locale is not installed";
    const std::string formatted = FormatNumber(11, 1.5L);
    const std::string fixed = FormatFixed(10, 3, -0.25L);
    Extended value = 0;
    const bool parsed = TryParseNumber("2.75", value);
    const bool commaRefused = !TryParseNumber("2,75", value) && value == 2.75L;
    // Restored before any result is checked, so that neither a failing check nor a later test runs
    // under the German locale.
    std::setlocale(LC_ALL, saved.c_str());

    EXPECT_EQ(formatted, " 1.50");
    EXPECT_EQ(fixed, "-0.250");
    EXPECT_TRUE(parsed);
    EXPECT_TRUE(commaRefused);
}

}  // namespace
}  // namespace kiv
