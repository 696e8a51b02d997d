/*
 * Saves a picture, held as the frame in view(), the display list and the fill points in model(),
 * as a numbered text file and reads it back. The fixture gives its tests a temporary folder and a
 * headless user interface; helpers fill the global lists and then call BeginSlideFile,
 * WriteSlideLines and FinishSlideFile in that order. ReadSlideFile is judged by the globals it
 * leaves and by model().ErrorCode. Further tests cover which names count as slides, how the next
 * number is chosen, and what short, damaged or unsavable slides do.
 */
#include "display/slide_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/view_state.h"
#include "platform/headless_ui.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class SlideFilesTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        setUi(&ui_);
        // mkdtemp replaces the six X in place, so the pattern must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/kiv_slides_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        // The locale belongs to the whole process. Resetting it here, and not at the end of a
        // test, also covers a test that an ASSERT ended early.
        std::setlocale(LC_ALL, "C");
        // ui_ dies with the fixture, so the global pointer to it has to go first.
        setUi(nullptr);
        // With an error code remove_all reports a failure instead of throwing, and a folder left
        // behind does not fail the test.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        ModelTest::TearDown();
    }
    // The slash at the end matters: callers append the bare file name, as in Folder() + "BILD1".
    std::string Folder() const { return folder_.string() + "/"; }

    // The parameters follow the columns of an entry row in the file (x, y, pen, style, colour,
    // width), while the struct has the width before the style.
    static void AddEntry(Extended x, Extended y, uint8_t pen, uint8_t style, int32_t colour, int32_t width) {
        DisplayListEntry* e = NewNode<DisplayListEntry>();
        *e = DisplayListEntry{x, y, pen, width, style, colour, nullptr};
        Append(e, model().DisplayListHead, model().DisplayListTail);
        // The count is kept apart from the list, so whoever appends a node must raise it too.
        ++model().DisplayListCount;
    }
    static void AddFillPoint(Extended x, Extended y, int32_t colour, int32_t index, int32_t level) {
        FillPoint* f = NewNode<FillPoint>();
        *f = FillPoint{x, y, colour, index, level, nullptr};
        Append(f, model().FillPointsHead, model().FillPointsTail);
        ++model().FillPointCount;
    }
    // A small picture: the frame, three entries and one fill point.
    static void SetUpPicture() {
        ViewState& v = view();
        v.ImageWidth = 11;
        v.ImageHeight = 5.5L;
        v.ScaleCorrection = 1;
        v.ImageMinX = -0.5L;
        v.ImageMinY = -0.25L;
        v.ImageMaxX = 10.5L;
        v.ImageMaxY = 5.25L;
        v.UnitFactor = 10;
        // A print scale of 0 does not survive the round trip: the third line of the slide ends in
        // 1.0, and reading gives PrintScale 1.
        v.PrintScale = 0;
        prefs().CurrentLineWidth = 2;
        AddEntry(0, 0, 0, 0, 183, 1);
        AddEntry(1234567.125L, 0.125L, 1, 0, 183, 2);
        // A third has no finite decimal form, so this entry shows where the digits are cut; the
        // negative colour shows that the sign is kept.
        AddEntry(1.0L / 3, -2.5L, 1, 1, -65280, 1);
        AddFillPoint(1.5L, 2.75L, 183, 0, 7);
    }
    // Needs the picture in place beforehand. The name is taken after FinishSlideFile, which
    // empties SlideLines but leaves SlideFileName standing.
    std::string SaveSlide() {
        BeginSlideFile(Folder());
        WriteSlideLines();
        EXPECT_TRUE(FinishSlideFile());
        return slideWriting().SlideFileName;
    }

    HeadlessUi ui_;
    fs::path folder_;
};

