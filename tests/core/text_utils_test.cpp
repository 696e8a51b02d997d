/*
 * Checks the helpers for names, number input, lists and formulas. Positions count from 1, and 0
 * means there is no such place. A character to look for is passed as a string, so that a UTF-8
 * letter of several bytes can be given. The trimming, replacing and substituting functions that
 * return nothing change the caller's string in place, which is why their tests work on a copy.
 */
#include "core/text_utils.h"

#include <gtest/gtest.h>

#include <string>

namespace kiv {
namespace {

TEST(TextUtils, RepeatAndCount) {
    EXPECT_EQ(RepeatText("ab", 3), "ababab");
    EXPECT_EQ(RepeatText("ab", 0), "");
    EXPECT_EQ(RepeatText("ab", -2), "");
    EXPECT_EQ(CountChar(",", "a,b,,c"), 3);
    EXPECT_EQ(CountChar(",", ""), 0);
    EXPECT_EQ(CountChar("", "abc"), 0);
    // The Ä of Ärger does not count, since case matters here; the hits are in ätzend and Bär.
    EXPECT_EQ(CountChar("ä", "Ärger, ätzend, Bär"), 2);  // a character of two bytes
}

TEST(TextUtils, PosOfNthChar) {
    struct Case {
        int n;
        const char* character;
        const char* text;
        int position;
    };
    // The slashes of 1/2/3/ are characters 2, 4 and 6, so the second is at 4. Too large an n, n =
    // 0 and an empty character all give 0.
    const Case cases[] = {
        {1, ",", "a,b,c", 2}, {2, ",", "a,b,c", 4}, {3, ",", "a,b,c", 0},
        {0, ",", "a,b,c", 0}, {1, ",", "", 0},      {2, "/", "1/2/3/", 4},
        {1, "", "abc", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PosOfNthChar(c.n, c.character, c.text), c.position) << c.n << " in " << c.text;
}

TEST(TextUtils, BlankRemoval) {
    std::string text = "   a b ";
    TrimLeadingBlanks(text);
    EXPECT_EQ(text, "a b ");
    text = "\t a";  // only code 32 counts as a blank here
    TrimLeadingBlanks(text);
    EXPECT_EQ(text, "\t a");
    text = "    ";
    TrimLeadingBlanks(text);
    EXPECT_EQ(text, "");

    // Unlike TrimLeadingBlanks, this also removes the tab, CR and LF, and it works in the whole
    // text.
    EXPECT_EQ(RemoveBlanks(" 2 * t +\tSIN( t )\r\n"), "2*t+SIN(t)");
    EXPECT_EQ(RemoveBlanks("grün weiß"), "grünweiß");  // bytes above 127 are letters, not controls
}

TEST(TextUtils, ReservedNameCharacters) {
    EXPECT_EQ(FindReservedChar("Haus"), "");
    EXPECT_EQ(FindReservedChar("a.b(c"), "(");  // table order, not text order
    EXPECT_EQ(FindReservedChar("C:\\Daten"), "\\");
    EXPECT_EQ(FindReservedChar("x,y|z"), "|");
    EXPECT_EQ(FindReservedChar("say \"hi\""), "\"");
    EXPECT_EQ(RemoveSeparators("(a)\"b'/c\\.d~|e,f"), "abcdef");
    EXPECT_EQ(RemoveSeparators("Würfel"), "Würfel");
}

TEST(TextUtils, IsValidName) {
    struct Case {
        const char* text;
        bool valid;
    };
    // A name is ASCII letters and digits beginning with a letter, so ü and ß make it invalid.
    const Case cases[] = {
        {"abc12", true}, {"Z", true},       {"HAUS2b", true}, {"1abc", false}, {"a_b", false},
        {"", false},     {"grün", false},   {"Fuß", false},   {"a b", false},  {"a-b", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidName(c.text), c.valid) << c.text;
}

TEST(TextUtils, CommaToDecimalPoint) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // An if in any case leaves the whole text alone, even the comma in sIn(1,5) ahead of it. The
    // letters i and f must be adjacent: "i,f" is converted.
    const Case cases[] = {
        {"1,5", "1.5"},
        {"1,5*2,25", "1.5*2.25"},
        {"if(x<1:0,5:2)", "if(x<1:0,5:2)"},
        {"IF(x<1:0,5:2)", "IF(x<1:0,5:2)"},
        {"sIn(1,5)+iF(1:2,5:3)", "sIn(1,5)+iF(1:2,5:3)"},
        {"i,f", "i.f"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        CommaToDecimalPoint(text);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(TextUtils, ReplaceAll) {
    struct Case {
        const char* oldText;
        const char* newText;
        const char* text;
        const char* expected;
    };
    // Replaced text is not searched again: "aaaa" holds two separate hits of "aa" and becomes
    // "aa", not "a".
    const Case cases[] = {
        {"a", "ab", "aa", "abab"},          // resumes behind the inserted text
        {"aa", "a", "aaaa", "aa"},
        {"x", "", "x1x2x", "12"},
        {"", "z", "abc", "abc"},            // nothing to look for: returns at once
        {"abc", "d", "ab", "ab"},
        {"ü", "ue", "Würfel über", "Wuerfel ueber"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        ReplaceAll(c.oldText, c.newText, text);
        EXPECT_EQ(text, c.expected) << c.oldText << " -> " << c.newText;
    }
}

TEST(TextUtils, IsOperatorChar) {
    for (const char* op : {"(", "+", "-", "*", "/", ")"}) EXPECT_TRUE(IsOperatorChar(op)) << op;
    // The text must be exactly one operator, so "+-" fails although both its characters are
    // operators.
    for (const char* other : {"", "^", ":", "t", "+-", " "}) EXPECT_FALSE(IsOperatorChar(other)) << other;
}

TEST(TextUtils, SubstituteVariable) {
    struct Case {
        const char* name;
        const char* formula;
        const char* replacement;
        const char* expected;
    };
    // The name counts only with an operator character or an end of the text on each side. In
    // t*t+TAN(t) the T of TAN has + before it but A behind it, so it stays. The replacement is put
    // in brackets, which keeps 2*t with -1 well formed as 2*(-1).
    const Case cases[] = {
        {"t", "t*t+TAN(t)", "0.5", "(0.5)*(0.5)+TAN((0.5))"},
        {"t", "2*t+SIN(t)", "-1", "2*(-1)+SIN((-1))"},
        {"t", "t", "3", "(3)"},
        {"t", "T", "3", "(3)"},                       // the name matches in any case
        {"t", " 2 * t ", "3", "2*(3)"},               // blanks go
        {"t", "tan(x)", "3", "tan(x)"},
        {"t", "t^2", "3", "t^2"},                     // "^" is no operator character
        {"t", "t", "t", "(t)"},                       // the walk goes on behind the replacement
        {"t", "t+t", "t+t", "(t+t)+(t+t)"},
        {"x", "x/x-(x)", "2", "(2)/(2)-((2))"},
    };
    for (const auto& c : cases) {
        std::string formula = c.formula;
        SubstituteVariable(c.name, formula, c.replacement);
        EXPECT_EQ(formula, c.expected) << c.formula;
    }
    std::string blanksOnly = "   ";
    SubstituteVariable("t", blanksOnly, "1");
    EXPECT_EQ(blanksOnly, "   ");  // an empty formula is left as it was
}

TEST(TextUtils, ExtractListField) {
    struct Case {
        const char* text;
        int n;
        const char* field;
        int position;
    };
    // Field 2 of "1,2;5,3" is characters 3 to 5, and its semicolon comes back as a comma: "2,5".
    // An empty field still has a position, as in "a,b,", whose third field starts at 5, one past
    // the end. The position 0 is thus what tells a missing field from an empty one.
    const Case cases[] = {
        {"1,2;5,3", 2, "2,5", 3}, {"1,2;5,3", 1, "1", 1}, {"1,2;5,3", 3, "3", 7},
        {"1,2;5,3", 4, "", 0},    {"a,,b", 2, "", 3},     {"", 1, "", 1},
        {"a,b", 0, "", 0},        {"a,b,", 3, "", 5},
    };
    for (const auto& c : cases) {
        // No case expects -1, so a call that fails to set the position is noticed.
        int position = -1;
        EXPECT_EQ(ExtractListField(',', c.text, c.n, position), c.field) << c.text << " #" << c.n;
        EXPECT_EQ(position, c.position) << c.text << " #" << c.n;
    }
}

}  // namespace
}  // namespace kiv
