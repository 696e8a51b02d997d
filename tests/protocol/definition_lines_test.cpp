/*
 * Checks how one line of protocol text is read: first its form, then the fields inside it. The
 * tests feed literal strings to free functions and compare the returned value or the out
 * parameters. Classification decides whether a line is a header, a DEF line, a transformation or
 * something else; the header parsers then split off name, colour, width and group. Folder paths
 * run through the tests because they may hold blanks and parentheses that would otherwise look
 * like separators or calls. The tests share the group list, whose first entry stands in for a
 * group a header doesn't give.
 */
#include "protocol/definition_lines.h"

#include <gtest/gtest.h>

#include "core/groups.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

class DefinitionLinesTest : public test::ModelTest {
protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        // The header tests expect "Projekt" as the default group, while MissingGroupIsGroupOne
        // overwrites the first name, so the list is reset before each test.
        ResetGroupList();
    }
};

// The cases pin down which rule wins. A quote mark at the start outranks what follows it, so a
// faded DEF line is Faded. END counts only as the whole line, in either case: "ENDE rot" is a
// header. A path makes a line a header even with an unclosed parenthesis, as in "TEIL(1 rot", yet
// a DEF line with a path inside stays Def. Balanced parentheses after an unknown code, or after
// none, give OtherCall.
TEST_F(DefinitionLinesTest, LineForms) {
    struct Case {
        const char* line;
        LineForm form;
    };
    const Case cases[] = {
        {"", LineForm::Empty},
        {"    ", LineForm::Empty},
        {"' a comment (with parentheses)", LineForm::Comment},
        {"   'TORUS rot,1,Projekt", LineForm::Comment},
        {"\"TORUS rot,1,Projekt", LineForm::Faded},
        {"\"  DEF(1,2,3,4,5)", LineForm::Faded},
        {"END", LineForm::End},
        {"  end  ", LineForm::End},
        {"ENDE rot", LineForm::Header},
        {"TORUS rot,1,Projekt", LineForm::Header},
        {"EW", LineForm::Header},
        {"C:\\Daten(alt)\\TEIL rot,1,Projekt", LineForm::Header},
        {"C:\\Daten\\TEIL(1 rot", LineForm::Header},
        {"  DEF(1,2,3,4,5)", LineForm::Def},
        {"  def (a+1,2)", LineForm::Def},
        {"  DEF(C:\\Daten\\KURVE1,10)", LineForm::Def},
        {"  T(1,2,3)", LineForm::Transformation},
        {"  t(1,2,3)", LineForm::Transformation},
        {"  SXY(0,0,1)", LineForm::Transformation},
        {"  DG(90,0,0,0,0,0,1)", LineForm::Transformation},
        {"  M(1,0,0,0,1,0,0,0,1)", LineForm::Transformation},
        {"  T(1,2,3", LineForm::Unbalanced},
        {"  T 1,2,3)", LineForm::Unbalanced},
        {"  X(1,2,3)", LineForm::OtherCall},
        {"  (1,2,3)", LineForm::OtherCall},
        {"TORUS(1) rot", LineForm::OtherCall},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(ClassifyProtocolLine(c.line)), static_cast<int>(c.form)) << c.line;
}

// The lookup is case-sensitive: "t" yields 0, although ClassifyProtocolLine accepts "t(1,2,3)".
// Code that looks up a count from a protocol line has to bring the code to upper case first. DEF
// also yields 0, so it doesn't pass as a transformation.
TEST_F(DefinitionLinesTest, TransformationCodes) {
    const std::pair<const char*, int> cases[] = {
        {"T", 3},  {"S", 3},   {"D", 3},  {"SXY", 3}, {"SYZ", 3}, {"SXZ", 3}, {"SZ", 3},
        {"SP", 4}, {"Z", 4},   {"DG", 7}, {"M", 9},   {"DEF", 0}, {"t", 0},   {"", 0},
        {"X", 0},  {"SX", 0},
    };
    for (const auto& [code, count] : cases) {
        EXPECT_EQ(TransformationParameterCount(code), count) << code;
        EXPECT_EQ(IsTransformationCode(code), count > 0) << code;
    }
}

// Shared by both header tests; the one without groups leaves the last field empty and doesn't read
// it.
struct HeaderCase {
    const char* line;
    const char* name;
    const char* colour;
    int width;
    const char* group;
};

