// The drawing as a metafile: its size and scale, the display list as moves and
// lines with the pens of their styles and widths, the text objects, and the
// file written only when there is a picture.

#include "export/drawing_metafile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <tuple>

#include "core/list.h"
#include "core/preferences.h"
#include "display/regenerate.h"
#include "display/view_state.h"
#include "metafile_reader.h"
#include "../display/regenerate_fixture.h"

namespace kiv {
namespace {

using test::I32;
using test::OfType;
using test::Record;
using test::RegenerateTest;
using test::U32;

// Checks the drawing's metafile by reading the finished bytes back as records and comparing them
// with the display list they came from. AppendAndRegenerate fills the display list from protocol
// lines, Picture turns it into records, and OfType picks records out by the numbers listed here.
// Offsets count from the start of a record, so byte 8 is the first field after type and size.
enum : uint32_t { EmrSetRop2 = 20, EmrMoveToEx = 27, EmrCreatePen = 38, EmrLineTo = 54, EmrExtCreateFontIndirectW = 82,
                  EmrExtTextOutW = 84 };

TEST_F(RegenerateTest, TheLongerSideIs190Millimetres) {
    struct Case {
        Extended width, height;
        int32_t metafileWidth, metafileHeight;
        float scale;
    };
    // The longer side becomes 19000 hundredths of a millimetre and sets the scale: for 3 by 4 it
    // is 19000 / 4 = 4750, so the width is 3 * 4750 = 14250. In the last case the height 1e-7 *
    // 1900 rounds to 0, and the frame still counts as valid.
    for (const Case& c : {Case{200, 100, 19000, 9500, 95}, Case{3, 4, 14250, 19000, 4750},
                          Case{10, 1e-7L, 19000, 0, 1900}}) {
        view().ImageWidth = c.width;
        view().ImageHeight = c.height;
        MetafileFrame frame;
        ASSERT_TRUE(DrawingMetafileFrame(frame));
        EXPECT_EQ(frame.width, c.metafileWidth);
        EXPECT_EQ(frame.height, c.metafileHeight);
        EXPECT_FLOAT_EQ(frame.scale, c.scale);
    }
    // A drawing whose images all fell onto one point has nothing to scale.
    view().ImageWidth = view().ImageHeight = 0;
    MetafileFrame frame;
    EXPECT_FALSE(DrawingMetafileFrame(frame));
    EXPECT_TRUE(DrawingMetafile(MetafileKind::Enhanced).empty());
}

class DrawingMetafileTest : public RegenerateTest {
protected:
    // Leaves the frame's size in width and height for the caller's bounds checks, so these hold
    // values only after this call. It uses EXPECT_TRUE because the ASSERT macros need a function
    // returning void.
    std::vector<Record> Picture() {
        MetafileFrame frame;
        EXPECT_TRUE(DrawingMetafileFrame(frame));
        width = frame.width;
        height = frame.height;
        return test::ReadEmf(DrawingMetafile(MetafileKind::Enhanced));
    }
    int32_t width = 0, height = 0;
};

TEST_F(DrawingMetafileTest, EveryLineOfTheDisplayListIsALineInThePicture) {
    view().HiddenLineMode = 2;
    AppendAndRegenerate({"EW rot,3,Projekt", "STRECKE blau,1,Projekt", "  DEF(0,0,0,2,2,0)"});
    int drawn = 0, moves = 0, hidden = 0;
    // The walk starts behind the head, so the head's own move is not in moves and is added again
    // in the comparison below.
    for (DisplayListEntry* e : Walk(model().DisplayListHead->next, model().DisplayListTail)) {
        (e->penDown == 1 ? drawn : moves)++;
        hidden += e->penDown == 1 && e->style == StyleHidden;
    }
    // Without a hidden piece the checks for the dotted pen and the mask mix would have nothing to
    // find.
    ASSERT_GT(hidden, 0);
    const std::vector<Record> records = Picture();
    const auto lines = OfType(records, EmrLineTo);
    EXPECT_EQ(static_cast<int>(lines.size()), drawn);
    EXPECT_EQ(static_cast<int>(OfType(records, EmrMoveToEx).size()), moves + 2);  // the head and (0, 0) at the end
    for (const Record* line : lines) {
        EXPECT_GE(I32(line->bytes, 8), 0);
        EXPECT_LE(I32(line->bytes, 8), width);
        EXPECT_GE(I32(line->bytes, 12), 0);
        EXPECT_LE(I32(line->bytes, 12), height);
    }
    // Pens: the cube solid 0.75 mm, the segment solid 0.35 mm, hidden pieces dotted, one pixel, masked.
    std::set<std::tuple<uint32_t, int32_t, uint32_t>> pens;
    for (const Record* pen : OfType(records, EmrCreatePen))
        pens.insert({U32(pen->bytes, 12), I32(pen->bytes, 16), U32(pen->bytes, 24)});
    // The tuple is style, width in hundredths of a millimetre and colour. Red sits in the lowest
    // byte of the colour, so 0x0000B7 is the red of the cube and 0xB70000 the blue of the segment.
    EXPECT_TRUE(pens.count({PenSolid, 75, 0x0000B7}));
    EXPECT_TRUE(pens.count({PenSolid, 35, 0xB70000}));
    EXPECT_TRUE(pens.count({PenDot, 1, 0x0000B7}));
    bool masked = false;
    for (const Record* mix : OfType(records, EmrSetRop2)) masked |= U32(mix->bytes, 8) == MixMaskPen;
    EXPECT_TRUE(masked);
}

TEST_F(DrawingMetafileTest, ALineInTheBackgroundColourIsBlackOnPaper) {
    prefs().BackgroundColour = 0x0000B7;  // the colour of "rot"
    AppendAndRegenerate({"EW rot,1,Projekt"});
    const std::vector<Record> records = Picture();
    // Guards the loop below, which would pass on a picture without pens.
    ASSERT_FALSE(OfType(records, EmrCreatePen).empty());
    for (const Record* pen : OfType(records, EmrCreatePen)) EXPECT_EQ(U32(pen->bytes, 24), 0u);
}

TEST_F(DrawingMetafileTest, TextObjectsFollowTheLines) {
    AppendAndRegenerate({"EW rot,1,Projekt", "TEXT blau,1,Projekt", "  DEF(1,1,1,0,0,0,0,10,Arial,Ecke)"});
    const std::vector<Record> records = Picture();
    const auto fonts = OfType(records, EmrExtCreateFontIndirectW);
    ASSERT_EQ(fonts.size(), 1u);
    // 10 points are 10 / 72 * 2540 = 352.8 hundredths of a millimetre, rounded to 353. The minus
    // sign asks for the height of the characters instead of the height of their cell.
    EXPECT_EQ(I32(fonts[0]->bytes, 12), -353);
    const auto texts = OfType(records, EmrExtTextOutW);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(U32(texts[0]->bytes, 44), 4u);
    // Both pointers lead into records, so comparing them compares the places of the two records in
    // the file.
    EXPECT_GT(texts[0], OfType(records, EmrLineTo).back());
}

TEST_F(DrawingMetafileTest, TheFileIsWrittenOnlyWithAPicture) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kiv_drawing_metafile_test";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "bild.emf").string();
    // A file left by an earlier run would make the check that nothing was written fail.
    std::filesystem::remove(path);
    EXPECT_FALSE(WriteDrawingMetafile(path, MetafileKind::Enhanced));
    EXPECT_FALSE(std::filesystem::exists(path));
    AppendAndRegenerate({"EW rot,1,Projekt"});
    ASSERT_TRUE(WriteDrawingMetafile(path, MetafileKind::Windows));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, DrawingMetafile(MetafileKind::Windows));
    EXPECT_FALSE(test::ReadWmf(bytes).empty());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kiv
