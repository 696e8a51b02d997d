// kivdump runs a protocol without a window and prints what it built.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "export/vrml_reader.h"
#include "support/command_output.h"
#include "support/file_bytes.h"
#include "support/paths.h"
#include "support/stl_reading.h"

namespace {

struct Result {
    int status = -1;
    std::string out;
};

std::string Fixture(const std::string& name) { return kiv::test::FixturePath(name); }

// Runs kivdump with the arguments (each quoted); standard error goes to the given file.
Result RunKivdump(const std::string& arguments, const std::string& errorFile) {
    const kiv::test::CommandOutput output =
        kiv::test::RunCommand("'" + kiv::test::KivdumpPath() + "' " + arguments + " 2>'" + errorFile + "'");
    return {output.status, output.out};
}

// Runs kivdump on a fixture.
Result Dump(const std::string& fixture, const std::string& errorFile) {
    return RunKivdump("'" + Fixture(fixture) + "'", errorFile);
}

std::string ReadFile(const std::string& path) { return kiv::test::FileBytes(path); }

TEST(Kivdump, PrintsHeaderAndObjectTextOfEveryObject) {
    const Result r = Dump("cube_and_torus.txt", "/dev/null");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, ReadFile(Fixture("cube_and_torus.expected")));
}

TEST(Kivdump, AFailedRunPrintsTheErrorAndExitsWithOne) {
    const std::string errors = ::testing::TempDir() + "kivdump_errors.txt";
    const Result r = Dump("bad_scaling.txt", errors);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(ReadFile(errors).find("(207)"), std::string::npos);
}

// Project files open as the program opens them: object texts packed in the
// file, or a variables section that the variables window's run evaluates.
TEST(Kivdump, RunsProjectFiles) {
    for (const char* project : {"project_keil", "project_variables"}) {
        SCOPED_TRACE(project);
        const Result r = Dump(std::string(project) + ".kvp", "/dev/null");
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, ReadFile(Fixture(std::string(project) + ".expected")));
    }
}

TEST(Kivdump, SavesTheProjectAfterTheRunAndItReopensTheSame) {
    for (const char* project : {"project_keil", "project_variables", "project_all_kinds_utf8"}) {
        SCOPED_TRACE(project);
        const std::string saved = ::testing::TempDir() + "kivdump_saved.kvp";
        std::remove(saved.c_str());
        const std::string arguments = "'" + Fixture(std::string(project) + ".kvp") + "' --save '" + saved + "'";
        const Result first = RunKivdump(arguments, "/dev/null");
        ASSERT_EQ(first.status, 0);
        const Result again = RunKivdump("'" + saved + "'", "/dev/null");
        EXPECT_EQ(again.status, 0);
        EXPECT_EQ(again.out, first.out);
        EXPECT_FALSE(first.out.empty());
        std::remove(saved.c_str());
    }
    // Written as the program writes it: the fixture that the program wrote.
    const std::string saved = ::testing::TempDir() + "kivdump_variables.kvp";
    ASSERT_EQ(RunKivdump("--save '" + saved + "' '" + Fixture("project_variables.kvp") + "'", "/dev/null").status, 0);
    EXPECT_EQ(ReadFile(saved), ReadFile(Fixture("project_variables.kvp")));
    std::remove(saved.c_str());
}

TEST(Kivdump, ADamagedProjectIsReported) {
    const std::string damaged = ::testing::TempDir() + "kivdump_damaged.kvp";
    std::string bytes = ReadFile(Fixture("project_keil.kvp"));
    bytes.replace(bytes.find("KEIL created"), 4, "../KEIL");
    std::ofstream(damaged, std::ios::binary) << bytes;
    const std::string errors = ::testing::TempDir() + "kivdump_damaged_errors.txt";
    const Result r = RunKivdump("'" + damaged + "'", errors);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(ReadFile(errors).find("../KEIL"), std::string::npos);
    std::remove(damaged.c_str());
    std::remove(errors.c_str());
}

