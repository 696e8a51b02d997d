// The slides of a folder, the moves of a show and the deletion of a slide, and
// the colours a slide's fill rows paint with.

#include "export/slide_show.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/colour_text.h"
#include "core/preferences.h"
#include "display/slide_files.h"
#include "export/slide_fill_colour.h"
#include "export/slide_list.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

class SlideFolderTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "kiv_slide_show_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        ModelTest::TearDown();
    }
    std::string Folder() const { return folder_.string() + "/"; }
    void Make(const std::string& name) const { std::ofstream(folder_ / name) << name; }
    std::vector<std::string> Names(const std::vector<SlideListEntry>& slides) const {
        std::vector<std::string> names;
        for (const SlideListEntry& s : slides) names.push_back(fs::path(s.fileName).filename().string());
        return names;
    }

    fs::path folder_;
};

// Saving numbers the next slide above every name the show lists, whatever
// the names in the folder.
TEST_F(SlideFolderTest, SavingAndShowingAgreeOnTheSlides) {
    for (const char* name : {"BILD+9", "BILD 9", "BILD3000000000", "bild07", "BILD1.5", "BILD-12", "BILD2"}) Make(name);
    const std::vector<SlideListEntry> slides = FindSlides(Folder());
    EXPECT_EQ(Names(slides), (std::vector<std::string>{"BILD2", "bild07", "BILD3000000000"}));
    ASSERT_FALSE(slides.empty());
    EXPECT_EQ(HighestPictureNumber(Folder()), slides.back().number);
    BeginSlideFile(Folder());
    EXPECT_EQ(slideWriting().SlideFileName, Folder() + "BILD3000000001");
}

// Sorted by number, each with its own name; of BILD5 and BILD05 one is listed.
TEST_F(SlideFolderTest, TheListKeepsTheNamesFoundInNumberOrder) {
    for (const char* name : {"BILD10", "bild7", "BILD2", "BILD1", "BILD1.5", "Bild3.txt", "BILDER", "BILD05", "BILD5"})
        Make(name);
    fs::create_directory(folder_ / "BILD8");  // a folder is no slide
    const std::vector<SlideListEntry> slides = FindSlides(Folder());
    EXPECT_EQ(Names(slides), (std::vector<std::string>{"BILD1", "BILD2", "BILD05", "bild7", "BILD10"}));
    ASSERT_EQ(slides.size(), 5u);
    EXPECT_EQ(slides[3].number, 7);
    EXPECT_EQ(slides[3].fileName, Folder() + "bild7");
    EXPECT_TRUE(FindSlides(Folder() + "missing/").empty());
}

TEST_F(SlideFolderTest, MovesWrapRoundAndTheStartFallsBackToTheFirst) {
    for (const char* name : {"BILD1", "bild7", "BILD10"}) Make(name);
    SlideShow show(Folder());
    struct Start {
        int32_t asked, position;
    };
    for (const Start s : {Start{0, 1}, Start{2, 2}, Start{3, 3}, Start{4, 1}, Start{-1, 1}}) {
        ASSERT_TRUE(show.start(s.asked));
        EXPECT_EQ(show.position(), s.position) << s.asked;
    }
    ASSERT_TRUE(show.start(1));
    show.move(SlideShowCommand::Previous);
    EXPECT_EQ(show.shown().number, 10);
    show.move(SlideShowCommand::Next);
    EXPECT_EQ(show.shown().number, 1);
    show.move(SlideShowCommand::Next);
    show.move(SlideShowCommand::Next);
    show.move(SlideShowCommand::Next);
    EXPECT_EQ(show.shown().number, 1);
    show.move(SlideShowCommand::Next);
    show.move(SlideShowCommand::First);
    EXPECT_EQ(show.position(), 1);
    EXPECT_FALSE(SlideShow(Folder() + "missing/").start(1));
}

// The file found is deleted, not one of the name the number would give; the
// show goes on with the slide after it, or before it after a move back.
TEST_F(SlideFolderTest, DeletingRemovesTheShownFileAndMovesOn) {
    for (const char* name : {"BILD1", "bild7", "BILD10", "BILD12"}) Make(name);
    Make("PICT7");
    SlideShow show(Folder());
    ASSERT_TRUE(show.start(1));
    show.move(SlideShowCommand::Next);
    ASSERT_EQ(show.shown().number, 7);
    ASSERT_TRUE(show.deleteShown());
    EXPECT_FALSE(fs::exists(folder_ / "bild7"));
    EXPECT_EQ(show.count(), 3);
    EXPECT_EQ(show.shown().number, 10);

    show.move(SlideShowCommand::Previous);  // at 1
    show.move(SlideShowCommand::Previous);  // wrapped to 12
    ASSERT_TRUE(show.deleteShown());
    EXPECT_EQ(show.shown().number, 10);

    show.move(SlideShowCommand::Next);  // wrapped to 1, the first
    ASSERT_TRUE(show.deleteShown());
    EXPECT_EQ(show.shown().number, 10);
    EXPECT_FALSE(show.deleteShown());
    EXPECT_TRUE(show.empty());
    EXPECT_TRUE(fs::exists(folder_ / "PICT7"));
}

class SlideFillColourTest : public test::ModelTest {};

TEST_F(SlideFillColourTest, ValuesNameTableEntriesOrStandForThemselves) {
    SlideColourTable table = prefs().ColourValues;
    const int32_t named = table[5];
    ASSERT_GT(named, MixedColourIndex);
    EXPECT_EQ(SlideColourIndex(3, table), 3);
    EXPECT_EQ(SlideColourIndex(named, table), 5);
    table[MixedColourIndex] = 0;
    EXPECT_EQ(SlideColourIndex(MixedColourIndex, table), MixedColourIndex);
    EXPECT_EQ(table[MixedColourIndex], 241 + 128 * 256 + 128 * 65536);
    const int32_t unnamed = 0x336699;
    EXPECT_EQ(SlideColourIndex(unnamed, table), MixedColourIndex);
    EXPECT_EQ(table[MixedColourIndex], unnamed);
    EXPECT_EQ(SlideFillColour(unnamed, 0, 0, table), unnamed);
    EXPECT_EQ(SlideFillColour(4, 0, 0, table), table[4]);
}

// Modes of old screens move the index within the table only; beyond it the
// row's own entry stays, and a value beyond the table is black.
TEST_F(SlideFillColourTest, PaletteModesStayInsideTheTable) {
    struct Case {
        int index;
        int32_t mode;
        int expected;
    };
    const Case cases[] = {
        {4, 0, 4},   {4, -3, 4},  {4, 6, 0},   {4, 15, 0},  {16, 4, 15}, {15, 12, 17},
        {3, 1, 3},   {3, 14, 3},  {0, 2, 0},   {-1, 0, 0},  {-1, 4, 0},  {18, 0, 0},
    };
    for (const Case& c : cases) {
        const int index = PaletteIndex(c.index, c.mode);
        EXPECT_EQ(index, c.expected) << c.index << " in mode " << c.mode;
        EXPECT_GE(index, 0);
        EXPECT_LT(index, ColourTableSize);
    }
    SlideColourTable table = prefs().ColourValues;
    // Mode 6 fills black, lightened 8 per level: level 3 is the grey 24.
    EXPECT_EQ(SlideFillColour(12, 3, 6, table), 24 + 24 * 256 + 24 * 65536);
    EXPECT_EQ(SlideFillColour(-7, 0, 0, table), table[0]);
}

}  // namespace
}  // namespace kiv
