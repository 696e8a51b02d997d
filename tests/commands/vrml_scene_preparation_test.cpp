// The scene made ready for a U3D-compatible VRML export: turned to y up,
// surfaces and multi-coloured solids taken apart face by face, each face once
// facing each way, and put back exactly as it was afterwards.

#include "commands/vrml_scene_preparation.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "commands/object_information.h"
#include "core/preferences.h"
#include "geometry/face_planes.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

const std::vector<std::string> CubeAndSquare = {"W blau,2,Projekt", "  S(2,2,2)", "  T(1,2,3)",
                                                "POLY4 rot,1,Projekt", "  S(2,2,1)", "  T(5,0,1)"};

std::vector<Objektdaten*> AllObjects() {
    std::vector<Objektdaten*> all;
    for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) all.push_back(o);
    return all;
}

std::vector<Vector3> PointsOf(const Objektdaten& o) {
    std::vector<Vector3> points;
    for (const PointNode* p : Walk(o.firstPoint, o.lastPoint)) points.push_back(p->position);
    return points;
}

std::vector<Vector3> AllPoints() {
    std::vector<Vector3> points;
    for (const Objektdaten* o : AllObjects())
        for (const Vector3& p : PointsOf(*o)) points.push_back(p);
    return points;
}

std::vector<std::string> Protocol() {
    std::vector<std::string> lines;
    for (const Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(line->line);
    return lines;
}

// Turning z up into y up by -90 degrees about x.
Vector3 YUpImage(const Vector3& p) { return {p.x, p.z, -p.y}; }

void ExpectSamePoints(const std::vector<Vector3>& got, const std::vector<Vector3>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(static_cast<double>(PointDistance(got[i], want[i])), 0, 1e-9);
}

Vector3 Centre(const std::vector<Vector3>& points) {
    Vector3 sum;
    for (const Vector3& p : points) sum = {sum.x + p.x, sum.y + p.y, sum.z + p.z};
    const Extended n = static_cast<Extended>(points.size());
    return {sum.x / n, sum.y / n, sum.z / n};
}

double Dot(const Vector3& a, const Vector3& b) { return static_cast<double>(a.x * b.x + a.y * b.y + a.z * b.z); }

// Each face became two one-face figures in a row: the same corners and area,
// opposite normals; a fresh plane from the figure's own edges agrees with the
// one it was given, so a rebuild from its text faces the same way.
void ExpectFacePairs(const std::vector<Objektdaten*>& figures, const std::vector<double>& areas) {
    ASSERT_EQ(figures.size(), 2 * areas.size());
    for (size_t k = 0; k < areas.size(); ++k) {
        SCOPED_TRACE(k);
        Objektdaten* front = figures[2 * k];
        Objektdaten* back = figures[2 * k + 1];
        ASSERT_EQ(front->faceCount, 1);
        ASSERT_EQ(back->faceCount, 1);
        EXPECT_NE(front->firstEdge, back->firstEdge);
        EXPECT_NEAR(Dot(front->firstFace->plane.normal, back->firstFace->plane.normal), -1, 1e-9);
        EXPECT_NEAR(static_cast<double>(FaceArea(front, front->firstFace)), areas[k], 1e-9);
        EXPECT_NEAR(static_cast<double>(FaceArea(back, back->firstFace)), areas[k], 1e-9);
        for (const Vector3& p : PointsOf(*back)) {
            bool found = false;
            for (const Vector3& q : PointsOf(*front)) found = found || PointDistance(p, q) < 1e-9;
            EXPECT_TRUE(found);
        }
        for (Objektdaten* figure : {front, back}) {
            const Vector3 given = figure->firstFace->plane.normal;
            EXPECT_TRUE(ComputeFacePlanes(figure).ok());
            EXPECT_NEAR(Dot(given, figure->firstFace->plane.normal), 1, 1e-9);
        }
    }
}

class VrmlScenePreparationTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
    }
};

TEST_F(VrmlScenePreparationTest, CubeIsTurnedWholeAndSurfaceGoesFaceByFaceBothWays) {
    Build(CubeAndSquare);
    const std::vector<Vector3> cube = PointsOf(*ObjectNumber(1));
    ASSERT_EQ(ObjectNumber(2)->faceCount, 1);
    const std::vector<Vector3> square = PointsOf(*ObjectNumber(2));
    const double area = static_cast<double>(FaceArea(ObjectNumber(2), ObjectNumber(2)->firstFace));
    PrepareSceneForVrmlExport(0);

    const std::vector<Objektdaten*> all = AllObjects();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->faceCount, 6);
    EXPECT_EQ(all[0]->lastLine->line, "  D(-90,0,0)");
    std::vector<Vector3> turned;
    for (const Vector3& p : cube) turned.push_back(YUpImage(p));
    ExpectSamePoints(PointsOf(*all[0]), turned);
    ExpectFacePairs({all[1], all[2]}, {area});
    // The square's figures: the same four corners, turned.
    EXPECT_EQ(all[1]->pointCount, 4);
    for (const Vector3& p : PointsOf(*all[1])) {
        bool found = false;
        for (const Vector3& q : square) found = found || PointDistance(p, YUpImage(q)) < 1e-9;
        EXPECT_TRUE(found);
    }
    for (const std::string& line : Protocol()) EXPECT_EQ(line.rfind("POLY4", 0), std::string::npos);
    EXPECT_EQ(model().CacheForVrml, 0);
}