// A project opens although two of its packed texts do not read: their objects
// are commented out, and standard error names the file, each text and its fault.
TEST(Kivdump, ObjectsCommentedOutOnOpeningAreNamedOnStandardError) {
    const std::string errors = ::testing::TempDir() + "kivdump_commented_out_errors.txt";
    const Result r = Dump("project_damaged_texts.kvp", errors);
    EXPECT_EQ(r.status, 0);
    // The cube and the wedge are built, nothing else.
    EXPECT_EQ(r.out.find("EW blau,1,Projekt\n"), 0u) << r.out;
    EXPECT_NE(r.out.find("\nKEIL gelb,1,Projekt\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("KAPUTT"), std::string::npos);
    EXPECT_EQ(r.out.find("STUMPF"), std::string::npos);
    const std::string message = ReadFile(errors);
    for (const char* part :
         {"project_damaged_texts.kvp", "Datenfehler im Objekttext KAPUTT:\nDatenfehler: 9 Punkte\nKAPUTT rot",
          "Datenfehler im Objekttext STUMPF:\nDatenfehler", "\nSTUMPF rot", "auskommentiert"})
        EXPECT_NE(message.find(part), std::string::npos) << part << " in:\n" << message;
    EXPECT_EQ(message.find("(94)"), std::string::npos) << message;
    std::remove(errors.c_str());

    // A project that opens without a fault says nothing.
    const Result clean = Dump("project_keil.kvp", errors);
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(ReadFile(errors), "");
    std::remove(errors.c_str());
}

// Object numbers count from 1 in the object list; the text's lines one a line.
TEST(Kivdump, PrintsTheInformationTextOfOneObject) {
    const Result cube = RunKivdump("'" + Fixture("cube_and_torus.txt") + "' --info 1", "/dev/null");
    EXPECT_EQ(cube.status, 0);
    EXPECT_EQ(cube.out,
              " EW\n   T(1,0,0)\n\n 8 Punkte\n 12 Kanten\n kleinste Kante:1.000000\n 6 Flächen\n\n"
              "Oberfläche = 6.00 F.E.\nVolumen = 1.00 V.E.\n\n konvex\n nicht modelliert\n Farbe: rot\n"
              " Linienstärke: 1\n Gruppe: Projekt\n Transparenz: 0 %\n\nInnenpunkt:\n( 1.50/ 0.50/ 0.50)\n");
    const Result torus = RunKivdump("'" + Fixture("cube_and_torus.txt") + "' --info 2", "/dev/null");
    EXPECT_EQ(torus.status, 0);
    EXPECT_EQ(torus.out.substr(0, 7), " TORUS\n");
    for (const char* beyond : {"3", "0", "x"}) {
        const Result r = RunKivdump("'" + Fixture("cube_and_torus.txt") + "' --info " + beyond, "/dev/null");
        EXPECT_NE(r.status, 0) << beyond;
        EXPECT_EQ(r.out, "") << beyond;
    }
}

TEST(Kivdump, AMissingFileIsReported) {
    const Result r = Dump("no_such_file.txt", "/dev/null");
    EXPECT_EQ(r.status, 1);
}

}  // namespace

namespace {

struct ListCounts {
    int visible = 0, hidden = 0, entries = 0;
};

// Pen-down entries of each style in a printed display list.
ListCounts CountDisplayList(const std::string& out) {
    ListCounts counts;
    std::istringstream lines(out);
    std::string x, y;
    int penDown, width, style;
    long colour;
    while (lines >> x >> y >> penDown >> width >> style >> colour) {
        ++counts.entries;
        EXPECT_EQ(x.find(','), std::string::npos);  // numbers without the locale
        if (penDown == 1 && style == 0) ++counts.visible;
        if (penDown == 1 && style == 1) ++counts.hidden;
    }
    return counts;
}

TEST(Kivdump, TheDisplayListOfACubeInEachEdgeMode) {
    struct Row {
        const char* mode;
        int visible, hidden;
    };
    for (const Row& row : {Row{"-1", 12, 0}, Row{"2", 9, 3}, Row{"3", 9, 0}}) {
        SCOPED_TRACE(row.mode);
        const Result r =
            RunKivdump("'" + Fixture("unit_cube.txt") + "' --display-list --mode " + row.mode, "/dev/null");
        EXPECT_EQ(r.status, 0);
        const ListCounts counts = CountDisplayList(r.out);
        EXPECT_EQ(counts.visible, row.visible);
        EXPECT_EQ(counts.hidden, row.hidden);
    }
}

TEST(Kivdump, EveryViewDrawsTheCube) {
    for (const char* name : {"plan", "front", "side", "plan-front", "front-side", "plan-front-side", "axonometry",
                             "frontal-oblique", "horizontal-oblique", "central"}) {
        SCOPED_TRACE(name);
        const Result r = RunKivdump(
            "'" + Fixture("unit_cube.txt") + "' --display-list --mode 3 --view " + name, "/dev/null");
        EXPECT_EQ(r.status, 0);
        EXPECT_GT(CountDisplayList(r.out).visible, 3);
    }
    EXPECT_EQ(RunKivdump("'" + Fixture("unit_cube.txt") + "' --view nowhere", "/dev/null").status, 2);
    EXPECT_EQ(RunKivdump("'" + Fixture("unit_cube.txt") + "' --mode 7", "/dev/null").status, 2);
}

// A = [0,2]³ (red, width 2), B = [1,3]×[1,3]×[1,4] (blue), C a unit cube apart:
// the result is the last object, with A's look, and its counts and volume are
// those of the box arrangement worked out by hand.
TEST(Kivdump, BooleanOperationsOnTwoOverlappingBoxes) {
    struct Row {
        const char* operation;
        int a, b;
        const char *points, *edges, *faces, *volume;
        const char* look;
    };
    const Row rows[] = {
        {"union", 1, 2, " 20 Punkte", " 30 Kanten", " 12 Flächen", "Volumen = 19.00", " Farbe: rot"},
        {"intersection", 1, 2, " 8 Punkte", " 12 Kanten", " 6 Flächen", "Volumen = 1.00", " Farbe: rot"},
        {"difference", 1, 2, " 14 Punkte", " 21 Kanten", " 9 Flächen", "Volumen = 7.00", " Farbe: rot"},
        {"difference", 2, 1, " 14 Punkte", " 21 Kanten", " 9 Flächen", "Volumen = 11.00", " Farbe: blau"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.operation) + " " + std::to_string(row.a));
        const Result r = RunKivdump("'" + Fixture("overlapping_boxes.txt") + "' --boolean " + row.operation + " " +
                                        std::to_string(row.a) + " " + std::to_string(row.b) + " --info 2",
                                    "/dev/null");
        EXPECT_EQ(r.status, 0);
        for (const char* line : {row.points, row.edges, row.faces, row.volume, row.look})
            EXPECT_NE(r.out.find(std::string(line) + (line[0] == 'V' ? " " : "\n")), std::string::npos) << line;
    }
}

TEST(Kivdump, AFailedBooleanOperationIsReported) {
    const std::string errors = ::testing::TempDir() + "kivdump_boolean_errors.txt";
    const Result apart = RunKivdump("'" + Fixture("overlapping_boxes.txt") + "' --boolean intersection 1 3", errors);
    EXPECT_EQ(apart.status, 1);
    EXPECT_EQ(apart.out, "");
    EXPECT_NE(ReadFile(errors).find("(62)"), std::string::npos);
    for (const char* wrong : {"union 1 4", "union 1 1", "join 1 2", "union 1"}) {
        const Result r = RunKivdump("'" + Fixture("overlapping_boxes.txt") + "' --boolean " + wrong, "/dev/null");
        EXPECT_NE(r.status, 0) << wrong;
        EXPECT_EQ(r.out, "") << wrong;
    }
    // A segment is no solid: refused as the command refuses it, before any run.
    const Result segment =
        RunKivdump("'" + kiv::test::SourcePath("examples/measuring.kvp") + "' --boolean difference 3 1", errors);
    EXPECT_EQ(segment.status, 1);
    EXPECT_EQ(segment.out, "");
    EXPECT_NE(ReadFile(errors).find("(20)"), std::string::npos);
}

// A sphere grazing a pyramid's edge: each result once held a sliver face
// whose corners the program takes as one point, and the saved project could
// not be opened again (219).
TEST(Kivdump, ResultsOfASphereGrazingAPyramidReopen) {
    const std::string saved = ::testing::TempDir() + "kivdump_grazing.kvp";
    const std::string errors = ::testing::TempDir() + "kivdump_grazing_errors.txt";
    for (const char* operation : {"union 1 2", "intersection 1 2", "difference 1 2", "difference 2 1"}) {
        SCOPED_TRACE(operation);
        std::remove(saved.c_str());
        const std::string arguments =
            "'" + Fixture("sphere_grazing_pyramid.txt") + "' --boolean " + operation + " --save '" + saved + "'";
        ASSERT_EQ(RunKivdump(arguments, "/dev/null").status, 0);
        const Result again = RunKivdump("'" + saved + "'", errors);
        EXPECT_EQ(again.status, 0);
        EXPECT_EQ(ReadFile(errors), "");
    }
    std::remove(saved.c_str());
    std::remove(errors.c_str());
}

// The points of the object texts in kivdump's output that no edge ends at.
int LonePoints(const std::string& out) {
    std::istringstream lines(out);
    int lone = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" erzeugt von ") == std::string::npos && line.find(" created by ") == std::string::npos) continue;
        std::string skipped;
        std::getline(lines, skipped);  // convex or not
        std::getline(lines, skipped);  // the inside point
        int points = 0, edges = 0;
        lines >> points;
        for (int i = 0; i <= points; ++i) std::getline(lines, skipped);
        lines >> edges;
        std::vector<bool> used(static_cast<size_t>(points) + 1, false);
        for (int i = 0, a = 0, b = 0; i < edges && lines >> a >> b; ++i)  // a minus marks an auxiliary edge
            for (const int end : {std::abs(a), std::abs(b)})
                if (end <= points) used[end] = true;
        for (int i = 1; i <= points; ++i) lone += used[i] ? 0 : 1;
    }
    return lone;
}

