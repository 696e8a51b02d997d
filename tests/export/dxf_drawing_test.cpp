// The drawing as a DXF file: the frame in millimetres, the colours, the layers
// of the line styles, numbers without the locale, and the old file kept when the
// new one cannot be written.

#include "export/dxf_drawing.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "../display/regenerate_fixture.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/view_state.h"
#include "protocol/text_file_save.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

using Group = std::pair<std::string, std::string>;  // code, value

// Turns the lines of a DXF text back into pairs of code and value, and these into header values
// and LINE entities, so that the tests compare the drawing's content. The fixture enters points
// and a frame by hand, or a protocol is regenerated, and then Dxf2DLines gives the text or
// ExportDxf2D writes the file. The disk space probe and the locale outlive a single test, so
// TearDown resets both.
std::vector<Group> Groups(const std::vector<std::string>& lines) {
    std::vector<Group> groups;
    // A last line without a partner is dropped, so i + 1 stays a valid index.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) groups.emplace_back(lines[i], lines[i + 1]);
    return groups;
}

// The values after the header variable, up to the next variable.
std::vector<std::string> HeaderValues(const std::vector<std::string>& lines, const std::string& variable) {
    std::vector<std::string> values;
    bool inside = false;
    for (const Group& g : Groups(lines)) {
        // Code 9 opens a variable and code 0 ends the section's entry, so both decide anew whether
        // the following values belong to the variable. After 9/$EXTMAX, the pairs 10/3000.0000 and
        // 20/2000.0000 give the two values.
        if (g.first == "9" || g.first == "0") inside = g.first == "9" && g.second == variable;
        else if (inside) values.push_back(g.second);
    }
    return values;
}

