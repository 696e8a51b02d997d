// Object texts: reading lines into a shape, writing objects as lines, and the
// round trip through the builder and the object-text cache.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/colour_text.h"
#include "core/groups.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_fixture.h"
#include "core/object_text_cache.h"
#include "core/preferences.h"
#include "protocol/object_builder.h"
#include "protocol/object_text_reader.h"
#include "protocol/object_text_writer.h"
#include "protocol/text_file_save.h"

namespace kiv::test {
namespace {

// Splits as getline does: the final line break adds no empty line, an empty line in the middle is
// kept, and an empty text gives no lines at all.
StringList Lines(const std::string& text) {
    StringList lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A unit cube as the writer writes it: one auxiliary edge, named, mixed and
// non-ASCII colours.
const char* const CubeText =
    "WUERFEL erzeugt von DARA19z\n"
    "konvex nichtmodelliert\n"
    "0.50  0.50  0.50\n"
    "8\n"
    "0.0  0.0  0.0\n"
    "1.0  0.0  0.0\n"
    "1.0  1.0  0.0\n"
    "0.0  1.0  0.0\n"
    "0.0  0.0  1.0\n"
    "1.0  0.0  1.0\n"
    "1.0  1.0  1.0\n"
    "0.0  1.0  1.0\n"
    "12\n"
    "1 2\n2 3\n3 4\n4 1\n5 6\n6 7\n7 8\n8 5\n1 5\n2 6\n3 7\n-4 8\n"
    "6 rot\n"
    "4 rot\n1\n2\n3\n4\n"
    "4 blau\n5\n6\n7\n8\n"
    "4 grün\n1\n10\n5\n9\n"
    "4 12345\n2\n11\n6\n10\n"
    "4 rot\n3\n12\n7\n11\n"
    "4 schwarz\n4\n9\n8\n12\n";

// Adds the group list to what the base fixture looks after, because a header line names its
// object's group and a group left by another test would change it.
class ObjectTextTest : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        ResetGroupList();
    }
    void TearDown() override {
        ObjectTest::TearDown();
        ResetGroupList();
    }
    // Only the lines are handed over, without a file name, so the cache has to take the name from
    // the text itself; CubeText is later asked for as "WUERFEL.dat".
    static void CacheText(const char* text) { CacheObjectFile(Lines(text)); }
};

// ----- reading

TEST_F(ObjectTextTest, ReadsEverySectionOfAText) {
    const ObjectText read = ReadObjectText(Lines(CubeText));
    // Refers into read, which therefore has to live as long as the checks.
    const BuiltinShape& s = read.shape;
    EXPECT_EQ(read.stop.section, TextSection::Complete);
    EXPECT_EQ(s.attributeText, "konvex nichtmodelliert");
    EXPECT_EQ(s.referencePoint.x, 0.5L);
    ASSERT_EQ(s.points.size(), 8u);
    // The text counts points from 1 and the vector from 0, so index 6 is the seventh point line.
    EXPECT_EQ(s.points[6].x, 1);
    EXPECT_EQ(s.points[6].y, 1);
    EXPECT_EQ(s.points[6].z, 1);
    ASSERT_EQ(s.edges.size(), 12u);
    // The reader keeps the minus sign that marks an auxiliary edge; whoever uses the number as a
    // place has to drop the sign first.
    EXPECT_EQ(s.edges[11].start, -4);
    EXPECT_EQ(s.edges[11].end, 8);
    // Comes from the line with the face count, "6 rot", and is separate from the colours of the
    // single faces.
    EXPECT_EQ(s.faceColour, "rot");
    ASSERT_EQ(s.faces.size(), 6u);
    EXPECT_EQ(s.faces[2].colour, "grün");
    // Colours stay text at this stage, even one given as a number.
    EXPECT_EQ(s.faces[3].colour, "12345");
    // Edge numbers are kept as written, counting from 1.
    EXPECT_EQ(s.faces[2].edges, (std::vector<int>{1, 10, 5, 9}));
}

TEST_F(ObjectTextTest, NumbersThatDoNotReadCountAsZeroAndBadColoursAsBlack) {
    const ObjectText read = ReadObjectText(Lines("T x\n"
                                                 "konvex\n"
                                                 "\n"
                                                 "3\n"
                                                 "1,5  2.0\n"
                                                 "   4.0    5.0   6.0  \n"
                                                 "abc 1e1 -2\n"
                                                 "2\n"
                                                 "1 2\n"
                                                 "x 3\n"
                                                 "1\n"
                                                 "3 lila\n"
                                                 "1\n"
                                                 "2\n"
                                                 "zwei\n"));
    const BuiltinShape& s = read.shape;
    // Bad numbers do not stop the reading; only the structure of the text, its counts and lines,
    // can do that.
    EXPECT_EQ(read.stop.section, TextSection::Complete);
    // The line of the reference point is empty here, and each missing number counts as zero.
    EXPECT_EQ(s.referencePoint.x, 0);
    EXPECT_EQ(s.points[0].x, 0);  // a decimal comma is no number
    EXPECT_EQ(s.points[0].y, 2);
    // The line "1,5  2.0" has only two fields, so the third coordinate is missing.
    EXPECT_EQ(s.points[0].z, 0);
    EXPECT_EQ(s.points[1].x, 4);
    EXPECT_EQ(s.points[1].z, 6);
    // The exponent form is accepted: 1e1 is 10.
    EXPECT_EQ(s.points[2].y, 10);
    EXPECT_EQ(s.points[2].z, -2);
    // The line "x 3" loses only its bad field.
    EXPECT_EQ(s.edges[1].start, 0);
    EXPECT_EQ(s.faceColour, "schwarz");  // a face header without colour
    EXPECT_EQ(s.faces[0].colour, "schwarz");  // a word that is no colour
    EXPECT_EQ(s.faces[0].edges, (std::vector<int>{1, 2, 0}));
}

TEST_F(ObjectTextTest, StopsWhereATextCannotGoOn) {
    // The count is the number that could not be met. In the section Faces it is the number of
    // faces when a whole face is missing, but the number of edges of one face when that face
    // breaks off.
    struct Case {
        const char* text;
        TextSection section;
        int count;
        size_t points, edges, faces;
    };
    // A section of points or edges that breaks off gives nothing: 8 points announced and one
    // present leaves 0. Complete faces before the break are kept, so 2 announced and one present
    // leaves 1. Negative counts stop the reading, and the largest 32-bit count must do so too
    // without the reader making room for that many edges.
    const Case cases[] = {
        {"", TextSection::Points, 0, 0, 0, 0},
        {"T x\nkonvex nichtmodelliert\n", TextSection::Points, 0, 0, 0, 0},
        {"T x\nkonvex nichtmodelliert\n0 0 0\n8\n0 0 0\n", TextSection::Points, 8, 0, 0, 0},
        {"T x\nkonvex nichtmodelliert\n0 0 0\n-2\n", TextSection::Points, -2, 0, 0, 0},
        {"T x\nkonvex nichtmodelliert\n0 0 0\n3\n0 0 0\n1 0 0\n0 1 0\n", TextSection::Edges, 0, 3, 0, 0},
        {"T x\nkonvex nichtmodelliert\n0 0 0\n3\n0 0 0\n1 0 0\n0 1 0\n2147483647\n1 2\n", TextSection::Edges,
         2147483647, 3, 0, 0},
        {"T x\nkonvex nichtmodelliert\n0 0 0\n3\n0 0 0\n1 0 0\n0 1 0\n3\n1 2\n2 3\n3 1\n",
         TextSection::FaceCount, 0, 3, 3, 0},
        {"T x\nkonvex nichtmodelliert\n0 0 0\n3\n0 0 0\n1 0 0\n0 1 0\n3\n1 2\n2 3\n3 1\n-1 rot\n",
         TextSection::FaceCount, -1, 3, 3, 0},
        {"T x\nkonvex nichtmodelliert\n0 0 0\n3\n0 0 0\n1 0 0\n0 1 0\n3\n1 2\n2 3\n3 1\n2 rot\n3\n1\n2\n3\n",
         TextSection::Faces, 2, 3, 3, 1},
        {"T x\nkonvex nichtmodelliert\n0 0 0\n3\n0 0 0\n1 0 0\n0 1 0\n3\n1 2\n2 3\n3 1\n1 rot\n5\n1\n2\n",
         TextSection::Faces, 5, 3, 3, 0},
    };
    for (const Case& c : cases) {
        // Shows the whole text of the failing case, since the cases have no names.
        SCOPED_TRACE(c.text);
        const ObjectText read = ReadObjectText(Lines(c.text));
        EXPECT_EQ(read.stop.section, c.section);
        EXPECT_EQ(read.stop.count, c.count);
        EXPECT_EQ(read.shape.points.size(), c.points);
        EXPECT_EQ(read.shape.edges.size(), c.edges);
        EXPECT_EQ(read.shape.faces.size(), c.faces);
    }
}

// ----- writing

TEST_F(ObjectTextTest, WritesNumbersWithTwelveDecimalsTwoBlanksApart) {
    Objektdaten* object = NewObject();
    AddPoint(object, 1, 0.5L, 0);
    // The third coordinate needs all twelve decimals, the others far fewer.
    AddPoint(object, 2, -0.25L, 1.0L / 3);
    AddPoint(object, 123456.5L, 0, 0);
    object->insidePoint = {0.5L, 2, 0};
    const StringList lines = ObjectTextLines(*object, "P", false);
    // Three lines come before the point count: title, attributes and reference point. With the
    // count and three points that makes at least 7, checked before the lines are indexed.
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[2], "0.50  2.0  0.0");
    EXPECT_EQ(lines[3], "3");
    EXPECT_EQ(lines[4], "1.0  0.50  0.0");
    // Trailing zeros are cut, but one stays after the last digit that counts: -0.25 becomes
    // -0.250, while a third fills its twelve places and gets no zero.
    EXPECT_EQ(lines[5], "2.0  -0.250  0.333333333333");
    EXPECT_EQ(lines[6], "123456.50  0.0  0.0");
}