// Split with or without the flag, the cube gives each of its six squares
// twice; without the flag its faces were turned outward first, so the first
// of each pair faces away from the centre.
TEST_F(VrmlScenePreparationTest, ASplitCubeGivesEachSquareBothWays) {
    for (const uint8_t allFacets : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(allFacets));
        Restart(allFacets == 0);
        Build({"W blau,2,Projekt", "  S(2,2,2)"});
        if (!allFacets) ObjectNumber(1)->lastFace->colour = ObjectNumber(1)->firstFace->colour + 1;
        PrepareSceneForVrmlExport(allFacets);
        const std::vector<Objektdaten*> all = AllObjects();
        ExpectFacePairs(all, std::vector<double>(6, 4.0));
        if (allFacets) continue;
        const Vector3 centre = Centre(AllPoints());
        for (size_t k = 0; k < all.size(); ++k) {
            const Vector3 middle = Centre(PointsOf(*all[k]));
            const Vector3 out = {middle.x - centre.x, middle.y - centre.y, middle.z - centre.z};
            EXPECT_EQ(Dot(all[k]->firstFace->plane.normal, out) > 0, k % 2 == 0) << k;
        }
    }
}

TEST_F(VrmlScenePreparationTest, HiddenAndTextObjectsStayAsTheyAre) {
    std::vector<std::string> lines = CubeAndSquare;
    lines.insert(lines.end(), {"TEXT 0,1,Projekt", "  DEF(0,3,3,0,0,0,0,12,Arial,Text)"});
    Build(lines);
    Objektdaten* square = ObjectNumber(2);
    Objektdaten* text = ObjectNumber(3);
    ASSERT_NE(text->textData, nullptr);
    square->visible = 0;
    const std::vector<Vector3> before = PointsOf(*square);
    const std::string textLast = text->lastLine->line;
    PrepareSceneForVrmlExport(1);
    // The cube went face by face behind the hidden square and the text.
    const std::vector<Objektdaten*> all = AllObjects();
    ASSERT_EQ(all.size(), 14u);
    EXPECT_EQ(all[0], square);
    EXPECT_EQ(all[1], text);
    ExpectSamePoints(PointsOf(*square), before);
    EXPECT_EQ(square->lastLine->line, "  T(5,0,1)");
    EXPECT_EQ(text->lastLine->line, textLast);
}

TEST_F(VrmlScenePreparationTest, TheGuardPutsTheModelBack) {
    for (const uint8_t allFacets : {0, 1}) {
        Restart(allFacets == 0);
        Build(CubeAndSquare);
        const std::vector<std::string> protocol = Protocol();
        const std::vector<Vector3> points = AllPoints();
        const int32_t objects = model().ObjectCount, faces = model().FaceCount;
        const uint8_t modified = model().ProjectModified;
        {
            PreparedVrmlScene scene(allFacets);
            EXPECT_NE(Protocol(), protocol);
        }
        EXPECT_EQ(Protocol(), protocol);
        EXPECT_EQ(model().ObjectCount, objects);
        EXPECT_EQ(model().FaceCount, faces);
        EXPECT_EQ(model().ProjectModified, modified);
        ExpectSamePoints(AllPoints(), points);
    }
}

// Memory running out in the middle of taking the model apart: the model is
// put back before the exception goes on.
TEST_F(VrmlScenePreparationTest, APreparationStoppedPartWayIsUndone) {
    Build(CubeAndSquare);
    const std::vector<std::string> protocol = Protocol();
    const std::vector<Vector3> points = AllPoints();
    const int32_t objects = model().ObjectCount, faces = model().FaceCount;
    const uint8_t modified = model().ProjectModified;
    const auto stopsPartWay = [] {
        PrepareSceneForVrmlExport(1);
        model().CacheForVrml = 1;  // as inside the decomposition
        throw std::bad_alloc();
    };
    EXPECT_THROW(PreparedVrmlScene scene(stopsPartWay), std::bad_alloc);
    EXPECT_EQ(Protocol(), protocol);
    EXPECT_EQ(model().ObjectCount, objects);
    EXPECT_EQ(model().FaceCount, faces);
    EXPECT_EQ(model().ProjectModified, modified);
    EXPECT_EQ(model().CacheForVrml, 0);
    ExpectSamePoints(AllPoints(), points);
}

}  // namespace
}  // namespace kiv