// Rows end in CR LF. The fourth row is the entry count and the current line width, then come the
// entries and last the fill points. Numbers have at most eight decimals; shorter ones end in an
// extra zero, so 5.5 becomes 5.50 and 11 becomes 11.0.
const char* const ExpectedSlide =
    "11.0 5.50 1.0\r\n"
    "-0.50 -0.250 10.50 5.250\r\n"
    "10.0 1.0\r\n"
    "3 2\r\n"
    "0.0 0.0 0 0 183 1\r\n"
    "1234567.1250 0.1250 1 0 183 2\r\n"
    "0.33333333 -2.50 1 1 -65280 1\r\n"
    "1.50 2.750 183 0 7\r\n";

// Written under a German locale, the slide still has decimal points.
TEST_F(SlideFilesTest, SlideIsWrittenByteExactWithoutTheLocale) {
    // German uses a decimal comma. Without the locale the test could pass while proving nothing,
    // so its absence is a failure and not a skip.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the de_DE.UTF-8 locale is not installed";
    SetUpPicture();
    const std::string name = SaveSlide();
    EXPECT_EQ(name, Folder() + "BILD1");
    EXPECT_EQ(slideWriting().SlideNumber, 1);
    EXPECT_EQ(ReadBytes(name), ExpectedSlide);
    EXPECT_EQ(model().FillPointsHead, nullptr);  // the fill points went into the slide
    EXPECT_EQ(model().FillPointCount, 0);
    EXPECT_TRUE(slideWriting().SlideLines.empty());
}

TEST_F(SlideFilesTest, ReadingASlideRestoresFrameListAndFillPoints) {
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the de_DE.UTF-8 locale is not installed";
    SetUpPicture();
    const std::string name = SaveSlide();
    // The view and the line width are changed after saving, so the values checked below can only
    // come from the file.
    InitialiseViewState();
    prefs().CurrentLineWidth = 5;
    AddEntry(9, 9, 0, 0, 1, 1);  // whatever was there goes

    // Starts at -1 to show that reading sets it: the first row has no fourth number, which means
    // palette 0.
    int32_t palette = -1;
    ReadSlideFile(name, palette);
    ASSERT_EQ(model().ErrorCode, 0);
    EXPECT_EQ(palette, 0);
    const ViewState& v = view();
    EXPECT_EQ(v.ImageWidth, 11);
    EXPECT_EQ(v.ImageHeight, 5.5L);
    EXPECT_EQ(v.ImageMinX, -0.5L);
    EXPECT_EQ(v.ImageMaxY, 5.25L);
    EXPECT_EQ(v.UnitFactor, 10);
    EXPECT_EQ(v.PrintScale, 1);
    EXPECT_EQ(prefs().CurrentLineWidth, 2);
    ASSERT_EQ(model().DisplayListCount, 3);
    // At counts from 1, so 3 is the last of the three entries.
    const DisplayListEntry* e = At(3, model().DisplayListHead, model().DisplayListTail);
    ASSERT_NE(e, nullptr);
    // The file holds 0.33333333, about 3.3e-9 away from a third, hence a tolerance where the other
    // values are compared exactly.
    EXPECT_NEAR(static_cast<double>(e->x), 1.0 / 3, 1e-8);
    EXPECT_EQ(e->y, -2.5L);
    EXPECT_EQ(e->penDown, 1);
    EXPECT_EQ(e->style, 1);
    EXPECT_EQ(e->colour, -65280);
    EXPECT_EQ(At(2, model().DisplayListHead, model().DisplayListTail)->lineWidth, 2);
    ASSERT_EQ(model().FillPointCount, 1);
    EXPECT_EQ(model().FillPointsHead->shadeLevel, 7);

    // Written again, the slide is the same file.
    const std::string again = SaveSlide();
    // BILD1 is still in the folder, so the second save takes the next number.
    EXPECT_EQ(again, Folder() + "BILD2");
    EXPECT_EQ(ReadBytes(again), ExpectedSlide);
}