// Whether the records carry their places as numbers or not: a point of
// another object, even one numbered like a point of this one, is no place.
TEST_F(ObjectTextTest, AnEdgeEndOfAnotherObjectIsWrittenAsNought) {
    Cube cube = BuildCube();
    Cube other = BuildCube();
    // The borrowed point is the second of the other cube. Once both cubes are numbered it carries
    // 2, like this cube's own second point, so a writer that trusted the number would write "1 2".
    cube.edges[0]->endPoint = other.points[1];
    for (const bool numbered : {false, true}) {
        SCOPED_TRACE(numbered);
        for (Objektdaten* o : {cube.object, other.object}) {
            // Counted anew for each object, so both cubes carry 1 to 8 in the numbered round and
            // only zeros in the other.
            int32_t place = 0;
            for (PointNode* p : Walk(o->firstPoint, o->lastPoint)) p->number = numbered ? ++place : 0;
        }
        const StringList lines = ObjectTextLines(*cube.object, "KUBUS", false);
        ASSERT_GT(lines.size(), 14u);
        // Index 13 is the first edge: 3 opening lines, the point count, 8 points and the edge
        // count come before it. The edge after it shows that the others keep their places.
        EXPECT_EQ(lines[13], "1 0");
        EXPECT_EQ(lines[14], "3 4");
    }
}

