// The message catalogue: every number in both languages, the number tags that
// users quote when they report a message, exact wording of known texts, and
// harmless answers to requests outside the table.

#include "core/message_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "core/preferences.h"
#include "support/text_slips.h"

namespace kiv {
namespace {

// Known texts are written here with "\r" for a line break; the message table
// keeps "\n".
std::string WithLineFeeds(std::string text) {
    // The parameter is a copy, so the caller's text is untouched. Each "\r" becomes one "\n", so
    // "\r\r" in message 68 turns into an empty line and the length stays the same.
    for (char& c : text)
        if (c == '\r') c = '\n';
    return text;
}

// The number in parentheses at the end of a text, after which only blanks, dots
// and colons may follow; -1 when there is none.
int TrailingNumber(const std::string& text) {
    // Stepping back over the blanks, dots and colons lands on the closing parenthesis:
    // "program(3): " gives 3 and "anderes(265)." gives 265. An empty text, or one made only of
    // those characters, yields npos and has to be refused before text[end] is read.
    size_t end = text.find_last_not_of(" .:");
    if (end == std::string::npos || text[end] != ')') return -1;
    // The search runs backwards from the closing parenthesis, so an earlier pair, as in
    // "(De-)Activate", is not taken for the tag. "()" counts as no number.
    size_t open = text.rfind('(', end);
    if (open == std::string::npos || open + 1 == end) return -1;
    int value = 0;
    for (size_t i = open + 1; i < end; ++i) {
        // One character that is not a digit rejects the whole tag, so a closing remark in
        // parentheses is not read as a number. For "(157)" the value grows 1, 15, 157.
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The number in parentheses at the start of a text; -1 when there is none.
int LeadingNumber(const std::string& text) {
    // Stricter than TrailingNumber: the parenthesis must be the very first character, with no
    // blanks passed over. The first ')' ends the tag, and a close of 1 means "()".
    if (text.empty() || text[0] != '(') return -1;
    size_t close = text.find(')');
    if (close == std::string::npos || close == 1) return -1;
    int value = 0;
    for (size_t i = 1; i < close; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The lead byte tells how many bytes follow it. For "ü", the bytes C3 BC, follow is 1, BC passes
// the mask test and i moves on by 2.
bool IsValidUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t follow = 0;
        // The gaps between the ranges are refusals: 80 to BF can only continue a character, C0 and
        // C1 could only start an overlong form of an ASCII character, and F5 upwards lies beyond
        // the last Unicode code point.
        if (lead < 0x80) follow = 0;
        else if (lead >= 0xC2 && lead < 0xE0) follow = 1;
        else if (lead >= 0xE0 && lead < 0xF0) follow = 2;
        else if (lead >= 0xF0 && lead < 0xF5) follow = 3;
        else return false;
        // A character cut off at the end must be caught before the loop below reads its following
        // bytes. With "\xC3" alone, i + follow is 1, which is not below the size of 1.
        if (i + follow >= text.size() && follow > 0) return false;
        // Following bytes have the bit pattern 10xxxxxx, so masking with C0 must leave 80.
        for (size_t k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += follow + 1;
    }
    return true;
}

TEST(MessageCatalogue, EveryMessageExistsInBothLanguages) {
    for (int n = 0; n < MessageCount; ++n) {
        SCOPED_TRACE(n);
        // The table is indexed directly by message number, so an entry inserted, dropped or moved
        // without renumbering shows up here.
        EXPECT_EQ(MessageCatalogue[n].number, n);
        const std::string english = MessageTextIn(n, 0);
        const std::string german = MessageTextIn(n, 1);
        EXPECT_FALSE(english.empty());
        EXPECT_FALSE(german.empty());
        // A text of blanks alone would pass the check for emptiness; find_first_not_of returns
        // npos for it.
        EXPECT_NE(english.find_first_not_of(' '), std::string::npos);
        EXPECT_NE(german.find_first_not_of(' '), std::string::npos);
    }
}

TEST(MessageCatalogue, TextsAreCleanUtf8WithLineFeeds) {
    for (int n = 0; n < MessageCount; ++n) {
        SCOPED_TRACE(n);
        for (int language = 0; language <= 1; ++language) {
            const std::string text = MessageTextIn(n, language);
            EXPECT_EQ(text.find('\r'), std::string::npos);
            EXPECT_TRUE(IsValidUtf8(text));
        }
        // English texts must be plain ASCII, while German ones may hold multi-byte characters. The
        // cast matters because char may be signed: a byte such as C3 would then be negative and
        // pass the comparison.
        for (char c : MessageTextIn(n, 0)) EXPECT_LT(static_cast<unsigned char>(c), 0x80u);
    }
}

// A message names its own number, at the end or at the start, and both languages
// name the same one. Message 300 has always said 299.
TEST(MessageCatalogue, NumberTagsMatchAndAgreeBetweenLanguages) {
    // These messages must carry no number at either end. Message 281, " master polygons", is one
    // of them. Giving one of them a tag means taking it out of this set.
    const std::set<int> untagged = {109, 113, 138, 281, 283, 284, 285};
    for (int n = 0; n < MessageCount; ++n) {
        SCOPED_TRACE(n);
        const std::string english = MessageTextIn(n, 0);
        const std::string german = MessageTextIn(n, 1);
        // The exception holds for both languages, since the German tags are compared with the
        // English ones further down. A tag of 300 in message 300 would fail.
        const int expected = n == 300 ? 299 : n;
        const int englishEnd = TrailingNumber(english);
        const int englishStart = LeadingNumber(english);
        if (untagged.count(n)) {
            EXPECT_EQ(englishEnd, -1);
            EXPECT_EQ(englishStart, -1);
        } else {
            // One matching end is enough, and the other end may give -1.
            EXPECT_TRUE(englishEnd == expected || englishStart == expected);
        }
        // Comparing end with end and start with start also fixes the place of the tag: a number at
        // the end in English and at the start in German fails. For untagged messages both sides
        // have to be -1.
        EXPECT_EQ(TrailingNumber(german), englishEnd);
        EXPECT_EQ(LeadingNumber(german), englishStart);
    }
}

// Fragments are joined to names, counts and numbers by their callers, so a leading
// or trailing blank belongs to the message in both languages.
TEST(MessageCatalogue, FragmentsKeepTheirJoiningBlanks) {
    for (int n = 0; n < MessageCount; ++n) {
        SCOPED_TRACE(n);
        const std::string english = MessageTextIn(n, 0);
        const std::string german = MessageTextIn(n, 1);
        // Only agreement is asked for, so both texts or neither may have the blank, as with "
        // Facets" and " Facetten" in message 87. front() and back() need a text that is not empty,
        // which EveryMessageExistsInBothLanguages checks.
        EXPECT_EQ(english.front() == ' ', german.front() == ' ');
        EXPECT_EQ(english.back() == ' ', german.back() == ' ');
        // Message 3 ends in "(3): " in both languages. Message 265 passes although only its German
        // text ends in a dot, because neither ends in a colon and a blank.
        EXPECT_EQ(english.ends_with(": "), german.ends_with(": "));
    }
}

// German texts follow the English lines, except where the German wording has
// always been laid out differently.
TEST(MessageCatalogue, GermanKeepsTheEnglishLinesUnlessWordedOtherwise) {
    // Numbers listed here are skipped altogether. Message 214, for instance, has one line break in
    // English and none in German, and message 157 has two against three. A German text laid out
    // anew with another number of lines needs its number added.
    const std::set<int> ownLayout = {6, 23, 27, 73, 135, 157, 176, 177, 214, 270, 272, 277, 292};
    auto lines = [](const std::string& s) { return std::count(s.begin(), s.end(), '\n'); };
    for (int n = 0; n < MessageCount; ++n) {
        if (ownLayout.count(n)) continue;
        SCOPED_TRACE(n);
        EXPECT_EQ(lines(MessageTextIn(n, 1)), lines(MessageTextIn(n, 0)));
    }
}

// One expected wording per language, with "\r" for the breaks; it has to go through WithLineFeeds
// before it is compared with the table.
struct KnownText {
    int number;
    const char* english;
    const char* german;
};

// The comparison is exact, so doubled blanks ("Alle  Objektkanten  sollen") and missing ones
// ("one.(265)") are part of the expected text. Umlauts are compared byte by byte, and the table is
// held to UTF-8, so these literals have to be UTF-8 as well.
TEST(MessageCatalogue, KnownTextsInBothLanguages) {
    const KnownText known[] = {
        {0,
         "The cubic splines are in the points of the polygon\rC2 - continuous. The splines have identical "
         "tangent\rand curvature in the points of the polygon. (0)",
         "Die Näherungsparabeln pi(x) sind in den Stütz-\rpunkten C2 - stetig. Sie stimmen in den "
         "Stütz-\rpunkten in Tangentenrichtung und Krümmung überein. (0)"},
        {3,
         "You can not save the metafile - graphic.\rPerhaps there is not enough memory or\rthe output file "
         "will be used by another\rprogram(3): ",
         "Die Metafile-Grafik kann nicht gespeichert\rwerden. Zu wenig Speicherplatz oder "
         "die\rAusgabedatei wird von einem anderen Programm\rbenützt(3): "},
        {27, "You try to delete all the edges of an object.\rUse menu Edit- delete object(s). (27)",
         "Alle  Objektkanten  sollen entfernt werden.\rMenüpunkt \"BEARBEITEN OBJEKT(E) "
         "löschen\"\rverwenden. (27)"},
        {77, "No or invalid or blocked object!\rTry once more or press <ESC>. (77)",
         "Kein oder ungültiges oder gesperrtes\rObjekt! Wähle nochmals oder beende mit <ESC>. (77)"},
        {87, " Facets could not be taken to pieces. (87)", " Facetten konnten nicht zerlegt werden. (87)"},
        {157,
         "The name of a variable must contain\ronly letters and digits.\rThe first character must not be a "
         "digit. (157)",
         "Ein Variablenname darf nur aus\rBuchstaben und Ziffern bestehen.\rDas erste Zeichen muß ein "
         "Buchstabe sein.\rUmlaute sind nicht zulässig. (157)"},
        {214, "Error in the DEF -  row for\rRaster - object. (214)", "Fehler in Rasterdefinitionszeile. (214)"},
        {256, "no root in the interval. (256)", "keine Nullstelle im Intervall. (256)"},
        {265, "It is not possible to save to this\rdirectory. Select an other one.(265)",
         "In dieses Verzeichnis kann nicht\rgeschrieben werden. Wähle ein anderes(265)."},
        {277,
         "As center curve only parametric curves or\rsplines are allowed. There is no test on\rself - "
         "crossing. If you want to use an\rexisting object as midpoint curve order\rit by using the button "
         "\"select..\".\rThe generated object is a solid model. (277)",
         "Als MittenKurve sind parametrische Kurven\roder Splines zugelassen. Auf Selbstdurch-\rdringung "
         "wird nicht geprüft. Eine im\rProjekt vorhandene Mittenkurve ist mit\rder Schaltfläche "
         "\"wähle..\" zuzuordnen.\rMittellinien mit nicht stetigem Tangentenverlauf\r(z.B. Spitzen) "
         "vermeiden.\rEs wird stets ein Volumenmodell erzeugt. (277)"},
        {281, " master polygons", " Stützpolygone"},
        {292, "The result is a  convex solid model and\rcan be used for BOOLE operations. (292)",
         "Das Ergebnis ist möglicherweise ein konvexes\rVolumenmodell und kann für BOOLEsche\rOperationen "
         "verwendet werden. (292)"},
        {300, "The result is perhaps not correct.\rThe selected object is not\ra standard volume object. (299)",
         "Das Ergebnis ist eventuell nicht korrekt.\rDas gewählte Objekt ist kein\rStandard - "
         "Volumenmodell. (299)"},
    };
    for (const KnownText& k : known) {
        // The trace adds the message number to a failure, which the two text comparisons would not
        // show by themselves.
        SCOPED_TRACE(k.number);
        EXPECT_EQ(MessageTextIn(k.number, 0), WithLineFeeds(k.english));
        EXPECT_EQ(MessageTextIn(k.number, 1), WithLineFeeds(k.german));
    }
}

// Slips in the English wording are mended: no word run together, misspelt or
// German, no line-break code shown as text.
TEST(MessageCatalogue, KnownEnglishTextsReadWithoutSlips) {
    const std::pair<int, const char*> known[] = {
        {68,
         "Version: KIV_V19e, Feb 2022\r\rtemporary files ->\r  RAM\r  not extern\rimprovements by "
         "(De-)Activate\r  from menu points in case of the type\r  and account of the actual "
         "objects.\rimprovements by modelling,\r  if exist very small edges.\rfree-form surfaces\r  closed "
         "master polygons allowed.\rFunction values\r  expansion.  (68)"},
        {185, "Data error.\rInvalid number of facets. (185)"},
        {236, "Problem with GZIP.EXE: only short\rfile/directory names are accepted,\re.g. C:\\temp\\ (236)"},
        {295, "the selected polygons do not\rdefine a closed area. (295)"},
    };
    for (const auto& [number, english] : known) {
        SCOPED_TRACE(number);
        EXPECT_EQ(MessageTextIn(number, 0), WithLineFeeds(english));
    }
}

// No message shows a slip that was once in its wording, in either language.
TEST(MessageCatalogue, NoMessageShowsAKnownSlip) {
    for (int n = 0; n < MessageCount; ++n) {
        SCOPED_TRACE(n);
        // Comparing with an empty list, rather than asking whether the result is empty, makes a
        // failure print the slips that were found. The full text is added so that they can be
        // located.
        EXPECT_EQ(test::EnglishSlipsIn(MessageTextIn(n, 0)), std::vector<std::string>{}) << MessageTextIn(n, 0);
        EXPECT_EQ(test::GermanSlipsIn(MessageTextIn(n, 1)), std::vector<std::string>{}) << MessageTextIn(n, 1);
    }
}

// The German message 23 breaks its lines between phrases, never inside one.
TEST(MessageCatalogue, GermanMessage23BreaksBetweenPhrases) {
    // Each phrase is searched as one run with blanks between its words. A "\n" in place of one of
    // those blanks makes find return npos, so a break may fall only before or after a phrase.
    const std::string text = MessageTextIn(23, 1);
    for (const char* phrase : {"der beteiligten Objekte", "auf derselben Geraden", "eine geringe Lageänderung",
                               "kann zu unvorhersehbaren Situationen führen"})
        EXPECT_NE(text.find(phrase), std::string::npos) << phrase << " in " << text;
}

TEST(MessageCatalogue, RequestsOutsideTheTableGiveEmptyTexts) {
    // Message 300 is in the table and 301 is the first number past it. INT_MIN and INT_MAX cover
    // the ends of the int range, where arithmetic on the number before a range check could
    // overflow.
    for (int n : {-1, 301, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(MessageTextIn(n, 0), "");
        EXPECT_EQ(MessageTextIn(n, 1), "");
    }
    // Number 12 lies inside the table, where texts are not empty, so the empty answer here comes
    // from the language alone.
    for (int language : {-1, 2, INT_MAX}) {
        SCOPED_TRACE(language);
        EXPECT_EQ(MessageTextIn(12, language), "");
    }
}

TEST(MessageCatalogue, MessageTextFollowsTheCurrentLanguage) {
    // The current language is shared state outside this test, so it is set to its start value
    // first instead of relying on what ran before.
    InitialisePreferences();
    EXPECT_EQ(MessageText(256), "keine Nullstelle im Intervall. (256)");  // German at start
    prefs().CurrentLanguage = 0;
    EXPECT_EQ(MessageText(256), "no root in the interval. (256)");
    prefs().CurrentLanguage = 1;
    EXPECT_EQ(MessageText(0), MessageTextIn(0, 1));
    EXPECT_EQ(MessageText(301), "");
    // An unknown language gives an empty text through MessageText too; there is no falling back to
    // German or English.
    prefs().CurrentLanguage = 2;
    EXPECT_EQ(MessageText(0), "");
    // Puts the start language back, since 2 would otherwise stay in the shared preferences and
    // leave later tests in the same process with empty messages.
    InitialisePreferences();
}

}  // namespace
}  // namespace kiv
