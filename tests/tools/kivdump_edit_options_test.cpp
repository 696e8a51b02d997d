// kivdump's options that delete edges and faces, copy and colour a face, stand
// a prism on a segment and make a grid of curves: the printed counts and
// measures against what the geometry gives, and the refusals.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kivdump_run.h"
#include "support/paths.h"

namespace kiv::test {
namespace {

struct Expected {
    const char* arguments;
    std::vector<const char*> lines;  // each found in the output
};

void ExpectLines(const std::string& fixture, const Expected& row) {
    SCOPED_TRACE(row.arguments);
    const KivdumpRun run = RunKivdumpOn(fixture, row.arguments);
    EXPECT_EQ(run.status, 0) << run.errors;
    for (const char* line : row.lines) EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

struct Refusal {
    const char* arguments;
    const char* reason;  // found on standard error
};

void ExpectRefusal(const std::string& project, const Refusal& row) {
    SCOPED_TRACE(row.arguments);
    const KivdumpRun run = RunKivdumpWith("'" + project + "' " + row.arguments);
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.errors.find(row.reason), std::string::npos) << run.errors;
}

int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// An edge takes its two faces along; a face leaves its edges; the cube keeps
// its eight corners throughout.
TEST(KivdumpEditOptions, DeletingEdgesAndFacesOfTheUnitCube) {
    const Expected rows[] = {
        {"--delete-edge 1 0 0 0 1 0 0 --info 1", {" 8 Punkte\n", " 11 Kanten\n", " 4 Flächen\n"}},
        {"--delete-edge 1 1 1 1 1 1 0 --info 1", {" 8 Punkte\n", " 11 Kanten\n", " 4 Flächen\n"}},
        {"--delete-face 1 0 0 0 1 0 0 0 1 0 --info 1", {" 8 Punkte\n", " 12 Kanten\n", " 5 Flächen\n"}},
        {"--delete-face 1 0 1 1 1 1 1 1 1 0 --info 1", {" 8 Punkte\n", " 12 Kanten\n", " 5 Flächen\n"}},
        {"--delete-faces 1 --info 1", {" 8 Punkte\n", " 12 Kanten\n", " 0 Flächen\n"}},
        {"--delete-edge 1 0 0 0 1 0 0 --delete-edge 1 1 1 1 0 1 1 --info 1",
         {" 8 Punkte\n", " 10 Kanten\n", " 2 Flächen\n"}},
    };
    for (const Expected& row : rows) ExpectLines("unit_cube.txt", row);
}

// The edited object is stored: the saved project reopens to the same object.
TEST(KivdumpEditOptions, AnEditedObjectIsStoredWithTheProject) {
    for (const char* edit :
         {"--delete-edge 1 0 0 0 1 0 0", "--delete-faces 1", "--face-colour 1 blau 0 0 0 1 0 0 0 1 0"}) {
        SCOPED_TRACE(edit);
        const std::string saved = ::testing::TempDir() + "kivdump_edited.kvp";
        std::remove(saved.c_str());
        const KivdumpRun edited = RunKivdumpOn("unit_cube.txt", std::string(edit) + " --save '" + saved + "'");
        ASSERT_EQ(edited.status, 0) << edited.errors;
        const KivdumpRun reopened = RunKivdumpWith("'" + saved + "'");
        EXPECT_EQ(reopened.status, 0);
        EXPECT_EQ(reopened.out, edited.out);
        std::remove(saved.c_str());
    }
}

TEST(KivdumpEditOptions, DeletionsThatCannotBeDoneAreRefused) {
    const std::string cube = FixturePath("unit_cube.txt");
    const Refusal rows[] = {
        {"--delete-edge 1 0 0 0 1 1 1", "(26)"},  // a diagonal, no edge
        {"--delete-edge 2 0 0 0 1 0 0", "there is no object 2"},
        {"--delete-edge 1 0 0 0 1 0 x", "x is no number"},
        {"--delete-face 1 0 0 0 1 1 1 0 1 0", "no face with these three corners"},
        {"--delete-face 3 0 0 0 1 0 0 0 1 0", "there is no object 3"},
        {"--delete-faces 2", "there is no object 2"},
        {"--delete-faces 1 --delete-faces 1", "has no faces"},
        {"--delete-faces 1 --delete-face 1 0 0 0 1 0 0 0 1 0", "no face with these three corners"},
    };
    for (const Refusal& row : rows) ExpectRefusal(cube, row);
    // The segment of the example is its only edge.
    ExpectRefusal(SourcePath("examples/figures_and_curves.kvp"), {"--delete-edge 8 0 0 3 2 1.5 0", "(135)"});
}

// A copied face is a plane figure of its own; a coloured face is stored in a
// new object text that ends the object list.
TEST(KivdumpEditOptions, CopyingAndColouringAFace) {
    ExpectLines("unit_cube.txt", {"--copy-face 1 0 0 1 1 0 1 1 1 1 --info 2",
                                  {" 4 Punkte\n", " 4 Kanten\n", " 1 Fläche\n", "Oberfläche = 1.00 "}});
    ExpectLines("overlapping_boxes.txt", {"--copy-face 2 1 1 4 3 1 4 3 3 4 --info 4",
                                          {" 4 Punkte\n", " 1 Fläche\n", "Oberfläche = 4.00 ", " Farbe: blau\n"}});
    const KivdumpRun coloured = RunKivdumpOn("unit_cube.txt", "--face-colour 1 Blau 0 0 0 1 0 0 0 1 0");
    EXPECT_EQ(coloured.status, 0) << coloured.errors;
    EXPECT_EQ(coloured.out.rfind("~", 0), 0u) << coloured.out;
    EXPECT_EQ(Occurrences(coloured.out, "\n4 blau\n"), 1) << coloured.out;
    EXPECT_EQ(Occurrences(coloured.out, "\n4 rot\n"), 5) << coloured.out;
    // The recoloured first box goes to the end; the others keep their order.
    ExpectLines("overlapping_boxes.txt", {"--face-colour 1 gelb 0 0 0 2 0 0 0 2 0 --info 3",
                                          {" 8 Punkte\n", " 6 Flächen\n", "Volumen = 8.00 ", " Farbe: rot\n"}});
    ExpectLines("overlapping_boxes.txt",
                {"--face-colour 1 gelb 0 0 0 2 0 0 0 2 0 --info 1", {"Volumen = 12.00 ", " Farbe: blau\n"}});
}

TEST(KivdumpEditOptions, FacesThatCannotBeCopiedOrColouredAreRefused) {
    const std::string cube = FixturePath("unit_cube.txt");
    const Refusal rows[] = {
        {"--copy-face 1 0 0 0 1 1 1 0 1 0", "no face with these three corners"},
        {"--copy-face 2 0 0 0 1 0 0 0 1 0", "there is no object 2"},
        {"--face-colour 1 mauve 0 0 0 1 0 0 0 1 0", "mauve is no colour name"},
        {"--face-colour 1 blau 0 0 0 1 0 0 0 1 1", "no face with these three corners"},
        {"--face-colour 0 blau 0 0 0 1 0 0 0 1 0", "there is no object 0"},
    };
    for (const Refusal& row : rows) ExpectRefusal(cube, row);
}

// Regular m-gons of circumradius r have the area m·r²·sin(360°/m)/2: 2.598 for
// the unit hexagon, 2 r² for a square. The prism of height 5: 12.99 and
// 2·2.598 + 6·5; the square pyramid of height 3 along x: 2, and 2 + 4 faces of
// base √2 and height √9.5; the frustum from the square of radius 2 to that of
// radius 1, height 3: 3/3·(8 + 2 + 4) and 8 + 2 + 4 trapezoids.
TEST(KivdumpEditOptions, PrismPyramidAndFrustumOnASegment) {
    const Expected rows[] = {
        {"--prism 6 0 0 0 0 0 5 1 1 --info 2",
         {" PR6G2\n", " 12 Punkte\n", " 18 Kanten\n", " 8 Flächen\n", "Volumen = 12.99 ", "Oberfläche = 35.20 "}},
        {"--prism 4 0 0 0 3 0 0 1 0 --info 2",
         {" PY4G1\n", " 5 Punkte\n", " 8 Kanten\n", " 5 Flächen\n", "Volumen = 2.00 ", "Oberfläche = 10.72 "}},
        {"--prism 4 3 0 0 0 0 0 0 1 --info 2", {" PY4G1\n", " 5 Punkte\n", "Volumen = 2.00 ", "Oberfläche = 10.72 "}},
        {"--prism 4 0 0 0 0 0 3 2 1 --info 2",
         {" PR4G2\n", " 8 Punkte\n", " 6 Flächen\n", "Volumen = 14.00 ", "Oberfläche = 36.15 "}},
    };
    for (const Expected& row : rows) ExpectLines("unit_cube.txt", row);
}

TEST(KivdumpEditOptions, PrismsTheDialogWouldRefuseAreRefused) {
    const std::string cube = FixturePath("unit_cube.txt");
    const Refusal rows[] = {
        {"--prism 2 0 0 0 0 0 5 1 1", "m = 3,4,..."},     {"--prism 4.5 0 0 0 0 0 5 1 1", "m = 3,4,..."},
        {"--prism 6 0 0 0 0 0 5 -1 1", "r1 >= 0 !"},      {"--prism 6 0 0 0 0 0 5 1 -1", "r2 >= 0 !"},
        {"--prism 6 0 0 0 0 0 5 0 0", "r1 + r2 > 0 !"},   {"--prism 6 1 1 1 1 1 1 1 1", "the two points are equal"},
        {"--prism 6 0 0 0 0 0 five 1 1", "five is no number"},
    };
    for (const Refusal& row : rows) ExpectRefusal(cube, row);
}

// Curves of five points as rows: rows·4 row edges and (rows − 1)·5 column
// edges; the curves stay.
TEST(KivdumpEditOptions, AGridOfCurves) {
    const Expected rows[] = {
        {"--grid 1,2,3 --info 5", {" 15 Punkte\n", " 22 Kanten\n", " 0 Flächen\n"}},
        {"--grid 3,1 --info 5", {" 10 Punkte\n", " 13 Kanten\n"}},
        {"--grid 1,2,3 --info 4", {" KURVE\n", " 6 Punkte\n"}},
    };
    for (const Expected& row : rows) ExpectLines("four_curves.txt", row);
    const std::string curves = FixturePath("four_curves.txt");
    const Refusal refusals[] = {
        {"--grid 1,2,4", "do not have the same number of points"},
        {"--grid 1,9", "there is no object 9"},
        {"--grid 1,1", "object 1 is named twice"},
    };
    for (const Refusal& row : refusals) ExpectRefusal(curves, row);
}

}  // namespace
}  // namespace kiv::test