// A face or corner poking into the other solid by less than the point
// tolerance: whatever point it left is gone from the result, and from the
// result saved and opened again.
TEST(Kivdump, NoPointWithoutAnEdgeAfterABoolean) {
    const std::string project = ::testing::TempDir() + "kivdump_lone_points.kvp";
    const std::string saved = ::testing::TempDir() + "kivdump_lone_points_saved.kvp";
    const std::string errors = ::testing::TempDir() + "kivdump_lone_points_errors.txt";
    const char* cases[] = {
        "EW rot,1,Projekt\r\n  S(4,4,4)\r\n  T(-2,-2,0.999998)\r\nKUGEL20 blau,1,Projekt\r\n",  // the pole
        "EW rot,1,Projekt\r\n  S(4,4,4)\r\n  T(-2,-2,0.999999)\r\nKUGEL20 blau,1,Projekt\r\n",
        "EW rot,1,Projekt\r\nEW blau,1,Projekt\r\n  S(2,2,2)\r\n  T(-0.5,-0.5,0.999999)\r\n",  // a slab
    };
    for (const char* text : cases) {
        std::ofstream(project, std::ios::binary) << text;
        for (const char* operation : {"union 1 2", "intersection 1 2", "difference 1 2", "difference 2 1"}) {
            SCOPED_TRACE(std::string(text) + operation);
            std::remove(saved.c_str());
            const Result first = RunKivdump(
                "'" + project + "' --boolean " + operation + " --save '" + saved + "'", "/dev/null");
            if (first.status != 0) continue;  // refused: nothing handed back
            EXPECT_EQ(LonePoints(first.out), 0);
            const Result again = RunKivdump("'" + saved + "'", errors);
            EXPECT_EQ(again.status, 0);
            EXPECT_EQ(ReadFile(errors), "");
            EXPECT_EQ(again.out, first.out);
        }
    }
    // The box less the finer sphere whose pole pokes into it is the box.
    std::ofstream(project, std::ios::binary)
        << "EW rot,1,Projekt\r\n  S(4,4,4)\r\n  T(-2,-2,0.999998)\r\nKUGEL40 blau,1,Projekt\r\n";
    const Result box = RunKivdump("'" + project + "' --boolean difference 1 2 --info 1", "/dev/null");
    EXPECT_EQ(box.status, 0);
    EXPECT_NE(box.out.find(" 8 Punkte"), std::string::npos) << box.out;
    for (const std::string& file : {project, saved, errors}) std::remove(file.c_str());
}

