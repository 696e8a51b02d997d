// The object builder: objects from object texts, from the catalogue and as
// copies; the data errors of texts; and that a failed build leaves nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/colour_text.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_fixture.h"
#include "core/object_text_cache.h"
#include "core/preferences.h"
#include "geometry/face_planes.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/catalogue_query.h"
#include "protocol/object_builder.h"

namespace kiv::test {
namespace {

// Splits at line feeds. A closing line feed adds no empty last line, and an empty text gives an
// empty list, which callers have to check before they touch element 0.
StringList Lines(const std::string& text) {
    StringList lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The inverse of Lines: each line gets a line feed, the last one too, so that splitting the result
// gives the same list again.
std::string Join(const StringList& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The unit cube; line 3 is the point count, 12 the edge count, 13 the first
// edge, 25 the face header, 26 the first face line and 27 its first edge.
const char* const CubeText =
    "KAPUTT erzeugt von DARA19z\n"
    "konvex nichtmodelliert\n"
    "0.50  0.50  0.50\n"
    "8\n"
    "0.0  0.0  0.0\n1.0  0.0  0.0\n1.0  1.0  0.0\n0.0  1.0  0.0\n"
    "0.0  0.0  1.0\n1.0  0.0  1.0\n1.0  1.0  1.0\n0.0  1.0  1.0\n"
    "12\n"
    "1 2\n2 3\n3 4\n4 1\n5 6\n6 7\n7 8\n8 5\n1 5\n2 6\n3 7\n4 8\n"
    "6 rot\n"
    "4 rot\n1\n2\n3\n4\n"
    "4 rot\n5\n6\n7\n8\n"
    "4 rot\n1\n10\n5\n9\n"
    "4 rot\n2\n11\n6\n10\n"
    "4 rot\n3\n12\n7\n11\n"
    "4 rot\n4\n9\n8\n12\n";

std::string CubeWith(size_t line, const std::string& replacement) {
    StringList lines = Lines(CubeText);
    lines[line] = replacement;
    return Join(lines);
}

std::string CubeUpTo(size_t lineCount) {
    StringList lines = Lines(CubeText);
    lines.resize(lineCount);
    return Join(lines);
}

// A tetrahedron whose faces say their colours in three ways.
const char* const Tetra =
    "TETRA erzeugt von DARA19z\n"
    "konvex nichtmodelliert\n"
    "0.25 0.25 0.25\n"
    "4\n"
    "0 0 0\n2 0 0\n0 2 0\n0 0 2\n"
    "6\n"
    "1 2\n2 3\n3 1\n1 4\n-2 4\n3 4\n"
    "4\n"
    "3 blau\n1\n2\n3\n"
    "3\n1\n5\n4\n"
    "3 lila\n2\n6\n5\n"
    "3 12345\n3\n6\n4\n";

// Everything that a failed build must leave as it found it.
struct ModelPicture {
    // The counters as the model keeps them. They are held apart from the node counts below,
    // because a rollback could restore one and forget the other.
    int32_t objects, points, edges, faces;
    // Found by walking the lists from head to tail, independently of the counters.
    long pointNodes, edgeNodes, faceNodes;
    // Tails are compared by address, which also shows a node that was replaced by another while
    // the length stayed the same.
    Objektdaten* tail;
    PointNode* pointTail;
    EdgeNode* edgeTail;
    FaceNode* faceTail;
    long madeObjects;

    // The values are matched to the fields by position, so a new field needs its value at the same
    // place in this list. Nodes are not copied; the picture holds their addresses.
    static ModelPicture Take() {
        const ModelState& m = model();
        return {m.ObjectCount,
                m.PointCount,
                m.EdgeCount,
                m.FaceCount,
                Length(m.PointListHead, m.PointListTail),
                Length(m.EdgeListHead, m.EdgeListTail),
                Length(m.FaceListHead, m.FaceListTail),
                m.ObjectListTail,
                m.PointListTail,
                m.EdgeListTail,
                m.FaceListTail,
                Length(m.MadeObjectsHead, m.MadeObjectsTail)};
    }
    // Called on the later picture with the earlier one as argument. Besides comparing values it
    // follows the tail pointers, so it must run while those nodes still exist.
    void ExpectSame(const ModelPicture& o) const {
        EXPECT_EQ(objects, o.objects);
        EXPECT_EQ(points, o.points);
        EXPECT_EQ(edges, o.edges);
        EXPECT_EQ(faces, o.faces);
        EXPECT_EQ(pointNodes, o.pointNodes);
        EXPECT_EQ(edgeNodes, o.edgeNodes);
        EXPECT_EQ(faceNodes, o.faceNodes);
        EXPECT_EQ(tail, o.tail);
        EXPECT_EQ(pointTail, o.pointTail);
        EXPECT_EQ(edgeTail, o.edgeTail);
        EXPECT_EQ(faceTail, o.faceTail);
        EXPECT_EQ(madeObjects, o.madeObjects);
        // A restored tail may still point on to nodes of the failed object, which a length
        // measured up to the tail would not show. The tail is null when the list is empty, hence
        // the test before the access.
        if (pointTail) {
            EXPECT_EQ(pointTail->next, nullptr);
        }
        if (edgeTail) {
            EXPECT_EQ(edgeTail->next, nullptr);
        }
        if (faceTail) {
            EXPECT_EQ(faceTail->next, nullptr);
        }
    }
};

// Fixture with one shortcut for each source of a new object: a text put in the cache first, or a
// catalogue kind. Both pass no source object; copies call BuildObject directly with the source and
// type 0.
class BuilderTest : public ObjectTest {
protected:
    // An object text under the name, then the build.
    static bool BuildText(const std::string& name, const std::string& text) {
        // The name is given once and used twice, in the first line of the cached text and as the
        // file name of the build, so that the build finds this text.
        StringList lines = Lines(text);
        if (!lines.empty()) lines[0] = name + " erzeugt von DARA19z";
        CacheObjectFile(lines);
        // Type -2 selects the object text from the cache; the result is false when the build
        // failed, with the reason in the model's error fields.
        return BuildObject(nullptr, -2, name + ".dat");
    }
    // Without a header colour the empty string is passed on, and the object then comes out as
    // "schwarz".
    static bool BuildBuiltin(const std::string& name, const std::string& headerColour = std::string()) {
        return BuildObject(nullptr, BuiltinObjectType(name), name + ".dat", headerColour);
    }
};

// ----- data errors

TEST_F(BuilderTest, FaultyTextsFailWithTheirDataErrorAndLeaveNothingBehind) {
    // Each case changes or cuts the cube text at one place, so that the expected message can have
    // just one cause.
    struct Case {
        std::string text;
        std::string german, english;
    };
    // Both texts end in a colon without a space, and the two point numbers are appended directly,
    // signs included: the edge line "-9 1" gives "-9 - 1".
    const std::string m183 = "(183) ungültige Nummer des Anfangs-\noder Endpunktes einer Kante:";
    const std::string e183 = "(183) invalid number of the first\nor last point of an edge:";
    // The cube has 8 points and 12 edges, so point 9 and edges 13 and -13 are just out of range,
    // while 0 is no valid number for either. A face with 2 edges is refused as too small.
    const Case cases[] = {
        {CubeWith(3, "1"), "Datenfehler: 1 Punkte", "Data error: 1 points"},
        {CubeWith(12, "0"), "Datenfehler: 0 Kante(n)", "Data error: 0 edge(s)"},
        {CubeWith(13, "0 5"), m183 + "0 - 5", e183 + "0 - 5"},
        {CubeWith(14, "3 9"), m183 + "3 - 9", e183 + "3 - 9"},
        {CubeWith(15, "3 0"), m183 + "3 - 0", e183 + "3 - 0"},
        {CubeWith(16, "-9 1"), m183 + "-9 - 1", e183 + "-9 - 1"},
        {CubeWith(25, "-1 rot"), "Datenfehler: -1 Fläche(n)!", "Data error: -1 facet(s)!"},
        {CubeWith(26, "2 rot"), "Datenfehler: 2 Fläche(n)!", "Data error: 2 facet(s)!"},
        {CubeWith(27, "13"), "Datenfehler:13 unzulässige Kantennr.", "Data error:13 number of edge is not allowed."},
        {CubeWith(28, "-13"), "Datenfehler:-13 unzulässige Kantennr.",
         "Data error:-13 number of edge is not allowed."},
        {CubeWith(29, "0"), "Datenfehler:0 unzulässige Kantennr.", "Data error:0 number of edge is not allowed."},
        // Texts that end early, and counts that promise more lines than follow.
        {CubeUpTo(1), "Datenfehler: 0 Punkte", "Data error: 0 points"},
        {CubeUpTo(9), "Datenfehler: 8 Punkte", "Data error: 8 points"},
        {CubeUpTo(20), "Datenfehler: 12 Kante(n)", "Data error: 12 edge(s)"},
        {CubeUpTo(25), "Datenfehler: 0 Fläche(n)!", "Data error: 0 facet(s)!"},
        {CubeUpTo(28), "Datenfehler: 6 Fläche(n)!", "Data error: 6 facet(s)!"},
        {CubeWith(51, "9 rot"), "Datenfehler: 9 Fläche(n)!", "Data error: 9 facet(s)!"},
        {CubeUpTo(46), "Datenfehler: 6 Fläche(n)!", "Data error: 6 facet(s)!"},
        {CubeWith(25, "2000000000 rot"), "Datenfehler: 2000000000 Fläche(n)!",
         "Data error: 2000000000 facet(s)!"},
        // A bad edge before the place where the text ends is met first.
        {CubeWith(13, "0 5").substr(0, CubeWith(13, "0 5").find("4 rot\n5")), m183 + "0 - 5", e183 + "0 - 5"},
    };
    // The failed builds must append behind an existing object. With empty lists the tails would be
    // null and the checks on their next pointers would be skipped.
    ASSERT_TRUE(BuildText("TETRA", Tetra));
    // Language 1 expects the German text and 0 the English one. Message 94 is fetched inside the
    // loop, so it follows the language too.
    for (const int language : {1, 0}) {
        prefs().CurrentLanguage = language;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.german + " / " + c.text.substr(0, 200));
            // All cases use the name KAPUTT, so the text of the round before has to go before the
            // next one is cached.
            ClearObjectFileCache();
            const ModelPicture before = ModelPicture::Take();
            EXPECT_FALSE(BuildText("KAPUTT", c.text));
            EXPECT_EQ(model().ErrorCode, DataErrorCode);
            // The whole text is file name, data error and message 94 on a new line. For the first
            // case it starts "KAPUTT.dat. Datenfehler: 1 Punkte".
            EXPECT_EQ(model().ErrorText,
                      "KAPUTT.dat. " + (language == 1 ? c.german : c.english) + "\n" + MessageText(94));
            ModelPicture::Take().ExpectSame(before);
            ExpectConsistent();
        }
    }
}

// A missing text is reported like one with no points, so a caller cannot tell the two apart by the
// message.
TEST_F(BuilderTest, NameWithoutCachedTextIsAnEmptyText) {
    EXPECT_FALSE(BuildObject(nullptr, -2, "FEHLT.dat"));
    EXPECT_EQ(model().ErrorCode, DataErrorCode);
    EXPECT_EQ(model().ErrorText, "FEHLT.dat. Datenfehler: 0 Punkte\n" + MessageText(94));
    EXPECT_EQ(model().ObjectListHead, nullptr);
}

// The three points lie on the x axis. Counts and numbers are all valid, so the shape check passes
// and the failure comes from computing the face's plane.
TEST_F(BuilderTest, FaceWithoutPlaneFailsAndIsTakenOutAgain) {
    ASSERT_TRUE(BuildText("TETRA", Tetra));
    const ModelPicture before = ModelPicture::Take();
    EXPECT_FALSE(BuildText("LINIE", "LINIE\nnichtkonvex nichtmodelliert\n0 0 0\n3\n0 0 0\n1 0 0\n2 0 0\n"
                                    "3\n1 2\n2 3\n3 1\n1 rot\n3 rot\n1\n2\n3\n"));
    EXPECT_EQ(model().ErrorCode, DataErrorCode);
    EXPECT_EQ(model().ErrorText, "LINIE.dat. " + MessageText(219) + "\n" + MessageText(94));
    // The object is taken out again, so a pointer left here would refer to a removed object.
    EXPECT_EQ(facePlanes().PlaneFailureObject, nullptr);
    ModelPicture::Take().ExpectSame(before);
    ExpectConsistent();
}

// Works on a shape alone, without touching the model. Several errors are put in at once and
// removed one by one to show which is reported first.
TEST_F(BuilderTest, ShapeErrorsComeInTheOrderOfTheText) {
    BuiltinShape shape;
    EXPECT_EQ(ShapeDataError(shape), "Datenfehler: 0 Punkte");
    shape.points.resize(3);
    shape.edges = {{1, 2}, {2, 3}, {3, 1}};
    // Two errors: the second face has 2 edges, and the third names edge 4 where there are 3. The
    // earlier face wins although its error is of another kind.
    shape.faces = {{"", {1, 2, 3}}, {"", {1, 2}}, {"", {1, 4, 2}}};
    EXPECT_EQ(ShapeDataError(shape), "Datenfehler: 2 Fläche(n)!");
    // A negative edge number counts towards the three edges a face needs, so the second face is
    // now valid and the third one's edge 4 is met.
    shape.faces[1].edges.push_back(-3);
    EXPECT_EQ(ShapeDataError(shape), "Datenfehler:4 unzulässige Kantennr.");
    shape.faces[2].edges[1] = -3;
    EXPECT_EQ(ShapeDataError(shape), "");
    // Where a text stopped, its error follows those of the parts read before it.
    EXPECT_EQ(ShapeDataError(shape, {TextSection::Faces, 7}), "Datenfehler: 7 Fläche(n)!");
    // Edge 1 now ends at point 4 of 3. A text that stopped at the face count had its edges read
    // already, so the bad edge is reported; one that stopped among the edges reports the promised
    // count of 9 instead.
    shape.edges[0].end = 4;
    EXPECT_EQ(ShapeDataError(shape, {TextSection::FaceCount, 7}), MessageText(183) + "1 - 4");
    EXPECT_EQ(ShapeDataError(shape, {TextSection::Edges, 9}), "Datenfehler: 9 Kante(n)");
}

// ----- building from texts

TEST_F(BuilderTest, TextBuildsAnObjectAtTheTailsOfTheGlobalLists) {
    Cube earlier = BuildCube();
    // Makes the build start the list of made objects anew; the check for a single entry at the end
    // relies on it.
    model().RestartMadeObjects = 1;
    ASSERT_TRUE(BuildText("TETRA", Tetra)) << model().ErrorText;
    ModelState& m = model();
    EXPECT_EQ(m.ErrorCode, 0);
    EXPECT_TRUE(m.ErrorText.empty());
    Objektdaten* o = m.ObjectListTail;
    ASSERT_NE(o, earlier.object);
    EXPECT_EQ(m.ObjectCount, 2);
    // The cube's 8 points, 12 edges and 6 faces plus the tetrahedron's 4, 6 and 4.
    EXPECT_EQ(m.PointCount, 12);
    EXPECT_EQ(m.EdgeCount, 18);
    EXPECT_EQ(m.FaceCount, 10);
    // An object owns a stretch of the global list, so its first point directly follows the last
    // point of the object before it.
    EXPECT_EQ(o->firstPoint, earlier.object->lastPoint->next);
    EXPECT_EQ(o->lastPoint, m.PointListTail);
    EXPECT_EQ(o->lastEdge, m.EdgeListTail);
    EXPECT_EQ(o->lastFace, m.FaceListTail);
    ExpectConsistent();
    ExpectClosedSolid(o);

    // Numbers follow the earlier object's; the fifth edge is auxiliary.
    EXPECT_EQ(o->firstPoint->number, 9);
    EXPECT_EQ(o->lastEdge->number, 18);
    // The text line is "-2 4": the minus sign marks the edge as auxiliary and is not part of the
    // point number, so the edge still starts at point 2. At counts from 1.
    EdgeNode* fifth = At(5, o->firstEdge, o->lastEdge);
    EXPECT_EQ(fifth->kind, EdgeAuxiliary);
    EXPECT_EQ(fifth->startPoint, At(2, o->firstPoint, o->lastPoint));
    EXPECT_EQ(At(4, o->firstPoint, o->lastPoint)->position.z, 2);

    EXPECT_EQ(o->colourName, "schwarz");  // the face header names no colour
    EXPECT_EQ(o->convex, 1);
    EXPECT_EQ(o->modelled, 0);
    EXPECT_EQ(o->visible, 1);
    // 0.25 is exact in binary, so the comparison needs no tolerance.
    EXPECT_EQ(o->insidePoint.x, 0.25L);
    EXPECT_EQ(o->xMax, 2);
    EXPECT_EQ(o->zMin, 0);
    // One value for each face in the order of the text: a colour name, no colour, the word "lila",
    // which comes out as 0 like a missing colour, and a number that is taken as it stands.
    const int32_t colours[] = {ColourFromText("blau"), 0, 0, 12345};
    int k = 0;
    for (FaceNode* f : Walk(o->firstFace, o->lastFace)) {
        EXPECT_EQ(f->colour, colours[k++]);
        EXPECT_EQ(f->edgeCount, 3);
        // Planes face away from the inside point.
        const Vector3& p = f->firstEdgeUse->edge->startPoint->position;
        // Any point of the face serves, since all of them give the same product with the normal.
        // For the bottom face, point (0, 0, 0) gives (-0.25, -0.25, -0.25), and the normal (0, 0,
        // -1) yields 0.25.
        const Vector3 out{p.x - 0.25L, p.y - 0.25L, p.z - 0.25L};
        EXPECT_GT(VecDot(f->plane.normal, out), 0);
    }
    ASSERT_EQ(Length(m.MadeObjectsHead, m.MadeObjectsTail), 1);
    EXPECT_EQ(m.MadeObjectsHead->object, o);
}

TEST_F(BuilderTest, MadeObjectsRestartOnlyWhenAsked) {
    model().RestartMadeObjects = 0;
    ASSERT_TRUE(BuildText("TETRA", Tetra));
    ASSERT_TRUE(BuildText("TETRA", Tetra));
    EXPECT_EQ(Length(model().MadeObjectsHead, model().MadeObjectsTail), 2);
    // The two entries so far are dropped and the third build is entered alone.
    model().RestartMadeObjects = 1;
    ASSERT_TRUE(BuildText("TETRA", Tetra));
    ASSERT_EQ(Length(model().MadeObjectsHead, model().MadeObjectsTail), 1);
    EXPECT_EQ(model().MadeObjectsHead->object, model().ObjectListTail);
}

// A face count of 0 is valid, unlike -1, and its line still gives the object's colour. The
// object's face pointers must then be null, not left at the global tail.
TEST_F(BuilderTest, TextWithoutFacesIsAWireFrame) {
    ASSERT_TRUE(BuildText("DRAHT", "DRAHT\nnichtkonvex nichtmodelliert\n0 0 0\n3\n0 0 0\n1 0 0\n1 1 0\n"
                                   "2\n1 2\n-2 3\n0 grün\n"));
    Objektdaten* o = model().ObjectListTail;
    EXPECT_EQ(o->faceCount, 0);
    EXPECT_EQ(o->firstFace, nullptr);
    EXPECT_EQ(o->lastFace, nullptr);
    EXPECT_EQ(o->edgeCount, 2);
    EXPECT_EQ(o->colourName, "grün");
    EXPECT_EQ(o->lastEdge->kind, EdgeAuxiliary);
    EXPECT_EQ(model().FaceCount, 0);
    ExpectConsistent();
}

// A minus sign in a face differs from one in the edge list: here it marks how this face uses edge
// 5, the diagonal, and there it marks the edge itself as auxiliary.
TEST_F(BuilderTest, NegativeEdgeNumberOfAFaceIsALineInsideIt) {
    ASSERT_TRUE(BuildText("QUADRAT", "QUADRAT\nkonvex nichtmodelliert\n0.5 0.5 0\n4\n0 0 0\n1 0 0\n1 1 0\n0 1 0\n"
                                     "5\n1 2\n2 3\n3 4\n4 1\n1 3\n1 gelb\n5 gelb\n1\n2\n-5\n3\n4\n"));
    Objektdaten* o = model().ObjectListTail;
    FaceNode* f = o->firstFace;
    ASSERT_EQ(f->edgeCount, 5);
    EdgeUseNode* third = At(3, f->firstEdgeUse, f->lastEdgeUse);
    EXPECT_EQ(third->orientation, UseInnerLine);
    EXPECT_EQ(third->edge, o->lastEdge);
    EXPECT_EQ(f->firstEdgeUse->orientation, UseBoundary);
    // An inner line is linked to its face just as a boundary edge is.
    EXPECT_EQ(o->lastEdge->face1, f);
    // The inside point lies in the plane of the square, so it cannot decide which way the normal
    // points; the sign is left open.
    EXPECT_NEAR(static_cast<double>(std::fabs(f->plane.normal.z)), 1.0, 1e-12);
    ExpectConsistent();
}

// ----- building from the catalogue

TEST_F(BuilderTest, CatalogueCubeTakesTheHeaderColourForItsFaces) {
    ASSERT_TRUE(BuildBuiltin("EW")) << model().ErrorText;
    Objektdaten* plain = model().ObjectListTail;
    ExpectUnitCube(plain);
    EXPECT_EQ(plain->colourName, "schwarz");
    EXPECT_EQ(plain->convex, 1);

    ASSERT_TRUE(BuildBuiltin("EW", "blau")) << model().ErrorText;
    Objektdaten* blue = model().ObjectListTail;
    ExpectUnitCube(blue);
    EXPECT_EQ(blue->colourName, "blau");
    // The catalogue cube's faces bring no colour of their own, so the header colour reaches all of
    // them.
    for (FaceNode* f : Walk(blue->firstFace, blue->lastFace)) EXPECT_EQ(f->colour, ColourFromText("blau"));
    EXPECT_EQ(model().ObjectCount, 2);
    EXPECT_EQ(model().PointCount, 16);
    ExpectConsistent();
}

TEST_F(BuilderTest, CatalogueFacesWithTheirOwnColourKeepIt) {
    ASSERT_TRUE(BuildBuiltin("WALMX", "blau")) << model().ErrorText;
    Objektdaten* o = model().ObjectListTail;
    // Some faces of this kind are red by themselves and the rest take the header colour; the sum
    // shows that no face got a third colour.
    int blue = 0, red = 0;
    for (FaceNode* f : Walk(o->firstFace, o->lastFace)) {
        blue += f->colour == ColourFromText("blau");
        red += f->colour == ColourFromText("rot");
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(blue, 0);
    EXPECT_EQ(red + blue, o->faceCount);

    // The drawing colour's name counts as no colour of its own.
    prefs().DrawingColour = 1;  // rot
    ASSERT_TRUE(BuildBuiltin("WALMX", "gelb"));
    o = model().ObjectListTail;
    // The faces that stayed red above are yellow now, because red has become the drawing colour.
    for (FaceNode* f : Walk(o->firstFace, o->lastFace)) EXPECT_EQ(f->colour, ColourFromText("gelb"));
}

TEST_F(BuilderTest, CatalogueIsAskedWithTheNumbersOfTheName) {
    // A reference to the shared query, so each build below changes what q shows and the checks
    // have to follow their build at once.
    readint& q = CatalogueQuery();
    ASSERT_TRUE(BuildBuiltin("PR6G2")) << model().ErrorText;
    EXPECT_EQ(q.keyword, "PR");
    EXPECT_EQ(q.n, 6);
    EXPECT_EQ(q.m, 2);
    // A closed prism of six sides.
    Objektdaten* prism = model().ObjectListTail;
    // Six sides give 2 * 6 points, 3 * 6 edges and 6 + 2 faces.
    EXPECT_EQ(prism->pointCount, 12);
    EXPECT_EQ(prism->edgeCount, 18);
    EXPECT_EQ(prism->faceCount, 8);
    ExpectClosedSolid(prism);
    // The result is ignored, because what matters is the query: DK is asked for as kind PY with n
    // negative.
    BuildBuiltin("DK");
    EXPECT_EQ(q.keyword, "PY");
    EXPECT_EQ(q.n, -40);
    EXPECT_EQ(q.m, 1);
    // A name without digits gets n = 40 and m = 0, which also replaces the values left by the
    // build before.
    BuildBuiltin("EW");
    EXPECT_EQ(q.keyword, "EW");
    EXPECT_EQ(q.n, 40);
    EXPECT_EQ(q.m, 0);
    // A parametric kind keeps the numbers of its DEF line.
    q.n = 7;
    q.m = 12;
    BuildBuiltin("TORUS");
    EXPECT_EQ(q.keyword, "TORUS");
    EXPECT_EQ(q.n, 7);
    EXPECT_EQ(q.m, 12);
    ExpectConsistent();
}

TEST_F(BuilderTest, CatalogueRefusalLeavesItsTextWithoutErrorCode) {
    const Generator* torus = FindGenerator("TORUS");
    if (!torus || !torus->make) GTEST_SKIP() << "the torus is not in the catalogue yet";
    // Must come before the query is filled, since building EW sets n and m itself. It also gives
    // the lists a tail to be compared.
    ASSERT_TRUE(BuildBuiltin("EW"));
    const ModelPicture before = ModelPicture::Take();
    readint& q = CatalogueQuery();
    q.defValues[0] = 0;  // no tube radius
    q.defValues[2] = 3;
    q.defValues[3] = 360;
    q.m = 8;
    q.n = 8;
    EXPECT_FALSE(BuildBuiltin("TORUS"));
    // The code stays 0 although the build failed, so callers have to go by the return value and
    // not by the error code.
    EXPECT_EQ(model().ErrorCode, 0);
    EXPECT_FALSE(model().ErrorText.empty());
    ModelPicture::Take().ExpectSame(before);
}

TEST_F(BuilderTest, KindMissingFromTheCatalogueAnswersNoPoints) {
    for (const std::string_view keyword : BuiltinKeywords) {
        const std::string name(keyword);
        // Digits in a name are read as numbers for the query, as in PR6G2, so such a keyword is
        // left out here.
        if (name.find_first_of("0123456789") != std::string::npos) continue;
        const Generator* generator = FindGenerator(name);
        if (generator && generator->make) continue;
        EXPECT_FALSE(BuildBuiltin(name));
        EXPECT_EQ(model().ErrorCode, DataErrorCode);
        EXPECT_EQ(model().ErrorText, name + ".dat. Datenfehler: 0 Punkte\n" + MessageText(94));
        EXPECT_EQ(model().ObjectListHead, nullptr);
        // One missing kind is enough; the skip below is reached when none was found.
        return;
    }
    GTEST_SKIP() << "every kind is in the catalogue";
}

// ----- the outcome by value

// BuildNewObject hands back what BuildObject leaves in the error fields, and
// leaves those fields as they were; a face without a plane is told once.
TEST_F(BuilderTest, NewObjectReportsByValueAndLeavesTheErrorFieldsAlone) {
    const std::string line = "LINIE\nnichtkonvex nichtmodelliert\n0 0 0\n3\n0 0 0\n1 0 0\n2 0 0\n"
                             "3\n1 2\n2 3\n3 1\n1 rot\n3 rot\n1\n2\n3\n";
    struct Case {
        const char* name;
        std::string text;  // empty: no text in the cache
        Fault fault;
        // How often the control's tell function is expected to be called.
        int told;  // messages 219 told
    };
    const Case cases[] = {
        {"KAPUTT", CubeWith(3, "1"), Fault::BadOperands, 0},
        {"FEHLT", "", Fault::BadOperands, 0},
        {"LINIE", line, Fault::BadOperands, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.text.empty()) {
            StringList lines = Lines(c.text);
            lines[0] = std::string(c.name) + " erzeugt von DARA19z";
            CacheObjectFile(lines);
        }
        // The reference run: its code and text are kept and then compared with what BuildNewObject
        // returns for the same input.
        EXPECT_FALSE(BuildObject(nullptr, -2, std::string(c.name) + ".dat"));
        const int32_t code = model().ErrorCode;
        const std::string text = model().ErrorText;
        // Marker values that neither a success nor one of these failures would leave, so any write
        // to the fields shows.
        model().ErrorCode = 7;
        model().ErrorText = "before";
        int told = 0;
        RunControl control;
        // The counter is captured by reference and is read after the build has returned.
        control.tell = [&](const Failure& failure) {
            EXPECT_EQ(failure.message, PlaneFailedMessage);
            ++told;
        };
        const Outcome<Objektdaten*> built = BuildNewObject(nullptr, -2, std::string(c.name) + ".dat", "", control);
        ASSERT_FALSE(built.ok());
        EXPECT_EQ(built.failure().fault, c.fault);
        EXPECT_EQ(built.failure().text, text);
        // Turns the returned failure back into the code that BuildObject would have stored.
        EXPECT_EQ(BuildErrorCode(built.failure()), code);
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(model().ErrorCode, 7);
        EXPECT_EQ(model().ErrorText, "before");
        // Clears the markers so that the next reference run does not start from them.
        model().ErrorCode = 0;
        model().ErrorText.clear();
    }
    model().ErrorText = "before";
    const Outcome<Objektdaten*> cube = BuildNewObject(nullptr, BuiltinObjectType("EW"), "EW.dat");
    ASSERT_TRUE(cube.ok());
    EXPECT_EQ(cube.value(), model().ObjectListTail);
    EXPECT_EQ(model().ErrorText, "before");
}

TEST_F(BuilderTest, CatalogueRefusalComesBackByValue) {
    const Generator* torus = FindGenerator("TORUS");
    if (!torus || !torus->make) GTEST_SKIP() << "the torus is not in the catalogue yet";
    readint& q = CatalogueQuery();
    q.defValues[0] = 0;  // no tube radius
    q.defValues[2] = 3;
    q.defValues[3] = 360;
    q.m = 8;
    q.n = 8;
    ASSERT_FALSE(BuildBuiltin("TORUS"));
    const std::string refusal = model().ErrorText;
    ASSERT_FALSE(refusal.empty());
    model().ErrorText = "before";
    // The query still holds the refused numbers, since TORUS leaves them as they are, so the
    // second build fails for the same reason.
    const Outcome<Objektdaten*> built = BuildNewObject(nullptr, BuiltinObjectType("TORUS"), "TORUS.dat");
    ASSERT_FALSE(built.ok());
    EXPECT_EQ(built.failure().fault, Fault::NoResult);
    EXPECT_EQ(built.failure().text, refusal);
    // A refusal maps to code 0, whereas the bad operands in the test above map to the code that
    // BuildObject stored.
    EXPECT_EQ(BuildErrorCode(built.failure()), 0);
    EXPECT_EQ(model().ErrorText, "before");
}

// ----- copies

TEST_F(BuilderTest, CopyHasItsOwnRecordsWithTheSourcesValues) {
    ASSERT_TRUE(BuildText("QUADRAT", "QUADRAT\nkonvex nichtmodelliert\n0.5 0.5 0\n4\n0 0 0\n1 0 0\n1 1 0\n0 1 0\n"
                                     "5\n1 2\n2 3\n3 4\n-4 1\n1 3\n1 gelb\n5 gelb\n1\n2\n-5\n3\n4\n"));
    Objektdaten* source = model().ObjectListTail;
    // These three values do not come from the text, so finding them in the copy shows that the
    // records were copied and the text was not read again.
    source->firstPoint->projected = {3, 4};
    source->firstEdge->kind = EdgeContour;
    source->firstFace->imageMaxY = 9;
    // Puts another object between source and copy, so that the source is not at the tail and the
    // copy's numbers start at 4 + 4 + 1 = 9.
    ASSERT_TRUE(BuildText("TETRA", Tetra));
    model().RestartMadeObjects = 1;

    ASSERT_TRUE(BuildObject(source, 0, "QUADRAT.dat"));
    Objektdaten* copy = model().ObjectListTail;
    ASSERT_NE(copy, source);
    ExpectConsistent();
    EXPECT_EQ(copy->pointCount, 4);
    EXPECT_EQ(copy->edgeCount, 5);
    EXPECT_EQ(copy->faceCount, 1);
    EXPECT_EQ(copy->colourName, "gelb");
    EXPECT_EQ(copy->convex, 1);
    EXPECT_EQ(copy->insidePoint.x, 0.5L);
    EXPECT_EQ(copy->xMax, source->xMax);
    EXPECT_EQ(copy->firstPoint->number, 9);
    EXPECT_EQ(copy->firstPoint->projected.y, 4);
    EXPECT_EQ(copy->firstEdge->kind, EdgeContour);
    EXPECT_EQ(At(4, copy->firstEdge, copy->lastEdge)->kind, EdgeAuxiliary);
    FaceNode* f = copy->firstFace;
    EXPECT_EQ(f->colour, source->firstFace->colour);
    EXPECT_EQ(f->imageMaxY, 9);
    EXPECT_EQ(f->plane.normal.z, source->firstFace->plane.normal.z);
    EXPECT_EQ(f->edgeCount, 5);
    EXPECT_EQ(At(3, f->firstEdgeUse, f->lastEdgeUse)->orientation, UseInnerLine);
    for (EdgeUseNode* use : Walk(f->firstEdgeUse, f->lastEdgeUse)) {
        // The uses must lead to the copy's own edges. A pointer to an edge of the source would
        // have all the right values but is not found in this range.
        EXPECT_GT(IndexOf(use->edge, copy->firstEdge, copy->lastEdge), 0);
        EXPECT_EQ(use->edge->face1, f);
    }
    EXPECT_EQ(model().MadeObjectsHead->object, copy);

    // The copy of the tail object is a further object of its own.
    ASSERT_TRUE(BuildObject(copy, 0, "QUADRAT.dat"));
    // Here the source ends where the new nodes are appended, so copying has to stop at the
    // source's own last records and not run on into the new ones.
    EXPECT_NE(model().ObjectListTail, copy);
    EXPECT_EQ(model().ObjectCount, 4);
    ExpectConsistent();
}

}  // namespace
}  // namespace kiv::test