// Case does not matter and leading zeros are dropped, but after the four letters only digits may
// follow. 3000000000 needs the 64-bit number; the name with nineteen digits is refused although
// its value would fit.
TEST(SlideFileNames, OnlyBildAndDigitsNameASlide) {
    struct Case {
        const char* name;
        bool slide;
        int64_t number;
    };
    const Case cases[] = {
        {"BILD1", true, 1},          {"bild07", true, 7},     {"Bild10", true, 10},
        {"BILD3000000000", true, 3000000000LL},               {"BILD1.5", false, 0},
        {"Bild3.txt", false, 0},     {"BILDER", false, 0},    {"BILD", false, 0},
        {"BILD-4", false, 0},        {"BILD+9", false, 0},    {"BILD 9", false, 0},
        {"BILD1e3", false, 0},       {"PICT1", false, 0},     {"BILD1234567890123456789", false, 0},
    };
    for (const Case& c : cases) {
        int64_t number = 0;
        EXPECT_EQ(IsSlideFileName(c.name, number), c.slide) << c.name;
        if (c.slide) {
            EXPECT_EQ(number, c.number) << c.name;
        }
    }
}

TEST_F(SlideFilesTest, NextSlideNumberFollowsTheHighestInTheFolder) {
    EXPECT_EQ(HighestPictureNumber(Folder()), 0);
    // A folder that does not exist counts as an empty one.
    EXPECT_EQ(HighestPictureNumber(Folder() + "missing/"), 0);
    // Bild30.txt and other99 would give higher numbers if the extension or the prefix were
    // ignored; 12 also beats 7, which a comparison as text would get wrong.
    for (const char* name : {"BILD1", "BILD7", "BILD12", "bild3", "Bild30.txt", "BILDER", "BILD", "other99"})
        WriteBytes(folder_ / name, "x");
    EXPECT_EQ(HighestPictureNumber(Folder()), 12);
    WriteBytes(folder_ / "bild15", "x");
    EXPECT_EQ(HighestPictureNumber(Folder()), 15);
    BeginSlideFile(Folder());
    EXPECT_EQ(slideWriting().SlideFileName, Folder() + "BILD16");
    // BeginSlideFile already puts in the three frame rows; the count and the entries come with
    // WriteSlideLines.
    EXPECT_EQ(slideWriting().SlideLines.size(), 3u);
    // The largest number does not overflow into a name that is there already.
    WriteBytes(folder_ / "BILD2147483647", "x");
    BeginSlideFile(Folder());
    EXPECT_EQ(slideWriting().SlideFileName, Folder() + "BILD2147483648");
}

// Readers take the count alone, entries without a width, an optional palette
// mode, LF line ends and blank lines among the fill rows.
TEST_F(SlideFilesTest, ReaderTakesTheShortForms) {
    struct Case {
        const char* name;
        const char* text;
        int32_t palette, currentWidth, firstWidth, secondWidth, fillPoints;
    };
    // In "default width" the fourth number 6 is the palette, and the 4 after the count is the
    // width for entries without their own. With the count alone that width is 1. Widths 0 and 6
    // are out of range and become 1, not the current width 2.
    const Case cases[] = {
        {"count alone", "1 1 1\n0 0 1 1\n1.0 1.0\n2\n0 0 0 0 5\n1 1 1 0 5 3\n", 0, 1, 1, 3, 0},
        {"default width", "1 1 1 6\n0 0 1 1\n1.0 1.0\n2 4\n0 0 0 0 5\n1 1 1 0 5\n\n2 2 5 0 3\n", 6, 4, 4, 4, 1},
        {"width out of range", "1 1 1\n0 0 1 1\n1.0 1.0\n2 2\n0 0 0 0 5 0\n1 1 1 0 5 6\n", 0, 2, 1, 1, 0},
    };
    for (const Case& c : cases) {
        WriteBytes(folder_ / "BILD1", c.text);
        int32_t palette = -1;
        ReadSlideFile(Folder() + "BILD1", palette);
        ASSERT_EQ(model().ErrorCode, 0) << c.name;
        EXPECT_EQ(palette, c.palette) << c.name;
        EXPECT_EQ(prefs().CurrentLineWidth, c.currentWidth) << c.name;
        ASSERT_EQ(model().DisplayListCount, 2) << c.name;
        EXPECT_EQ(model().DisplayListHead->lineWidth, c.firstWidth) << c.name;
        EXPECT_EQ(model().DisplayListTail->lineWidth, c.secondWidth) << c.name;
        EXPECT_EQ(model().FillPointCount, c.fillPoints) << c.name;
    }
}