// The defaults show which groups were absent: a line without code 6 keeps an empty lineType, and
// one without code 62 keeps the colour -1.
struct DxfLine {
    std::string layer, lineType;
    int colour = -1;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

std::vector<DxfLine> Lines(const std::vector<std::string>& lines) {
    std::vector<DxfLine> result;
    bool inLine = false;
    for (const Group& g : Groups(lines)) {
        if (g.first == "0") {
            inLine = g.second == "LINE";
            if (inLine) result.emplace_back();
            continue;
        }
        // Groups of other entities and of the header are skipped here, so result.back() is reached
        // only after a LINE has added an element.
        if (!inLine) continue;
        DxfLine& l = result.back();
        const int code = std::stoi(g.first);
        if (code == 8) l.layer = g.second;
        if (code == 6) l.lineType = g.second;
        if (code == 62) l.colour = std::stoi(g.second);
        if (code == 10) l.x1 = std::stod(g.second);
        if (code == 20) l.y1 = std::stod(g.second);
        if (code == 11) l.x2 = std::stod(g.second);
        if (code == 21) l.y2 = std::stod(g.second);
    }
    return result;
}

class DxfDrawingTest : public test::RegenerateTest {
protected:
    void SetUp() override {
        RegenerateTest::SetUp();
        // The process number keeps test programs running side by side out of each other's folder.
        // Removing it first clears what an earlier process with the same number may have left.
        folder_ = fs::path(::testing::TempDir()) / ("kiv_dxf_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    // The locale belongs to the whole process, so a German one left set would change how later
    // tests read and write numbers. The empty probe takes out the one a test has put in.
    void TearDown() override {
        SetFreeDiskSpaceProbe({});
        std::setlocale(LC_ALL, "C");
        fs::remove_all(folder_);
        RegenerateTest::TearDown();
    }
    // An entry is a point, not a segment: pen 1 draws from the previous entry to this one, pen 0
    // only moves there. One line therefore takes two entries, the first of them usually a move.
    static void AddEntry(Extended x, Extended y, uint8_t pen, uint8_t style, int32_t colour) {
        DisplayListEntry* e = NewNode<DisplayListEntry>();
        *e = DisplayListEntry{x, y, pen, 1, style, colour, nullptr};
        Append(e, model().DisplayListHead, model().DisplayListTail);
        // Append is given only head and tail, so the count has to be kept in step here.
        ++model().DisplayListCount;
    }
    // Sets the extents directly, without regenerating. They need not fit the entries, which lets a
    // test give a frame that no drawing would produce.
    static void SetFrame(Extended minX, Extended maxX, Extended minY, Extended maxY, Extended unit) {
        ViewState& v = view();
        v.ImageMinX = minX, v.ImageMaxX = maxX, v.ImageMinY = minY, v.ImageMaxY = maxY;
        v.UnitFactor = unit;
    }
    static std::string ReadBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string Target() const { return (folder_ / "drawing.dxf").string(); }

    fs::path folder_;
};

// Extents of the widened drawing, the drawing unit, and what the header and the
// one diagonal from corner to corner read in millimetres.
TEST_F(DxfDrawingTest, TheFrameIsInMillimetresFromTheLowerLeftCorner) {
    struct Case {
        Extended minX, maxX, minY, maxY, unit;
        const char *width, *height, *limitWidth, *limitHeight, *lineTypeScale;
    };
    // The size is the extent times the unit: (250 + 50) * 10 = 3000 and (210 - 10) * 10 = 2000,
    // and the limits are twice that. The line type scale is the larger of width / 420 and height /
    // 297: 3000 / 420 = 7.1429 in the first row, 4200 / 297 = 14.1414 in the third.
    for (const Case& c : {Case{-50, 250, 10, 210, 10, "3000.0000", "2000.0000", "6000.0000", "4000.0000", "7.1429"},
                          Case{0, 100, -297, 0, 1, "100.0000", "297.0000", "200.0000", "594.0000", "1.0000"},
                          Case{1, 3, 0.5, 4.7, 1000, "2000.0000", "4200.0000", "4000.0000", "8400.0000", "14.1414"},
                          Case{0, 4.2L, 0, 4.2L, 100, "420.0000", "420.0000", "840.0000", "840.0000", "1.4141"}}) {
        SCOPED_TRACE(c.width);
        // The entries of the previous row would otherwise stay in the list, and more than one line
        // would be drawn.
        ClearDisplayList();
        AddEntry(c.minX, c.minY, 0, StyleVisible, 0);
        AddEntry(c.maxX, c.maxY, 1, StyleVisible, 0);
        SetFrame(c.minX, c.maxX, c.minY, c.maxY, c.unit);
        const std::vector<std::string> lines = Dxf2DLines();
        EXPECT_EQ(HeaderValues(lines, "$ACADVER"), std::vector<std::string>{"AC1009"});
        // The values are compared as text, so the number of decimals is fixed as well: one for the
        // zero corner, four for the sizes.
        EXPECT_EQ(HeaderValues(lines, "$EXTMIN"), (std::vector<std::string>{"0.0", "0.0"}));
        EXPECT_EQ(HeaderValues(lines, "$EXTMAX"), (std::vector<std::string>{c.width, c.height}));
        EXPECT_EQ(HeaderValues(lines, "$LIMMAX"), (std::vector<std::string>{c.limitWidth, c.limitHeight}));
        EXPECT_EQ(HeaderValues(lines, "$LTSCALE"), std::vector<std::string>{c.lineTypeScale});
        const std::vector<DxfLine> drawn = Lines(lines);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].x1, 0);
        EXPECT_EQ(drawn[0].y1, 0);
        EXPECT_EQ(drawn[0].x2, std::stod(c.width));
        EXPECT_EQ(drawn[0].y2, std::stod(c.height));
        EXPECT_EQ(lines.back(), "EOF");
    }
}

TEST_F(DxfDrawingTest, ColoursFollowTheColourTable) {
    // The numbers stand in the order of the colour table in the preferences. The last two colours
    // share 254.
    const int expected[] = {7, 22, 84, 54, 152, 214, 134, 8, 251, 1, 3, 2, 5, 6, 4, 254, 254};
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE(prefs().ColourNames[i]);
        EXPECT_EQ(DxfColourNumber(prefs().ColourValues[i]), expected[i]);
        EXPECT_EQ(DxfColourNumber(-prefs().ColourValues[i]), expected[i]);  // stored negated by the drawing
    }
    // Colours that are not in the table fall back to 7. INT32_MIN is among them because it has no
    // positive counterpart in 32 bits, so simply negating it would overflow.
    for (int32_t mixed : {0x123456, 0x7FFFFFFF, INT32_MIN}) EXPECT_EQ(DxfColourNumber(mixed), 7) << mixed;
}

// Only the hidden style goes to the dashed layer; moves draw nothing.
TEST_F(DxfDrawingTest, EachDrawnSegmentIsOneLineOnTheLayerOfItsStyle) {
    SetFrame(0, 10, 0, 10, 1);
    AddEntry(0, 0, 0, StyleVisible, 0);
    AddEntry(10, 0, 1, StyleVisible, 0x0000B7);
    AddEntry(10, 10, 1, StyleHidden, -0xB70000);
    // This move breaks the chain: the next line starts at (0, 10) and not at (10, 10). Its hidden
    // style has no effect, so six entries with two moves give four lines.
    AddEntry(0, 10, 0, StyleHidden, 0);
    AddEntry(0, 0, 1, StyleDash1, 0xFFFFFF);
    AddEntry(5, 5, 1, StyleDash2, 0xE1E1E1);
    const std::vector<DxfLine> drawn = Lines(Dxf2DLines());
    ASSERT_EQ(drawn.size(), 4u);
    struct Expected {
        const char *layer, *lineType;
        int colour;
        double x1, y1, x2, y2;
    };
    const Expected expected[] = {{"0", "", 22, 0, 0, 10, 0},
                                 {"1", "VERDECKT", 152, 10, 0, 10, 10},
                                 {"0", "", 254, 0, 10, 0, 0},
                                 {"0", "", 254, 0, 0, 5, 5}};
    for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i].layer, expected[i].layer);
        EXPECT_EQ(drawn[i].lineType, expected[i].lineType);
        EXPECT_EQ(drawn[i].colour, expected[i].colour);
        EXPECT_EQ(drawn[i].x1, expected[i].x1);
        EXPECT_EQ(drawn[i].y1, expected[i].y1);
        EXPECT_EQ(drawn[i].x2, expected[i].x2);
        EXPECT_EQ(drawn[i].y2, expected[i].y2);
    }
}