TEST_F(ObjectTextTest, WritesHeaderTitleEdgesAndFaces) {
    Cube cube = BuildCube();
    Objektdaten* o = cube.object;
    o->colourName = "rot";
    o->lineWidth = 2;
    o->group = -1;  // locked: the group's name all the same
    o->convex = 1;
    // One auxiliary and one contour edge, since only the auxiliary one is written with a minus
    // sign.
    cube.edges[0]->kind = EdgeAuxiliary;
    cube.edges[1]->kind = EdgeContour;
    cube.faces[0]->colour = ColourFromText("blau");
    cube.faces[1]->colour = prefs().ColourValues[16];  // "xy"
    // A colour without a name is written as its number.
    cube.faces[2]->colour = 12345;
    // Makes the first edge number of the fourth face come out with a minus sign.
    cube.faces[3]->firstEdgeUse->orientation = UseInnerLine;

    // Asking for the header puts one line in front, so the indices below lie one higher than in a
    // text without it.
    const StringList lines = ObjectTextLines(*o, "KUBUS", true);
    EXPECT_EQ(lines[0], "KUBUS rot,2,Projekt");
    EXPECT_EQ(lines[1], "KUBUS erzeugt von DARA19z");
    EXPECT_EQ(lines[2], "konvex nichtmodelliert");
    EXPECT_EQ(lines[4], "8");
    EXPECT_EQ(lines[13], "12");
    // Edge 1 runs from point 1 to point 2 and is auxiliary; the contour edge is drawn.
    EXPECT_EQ(lines[14], "-1 2");
    EXPECT_EQ(lines[15], "3 4");
    EXPECT_EQ(lines[26], "6 rot");
    EXPECT_EQ(lines[27], "4 blau");
    EXPECT_EQ(lines[32], "4 xy");
    EXPECT_EQ(lines[37], "4 12345");
    // The first face starts at 27 and each takes five lines, its head and four edges, so the
    // fourth starts at 27 + 3 * 5.
    const size_t face4 = 42;
    EXPECT_EQ(lines[face4], "4 schwarz");
    EXPECT_EQ(lines[face4 + 1].front(), '-');
    EXPECT_EQ(lines.size(), 27u + 6 * 5);

    // The language changes the words of the title line. The attribute and number lines do not come
    // into this check.
    prefs().CurrentLanguage = 0;
    o->colourName.clear();
    const StringList english = ObjectTextLines(*o, "KUBUS", true);
    // Without a colour name the header is the bare title; line width and group are left out as
    // well, although the width is still 2.
    EXPECT_EQ(english[0], "KUBUS");
    EXPECT_EQ(english[1], "KUBUS created by DARA19z");
    // The blank after the face count stays even when no colour follows.
    EXPECT_EQ(english[26], "6 ");
}