// Flush faces: the result is used, and the warning goes to standard error.
TEST(Kivdump, AFlushBooleanOperationWarns) {
    const std::string errors = ::testing::TempDir() + "kivdump_flush_warning.txt";
    const Result r = RunKivdump("'" + Fixture("stacked_cubes.txt") + "' --boolean union 1 2 --info 1", errors);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Volumen = 2.00 "), std::string::npos) << r.out;
    EXPECT_NE(ReadFile(errors).find("(23)"), std::string::npos);
}

// An edge of the unit cube chamfered or rounded; an edge that is not there
// and a strip count out of range are refused.
TEST(Kivdump, ChamferAndRoundAnEdgeOfTheUnitCube) {
    struct Row {
        const char* arguments;
        const char *points, *faces, *volume;
    };
    const Row rows[] = {
        {"--chamfer 1 0 0 0 1 0 0 0.2 0.2", " 10 Punkte", " 7 Flächen", "Volumen = 0.98"},
        {"--round 1 0 0 0 1 0 0 0.3 4", " 16 Punkte", " 10 Flächen", "Volumen = 0.98"},
    };
    for (const Row& row : rows) {
        const Result r = RunKivdump("'" + Fixture("unit_cube.txt") + "' " + row.arguments + " --info 1", "/dev/null");
        EXPECT_EQ(r.status, 0) << row.arguments;
        for (const char* line : {row.points, row.faces, row.volume})
            EXPECT_NE(r.out.find(std::string(line) + (line[0] == 'V' ? " " : "\n")), std::string::npos)
                << row.arguments << ": " << line;
    }
    for (const char* wrong : {"--chamfer 1 0 0 0 1 1 1 0.2 0.2", "--round 1 0 0 0 1 0 0 0.3 1",
                              "--chamfer 2 0 0 0 1 0 0 1 1", "--round 1 0 0 0 1 0 0 -0.3 4",
                              "--chamfer 1 0 0 0 1 0 0 -0.2 0.2", "--round 1 0 0 0 1 0 0 0.3 1e20"}) {
        const Result r = RunKivdump("'" + Fixture("unit_cube.txt") + "' " + wrong, "/dev/null");
        EXPECT_NE(r.status, 0) << wrong;
        EXPECT_EQ(r.out, "") << wrong;
    }
}