// The word after the last blank is split off only if it is a known colour or a number: "TEIL red"
// stays whole as the name, while "EW 255" gives colour "255". Colours come back in lower case,
// umlauts included, and names keep their case. Widths 1 to 5 are kept; 9, 0, -1, 1.5 and an empty
// field become 1.
TEST_F(DefinitionLinesTest, HeaderLinesWithGroup) {
    const HeaderCase cases[] = {
        {"EW rot,2,Projekt", "EW", "rot", 2, "Projekt"},
        {"EW rot", "EW", "rot", 1, "Projekt"},
        {"EW blau,9,G1", "EW", "blau", 1, "G1"},
        {"TEIL,2,Projekt", "TEIL", "", 2, "Projekt"},
        {"TEIL red,2,Projekt", "TEIL red", "", 2, "Projekt"},
        {"EW xy,1,Projekt", "EW xy", "", 1, "Projekt"},
        {"EW 255,3,Projekt", "EW", "255", 3, "Projekt"},
        {"  TORUS   ROT , 4 , Haus A  ", "TORUS", "rot", 4, "Haus A"},
        // a folder may hold parentheses and blanks: the colour follows the last blank
        {"C:\\Daten(alt)\\TEIL rot,1,Projekt", "C:\\Daten(alt)\\TEIL", "rot", 1, "Projekt"},
        {"C:\\Meine Daten\\TEIL blau,3,Projekt", "C:\\Meine Daten\\TEIL", "blau", 3, "Projekt"},
        {"/home/anna/TEIL gelb,5,Projekt", "/home/anna/TEIL", "gelb", 5, "Projekt"},
        // umlauts in names, colours and groups
        {"WÜRFEL GRÜN,2,Größe", "WÜRFEL", "grün", 2, "Größe"},
        {"EW HellGrün,1, Gebäude ", "EW", "hellgrün", 1, "Gebäude"},
        // the width field
        {"EW rot,2", "EW", "rot", 2, "Projekt"},
        {"EW rot, 3 ,Projekt", "EW", "rot", 3, "Projekt"},
        {"EW rot,,Projekt", "EW", "rot", 1, "Projekt"},
        {"EW rot,0,Projekt", "EW", "rot", 1, "Projekt"},
        {"EW rot,-1,Projekt", "EW", "rot", 1, "Projekt"},
        {"EW rot,5,Projekt", "EW", "rot", 5, "Projekt"},
        {"EW rot,1.5,Projekt", "EW", "rot", 1, "Projekt"},
        // more than two commas: the width is read from all that follows the first
        {"EW rot,2,G1,x", "EW", "rot", 1, "Projekt"},
        {"EW rot,3,,", "EW", "rot", 1, "Projekt"},
        // nothing to split
        {"EW", "EW", "", 1, "Projekt"},
        {"", "", "", 1, "Projekt"},
    };
    for (const HeaderCase& c : cases) {
        // The odd starting values show up in the comparison if the parser leaves an out parameter
        // unwritten, for instance on the empty line.
        std::string name = "?", colour = "?", group = "?";
        int width = -7;
        ParseObjectLineWithGroup(c.line, name, colour, group, width);
        EXPECT_EQ(name, c.name) << c.line;
        EXPECT_EQ(colour, c.colour) << c.line;
        EXPECT_EQ(width, c.width) << c.line;
        EXPECT_EQ(group, c.group) << c.line;
    }
}

TEST_F(DefinitionLinesTest, MissingGroupIsGroupOne) {
    // Renaming the first entry shows that the fallback is looked up in the group list and is not a
    // fixed "Projekt".
    groups().names[0] = "Gebäude";
    std::string name, colour, group;
    int width = 0;
    ParseObjectLineWithGroup("EW rot", name, colour, group, width);
    EXPECT_EQ(group, "Gebäude");
    ParseObjectLineWithGroup("EW rot,2", name, colour, group, width);
    EXPECT_EQ(group, "Gebäude");
}

