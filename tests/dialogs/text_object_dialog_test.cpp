// The text object dialog without its window: the exact lines, every refusal
// with its message and field, and a changed text object that keeps its font,
// size, colour, formula position and transformation line, also through a
// save and an open of the project.

#include "dialogs/text_object_dialog.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/text_case.h"
#include "core/vectors.h"
#include "core/preferences.h"
#include "dialogs/dialog_frame.h"
#include "protocol/project_file_reader.h"
#include "protocol/project_file_writer.h"
#include "protocol/project_management.h"
#include "protocol/protocol_run.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
constexpr int32_t Red = 255;  // red in the low byte

// Copies the protocol out of the model as plain strings; with a null head the list is empty and
// Walk is not started.
Lines ProtocolLines() {
    Lines lines;
    if (model().ProtocolHead)
        for (const Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(line->line);
    return lines;
}

int TextObjectCount() {
    int n = 0;
    if (model().ObjectListHead)
        for (const Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) n += o->textData != nullptr;
    return n;
}

// LoadTextObject turns a built object into editable entries plus the position texts as written,
// and WriteTextObject takes both back and replaces the object; the later tests follow that round.
// The active group is Projekt when a test starts.
class TextObjectDialogTest : public test::HeadlessModelTest {
protected:
    void SetUp() override {
        HeadlessModelTest::SetUp();
        prefs().ActiveGroupName = "Projekt";
    }
    // A cube first: text alone has no drawing to lie on.
    Objektdaten* Build(const Lines& textLines) {
        // The text lines run after the cube's header, which puts the text object at the tail that
        // is returned.
        Lines lines = {"EW rot,1,Projekt"};
        lines.insert(lines.end(), textLines.begin(), textLines.end());
        EXPECT_TRUE(test::RunProtocolLines(lines)) << model().ErrorText;
        return model().ObjectListTail;
    }
};

// The group comes from the argument and the colour is written in decimal: 0xFF0000 is 255*65536 =
// 16711680. In DEF the four flags stand between position and size, and the text stands last with
// its comma kept as typed.
TEST_F(TextObjectDialogTest, TheHeaderAndDefLineAreWrittenAsTyped) {
    struct Case {
        TextObjectEntries entries;
        std::string group;
        Lines lines;
    };
    TextObjectEntries plain{{"1", "2", "3"}, 0, 0, 0, 1, "12", "Arial", "Hallo", Red};
    TextObjectEntries styled{{"a+1", "0", "-2.5"}, 1, 1, 1, 0, "40", "DejaVu Sans", "x, y", 0xFF0000};
    const Case cases[] = {
        {plain, "Projekt", {"TEXT 255,1,Projekt", "  DEF(1,2,3,0,0,0,1,12,Arial,Hallo)"}},
        {styled, "Beschriftung", {"TEXT 16711680,1,Beschriftung", "  DEF(a+1,0,-2.5,1,1,1,0,40,DejaVu Sans,x, y)"}},
    };
    for (const Case& c : cases) EXPECT_EQ(TextObjectLines(c.entries, c.group), c.lines);
}

// The order of the checks shows in the first row: the x position is empty too, yet the blank text
// is what gets reported. Sizes 5 and 255 are accepted, while 4, 12.5 and 256 are refused. A
// semicolon is refused in the text and in the font name alike.
TEST_F(TextObjectDialogTest, EveryRefusalNamesItsFieldAndMessage) {
    const DialogDescription& d = TextObjectDialog();
    struct Case {
        Lines texts;  // Tx, Ty, Tz, Eschr, Egr, Etext
        std::string field;
        int message;
        std::string literal;
    };
    const Case cases[] = {
        {{"", "2", "3", "Arial", "12", "  "}, "Etext", 0, ""},  // no text: a beep, before all else
        {{"1", "", "3", "Arial", "12", "t"}, "Ty", 0, ""},
        {{"1", "2", "", "Arial", "12", "t"}, "Tz", 0, ""},
        {{"1", "2", "3", "Arial", "4", "t"}, "Etext", 0, "g > 5"},
        {{"1", "2", "3", "Arial", "12.5", "t"}, "Etext", 0, "g > 5"},
        {{"1", "2", "3", "Arial", "256", "t"}, "Egr", 0, "g < 256"},
        {{"1", "2", "3", "Arial", "12", "a;b"}, "Etext", 159, ""},
        {{"1", "2", "3", "Ar;ial", "12", "t"}, "Eschr", 159, ""},
        {{"1", "2", "3", "Arial", "255", "t"}, "", 0, ""},  // accepted
        {{"1", "2", "3", "Arial", "5", "t"}, "", 0, ""},    // accepted
    };
    for (const Case& c : cases) {
        std::vector<FormField> fields = DefaultFormFields(d);
        for (size_t i = 0; i < c.texts.size(); ++i) fields[i].text = c.texts[i];
        const DialogVerdict v = ValidateDialog(d, fields, DefaultChoices(d), {}, false);
        EXPECT_EQ(v.ok, c.field.empty()) << c.texts[4] << " " << c.texts[5];
        // An accepted row expects no field, so there is nothing to look up through the index.
        if (c.field.empty()) continue;
        EXPECT_EQ(d.fields[static_cast<size_t>(v.fieldIndex)].name, c.field) << c.texts[5];
        EXPECT_EQ(v.failure.message, c.message) << c.texts[5];
        EXPECT_EQ(v.failure.literal, c.literal) << c.texts[5];
    }
}

// The position comes back as 2.50 with its trailing zero, so the text is taken from the line and
// not formatted from the number. Plain numbers without a transformation leave nothing to keep,
// hence KeepsTextPosition is false.
TEST_F(TextObjectDialogTest, APlainPositionLoadsItsTypedTexts) {
    Objektdaten* text = Build({"TEXT 255,1,Projekt", "  DEF(1,2.50,3,1,0,1,0,14,Courier,abc)"});
    const LoadedTextObject loaded = LoadTextObject(text);
    EXPECT_EQ(loaded.entries.position, (std::array<std::string, 3>{"1", "2.50", "3"}));
    EXPECT_TRUE(loaded.positionEditable);
    EXPECT_TRUE(loaded.positionPickable);
    EXPECT_EQ(loaded.entries.size, "14");
    EXPECT_EQ(loaded.entries.font, "Courier");
    EXPECT_EQ(loaded.entries.text, "abc");
    EXPECT_EQ(loaded.entries.colour, Red);
    EXPECT_EQ(loaded.entries.bold, 1);
    EXPECT_EQ(loaded.entries.underline, 1);
    EXPECT_FALSE(KeepsTextPosition(text));
}

// A formula position with a transformation line is kept through a change and
// through a save and an open; font, size and colour come back as written.
TEST_F(TextObjectDialogTest, AChangeKeepsTheFormulaPositionAndTheTransformationLine) {
    // mkdtemp writes the unique name over the six X's, so the string must be mutable and
    // afterwards holds the directory that is removed at the end.
    std::string pattern = (fs::temp_directory_path() / "kiv-text-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string project = pattern + "/text.kvp";

    Objektdaten* text = Build({"TEXT 255,1,Schrift", "  DEF(1+1,2,3,0,0,0,0,12,Arial,alt)", "  T(0,0,1)"});
    ASSERT_NE(text->textData, nullptr);
    const LoadedTextObject loaded = LoadTextObject(text);
    // The formula 1+1 locks the position: the entries carry the evaluated anchor, and kept carries
    // the typed texts.
    EXPECT_FALSE(loaded.positionEditable);
    EXPECT_FALSE(loaded.positionPickable);
    EXPECT_EQ(loaded.kept, (std::array<std::string, 3>{"1+1", "2", "3"}));
    EXPECT_EQ(loaded.entries.position[2], FormatNumber(NumberDecimals, 4));  // the anchor, moved by the T line

    TextObjectEntries changed = loaded.entries;
    changed.font = "Courier";
    changed.size = "30";
    changed.colour = 0x00FF00;
    changed.text = "neu";
    changed.italic = 1;
    prefs().ActiveGroupName = "Projekt";  // the changed object keeps its own group
    // The kept texts are written in place of the evaluated ones. Writing the anchor's z, 3 + 1 =
    // 4, beside the retained T(0,0,1) would shift it a second time, to 5.
    Objektdaten* written = WriteTextObject(changed, text, loaded.kept);
    const Lines expected = {"EW rot,1,Projekt", "TEXT 65280,1,Schrift", "  DEF(1+1,2,3,0,1,0,0,30,Courier,neu)",
                            "  T(0,0,1)"};
    EXPECT_EQ(ProtocolLines(), expected);
    ASSERT_NE(written, nullptr);
    ASSERT_NE(written->textData, nullptr);
    EXPECT_EQ(TextObjectCount(), 1);
    EXPECT_DOUBLE_EQ(written->firstPoint->position.z, 4);

    ASSERT_TRUE(SaveProject(project));
    // Empties the model, so what is compared from here on comes from the file.
    StartNewProject();
    ASSERT_EQ(TextObjectCount(), 0);
    ASSERT_TRUE(LoadProjectFile(project)) << model().ErrorText;
    // Loading fills the protocol; the two runs over the same lines, with 0 and then 1, come before
    // the objects are looked at.
    ASSERT_TRUE(RunProtocol("kvp", 0, {model().ProtocolHead, model().ProtocolTail}));
    ASSERT_TRUE(RunProtocol("kvp", 1, {model().ProtocolHead, model().ProtocolTail}));
    EXPECT_EQ(ProtocolLines(), expected);
    const Objektdaten* reopened = model().ObjectListTail;
    ASSERT_NE(reopened->textData, nullptr);
    EXPECT_EQ(reopened->textData->fontName, "Courier");
    EXPECT_EQ(reopened->textData->size, 30);
    EXPECT_EQ(reopened->textData->italic, 1);
    EXPECT_EQ(reopened->textData->text, "neu");
    EXPECT_EQ(LoadTextObject(reopened).entries.colour, 0x00FF00);
    EXPECT_EQ(LoadTextObject(reopened).kept, loaded.kept);

    // The overload with an error code does not throw, so a failed clean-up does not fail the test.
    std::error_code error;
    fs::remove_all(pattern, error);
}

// The counterpart to the kept formula: loading has already added the T line to the anchor, z = 3 +
// 1 = 4.0. The rewritten DEF holds that value and the T line is gone, as keeping it would move the
// text again, to 5.
TEST_F(TextObjectDialogTest, ANewTextTakesTheActiveGroupAndPlainPositionsDropTransformations) {
    Objektdaten* text = Build({"TEXT 0,1,Projekt", "  DEF(1,2,3,0,0,0,0,12,Arial,a)", "  T(0,0,1)"});
    EXPECT_FALSE(KeepsTextPosition(text));  // numbers only: the edits show the moved anchor
    const LoadedTextObject loaded = LoadTextObject(text);
    EXPECT_TRUE(loaded.positionEditable);
    TextObjectEntries entries = loaded.entries;
    for (std::string& p : entries.position) p = Trim(p);  // as the window trims its edits
    EXPECT_EQ(entries.position, (std::array<std::string, 3>{"1.0", "2.0", "4.0"}));
    WriteTextObject(entries, text, loaded.kept);
    EXPECT_EQ(ProtocolLines(),
              (Lines{"EW rot,1,Projekt", "TEXT 0,1,Projekt", "  DEF(1.0,2.0,4.0,0,0,0,0,12,Arial,a)"}));
}

}  // namespace
}  // namespace kiv