// One corner and every corner of the unit cube; a distance beyond half the
// shortest edge and a point that is no corner are refused.
TEST(Kivdump, CornersCutOffTheUnitCube) {
    struct Row {
        const char* operation;
        const char *points, *edges, *faces, *volume;
    };
    const Row rows[] = {
        {"--corner 1 0 0 0 0.5", " 10 Punkte", " 15 Kanten", " 7 Flächen", "Volumen = 0.98"},
        {"--all-corners 1 0.25", " 24 Punkte", " 36 Kanten", " 14 Flächen", "Volumen = 0.98"},
        {"--all-corners 1 0.5", " 12 Punkte", " 24 Kanten", " 14 Flächen", "Volumen = 0.83"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.operation);
        const Result r =
            RunKivdump("'" + Fixture("unit_cube.txt") + "' " + row.operation + " --info 1", "/dev/null");
        EXPECT_EQ(r.status, 0);
        for (const char* line : {row.points, row.edges, row.faces, row.volume})
            EXPECT_NE(r.out.find(std::string(line) + (line[0] == 'V' ? " " : "\n")), std::string::npos) << line;
    }
    for (const char* wrong : {"--all-corners 1 0.6", "--corner 1 0.5 0 0 0.2", "--corner 2 0 0 0 0.5"}) {
        const Result r = RunKivdump("'" + Fixture("unit_cube.txt") + "' " + wrong, "/dev/null");
        EXPECT_NE(r.status, 0) << wrong;
        EXPECT_EQ(r.out, "") << wrong;
    }
}

// The corner at the origin of the square of side 10 rounded with radius 2:
// one more tangent point and nine arc points, ten arc edges, and the square's
// area less the 2×2 kite plus the ten arc triangles (100 - 4 + 20·sin 9°).
TEST(Kivdump, RoundsACornerOfASquare) {
    const Result r =
        RunKivdump("'" + Fixture("square_ten.txt") + "' --round-corner 1 0 0 0 2 --info 1", "/dev/null");
    EXPECT_EQ(r.status, 0);
    for (const char* line : {" 14 Punkte\n", " 14 Kanten\n", " 1 Fläche\n", "Oberfläche = 99.13 "})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    const Result text = RunKivdump("'" + Fixture("square_ten.txt") + "' --round-corner 1 0 0 0 2", "/dev/null");
    EXPECT_EQ(text.out.rfind("~", 0), 0u) << text.out;
    for (const char* wrong : {"--round-corner 1 5 5 0 2", "--round-corner 1 0 0 0 10", "--round-corner 2 0 0 0 2"}) {
        const Result refused = RunKivdump("'" + Fixture("square_ten.txt") + "' " + wrong, "/dev/null");
        EXPECT_NE(refused.status, 0) << wrong;
        EXPECT_EQ(refused.out, "") << wrong;
    }
}

