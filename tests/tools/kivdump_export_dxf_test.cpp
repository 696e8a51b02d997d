// kivdump --export dxf: the drawing of a view read back by a standard DXF
// reader (ezdxf, from tools/install-deps.sh), which finds no error and as many
// lines on each layer as the display list draws.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kivdump_run.h"
#include "support/command_output.h"
#include "support/paths.h"

namespace kiv::test {
namespace {

namespace fs = std::filesystem;

// Prints the audit's error count, then one line per entity: type, layer, line
// type, length.
constexpr const char* ReadBack = R"(
import sys
import ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("errors", len(doc.audit().errors))
for e in doc.modelspace():
    length = (e.dxf.end - e.dxf.start).magnitude if e.dxftype() == "LINE" else 0
    print(e.dxftype(), e.dxf.layer, e.dxf.get("linetype", "BYLAYER"), length)
)";

// `errors` begins at -1 so that a missing reader is not taken for an audit without errors.
// `visibleLengths` holds one length for each line counted in `visible`.
struct ReadBackResult {
    int errors = -1, visible = 0, hidden = 0, others = 0;
    std::vector<double> visibleLengths;
};

// Failures are recorded with ADD_FAILURE, since the ASSERT macros cannot be used in a function
// that returns a value. The test has then failed whatever counts come back, and the caller goes on
// with them.
ReadBackResult ReadWithEzdxf(const std::string& path) {
    const std::string reader = "/usr/bin/python3";
    ReadBackResult result;
    if (!fs::exists(reader)) {
        ADD_FAILURE() << reader << " is missing: run tools/install-deps.sh";
        return result;
    }
    const std::string script = ::testing::TempDir() + "kiv_dxf_read_back.py";
    // The stream is a temporary that ends with this statement, which writes out and closes the
    // script before Python opens it.
    std::ofstream(script) << ReadBack;
    const std::string command = reader + " '" + script + "' '" + path + "' 2>&1";
    const std::string out = kiv::test::RunCommand(command).out;
    std::istringstream lines(out);
    std::string first;
    // The first line must read "errors" and a number. A Python traceback begins otherwise, and
    // because standard error is joined to the output, it appears in the failure message.
    if (!(lines >> first >> result.errors) || first != "errors") {
        ADD_FAILURE() << "ezdxf did not read " << path << " (is python3-ezdxf installed? tools/install-deps.sh):\n"
                      << out;
        return result;
    }
    std::string type, layer, lineType;
    double length = 0;
    // Four fields are read for each entity, split at blanks, so the names of layers and line types
    // must be single words. The script prints a length of 0 for what is not a line, which keeps
    // the fields in step.
    while (lines >> type >> layer >> lineType >> length) {
        if (type != "LINE") ++result.others;
        else if (layer == "1" && lineType == "VERDECKT") ++result.hidden;
        else if (layer == "0") ++result.visible, result.visibleLengths.push_back(length);
        else ++result.others;
    }
    return result;
}

struct Segments {
    int visible = 0, hidden = 0;
};

// Counted from the printed display list: a pen-down entry draws from the one
// before; only the hidden style is hidden.
Segments CountSegments(const std::string& displayList) {
    Segments s;
    std::istringstream lines(displayList);
    std::string x, y;
    int penDown, width, style;
    long colour;
    bool first = true;
    // The coordinates are read as text because only the pen and the style matter here. The loop
    // ends at the first entry that does not fit the six fields.
    while (lines >> x >> y >> penDown >> width >> style >> colour) {
        // The conditional chooses which counter is raised. The first entry has none before it and
        // draws nothing: pen 0, 1, 1 with styles 0, 0, 1 gives one visible and one hidden segment.
        if (!first && penDown == 1) ++(style == 1 ? s.hidden : s.visible);
        first = false;
    }
    return s;
}

std::string TempFile(const std::string& name) { return ::testing::TempDir() + name; }

// Each row runs kivdump twice with the same project, view and mode, once for the display list and
// once for the drawing, so the expected counts come from the program's own list and not from fixed
// numbers.
TEST(KivdumpExportDxf, EveryDrawnSegmentIsReadBackAsALine) {
    struct Row {
        std::string project, view, mode;
    };
    const std::vector<Row> rows = {{FixturePath("unit_cube.txt"), "plan", "3"},
                                   {FixturePath("unit_cube.txt"), "axonometry", "2"},
                                   {FixturePath("cube_and_torus.txt"), "front", "-1"},
                                   {SourcePath("examples/house.kvp"), "central", "2"},
                                   {SourcePath("examples/house.kvp"), "plan-front-side", "3"}};
    const std::string out = TempFile("kiv_export.dxf");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.project + " " + row.view + " " + row.mode);
        const std::string viewArguments = " --view " + row.view + " --mode " + row.mode;
        const KivdumpRun list = RunKivdumpWith("'" + row.project + "'" + viewArguments + " --display-list");
        ASSERT_EQ(list.status, 0) << list.errors;
        const Segments expected = CountSegments(list.out);
        // Without this, an empty or unreadable display list would agree with an empty drawing at
        // zero lines.
        ASSERT_GT(expected.visible, 0);

