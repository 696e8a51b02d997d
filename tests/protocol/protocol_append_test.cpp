/*
 * Adds composed lines to the protocol, a linked list of text lines, and edits existing ones in
 * place by activating, completing or commenting them out. New text is set in
 * protocolComposition().CurrentLine and then copied into the list, at its end or behind the last
 * line of a given object. The tests build small protocols by hand, with objects that point at
 * their first and last line, run one operation and compare the resulting lines as strings.
 * Pointers, counters and pending flags are checked beside the text, because an insertion has to
 * keep them in step with the list.
 */
#include "protocol/protocol_append.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/groups.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/text_lines.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

class ProtocolAppendTest : public test::ModelTest {
protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        // Completed headers take the name of group one from this list, and one test renames that
        // group, so it has to start fresh.
        ResetGroupList();
        ResetProtocolComposition();
    }
    void TearDown() override {
        // The composition holds pointers to protocol lines, so it is cleared before the base
        // fixture has its turn.
        ResetProtocolComposition();
        test::ModelTest::TearDown();
    }

    static Texte* AddLine(const std::string& text) {
        ModelState& m = model();
        Texte* line = AppendTextLine(text, m.ProtocolHead, m.ProtocolTail);
        // AppendTextLine is given only the head and tail, so the line count is raised here.
        m.ProtocolLineCount += 1;
        return line;
    }

    // An object whose stretch of the protocol runs over the given lines.
    static Objektdaten* AddObject(std::initializer_list<const char*> lines) {
        ModelState& m = model();
        Objektdaten* object = NewNode<Objektdaten>();
        Append(object, m.ObjectListHead, m.ObjectListTail);
        for (const char* text : lines) {
            Texte* line = AddLine(text);
            // The first line is set once while the last line moves along, so an object with one
            // line has both pointers on it. An empty list would leave both null.
            if (!object->firstLine) object->firstLine = line;
            object->lastLine = line;
        }
        m.ObjectCount += 1;
        return object;
    }

    static std::vector<std::string> Protocol() {
        std::vector<std::string> lines;
        ModelState& m = model();
        if (m.ProtocolHead)
            for (Texte* line : Walk(m.ProtocolHead, m.ProtocolTail)) lines.push_back(line->line);
        return lines;
    }

    // Only sets the pending text; nothing reaches the protocol until one of the append functions
    // copies it.
    static void Compose(const std::string& text) { protocolComposition().CurrentLine = text; }
};

using Lines = std::vector<std::string>;

TEST_F(ProtocolAppendTest, AppendCopiesTheLineAndMarksTheProtocol) {
    ModelState& m = model();
    Compose("TORUS rot,1,Projekt");
    AppendProtocolLine();
    // Stands in for a caller that remembers where a new object starts. The second append must move
    // LastAppendedLine and leave this pointer alone.
    protocolComposition().NewObjectFirstLine = protocolComposition().LastAppendedLine;
    Compose("  DEF(1,2,3,4,5)");
    AppendProtocolLine();
    // Changing the source afterwards shows that the protocol owns a copy of the text.
    Compose("changed afterwards");

    EXPECT_EQ(Protocol(), (Lines{"TORUS rot,1,Projekt", "  DEF(1,2,3,4,5)"}));
    EXPECT_EQ(m.ProtocolLineCount, 2);
    EXPECT_EQ(protocolComposition().LastAppendedLine, m.ProtocolTail);
    EXPECT_EQ(protocolComposition().NewObjectFirstLine, m.ProtocolHead);
    EXPECT_EQ(m.ReinterpretPending, 1);
    EXPECT_EQ(m.UndoSnapshotPending, 1);
    EXPECT_EQ(m.ProjectModified, 1);
}

TEST_F(ProtocolAppendTest, ObjectLineGoesAfterTheObjectsLastLine) {
    ModelState& m = model();
    Objektdaten* torus = AddObject({"TORUS rot,1,Projekt", "  DEF(1,2,3,4,5)"});
    AddObject({"EW blau,1,Projekt"});
    // Remembered because an insertion in the middle must leave the protocol's tail where it is and
    // link the new line to it.
    Texte* tail = m.ProtocolTail;

    Compose("  T(1,0,0)");
    AppendObjectProtocolLine(torus);

    EXPECT_EQ(Protocol(), (Lines{"TORUS rot,1,Projekt", "  DEF(1,2,3,4,5)", "  T(1,0,0)", "EW blau,1,Projekt"}));
    EXPECT_EQ(torus->lastLine->line, "  T(1,0,0)");
    EXPECT_EQ(torus->lastLine->next, tail);
    EXPECT_EQ(m.ProtocolTail, tail);
    EXPECT_EQ(protocolComposition().LastAppendedLine, torus->lastLine);
    EXPECT_EQ(m.ProtocolLineCount, 4);
    EXPECT_EQ(m.UndoSnapshotPending, 1);
    EXPECT_EQ(m.ProjectModified, 1);
    EXPECT_EQ(m.ReinterpretPending, 0);  // the caller applies the line itself
}