// The unit cube unfolded: 14 points, 24 edges (the five folds twice), its
// area 6; a tab of width 0.2 on each of the 14 outline edges adds 0.16 each.
TEST(Kivdump, UnfoldsTheUnitCubeAndAddsGlueTabs) {
    struct Row {
        const char* operation;
        const char *points, *edges, *area;
    };
    const Row rows[] = {
        {"--unfold 1", " 14 Punkte\n", " 24 Kanten\n", "Oberfläche = 6.00 "},
        {"--unfold 1 --glue-tabs 2 0.2", " 42 Punkte\n", " 80 Kanten\n", "Oberfläche = 8.24 "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.operation);
        const Result r =
            RunKivdump("'" + Fixture("unit_cube.txt") + "' " + row.operation + " --info 2", "/dev/null");
        EXPECT_EQ(r.status, 0);
        for (const char* line : {row.points, row.edges, " 1 Fläche\n", row.area})
            EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    }
    for (const char* wrong : {"--unfold 2", "--glue-tabs 1 0.2", "--unfold 1 --glue-tabs 2 0"}) {
        const Result r = RunKivdump("'" + Fixture("unit_cube.txt") + "' " + wrong, "/dev/null");
        EXPECT_NE(r.status, 0) << wrong;
        EXPECT_EQ(r.out, "") << wrong;
    }
}

// Without the faces at two opposite edges the cube keeps two faces that share
// no edge: no net holds both, and the run fails with the reason.
TEST(Kivdump, AnUnfoldingThatMissesFacesFails) {
    const std::string errors = ::testing::TempDir() + "kivdump_unfold_errors.txt";
    const Result r = RunKivdump("'" + Fixture("unit_cube.txt") +
                                    "' --delete-edge 1 0 0 0 1 0 0 --delete-edge 1 1 1 1 0 1 1 --unfold 1",
                                errors);
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(ReadFile(errors).find("1 of 2 faces reached"), std::string::npos) << ReadFile(errors);
    std::remove(errors.c_str());
}

}  // namespace

// Seen from above, the 40-gon under the cube splits it into the bored cube and
// its core (volumes of the 40-gon prism, area 20·4·sin 9°).
TEST(Kivdump, SplitAlongACurveSeenFromAbove) {
    const Result r =
        RunKivdump("'" + Fixture("cube_and_forty_gon.txt") + "' --view plan --split 1 2 --info 2", "/dev/null");
    EXPECT_EQ(r.status, 0);
    for (const char* line : {" 88 Punkte\n", " 132 Kanten\n", " 46 Flächen\n", "Volumen = 874.85 "})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    const Result core =
        RunKivdump("'" + Fixture("cube_and_forty_gon.txt") + "' --view plan --split 1 2 --info 3", "/dev/null");
    EXPECT_NE(core.out.find("Volumen = 125.15 "), std::string::npos) << core.out;
    EXPECT_EQ(RunKivdump("'" + Fixture("cube_and_forty_gon.txt") + "' --split 1 9", "/dev/null").status, 1);
}