// A third field is tolerated and dropped here: "EW rot,2,Projekt" still gives width 2, so the
// width ends at the second comma.
TEST_F(DefinitionLinesTest, HeaderLinesWithoutGroup) {
    const HeaderCase cases[] = {
        {"EW rot,2", "EW", "rot", 2, ""},
        {"EW rot,2,Projekt", "EW", "rot", 2, ""},
        {"EW blau,9", "EW", "blau", 1, ""},
        {"TEIL red", "TEIL red", "", 1, ""},
        {"C:\\Daten(alt)\\TEIL ROT,4", "C:\\Daten(alt)\\TEIL", "rot", 4, ""},
    };
    for (const HeaderCase& c : cases) {
        std::string name, colour;
        int width = -7;
        ParseObjectLine(c.line, name, colour, width);
        EXPECT_EQ(name, c.name) << c.line;
        EXPECT_EQ(colour, c.colour) << c.line;
        EXPECT_EQ(width, c.width) << c.line;
    }
}

// The whole header line goes in, with colour and folder still attached. The file name must be "~"
// followed by digits alone: "~12a", a bare "~" and "~1234567.dat" fail, and so does a number as
// large as 99999999999. A "~" further inside the name, as in "TEIL~1", doesn't count.
TEST_F(DefinitionLinesTest, TemporaryObjectNames) {
    const std::pair<const char*, bool> cases[] = {
        {"~1234567 rot,1,Projekt", true},
        {"~0000042 rot", true},
        {"C:\\Temp\\~1234567 rot,1,Projekt", true},
        {"/tmp/kiv/~1234567 blau,2,Projekt", true},
        {"~12a rot,1,Projekt", false},
        {"~ rot,1,Projekt", false},
        {"~1234567.dat rot,1,Projekt", false},
        {"~99999999999 rot,1,Projekt", false},
        {"TEIL~1 rot,1,Projekt", false},
        {"C:\\Temp\\ rot,1,Projekt", false},
        {"TEIL rot,1,Projekt", false},
        {"", false},
    };
    for (const auto& [line, temporary] : cases) EXPECT_EQ(IsTempObjectName(line), temporary) << line;
}

// Both kinds of slash separate folders, even mixed in one path, and the last one decides. A path
// ending in a separator has an empty file name.
TEST_F(DefinitionLinesTest, FileNamePart) {
    EXPECT_EQ(FileNamePart("C:\\Daten\\TEIL"), "TEIL");
    EXPECT_EQ(FileNamePart("/home/anna\\TEIL"), "TEIL");
    EXPECT_EQ(FileNamePart("C:\\Daten(alt)\\~1234567"), "~1234567");
    EXPECT_EQ(FileNamePart("TEIL"), "TEIL");
    EXPECT_EQ(FileNamePart("C:\\Daten\\"), "");
}

// Positions count from 1, and 0 means none: in "  T(1,2,3)" the parentheses stand at 4 and 10. The
// first "(" and the last ")" are sought independently, so "a)b(c" gives 4 and 2, and a caller
// can't assume that open comes before close. Mode 0 reports 0 and 0 for a path; mode 1 returns the
// plain positions.
TEST_F(DefinitionLinesTest, Parentheses) {
    struct Case {
        int mode;
        const char* text;
        int open, close;
    };
    const Case cases[] = {
        {0, "  T(1,2,3)", 4, 10},
        {0, "  DEF(1,(2+3),4)  ", 6, 16},
        {0, "TORUS rot,1,Projekt", 0, 0},
        {0, "a)b(c", 4, 2},
        {0, "C:\\Daten(alt)\\TEIL rot,1,Projekt", 0, 0},  // a path is not a call
        {1, "C:\\Daten(alt)\\TEIL rot,1,Projekt", 9, 13},
        {0, "  DEF(C:\\Daten\\KURVE1,10)", 6, 25},      // a DEF line stays a call
        {0, "  def(C:\\Daten\\KURVE1,10)", 6, 25},
        {0, "C:\\Daten\\TEIL", 0, 0},
        {1, "", 0, 0},
    };
    for (const Case& c : cases) {
        // Since 0 is a real answer, -1 marks a value that was not written.
        int open = -1, close = -1;
        FindParentheses(c.mode, c.text, open, close);
        EXPECT_EQ(open, c.open) << c.mode << " " << c.text;
        EXPECT_EQ(close, c.close) << c.mode << " " << c.text;
    }
    // These two apply no path rule and agree with mode 1 above.
    EXPECT_EQ(FirstOpenParenthesis("C:\\Daten(alt)\\TEIL"), 9);
    EXPECT_EQ(LastCloseParenthesis("  DEF(1,(2),3)"), 14);
    EXPECT_EQ(FirstOpenParenthesis("none"), 0);
    EXPECT_EQ(LastCloseParenthesis("none"), 0);
}

}  // namespace
}  // namespace kiv