TEST_F(ProtocolAppendTest, ObjectLineAfterTheTailBecomesTheTail) {
    ModelState& m = model();
    AddObject({"TORUS rot,1,Projekt", "  DEF(1,2,3,4,5)"});
    Objektdaten* cube = AddObject({"EW blau,1,Projekt"});

    Compose("  D(90,0,0)");
    // The first append has to move cube->lastLine on, or the second would be inserted before the D
    // line and the transformations would change order.
    AppendObjectProtocolLine(cube);
    Compose("  T(0,0,1)");
    AppendObjectProtocolLine(cube);

    EXPECT_EQ(Protocol(), (Lines{"TORUS rot,1,Projekt", "  DEF(1,2,3,4,5)", "EW blau,1,Projekt", "  D(90,0,0)",
                                 "  T(0,0,1)"}));
    EXPECT_EQ(m.ProtocolTail, cube->lastLine);
    EXPECT_EQ(m.ProtocolTail->line, "  T(0,0,1)");
    EXPECT_EQ(m.ProtocolTail->next, nullptr);
}

TEST_F(ProtocolAppendTest, ObjectWithoutLastLineGetsItsLineAtTheEnd) {
    ModelState& m = model();
    AddObject({"EW blau,1,Projekt"});
    // In the object list but without any protocol lines, so there is no place to insert behind.
    // The line goes to the end of the protocol and becomes the object's last line.
    Objektdaten* loose = NewNode<Objektdaten>();
    Append(loose, m.ObjectListHead, m.ObjectListTail);

    Compose("  T(1,1,1)");
    AppendObjectProtocolLine(loose);
    EXPECT_EQ(Protocol(), (Lines{"EW blau,1,Projekt", "  T(1,1,1)"}));
    EXPECT_EQ(loose->lastLine, m.ProtocolTail);
}

TEST_F(ProtocolAppendTest, ActivateRemovesOneLeadingQuote) {
    // Only a quote in the very first column is removed, and only one: a quote after a blank stays,
    // two quotes leave one, and a line that is just a quote becomes an empty line that remains in
    // the list.
    for (const char* text : {"\"EW rot,1,Projekt", "\"  T(1,0,0)", "KUGEL gelb,1,Projekt", " \"X", "\"\"Y", "\""})
        AddLine(text);
    ActivateAllProtocolLines();
    EXPECT_EQ(Protocol(), (Lines{"EW rot,1,Projekt", "  T(1,0,0)", "KUGEL gelb,1,Projekt", " \"X", "\"Y", ""}));
}

TEST_F(ProtocolAppendTest, CompleteHeaderLines) {
    struct Case {
        const char* line;
        const char* colourName;  // the object's colour
        uint8_t visible;
        bool text;
        const char* expected;
        int width;  // the object's line width afterwards
    };
    // The colour is written as the object spells it, so "ROT" becomes "rot" and a bare "TEIL"
    // gains "grün". A missing width becomes 1, a given one such as 4 is kept, and the group name
    // comes last. Full headers, faded objects and text objects are left alone.
    const Case cases[] = {
        {"EW ROT", "rot", 1, false, "EW rot,1,Projekt", 1},
        {"EW gelb,4", "gelb", 1, false, "EW gelb,4,Projekt", 4},
        {"WÜRFEL GRÜN", "grün", 1, false, "WÜRFEL grün,1,Projekt", 1},
        {"C:\\Meine Daten\\TEIL blau", "blau", 1, false, "C:\\Meine Daten\\TEIL blau,1,Projekt", 1},
        {"TEIL", "grün", 1, false, "TEIL grün,1,Projekt", 1},
        {"EW rot,3,Gebäude", "rot", 1, false, "EW rot,3,Gebäude", 2},  // full already
        {"EW rot", "rot", 0, false, "EW rot", 2},                      // faded out
        {"TEXT rot", "rot", 1, true, "TEXT rot", 2},                   // text object
    };
    std::vector<Objektdaten*> objects;
    for (const Case& c : cases) {
        Objektdaten* object = AddObject({c.line});
        object->colourName = c.colourName;
        object->visible = c.visible;
        // Width 2 and group 7 are values that no completed header in the table produces, so an
        // object that was skipped can be told from one that was updated.
        object->lineWidth = 2;
        object->group = 7;
        if (c.text) object->textData = NewNode<textobjekt>();
        objects.push_back(object);
    }
    CompleteObjectHeaderLines();
    for (size_t i = 0; i < objects.size(); ++i) {
        const Case& c = cases[i];
        // Wrapped in a string so that the characters are compared, not two pointers. A rewritten
        // header puts its object into group 1.
        const bool changed = std::string(c.line) != c.expected;
        EXPECT_EQ(objects[i]->firstLine->line, c.expected) << c.line;
        EXPECT_EQ(objects[i]->lineWidth, c.width) << c.line;
        EXPECT_EQ(objects[i]->group, changed ? 1 : 7) << c.line;
    }
}