namespace {

// A = [0,2]³ of the boxes drilled along z through (1, 1) with circumradius 0.5:
// 8 − 2·(n/2)·0.25·sin(360°/n) is left; B and C stay, the result is the last object.
TEST(Kivdump, BoringsThroughABox) {
    struct Row {
        const char* arguments;
        const char *points, *edges, *faces, *volume;
    };
    const Row rows[] = {
        {"1 cylindrical 40 1 1 0 0 0 1 0.5", " 88 Punkte", " 132 Kanten", " 46 Flächen", "Volumen = 6.44"},
        {"1 regular 6 1 1 7 0 0 -2 0.5", " 20 Punkte", " 30 Kanten", " 12 Flächen", "Volumen = 6.70"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments);
        const Result r = RunKivdump(
            "'" + Fixture("overlapping_boxes.txt") + "' --bore " + row.arguments + " --info 3", "/dev/null");
        EXPECT_EQ(r.status, 0);
        for (const char* line : {row.points, row.edges, row.faces, row.volume, " Farbe: rot"})
            EXPECT_NE(r.out.find(line), std::string::npos) << line;
    }
    for (const char* wrong : {"1 cylindrical 6 1 1 0 0 0 1 0.5", "1 regular 2 1 1 0 0 0 1 0.5",
                              "1 oval 6 1 1 0 0 0 1 0.5", "1 regular 6 1 1 0 0 0 0 0.5", "4 regular 6 1 1 0 0 0 1 0.5",
                              "1 regular 6 1 1 0 0 0 1 x"}) {
        const Result r = RunKivdump("'" + Fixture("overlapping_boxes.txt") + "' --bore " + std::string(wrong),
                                    "/dev/null");
        EXPECT_NE(r.status, 0) << wrong;
        EXPECT_EQ(r.out, "") << wrong;
    }
}

// A box of side 0.002 takes a square hole of circumradius 0.0005 (sides 70
// tolerances long) as a large box does; a 40-gon of sides 0.8 tolerances is
// refused, and the message says that a face of the cutter has no plane.
TEST(Kivdump, ABoringInASmallSolidDrillsAndARefusalSaysWhy) {
    const std::string project = ::testing::TempDir() + "kivdump_small_box.txt";
    std::ofstream(project) << "EW rot\n  S(0.002,0.002,0.002)\n";
    const Result drilled = RunKivdump("'" + project + "' --bore 1 regular 4 0.001 0.001 0 0 0 1 0.0005 --info 1",
                                      "/dev/null");
    EXPECT_EQ(drilled.status, 0);
    for (const char* line : {" 16 Punkte\n", " 24 Kanten\n", " 10 Flächen\n"})
        EXPECT_NE(drilled.out.find(line), std::string::npos) << line << drilled.out;
    const std::string errors = ::testing::TempDir() + "kivdump_bore_errors.txt";
    const Result refused =
        RunKivdump("'" + project + "' --bore 1 cylindrical 40 0.001 0.001 0 0 0 1 0.00005", errors);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(ReadFile(errors).find("(219)\nkivdump: the boring failed"), std::string::npos) << ReadFile(errors);
    std::remove(errors.c_str());
    std::remove(project.c_str());
}

// A section drawn by its corners: a U whose arms end on one line drills the
// slab [0,4]² × [0,1] to 16 − 5; a bow tie is refused with its message, and
// corners that are not whole triples or a direction of no length are refused.
TEST(Kivdump, ABoringAlongADrawnSection) {
    const std::string project = ::testing::TempDir() + "kivdump_slab.txt";
    std::ofstream(project) << "EW rot\n  S(4,4,1)\n";
    const std::string u = "0.5,0.5,0,3.5,0.5,0,3.5,2.5,0,2.5,2.5,0,2.5,1.5,0,1.5,1.5,0,1.5,2.5,0,0.5,2.5,0";
    const Result drilled = RunKivdump("'" + project + "' --bore 1 drawn 0 0 1 " + u + " --info 1", "/dev/null");
    EXPECT_EQ(drilled.status, 0);
    for (const char* line : {" 24 Punkte\n", " 14 Flächen\n", "Volumen = 11.00 "})
        EXPECT_NE(drilled.out.find(line), std::string::npos) << line << drilled.out;
    const std::string errors = ::testing::TempDir() + "kivdump_drawn_errors.txt";
    const Result crossing = RunKivdump("'" + project + "' --bore 1 drawn 0 0 1 1,1,0,3,3,0,3,1,0,1,3,0", errors);
    EXPECT_EQ(crossing.status, 1);
    EXPECT_NE(ReadFile(errors).find("Die Seiten des Querschnitts schneiden sich.\nkivdump: the boring failed"),
              std::string::npos)
        << ReadFile(errors);
    for (const char* wrong : {"0 0 1 1,1,0,3,3", "0 0 0 1,1,0,3,3,0,3,1,0", "0 0 1 1,1,0,3,3,0", "0 0 x 1,1,0,3,3,0,3,1,0"}) {
        const Result r = RunKivdump("'" + project + "' --bore 1 drawn " + std::string(wrong), "/dev/null");
        EXPECT_NE(r.status, 0) << wrong;
        EXPECT_EQ(r.out, "") << wrong;
    }
    std::remove(errors.c_str());
    std::remove(project.c_str());
}

}  // namespace

// The unit cube cut at z = 0.3: the lower part first, then the upper; a plane
// that only touches the cube, or no plane at all, is refused.
TEST(Kivdump, CuttingTheUnitCubeByAPlane) {
    for (const auto& [object, volume] : {std::pair{1, "Volumen = 0.30 "}, std::pair{2, "Volumen = 0.70 "}}) {
        const Result r = RunKivdump(
            "'" + Fixture("unit_cube.txt") + "' --cut 1 0 0 1 0.3 --info " + std::to_string(object), "/dev/null");
        EXPECT_EQ(r.status, 0);
        for (const char* line : {volume, " 8 Punkte\n", " 12 Kanten\n", " 6 Flächen\n", " modelliert\n"})
            EXPECT_NE(r.out.find(line), std::string::npos) << object << line;
    }
    for (const char* wrong : {"1 0 0 1 1", "1 1 1 1 3", "1 0 0 0 1", "2 0 0 1 0.3", "1 0 0 1"}) {
        const Result r = RunKivdump("'" + Fixture("unit_cube.txt") + "' --cut " + std::string(wrong), "/dev/null");
        EXPECT_NE(r.status, 0) << wrong;
        EXPECT_EQ(r.out, "") << wrong;
    }
}