        // The rows share one file name, so the drawing of the row before is removed; otherwise an
        // export that wrote nothing could pass by the old file.
        std::remove(out.c_str());
        const KivdumpRun run = RunKivdumpWith("'" + row.project + "'" + viewArguments + " --export dxf '" + out + "'");
        ASSERT_EQ(run.status, 0) << run.errors;
        const ReadBackResult read = ReadWithEzdxf(out);
        EXPECT_EQ(read.errors, 0);
        EXPECT_EQ(read.visible, expected.visible);
        EXPECT_EQ(read.hidden, expected.hidden);
        EXPECT_EQ(read.others, 0);
        // Equal counts would also hold if neither side had hidden lines, so the rows in mode 2
        // must show some.
        if (row.mode == "2") {
            EXPECT_GT(read.hidden, 0);
        }
    }
    std::remove(out.c_str());
}

// Seen from above, the unit cube's edges are 1 cm, written as 10 mm.
TEST(KivdumpExportDxf, TheUnitCubeFromAboveHasTenMillimetreEdges) {
    const std::string out = TempFile("kiv_cube_plan.dxf");
    std::remove(out.c_str());
    const KivdumpRun run = RunKivdumpOn("unit_cube.txt", "--view plan --mode 3 --export dxf '" + out + "'");
    ASSERT_EQ(run.status, 0) << run.errors;
    const ReadBackResult read = ReadWithEzdxf(out);
    EXPECT_EQ(read.errors, 0);
    // Asserted first, as the loop below would pass over an empty list without checking anything.
    // Every visible line is then measured, so an upright edge written as a line of length 0 would
    // fail as well.
    ASSERT_GE(read.visible, 4);
    for (double length : read.visibleLengths) EXPECT_NEAR(length, 10, 1e-4);
    std::remove(out.c_str());
}

TEST(KivdumpExportDxf, AFailedExportIsReportedAndWritesNothing) {
    // The folder does not exist, so the file cannot be opened there. The last check of this part
    // makes sure that the export did not create the folder either.
    const fs::path missing = fs::path(TempFile("kiv_no_such_folder")) / "drawing.dxf";
    const KivdumpRun run = RunKivdumpOn("unit_cube.txt", "--export dxf '" + missing.string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find(missing.string()), std::string::npos);
    EXPECT_FALSE(fs::exists(missing.parent_path()));

    // An unknown format must be refused with a message that names dxf. The path given ends in dwg,
    // so repeating it would not satisfy the search.
    const KivdumpRun unknown = RunKivdumpOn("unit_cube.txt", "--export dwg '" + TempFile("kiv.dwg") + "'");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.errors.find("dxf"), std::string::npos);
    EXPECT_FALSE(fs::exists(TempFile("kiv.dwg")));
}

}  // namespace
}  // namespace kiv::test