// A cube with its hidden edges dashed, written under a German locale: every
// drawn segment a line inside the extents, points in the numbers, CR LF ends.
TEST_F(DxfDrawingTest, TheDrawingOfACubeIsWrittenWithoutTheLocale) {
    // Under the C locale the search for commas below would prove nothing, so the test stops when
    // the German one is missing.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the de_DE.UTF-8 locale is not installed";
    view().HiddenLineMode = 2;
    AppendAndRegenerate({"EW rot,1,Projekt"});
    int visible = 0, hidden = 0;
    const ModelState& m = model();
    for (DisplayListEntry* e : Walk(m.DisplayListHead, m.DisplayListTail)) {
        // This walk starts at the head itself, which is skipped because no point comes before it.
        if (e == m.DisplayListHead || e->penDown != 1) continue;
        ++(e->style == StyleHidden ? hidden : visible);
    }
    ASSERT_GT(hidden, 0);
    ASSERT_TRUE(ExportDxf2D(Target()));
    const std::string bytes = ReadBytes(Target());
    // A number written with the locale's decimal comma would show up here, as the rest of the file
    // has no comma either.
    EXPECT_EQ(bytes.find(','), std::string::npos);
    EXPECT_EQ(bytes.substr(0, 21), "0\r\nSECTION\r\n2\r\nHEADER");
    EXPECT_EQ(bytes.substr(bytes.size() - 8), "0\r\nEOF\r\n");

    const std::vector<std::string> lines = Dxf2DLines();
    const std::vector<std::string> extents = HeaderValues(lines, "$EXTMAX");
    ASSERT_EQ(extents.size(), 2u);
    const double width = std::stod(extents[0]), height = std::stod(extents[1]);
    int layer0 = 0, layer1 = 0;
    for (const DxfLine& l : Lines(lines)) {
        ++(l.layer == "1" ? layer1 : layer0);
        for (double x : {l.x1, l.x2}) EXPECT_TRUE(x >= 0 && x <= width) << x;
        for (double y : {l.y1, l.y2}) EXPECT_TRUE(y >= 0 && y <= height) << y;
        // 22 is the number for 0x0000B7, the colour of "rot". Hidden pieces change their layer but
        // keep the colour of their object.
        EXPECT_EQ(l.colour, 22);
    }
    EXPECT_EQ(layer0, visible);
    EXPECT_EQ(layer1, hidden);
}

TEST_F(DxfDrawingTest, AFailedWriteKeepsTheOldFile) {
    SetFrame(0, 10, 0, 10, 10);
    AddEntry(0, 0, 0, StyleVisible, 0);
    AddEntry(10, 10, 1, StyleVisible, 0);
    std::ofstream(Target(), std::ios::binary) << "old drawing";
    // Reporting no free space makes the save fail without having to fill a disk.
    SetFreeDiskSpaceProbe([](const std::string&) -> int64_t { return 0; });
    EXPECT_FALSE(ExportDxf2D(Target()));
    EXPECT_EQ(ReadBytes(Target()), "old drawing");
    EXPECT_FALSE(ui.messages().empty());
    // The failure is told to the user through a message and is not left behind in the model's
    // error text.
    EXPECT_TRUE(model().ErrorText.empty());

    SetFreeDiskSpaceProbe({});
    // Without this the message of the first failure would satisfy the check for the second.
    ui.clear();
    const fs::path missing = folder_ / "no such folder" / "drawing.dxf";
    EXPECT_FALSE(ExportDxf2D(missing.string()));
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_FALSE(ui.messages().empty());
    // The one entry is drawing.dxf from the first half of the test.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);  // no temporary left
}

// No segment, or a frame that was never set up: nothing is written.
TEST_F(DxfDrawingTest, ADrawingWithoutSegmentsIsADataProblem) {
    // The message follows the language, and the text compared below is the English one of language
    // 0.
    prefs().CurrentLanguage = 0;
    SetFrame(0, 10, 0, 10, 10);
    AddEntry(0, 0, 0, StyleVisible, 0);
    AddEntry(10, 10, 0, StyleVisible, 0);  // a move only
    EXPECT_FALSE(ExportDxf2D(Target()));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "Data problem or not enough memory.");
    EXPECT_FALSE(fs::exists(Target()));

    // Now there is a segment to draw, so the refusals that follow come from the frame alone, whose
    // maxima lie below its minima.
    AddEntry(5, 5, 1, StyleVisible, 0);
    SetFrame(1e30L, -1e30L, 1e30L, -1e30L, 10);  // the extents of an empty projection
    EXPECT_TRUE(Dxf2DLines().empty());
    EXPECT_FALSE(ExportDxf2D(Target()));
    EXPECT_FALSE(fs::exists(Target()));
}

}  // namespace
}  // namespace kiv