TEST_F(ObjectTextTest, ObjectWithoutFacesWritesAFaceCountOfZero) {
    Objektdaten* o = NewObject();
    PointNode* a = AddPoint(o, 0, 0, 0);
    PointNode* b = AddPoint(o, 1, 0, 0);
    AddEdge(o, a, b);
    o->colourName = "grün";
    const StringList lines = ObjectTextLines(*o, "L", false);
    // The face count is written even when it is 0 and still carries the object's colour; a text
    // that ended with the edges would stop the reader at the face count.
    EXPECT_EQ(lines.back(), "0 grün");
    EXPECT_EQ(lines[lines.size() - 2], "1 2");
}

// ----- round trip

TEST_F(ObjectTextTest, CubeWrittenAfterBuildingReadsBackToTheSameText) {
    CacheText(CubeText);
    ASSERT_TRUE(BuildObject(nullptr, -2, "WUERFEL.dat")) << model().ErrorText;
    // A newly built object is the last one in the object list.
    Objektdaten* built = model().ObjectListTail;
    ExpectConsistent();
    EXPECT_EQ(built->pointCount, 8);
    EXPECT_EQ(built->edgeCount, 12);
    EXPECT_EQ(built->faceCount, 6);

    // The same text comes out, and the cache keeps one entry for it.
    EXPECT_EQ(ObjectTextLines(*built, "WUERFEL", false), Lines(CubeText));
    // Emptied so that the single entry found below can only come from the write.
    ClearObjectFileCache();
    // The folder does not have to exist, since a .dat text goes to the cache; the later build
    // finds it by the name without the folder.
    EXPECT_TRUE(WriteObjectFile("/somewhere/WUERFEL.dat", built));
    ASSERT_EQ(objectTextCache().ObjectFileCache.size(), 1u);
    EXPECT_EQ(objectTextCache().ObjectFileCache[0], Lines(CubeText));

    // Built again from the written text: the same geometry, colours and flags.
    ASSERT_TRUE(BuildObject(nullptr, -2, "WUERFEL.dat"));
    Objektdaten* again = model().ObjectListTail;
    // Makes sure that a second object was built, as comparing the first with itself would prove
    // nothing.
    ASSERT_NE(again, built);
    ExpectConsistent();
    EXPECT_EQ(again->convex, built->convex);
    EXPECT_EQ(again->modelled, built->modelled);
    EXPECT_EQ(again->colourName, "rot");
    // Both lists are followed in step, which relies on equal numbers of points and makes a changed
    // order show up as unequal positions. Faces and edges are compared in the same way.
    PointNode* p = again->firstPoint;
    for (PointNode* q : Walk(built->firstPoint, built->lastPoint)) {
        EXPECT_EQ(p->position.x, q->position.x);
        EXPECT_EQ(p->position.y, q->position.y);
        EXPECT_EQ(p->position.z, q->position.z);
        p = p->next;
    }
    FaceNode* f = again->firstFace;
    for (FaceNode* g : Walk(built->firstFace, built->lastFace)) {
        EXPECT_EQ(f->colour, g->colour);
        f = f->next;
    }
    EdgeNode* e = again->firstEdge;
    for (EdgeNode* d : Walk(built->firstEdge, built->lastEdge)) {
        // The minus sign of the last edge has to survive as the kind of the edge.
        EXPECT_EQ(e->kind, d->kind);
        e = e->next;
    }
    EXPECT_EQ(ObjectTextLines(*again, "WUERFEL", false), Lines(CubeText));
}

