/*
 * Checks the conversion between UTF-8 and Windows-1252 and the way text files become lines and
 * back. Encoding ends each line with CR LF and picks Windows-1252 if it can hold the text, else
 * UTF-8. Decoding drops a byte order mark, keeps valid UTF-8 and converts other bytes from
 * Windows-1252; splitting comes after that.
 */
#include "core/text_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kiv {
namespace {

TEST(TextEncoding, Utf8Validity) {
    struct Case {
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"plain", true},
        {"gr\xC3\xBCn", true},              // grün
        {"\xE2\x82\xAC", true},             // €
        {"\xF0\x9F\x99\x82", true},         // a four-byte character
        {"gr\xFCn", false},                 // grün in Windows-1252
        {"\xC3", false},                    // cut short
        {"\xC0\xAF", false},                // overlong "/"
        {"\xED\xA0\x80", false},            // a surrogate
        {"\xF4\x90\x80\x80", false},        // beyond U+10FFFF
        {"\x80", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(TextEncoding, Windows1252BothWays) {
    struct Case {
        std::string utf8;
        std::string windows;
    };
    // The literal for größer is split before "er" because a hex escape swallows all hex digits
    // that follow, and the e would become part of it.
    const Case cases[] = {
        {"abc", "abc"},
        {"Stützpolygon größer", "St\xFCtzpolygon gr\xF6\xDF" "er"},
        {"ÄÖÜäöüß", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF"},
        {"€ „x“ – ™", "\x80 \x84x\x93 \x96 \x99"},
        {"\xC2\x81\xC2\x9D", "\x81\x9D"},   // the bytes Windows-1252 leaves free survive
        {"ÿ", "\xFF"},
    };
    for (const auto& c : cases) {
        std::string windows;
        ASSERT_TRUE(Utf8ToWindows1252(c.utf8, windows)) << c.utf8;
        EXPECT_EQ(windows, c.windows) << c.utf8;
        EXPECT_EQ(Windows1252ToUtf8(c.windows), c.utf8);
    }
    // A refused conversion must leave the output argument untouched, which this start value shows
    // after the three calls.
    std::string out = "unchanged";
    EXPECT_FALSE(Utf8ToWindows1252("Ω", out));
    EXPECT_FALSE(Utf8ToWindows1252("\xC2\x80", out));  // U+0080: its byte holds the euro sign
    EXPECT_FALSE(Utf8ToWindows1252("gr\xFCn", out));   // no UTF-8 at all
    EXPECT_EQ(out, "unchanged");
}

TEST(TextEncoding, EncodeLinesWithCrLfInTheSmallestFaithfulEncoding) {
    EXPECT_EQ(EncodeTextFileLines({"grün", "", "x"}), "gr\xFCn\r\n\r\nx\r\n");
    EXPECT_EQ(EncodeTextFileLines({"grün", "Ω"}), "grün\r\nΩ\r\n");  // UTF-8 when 1252 cannot hold it
    EXPECT_EQ(EncodeTextFileLines({}), "");
}

TEST(TextEncoding, DecodeAndSplit) {
    // The byte FC cannot occur in UTF-8, so this text is read as Windows-1252.
    EXPECT_EQ(DecodeFileText("gr\xFCn"), "grün");
    EXPECT_EQ(DecodeFileText("grün"), "grün");
    EXPECT_EQ(DecodeFileText("\xEF\xBB\xBFgrün"), "grün");

    using Lines = std::vector<std::string>;
    // A line end closes a line and does not open another, so the final CR LF adds no empty line.
    EXPECT_EQ(SplitTextLines("a\r\nb\r\n"), (Lines{"a", "b"}));
    EXPECT_EQ(SplitTextLines("a\nb"), (Lines{"a", "b"}));
    EXPECT_EQ(SplitTextLines("a\r\n\r\nb\n"), (Lines{"a", "", "b"}));
    EXPECT_EQ(SplitTextLines(""), Lines{});
    EXPECT_EQ(SplitTextLines("\n"), Lines{""});
    EXPECT_EQ(SplitTextLines("a\rb\n"), Lines{"a\rb"});  // a lone CR is no line end

    // The first list fits Windows-1252, Ω forces the second into UTF-8, and the third is the same
    // in both. The empty last line survives because it is written as a CR LF of its own.
    for (const Lines& lines : {Lines{"Würfel konvex", "€ 5", ""}, Lines{"Ω", "ä"}, Lines{"x"}})
        EXPECT_EQ(SplitTextLines(DecodeFileText(EncodeTextFileLines(lines))), lines);
}

}  // namespace
}  // namespace kiv