namespace {

// The common outline of the example's two squares (area 7) and their common
// region around a point of the overlap (the unit square); a point outside
// both and an object named twice are refused.
TEST(Kivdump, CommonOutlineAndAreaOfTwoSquares) {
    const std::string example = "'" + kiv::test::SourcePath("examples/coplanar_polygons.kvp") + "' ";
    const struct {
        const char *operation, *points, *area;
    } rows[] = {{"--outline 1,2", " 8 Punkte\n", "Oberfläche = 7.00 "},
                   {"--area 1.5 1.5 0 1,2", " 4 Punkte\n", "Oberfläche = 1.00 "}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.operation);
        const Result r = RunKivdump(example + row.operation + " --info 4", "/dev/null");
        EXPECT_EQ(r.status, 0);
        for (const char* line : {row.points, row.area}) EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
    }
    for (const char* wrong : {"--area 9 9 0 1,2", "--outline 1,1", "--outline 1,7"}) {
        const Result r = RunKivdump(example + wrong, "/dev/null");
        EXPECT_NE(r.status, 0) << wrong;
        EXPECT_EQ(r.out, "") << wrong;
    }
}

TEST(Kivdump, ExportsTheModelAsAVrmlFileTheStandardReaderAccepts) {
    const std::string out = ::testing::TempDir() + "kivdump_export.wrl";
    const std::string errors = ::testing::TempDir() + "kivdump_vrml_errors.txt";
    const Result r = RunKivdump("'" + Fixture("cube_and_torus.txt") + "' --export wrl '" + out + "'", errors);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(ReadFile(errors), "");
    const std::string text = ReadFile(out);
    EXPECT_EQ(text.rfind("#VRML V2.0 utf8\r\n", 0), 0u);
    EXPECT_NE(text.find("DEF Objekt_2 Transform {"), std::string::npos);
    EXPECT_EQ(kiv::test::VrmlReaderErrors(out), "");
    std::remove(out.c_str());
    std::remove(errors.c_str());
}

TEST(Kivdump, EveryExampleExportsAVrmlFileTheStandardReaderAccepts) {
    const std::string out = ::testing::TempDir() + "kivdump_example.wrl";
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kiv::test::SourcePath("examples"))) {
        if (entry.path().extension() != ".kvp") continue;
        ++examples;
        SCOPED_TRACE(entry.path().filename().string());
        const Result r = RunKivdump("'" + entry.path().string() + "' --export wrl '" + out + "'", "/dev/null");
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(kiv::test::VrmlReaderErrors(out), "");
        std::remove(out.c_str());
    }
    EXPECT_GT(examples, 0);
}

}  // namespace

namespace {

// The export as the menu writes it: the unit cube as twelve outward facets
// that admesh reads without an open edge, a Boolean union closed as well, and
// a target that cannot be written refused with message 197.
TEST(Kivdump, ExportsStlThatAdmeshReads) {
    const std::string out = ::testing::TempDir() + "kivdump_export.stl";
    const std::string booleans = "'" + kiv::test::SourcePath("examples/booleans.kvp") + "'";
    const struct {
        std::string project, operation;
        long facets;  // -1: as the union's triangulation gives
    } rows[] = {{"'" + Fixture("unit_cube.txt") + "'", "", 12}, {booleans, " --boolean union 1 2", -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.project + row.operation);
        std::remove(out.c_str());
        const Result r = RunKivdump(row.project + row.operation + " --export stl '" + out + "'", "/dev/null");
        EXPECT_EQ(r.status, 0);
        const kiv::test::AdmeshReport admesh = kiv::test::RunAdmesh(out);
        ASSERT_TRUE(admesh.ran) << "admesh (tools/install-deps.sh installs it) did not read the file:\n"
                                << admesh.output;
        if (row.facets >= 0) {
            EXPECT_EQ(admesh.facets, row.facets);
        }
        EXPECT_GT(admesh.facets, 0);
        EXPECT_EQ(admesh.disconnectedFacets, 0);
        EXPECT_EQ(admesh.normalsFixed, 0);
        EXPECT_EQ(ReadFile(out).size(), 84u + 50u * static_cast<size_t>(admesh.facets));
    }
    const std::string errors = ::testing::TempDir() + "kivdump_stl_errors.txt";
    const Result r = RunKivdump("'" + Fixture("unit_cube.txt") + "' --export stl /nonexistent-folder/x.stl", errors);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(ReadFile(errors).find("(197)"), std::string::npos);
}

}  // namespace