TEST_F(ObjectTextTest, WritingRenumbersPointsAndEdgesByTheirPlaces) {
    Objektdaten* first = NewObject();
    // One point ahead of the cube, so the cube's first point is number 2 in the model while its
    // place within the object is 1.
    AddPoint(first, 5, 5, 5);
    Cube cube = BuildCube();
    EXPECT_EQ(cube.points[0]->number, 2);
    EXPECT_TRUE(WriteObjectFile("K.dat", cube.object));
    // Writing changes the records themselves: afterwards points and edges carry their places
    // within the object, and the numbers counted over the whole model are gone.
    EXPECT_EQ(cube.points[0]->number, 1);
    EXPECT_EQ(cube.points[7]->number, 8);
    EXPECT_EQ(cube.edges[11]->number, 12);
    EXPECT_TRUE(model().ErrorText.empty());
}

TEST_F(ObjectTextTest, ProjectForOneObjectGoesToDiskWithItsHeaderLine) {
    // A writable array is needed, because mkdtemp replaces the X characters in place.
    char folder[] = "/tmp/kiv_object_text_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    // The file name without folder and ending becomes the title of the text.
    const std::string path = std::string(folder) + "/Einzel.kvp";
    Cube cube = BuildCube();
    cube.object->colourName = "grün";
    cube.object->convex = 1;
    // Set beforehand so that the save can be seen to take it back.
    model().ProjectModified = 1;

    ASSERT_TRUE(WriteObjectFile(path, cube.object));
    // Opened in binary mode, so the line ends arrive as they were written.
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Windows-1252 with CR LF: "grün" is one byte.
    EXPECT_EQ(bytes.rfind("Einzel gr\xFCn,1,Projekt\r\nEinzel erzeugt von DARA19z\r\nkonvex nichtmodelliert\r\n", 0),
              0u);
    EXPECT_EQ(model().ProjectModified, 0);
    ASSERT_NE(model().RecentProjectsTail, nullptr);
    EXPECT_EQ(model().RecentProjectsTail->line, path);
    EXPECT_TRUE(objectTextCache().ObjectFileCache.empty());  // projects are not cached
    // The file has to go first, as rmdir removes only an empty folder.
    std::remove(path.c_str());
    rmdir(folder);
}

TEST_F(ObjectTextTest, CachedTextLeavesTheProjectUnsavedAndTheRecentListAlone) {
    Cube cube = BuildCube();
    model().ProjectModified = 1;
    // The .dat ending sends the text to the cache. That does not count as saving the project, so
    // the mark set above has to stay.
    EXPECT_TRUE(WriteObjectFile("~1234567.dat", cube.object));
    EXPECT_EQ(model().ProjectModified, 1);
    EXPECT_EQ(model().RecentProjectsHead, nullptr);
    // The result is a place in the cache, so 0 is a hit too. The name is looked up without its
    // ending.
    EXPECT_GE(FindCachedObjectFile("~1234567"), 0);
}

TEST_F(ObjectTextTest, FailedSaveReportsFalseAndLeavesNoErrorText) {
    Cube cube = BuildCube();
    model().ProjectModified = 1;
    // The folder is missing, so no file can be created there. The project stays marked as
    // modified, since nothing was saved.
    EXPECT_FALSE(WriteObjectFile("/nonexistent-folder/x/P.kvp", cube.object));
    EXPECT_EQ(model().ProjectModified, 1);
    EXPECT_TRUE(model().ErrorText.empty());
    EXPECT_FALSE(WriteObjectFile("P.dat", nullptr));
}

// The same writes by value: the failure named, nothing shown, ErrorText as it was.
TEST_F(ObjectTextTest, WritingByValueLeavesTheErrorTextAlone) {
    Cube cube = BuildCube();
    // A text set beforehand shows an overwritten and a cleared ErrorText alike.
    model().ErrorText = "before";
    EXPECT_TRUE(WriteObjectText("~1234568.dat", cube.object).ok());
    EXPECT_EQ(model().ErrorText, "before");
    EXPECT_GE(FindCachedObjectFile("~1234568"), 0);

    const std::string path = "/nonexistent-folder/x/P.kvp";
    const Status failed = WriteObjectText(path, cube.object);
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.failure().fault, Fault::NoResult);
    // With position 0, rfind can match only at the very start, so this asks whether the message
    // opens with the path and a line break.
    EXPECT_EQ(failed.failure().text.rfind(path + "\n", 0), 0u) << failed.failure().text;
    EXPECT_EQ(ObjectTextFailureTop(failed.failure()), 100);
    EXPECT_EQ(model().ErrorText, "before");

    const Status none = WriteObjectText("P.dat", nullptr);
    ASSERT_FALSE(none.ok());
    // Without an object the write fails too, but there is no message to show.
    EXPECT_TRUE(none.failure().text.empty());
    EXPECT_EQ(model().ErrorText, "before");
}

}  // namespace
}  // namespace kiv::test