TEST_F(ProtocolAppendTest, CompletedHeadersNameGroupOne) {
    // The header must take the current name of group one, not a fixed word, and the object's own
    // group 3 is replaced by 1.
    groups().names[0] = "Gebäude";
    Objektdaten* object = AddObject({"EW rot"});
    object->group = 3;
    CompleteObjectHeaderLines();
    EXPECT_EQ(object->firstLine->line, "EW rot,1,Gebäude");
    EXPECT_EQ(object->group, 1);
}

TEST_F(ProtocolAppendTest, CommentOutStopsAtTheNextHeader) {
    AddLine("EW rot,1,Projekt");
    Texte* header = AddLine("TORUS rot,1,Projekt");
    // The third text has parentheses in its folder name yet is a header, so parentheses alone do
    // not make a line part of the object. The D line behind it belongs to that next object and
    // stays active.
    for (const char* text : {"  DEF(1,2,3,4,5)", "  T(1,0,0)", "C:\\Daten(alt)\\TEIL rot,1,Projekt", "  D(1,2,3)"})
        AddLine(text);
    CommentOutObjectLines(header);
    EXPECT_EQ(Protocol(), (Lines{"EW rot,1,Projekt", "'TORUS rot,1,Projekt", "'  DEF(1,2,3,4,5)", "'  T(1,0,0)",
                                 "C:\\Daten(alt)\\TEIL rot,1,Projekt", "  D(1,2,3)"}));
}

TEST_F(ProtocolAppendTest, CommentOutStopsAtALineWithoutParentheses) {
    Texte* header = AddLine("TORUS rot,1,Projekt");
    // The empty line ends the object, so the T line after it is not commented out although it
    // looks like a transformation.
    for (const char* text : {"  DEF(1,2,3,4,5)", "", "  T(1,0,0)"}) AddLine(text);
    CommentOutObjectLines(header);
    EXPECT_EQ(Protocol(), (Lines{"'TORUS rot,1,Projekt", "'  DEF(1,2,3,4,5)", "", "  T(1,0,0)"}));
}

TEST_F(ProtocolAppendTest, CommentOutTakesDefLinesThatNameAFolder) {
    Texte* header = AddLine("DREHFLAECHE rot,1,Projekt");
    // The reverse of a folder with parentheses: here the backslashes stand inside the DEF
    // parameters, and the line still belongs to the object.
    for (const char* text : {"  DEF(C:\\Daten\\KURVE1,40,360)", "  T(1,0,0)", "EW blau,1,Projekt"}) AddLine(text);
    CommentOutObjectLines(header);
    EXPECT_EQ(Protocol(), (Lines{"'DREHFLAECHE rot,1,Projekt", "'  DEF(C:\\Daten\\KURVE1,40,360)", "'  T(1,0,0)",
                                 "EW blau,1,Projekt"}));
}

TEST_F(ProtocolAppendTest, CommentOutStopsAtTheProtocolTail) {
    ModelState& m = model();
    Texte* header = AddLine("TORUS rot,1,Projekt");
    AddLine("  DEF(1,2,3,4,5)");
    Texte* last = AddLine("  T(1,0,0)");
    AddLine("  D(90,0,0)");
    // The protocol ends at `last`; a line linked beyond it is not the protocol's.
    Texte* beyond = m.ProtocolTail;
    // Shortens the protocol while its last line stays linked behind the tail. The real tail is put
    // back before the comparison, because Protocol() walks only as far as the tail.
    m.ProtocolTail = last;
    CommentOutObjectLines(header);
    m.ProtocolTail = beyond;
    EXPECT_EQ(Protocol(), (Lines{"'TORUS rot,1,Projekt", "'  DEF(1,2,3,4,5)", "'  T(1,0,0)", "  D(90,0,0)"}));

    // A header that is the tail is the only line marked.
    Texte* lone = AddLine("EW rot,1,Projekt");
    CommentOutObjectLines(lone);
    EXPECT_EQ(lone->line, "'EW rot,1,Projekt");
    // Four lines from the first part and the lone header: marking edits lines in place and adds
    // none.
    EXPECT_EQ(Protocol().size(), 5u);
}

}  // namespace
}  // namespace kiv
