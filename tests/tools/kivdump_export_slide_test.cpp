// kivdump --export sld: the drawing of a view as a slide file, read back by the
// slide show's reader: the display list kivdump prints, in a frame that holds
// the drawing with a margin of a twentieth on each side.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "display/slide_files.h"
#include "display/view_state.h"
#include "kivdump_run.h"
#include "support/model_fixture.h"

namespace kiv::test {
namespace {

namespace fs = std::filesystem;

struct Entry {
    double x = 0, y = 0;
    int penDown = 0, width = 0, style = 0;
    long colour = 0;
};

std::vector<Entry> PrintedDisplayList(const std::string& out) {
    std::vector<Entry> entries;
    std::istringstream lines(out);
    Entry e;
    while (lines >> e.x >> e.y >> e.penDown >> e.width >> e.style >> e.colour) entries.push_back(e);
    return entries;
}

void ExpectFrameAroundEntries(const std::vector<Entry>& entries) {
    double minX = entries[0].x, maxX = minX, minY = entries[0].y, maxY = minY;
    for (const Entry& e : entries) {
        minX = std::min(minX, e.x), maxX = std::max(maxX, e.x);
        minY = std::min(minY, e.y), maxY = std::max(maxY, e.y);
    }
    const ViewState& v = view();
    const double w = maxX - minX, h = maxY - minY, tolerance = 1e-4;
    EXPECT_NEAR(static_cast<double>(v.ImageMinX), minX - w / 20, tolerance);
    EXPECT_NEAR(static_cast<double>(v.ImageMaxX), maxX + w / 20, tolerance);
    EXPECT_NEAR(static_cast<double>(v.ImageMinY), minY - h / 20, tolerance);
    EXPECT_NEAR(static_cast<double>(v.ImageMaxY), maxY + h / 20, tolerance);
    EXPECT_NEAR(static_cast<double>(v.ImageWidth), 1.1 * w, tolerance);
    EXPECT_NEAR(static_cast<double>(v.ImageHeight), 1.1 * h, tolerance);
}

using KivdumpExportSlide = ModelTest;

TEST_F(KivdumpExportSlide, TheSlideHoldsTheDisplayListInItsFrame) {
    struct Row {
        std::string project, view, mode;
    };
    const std::vector<Row> rows = {{FixturePath("unit_cube.txt"), "plan", "3"},
                                   {FixturePath("cube_and_torus.txt"), "axonometry", "2"},
                                   {SourcePath("examples/house.kvp"), "central", "-1"}};
    const std::string out = ::testing::TempDir() + "kiv_export_slide";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.project + " " + row.view + " " + row.mode);
        const std::string arguments = "'" + row.project + "' --view " + row.view + " --mode " + row.mode;
        const KivdumpRun list = RunKivdumpWith(arguments + " --display-list");
        ASSERT_EQ(list.status, 0) << list.errors;
        const std::vector<Entry> expected = PrintedDisplayList(list.out);
        ASSERT_GT(expected.size(), 4u);

        std::remove(out.c_str());
        const KivdumpRun run = RunKivdumpWith(arguments + " --export sld '" + out + "'");
        ASSERT_EQ(run.status, 0) << run.errors;
        int32_t palette = -1;
        ReadSlideFile(out, palette);
        ASSERT_EQ(model().ErrorCode, 0);
        EXPECT_EQ(palette, 0);
        const ModelState& m = model();
        ASSERT_EQ(Length(m.DisplayListHead, m.DisplayListTail), expected.size());
        size_t i = 0;
        for (const DisplayListEntry* e : Walk(m.DisplayListHead, m.DisplayListTail)) {
            const Entry& want = expected[i++];
            EXPECT_NEAR(static_cast<double>(e->x), want.x, 1e-5);
            EXPECT_NEAR(static_cast<double>(e->y), want.y, 1e-5);
            EXPECT_EQ(e->penDown, want.penDown);
            EXPECT_EQ(e->style, want.style);
            EXPECT_EQ(e->colour, want.colour);
            EXPECT_EQ(e->lineWidth, want.width);
        }
        ExpectFrameAroundEntries(expected);
    }
    std::remove(out.c_str());
}

TEST(KivdumpExportSlideFailure, NothingIsWrittenAndTheReasonIsGiven) {
    const std::string empty = ::testing::TempDir() + "kiv_empty_drawing.txt";
    WriteFileBytes(empty, "");
    struct Row {
        std::string project, out, reason;
    };
    const std::vector<Row> rows = {
        {FixturePath("unit_cube.txt"), ::testing::TempDir() + "kiv_no_slide_folder/slide", "cannot write"},
        {empty, ::testing::TempDir() + "kiv_empty_slide", "the drawing is empty"},
        {FixturePath("unit_cube.txt"), ::testing::TempDir() + "kiv_slide.dat", "*.dat"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.out);
        const KivdumpRun run = RunKivdumpWith("'" + row.project + "' --export sld '" + row.out + "'");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.errors.find(row.reason), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find(row.out), std::string::npos) << run.errors;
        EXPECT_FALSE(fs::exists(row.out));
    }
    EXPECT_FALSE(fs::exists(::testing::TempDir() + "kiv_no_slide_folder"));
    std::remove(empty.c_str());
}

}  // namespace
}  // namespace kiv::test
