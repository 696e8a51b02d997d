// Text-line lists: inserting before a line, searching for a transformation line,
// and remembering temporary object-text names.

#include "core/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model_state.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

// Fixture with one list of text lines, held by head and tail, which the tests fill and TearDown
// frees. The searches take a pair of ends, so they can cover the whole list or stop at a node in
// the middle.
class TextLineTest : public test::ModelTest {
protected:
    void TearDown() override {
        FreeList(head, tail);
        ModelTest::TearDown();
    }
    void Lines(std::initializer_list<const char*> texts) {
        for (const char* t : texts) AppendTextLine(t, head, tail);
    }
    static std::vector<std::string> Texts(ListEnds<const Texte> lines) {
        std::vector<std::string> out;
        for (const Texte* line : lines) out.push_back(line->line);
        return out;
    }
    Texte* head = nullptr;
    Texte* tail = nullptr;
};

TEST_F(TextLineTest, FindTransformationLine) {
    struct Case {
        const char* name;
        std::vector<const char*> lines;
        int expected;  // position of the line found, 0 for none
    };
    const Case cases[] = {
        {"skips the header, a DEF line and a scaling line",
         {"TORUS,rot,1,Projekt", "DEF(1;2;3)", "S(2;2;2)", " dg(0;0;1;45) "}, 4},
        {"a translation", {"QUADER,rot,1,Projekt", "T(1;0;0)"}, 2},
        {"a mirror line", {"QUADER,rot,1,Projekt", "sp(0;0;1;0)"}, 2},
        {"a DEF line beginning with D is no rotation", {"QUADER,rot,1,Projekt", "DEF(1)"}, 0},
        {"only a scaling line", {"QUADER,rot,1,Projekt", "S(1;1;1)"}, 0},
        {"the header alone", {"T(1;0;0)"}, 0},
        {"empty", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* t : c.lines) AppendTextLine(t, head, tail);
        Texte* found = FindTransformationLine({head, tail});
        // At counts from 1, so 0 is free to mean that no line is found and null is expected.
        EXPECT_EQ(found, c.expected ? At(c.expected, head, tail) : nullptr);
        // All cases share head and tail, and appending builds on what they hold, so the list must
        // be emptied before the next case.
        FreeList(head, tail);
    }
}

TEST_F(TextLineTest, FindTransformationLineStaysInsideTheObjectsLines) {
    Lines({"QUADER,rot,1,Projekt", "DEF(1)", "KUGEL,rot,1,Projekt", "T(1;0;0)"});
    EXPECT_EQ(FindTransformationLine({head, At(2, head, tail)}), nullptr);
}

TEST_F(TextLineTest, InsertTextLineBefore) {
    Texte* first = InsertTextLineBefore("b", nullptr, head, tail);  // into an empty list
    EXPECT_EQ(Texts({head, tail}), (std::vector<std::string>{"b"}));
    // Inserting before the first line has to move head, and the call returns the new line.
    EXPECT_EQ(InsertTextLineBefore("a", first, head, tail), head);
    InsertTextLineBefore("ab", first, head, tail);
    EXPECT_EQ(Texts({head, tail}), (std::vector<std::string>{"a", "ab", "b"}));
    // Both later lines went in ahead of first, so tail must still point to it.
    EXPECT_EQ(tail, first);

    Texte* otherHead = nullptr;
    Texte* otherTail = nullptr;
    Texte* foreign = AppendTextLine("x", otherHead, otherTail);
    // foreign hangs in another list; the call must add nothing and return null instead of linking
    // the two lists.
    EXPECT_EQ(InsertTextLineBefore("never", foreign, head, tail), nullptr);
    EXPECT_EQ(Texts({head, tail}), (std::vector<std::string>{"a", "ab", "b"}));
    FreeList(otherHead, otherTail);
}

TEST_F(TextLineTest, FindTextLineContainingIgnoresCase) {
    EXPECT_EQ(FindTextLineContaining("x", {head, tail}), nullptr);
    Lines({"QUADER,rot", "Kugel,Grün", "KUGEL,blau"});
    EXPECT_EQ(FindTextLineContaining("kugel", {head, tail}), At(2, head, tail));
    // Ü and ü are two bytes each in UTF-8, so ignoring case has to reach beyond ASCII.
    EXPECT_EQ(FindTextLineContaining("GRÜN", {head, tail}), At(2, head, tail));
    EXPECT_EQ(FindTextLineContaining("blau", {head, At(2, head, tail)}), nullptr);
}

TEST_F(TextLineTest, RememberTempObjectFileKeepsEachNameOnce) {
    ModelState& m = model();
    RememberTempObjectFile("~1234567.DAT");
    // This name differs from the previous one in case alone, so the list keeps the first spelling.
    RememberTempObjectFile("~1234567.dat");
    RememberTempObjectFile("~7654321.DAT");
    EXPECT_EQ(Texts({m.TempObjectFilesHead, m.TempObjectFilesTail}),
              (std::vector<std::string>{"~1234567.DAT", "~7654321.DAT"}));
}

}  // namespace
}  // namespace kiv
