// Faces joined into shells by their shared edges: a closed solid is one
// shell whatever way its planes face, the turns found tell exactly which
// planes disagree, and the volume it bounds which way they face and how thick
// it is; an open one stays alone, unless it is open only at faces given as a
// rim. A face with holes joins through them, and so does one whose boundary
// passes a corner twice; one whose boundary runs between two corners twice
// is found. The volume the planes bound is told alike.

#include "geometry/face_shells.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/duplicate_index.h"
#include "core/object_fixture.h"

namespace kiv::test {
namespace {

class FaceShellsTest : public ObjectTest {
protected:
    static std::vector<FaceNode*> Faces(const Objektdaten* o) { return StretchNodes(o->firstFace, o->lastFace); }
    static void Turn(FaceNode* face) { face->plane = {-face->plane.normal, -face->plane.d}; }

    // A square pocket half the cube deep through a hole in its top: the top's
    // boundary is two loops, walked the other way round the hole.
    struct Pocket {
        Cube cube;
        FaceNode* walls[4];
        FaceNode* bottom;
    };

    static Pocket BuildPocket(bool withWalls) {
        Pocket p{BuildCube(), {}, nullptr};
        Objektdaten* o = p.cube.object;
        PointNode *top[4], *low[4];
        for (int i = 0; i < 4; ++i) {
            const Extended x = 0.25L + 0.5L * (i & 1), y = 0.25L + 0.5L * (i >> 1);
            top[i] = AddPoint(o, x, y, 1);
            low[i] = AddPoint(o, x, y, 0.5L);
        }
        // Round the hole, each wall facing into the pocket.
        const int ring[4] = {0, 1, 3, 2};
        const Vector3 normals[4] = {{0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}};
        const Extended d[4] = {0.25L, -0.75L, -0.75L, 0.25L};
        if (withWalls) {
            p.bottom = AddFace(o, {0, 0, 1}, 0.5L);
            for (int k = 0; k < 4; ++k) p.walls[k] = AddFace(o, normals[k], d[k]);
        }
        for (int k = 0; k < 4; ++k) {
            const int a = ring[k], b = ring[(k + 1) % 4];
            AddEdge(o, top[a], top[b], p.cube.faces[5], p.walls[k]);
            if (!withWalls) continue;
            AddEdge(o, low[a], low[b], p.walls[k], p.bottom);
            AddEdge(o, top[b], low[b], p.walls[k], p.walls[(k + 1) % 4]);
        }
        return p;
    }
};

TEST_F(FaceShellsTest, ACubeIsOneShellAndItsTurnedPlanesAreFound) {
    const Cube cube = BuildCube();
    const std::vector<bool> turned{true, false, false, true, false, true};
    for (size_t f = 0; f < 6; ++f)
        if (turned[f]) Turn(cube.faces[f]);
    const FaceShells shells = GroupFacesIntoShells(Faces(cube.object));
    EXPECT_EQ(shells.count, 1);
    for (size_t f = 0; f < 6; ++f) {
        EXPECT_EQ(shells.shell[f], 0) << f;
        EXPECT_EQ(shells.against[f] != shells.against[0], turned[f] != turned[0]) << f;
    }
    // The cube's own planes face out; the first face, which the others are
    // told against, was turned in.
    EXPECT_EQ(shells.facesOut[0], turned[0] ? -1 : 1);
    // Its volume over its area, whichever way its planes face.
    EXPECT_NEAR(double(shells.thickness[0]), 1.0 / 6, 1e-15);
    EXPECT_NEAR(double(shells.volume[0]), 1, 1e-15);
    EXPECT_FALSE(shells.disagrees);
    for (const uint8_t twice : shells.runsTwice) EXPECT_FALSE(twice);
    // By its planes, three of which face in now: the cones over them count against.
    Extended volume = 0, area = 0;
    ASSERT_TRUE(MeasureFaces(cube.object->firstFace, cube.object->lastFace, Epsilon, volume, area));
    EXPECT_NEAR(double(area), 6, 1e-14);
    for (size_t f = 0; f < 6; ++f)
        if (turned[f]) Turn(cube.faces[f]);
    ASSERT_TRUE(MeasureFaces(cube.object->firstFace, cube.object->lastFace, Epsilon, volume, area));
    EXPECT_NEAR(double(volume), 1, 1e-14);
}

// A slit of no width cut into the top from its corner, there and back along
// two edges, or the top's diagonal drawn as a seam used twice by it: the top
// runs between two corners twice.
TEST_F(FaceShellsTest, AFaceRunningTwiceBetweenTwoCornersIsFound) {
    for (const bool slit : {true, false}) {
        SCOPED_TRACE(slit ? "slit" : "seam");
        Cube cube = BuildCube();
        Objektdaten* o = cube.object;
        FaceNode* top = cube.faces[5];
        PointNode* corner = cube.points[5];
        if (slit) {
            PointNode* inside = AddPoint(o, 0.5L, 0.5L, 1);
            AddEdge(o, corner, inside, top);
            AddEdge(o, inside, corner, top);
        } else {
            AddUse(top, AddEdge(o, corner, cube.points[6], top));
        }
        const FaceShells shells = GroupFacesIntoShells(Faces(o));
        for (size_t f = 0; f < 6; ++f) EXPECT_EQ(shells.runsTwice[f], f == 5) << f;
    }
}

TEST_F(FaceShellsTest, AnOpenBoxStaysAlone) {
    Cube open = BuildCube();
    FreeList(open.faces[5]->firstEdgeUse, open.faces[5]->lastEdgeUse);  // the lid's boundary gone
    open.faces[5]->edgeCount = 0;
    const FaceShells shells = GroupFacesIntoShells(Faces(open.object));
    EXPECT_EQ(shells.count, 0);
    for (const int32_t s : shells.shell) EXPECT_EQ(s, -1);
}

// The cube's bottom and its four sides without the lid: open where the sides
// met the lid, whole where the sides are only a rim around the bottom; a
// side among the faces looked at opens the shell again.
TEST_F(FaceShellsTest, FacesOpenOnlyAtTheirRimStayInAShell) {
    const Cube cube = BuildCube();
    const std::vector<FaceNode*> faces{cube.faces[4], cube.faces[0], cube.faces[1], cube.faces[2], cube.faces[3]};
    const struct {
        size_t lookedAt;
        bool whole;
    } cases[] = {{5, false}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        const FaceShells shells = GroupFacesIntoShells(faces, Epsilon, c.lookedAt);
        for (size_t f = 0; f < c.lookedAt; ++f) EXPECT_EQ(shells.shell[f] >= 0, c.whole) << c.lookedAt << " " << f;
    }
}

TEST_F(FaceShellsTest, AFaceWithAHoleJoinsTheShellThroughIt) {
    // The hole's edges bound no other face: the shell is open, every face alone.
    FaceShells shells = GroupFacesIntoShells(Faces(BuildPocket(false).cube.object));
    EXPECT_EQ(shells.count, 0);
    for (const int32_t s : shells.shell) EXPECT_EQ(s, -1);

    const Pocket pocket = BuildPocket(true);
    Turn(pocket.walls[1]);
    Turn(pocket.cube.faces[5]);
    const std::vector<FaceNode*> faces = Faces(pocket.cube.object);
    shells = GroupFacesIntoShells(faces);
    ASSERT_EQ(shells.count, 1);
    for (size_t f = 0; f < faces.size(); ++f) {
        EXPECT_EQ(shells.shell[f], 0) << f;
        const bool turned = faces[f] == pocket.walls[1] || faces[f] == pocket.cube.faces[5];
        EXPECT_EQ(shells.against[f] != shells.against[0], turned) << f;
        EXPECT_EQ(shells.loops[f], faces[f] == pocket.cube.faces[5] ? 2 : 1) << f;
    }
    EXPECT_EQ(shells.facesOut[0], 1);
    // The cube less the pocket's eighth, over the cube's area with the hole's
    // quarter off and the pocket's walls and bottom on.
    EXPECT_NEAR(double(shells.thickness[0]), 0.875 / 7, 1e-15);
    // By the planes, turned back to face out of the solid, the top walked round its hole.
    Turn(pocket.walls[1]);
    Turn(pocket.cube.faces[5]);
    Extended volume = 0, area = 0;
    ASSERT_TRUE(MeasureFaces(pocket.cube.object->firstFace, pocket.cube.object->lastFace, Epsilon, volume, area));
    EXPECT_NEAR(double(volume), 0.875, 1e-14);
    EXPECT_NEAR(double(area), 7, 1e-14);
}

// A groove under the cube's top, cut in from the middle up to a corner M on
// the top's right edge: the top's boundary passes M twice, along the top's
// edge and along the groove's sides, which leave M 0.2 radians apart.
TEST_F(FaceShellsTest, AFaceWhoseBoundaryPassesACornerTwiceJoinsTheShell) {
    Cube cube = BuildCube();
    Objektdaten* o = cube.object;
    FaceNode* top = cube.faces[5];
    PointNode* m = AddPoint(o, 1, 0.5L, 1);
    PointNode* a = AddPoint(o, 0.5L, 0.45L, 1);
    PointNode* b = AddPoint(o, 0.5L, 0.55L, 1);
    PointNode* d = AddPoint(o, 0.5L, 0.5L, 0.9L);
    // The top's right edge, from point 5 to point 7, runs through M.
    for (EdgeNode* e : cube.edges)
        if (e->startPoint == cube.points[5] && e->endPoint == cube.points[7]) e->endPoint = m;
    AddEdge(o, m, cube.points[7], cube.faces[1], top);
    const Vector3 inGroove = 0.25L * (m->position + a->position + b->position + d->position);
    Extended wallArea = 0;
    const auto wall = [&](PointNode* p, PointNode* q, PointNode* r) {
        const Vector3 c = Cross(q->position - p->position, r->position - p->position);
        wallArea += VecLength(c) / 2;
        Vector3 n = Unit(c);
        if (VecDot(n, inGroove - p->position) < 0) n = -n;
        return AddFace(o, n, VecDot(n, p->position));
    };
    FaceNode* ma = wall(m, a, d);
    FaceNode* mb = wall(m, b, d);
    FaceNode* ab = wall(a, b, d);
    AddEdge(o, m, a, top, ma);
    AddEdge(o, m, b, top, mb);
    AddEdge(o, a, b, top, ab);
    AddEdge(o, m, d, ma, mb);
    AddEdge(o, a, d, ma, ab);
    AddEdge(o, b, d, mb, ab);
    Turn(top);
    Turn(ma);
    const std::vector<FaceNode*> faces = Faces(o);
    const FaceShells shells = GroupFacesIntoShells(faces);
    ASSERT_EQ(shells.count, 1);
    for (size_t f = 0; f < faces.size(); ++f) {
        EXPECT_EQ(shells.shell[f], 0) << f;
        EXPECT_EQ(shells.against[f] != shells.against[0], faces[f] == top || faces[f] == ma) << f;
        EXPECT_EQ(shells.loops[f], 1) << f;
    }
    EXPECT_EQ(shells.facesOut[0], 1);
    // The cube less the groove, a tetrahedron 0.1 deep under the triangle MAB
    // of 0.025, over the cube's area less that triangle and with the walls.
    const Extended volume = 1 - 0.025L * 0.1L / 3, area = 6 - 0.025L + wallArea;
    EXPECT_NEAR(double(shells.thickness[0]), double(volume / area), 1e-15);
}

}  // namespace
}  // namespace kiv::test
