#include "protocol/coplanar_faces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "store_fixture.h"

namespace kiv {
namespace {

class CoplanarFacesTest : public test::StoreTest {
protected:
    // A ring from radius 1 to 2 at z = 0, the outer wall, and a ring at z = 1.
    static Objektdaten* BuildWasher(int n = 4) { return BuildRevolution({{1, 0}, {2, 0}, {2, 1}, {1, 1}}, n); }
    // A closed cylinder of radius 1 and height 1: a disc at each end, each
    // fanned out from one point on the axis.
    static Objektdaten* BuildCappedCylinder(int n = 4) {
        return BuildRevolution({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, n);
    }

    // Faces of the object that lie in the plane z = height.
    static std::vector<FaceNode*> FacesAtHeight(const Objektdaten* o, Extended height) {
        std::vector<FaceNode*> found;
        for (FaceNode* f : Walk(o->firstFace, o->lastFace)) {
            bool flat = true;
            for (const EdgeUseNode* use : Walk(f->firstEdgeUse, f->lastEdgeUse))
                flat = flat && fabsl(use->edge->startPoint->position.z - height) < 1e-12L &&
                       fabsl(use->edge->endPoint->position.z - height) < 1e-12L;
            if (flat) found.push_back(f);
        }
        return found;
    }

    static Extended Radius(const PointNode* p) { return hypotl(p->position.x, p->position.y); }

    // How many uses of the face's boundary run along a circle of the radius and
    // how many run radially.
    static void CountUses(const FaceNode* f, Extended radius, int& onCircle, int& radial) {
        onCircle = radial = 0;
        for (const EdgeUseNode* use : Walk(f->firstEdgeUse, f->lastEdgeUse)) {
            const Extended r1 = Radius(use->edge->startPoint), r2 = Radius(use->edge->endPoint);
            if (fabsl(r1 - radius) < 1e-12L && fabsl(r2 - radius) < 1e-12L) ++onCircle;
            else if (fabsl(r1 - r2) > 1e-12L) ++radial;
        }
    }
};

TEST_F(CoplanarFacesTest, CoplanarFacesAreFound) {
    EXPECT_TRUE(HasCoplanarFaces(BuildWasher()));
    EXPECT_FALSE(HasCoplanarFaces(BuildCube().object));
    EXPECT_FALSE(HasCoplanarFaces(BuildSegment()));
    EXPECT_FALSE(HasCoplanarFaces(nullptr));
    // Two faces in one plane with opposite normals.
    Objektdaten* twoSided = BuildSquare();
    AddFace(twoSided, {0, 0, -1}, 0);
    EXPECT_TRUE(HasCoplanarFaces(twoSided));
}

TEST_F(CoplanarFacesTest, MergingLeavesOneFacePerPlane) {
    Objektdaten* washer = BuildWasher();
    Objektdaten* cube = BuildCube().object;  // its own stretches must stay apart
    MergeCoplanarFaces(washer);
    // The four walls stand in four planes; each ring becomes one face.
    EXPECT_EQ(washer->faceCount, 6);
    EXPECT_EQ(washer->edgeCount, 28);
    EXPECT_EQ(washer->pointCount, 16);
    EXPECT_EQ(model().FaceCount, 12);
    for (const Extended height : {0.0L, 1.0L}) {
        const std::vector<FaceNode*> ring = FacesAtHeight(washer, height);
        ASSERT_EQ(ring.size(), 1u);
        FaceNode* f = ring[0];
        // Both circles once, and the four radial edges between merged faces twice.
        EXPECT_EQ(f->edgeCount, 16);
        int inner = 0, radial = 0, outer = 0, ignored = 0;
        CountUses(f, 1, inner, radial);
        CountUses(f, 2, outer, ignored);
        EXPECT_EQ(inner, 4);
        EXPECT_EQ(outer, 4);
        EXPECT_EQ(radial, 8);
        for (const EdgeUseNode* use : Walk(f->firstEdgeUse, f->lastEdgeUse)) {
            const EdgeNode* e = use->edge;
            EXPECT_TRUE(e->face1 == f || e->face2 == f);
            if (fabsl(Radius(e->startPoint) - Radius(e->endPoint)) > 1e-12L) {
                EXPECT_EQ(e->face1, f);
                EXPECT_EQ(e->face2, f);
            }
        }
    }
    ExpectConsistent();
    ExpectUnitCube(cube);
}

TEST_F(CoplanarFacesTest, RadialEdgesAreHorizontalAndMeetTheAxis) {
    EXPECT_EQ(FindRadialEdge(nullptr), nullptr);
    // A cube away from the axis: its horizontal edges miss it.
    Objektdaten* away = BuildBox({5, 5, 0}, {6, 6, 1});
    EXPECT_EQ(FindRadialEdge(away), nullptr);
    // A slanted edge through the axis is not radial; a horizontal one is.
    Objektdaten* lines = NewObject();
    AddEdge(lines, AddPoint(lines, -1, 0, 0), AddPoint(lines, 1, 0, 1));
    AddEdge(lines, AddPoint(lines, 3, 4, 2), AddPoint(lines, 5, 5, 2));  // horizontal, misses the axis
    EdgeNode* radial = AddEdge(lines, AddPoint(lines, 3, 4, 2), AddPoint(lines, 6, 8, 2 + 1e-6L));
    EXPECT_EQ(FindRadialEdge(lines), radial);
    // Of a washer the first radial edge is the first meridian edge of the bottom ring.
    Objektdaten* washer = BuildWasher();
    EXPECT_EQ(FindRadialEdge(washer), washer->firstEdge);
}

TEST_F(CoplanarFacesTest, RadialEdgesOfFlatRingsGo) {
    struct Case {
        const char* name;
        bool capped;
        int n;
        int points, edges, faces;  // afterwards
    };
    const Case cases[] = {
        {"washer", false, 4, 16, 20, 6},
        {"washer of eight", false, 8, 32, 40, 10},
        {"capped cylinder", true, 4, 8, 12, 6},
        {"capped cylinder of six", true, 6, 12, 18, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitialiseAll();
        ResetLocalState();
        Objektdaten* before = BuildCube().object;
        Objektdaten* o = c.capped ? BuildCappedCylinder(c.n) : BuildWasher(c.n);
        Objektdaten* after = BuildSegment();
        RemoveCoplanarEdges(o);
        EXPECT_EQ(FindRadialEdge(o), nullptr);
        EXPECT_EQ(o->pointCount, c.points);
        EXPECT_EQ(o->edgeCount, c.edges);
        EXPECT_EQ(o->faceCount, c.faces);
        EXPECT_EQ(model().PointCount, 8 + c.points + 2);
        EXPECT_EQ(model().EdgeCount, 12 + c.edges + 1);
        EXPECT_EQ(model().FaceCount, 6 + c.faces);
        // Each flat ring is one face bounded by its circles, each edge once.
        for (const Extended height : {0.0L, 1.0L}) {
            const std::vector<FaceNode*> ring = FacesAtHeight(o, height);
            ASSERT_EQ(ring.size(), 1u);
            int inner = 0, outer = 0, radial = 0, ignored = 0;
            CountUses(ring[0], 1, inner, radial);
            CountUses(ring[0], 2, outer, ignored);
            EXPECT_EQ(radial, 0);
            EXPECT_EQ(inner + outer, ring[0]->edgeCount);
            EXPECT_EQ(ring[0]->edgeCount, c.capped ? c.n : 2 * c.n);
        }
        // No point on the axis is left over.
        for (const PointNode* p : Walk(o->firstPoint, o->lastPoint)) EXPECT_GT(Radius(p), 0.5L);
        if (c.capped) ExpectClosedSolid(o);
        ExpectConsistent();
        ExpectUnitCube(before);
        EXPECT_EQ(after->edgeCount, 1);
    }
}

TEST_F(CoplanarFacesTest, NothingRadialChangesNothing) {
    Objektdaten* away = BuildBox({5, 5, 0}, {6, 6, 1});
    RemoveCoplanarEdges(away);
    RemoveCoplanarEdges(nullptr);
    EXPECT_EQ(away->pointCount, 8);
    EXPECT_EQ(away->edgeCount, 12);
    EXPECT_EQ(away->faceCount, 6);
    ExpectConsistent();
}

TEST_F(CoplanarFacesTest, RadialEdgeBesideOneFaceOrNone) {
    // A flat fan of two triangles about the axis point, and a loose radial edge.
    Objektdaten* fan = NewObject();
    PointNode* centre = AddPoint(fan, 0, 0, 0);
    PointNode* a = AddPoint(fan, 1, 0, 0);
    PointNode* b = AddPoint(fan, 0, 1, 0);
    PointNode* c = AddPoint(fan, -1, 0, 0);
    FaceNode* left = AddFace(fan, {0, 0, 1}, 0);
    FaceNode* right = AddFace(fan, {0, 0, 1}, 0);
    AddEdge(fan, centre, a, left);          // beside one face
    AddEdge(fan, centre, b, left, right);   // between both
    AddEdge(fan, centre, c, right);         // beside one face
    AddEdge(fan, a, b, left);
    AddEdge(fan, b, c, right);
    PointNode* far = AddPoint(fan, 0, 5, 0);
    AddEdge(fan, AddPoint(fan, 0, 3, 0), far);  // no face at all
    RemoveCoplanarEdges(fan);
    EXPECT_EQ(FindRadialEdge(fan), nullptr);
    EXPECT_EQ(fan->edgeCount, 2);
    EXPECT_EQ(fan->faceCount, 1);
    EXPECT_EQ(fan->pointCount, 3);  // the centre and the loose edge's ends went
    EXPECT_EQ(fan->firstFace->edgeCount, 2);
    ExpectConsistent();
}

}  // namespace
}  // namespace kiv