// A damaged header or entry line gives 200 and no display list; a damaged fill
// row gives 202 and keeps the rows before it.
TEST_F(SlideFilesTest, DamagedSlidesAreRefused) {
    const std::string header = "1 1 1\n0 0 1 1\n1.0 1.0\n";
    struct Case {
        const char* name;
        std::string text;
        int32_t error;
        int32_t entries, fillPoints;
    };
    // In "fill row" the first row is kept and the word "zero" ends the reading, so the good third
    // row is not taken and one fill point remains.
    const Case cases[] = {
        {"empty file", "", 200, 0, 0},
        {"header number", "1 1 x\n0 0 1 1\n1.0 1.0\n1\n0 0 0 0 5\n", 200, 0, 0},
        {"header too short", "1 1 1\n0 0 1\n1.0 1.0\n1\n0 0 0 0 5\n", 200, 0, 0},
        {"decimal comma", "1 1 1\n0 0 1 1\n1,0 1.0\n1\n0 0 0 0 5\n", 200, 0, 0},
        {"no count", header, 200, 0, 0},
        {"count beyond the lines", header + "3\n0 0 0 0 5\n0 0 1 0 5\n", 200, 0, 0},
        {"negative count", header + "-1\n", 200, 0, 0},
        {"entry number", header + "2\n0 0 0 0 5\n0 y 1 0 5\n", 200, 0, 0},
        {"pen outside", header + "1\n0 0 2 0 5\n", 200, 0, 0},
        {"style outside", header + "1\n0 0 1 4 5\n", 200, 0, 0},
        {"entry too long", header + "1\n0 0 1 0 5 1 9\n", 200, 0, 0},
        {"fill row", header + "1\n0 0 0 0 5\n1 1 5 0 3\n1 1 5 zero 3\n2 2 5 0 3\n", 202, 1, 1},
    };
    for (const Case& c : cases) {
        // With this entry in place, a count of 0 shows that a refused slide also clears the old
        // list.
        AddEntry(9, 9, 0, 0, 1, 1);  // freed by every read
        WriteBytes(folder_ / "BILD1", c.text);
        int32_t palette = 0;
        ReadSlideFile(Folder() + "BILD1", palette);
        EXPECT_EQ(model().ErrorCode, c.error) << c.name;
        EXPECT_EQ(model().DisplayListCount, c.entries) << c.name;
        // Counts the nodes themselves, so a counter that disagrees with the list is noticed.
        EXPECT_EQ(Length(model().DisplayListHead, model().DisplayListTail), c.entries) << c.name;
        EXPECT_EQ(model().FillPointCount, c.fillPoints) << c.name;
    }
    int32_t palette = 0;
    ReadSlideFile(Folder() + "missing", palette);
    EXPECT_EQ(model().ErrorCode, 200);
}

// Even when saving fails, the fill points and the waiting lines are dropped, so nothing of this
// slide can run into the next one.
TEST_F(SlideFilesTest, SlideThatCannotBeSavedIsReported) {
    SetUpPicture();
    BeginSlideFile(Folder() + "missing/");
    WriteSlideLines();
    EXPECT_FALSE(FinishSlideFile());
    EXPECT_FALSE(ui_.messages().empty());
    EXPECT_EQ(model().FillPointCount, 0);
    EXPECT_TRUE(slideWriting().SlideLines.empty());
}

}  // namespace
}  // namespace kiv
