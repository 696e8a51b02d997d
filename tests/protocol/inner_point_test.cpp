#include "protocol/inner_point.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "store_fixture.h"

namespace kiv {
namespace {

class InnerPointTest : public test::StoreTest {
protected:
    static void ExpectPoint(const Vector3& p, Extended x, Extended y, Extended z) {
        EXPECT_NEAR(static_cast<double>(p.x), static_cast<double>(x), 1e-15);
        EXPECT_NEAR(static_cast<double>(p.y), static_cast<double>(y), 1e-15);
        EXPECT_NEAR(static_cast<double>(p.z), static_cast<double>(z), 1e-15);
    }

    static bool StrictlyInside(const Vector3& p, const Vector3& low, const Vector3& high) {
        return p.x > low.x && p.x < high.x && p.y > low.y && p.y < high.y && p.z > low.z && p.z < high.z;
    }
};

TEST_F(InnerPointTest, EstimateLiesBetweenTheFirstEdgeAndAnEdgeOffItsFaces) {
    // The first edge runs along x at y = z = 0; the first edge that neither the
    // face y = 0 nor the face z = 0 uses is the opposite one at y = z = 1.
    Objektdaten* cube = BuildCube().object;
    Vector3 p{9, 9, 9};
    EstimateInnerPoint(cube, p);
    ExpectPoint(p, 0.5, 0.5, 0.5);
    // With nil the global lists, which hold the cube alone, are used.
    p = {9, 9, 9};
    EstimateInnerPoint(nullptr, p);
    ExpectPoint(p, 0.5, 0.5, 0.5);
}

TEST_F(InnerPointTest, EstimateIsOriginWhenThereIsNothingToPair) {
    Vector3 p{9, 9, 9};
    EstimateInnerPoint(nullptr, p);  // empty model
    ExpectPoint(p, 0, 0, 0);

    Objektdaten* segment = BuildSegment();  // a single edge
    Objektdaten* square = BuildSquare();    // every edge on the one face: first edge lacks its second face
    Objektdaten* empty = NewObject();
    // The first edge has no face at all.
    Objektdaten* bare = NewObject();
    PointNode* a = AddPoint(bare, 0, 0, 0);
    PointNode* b = AddPoint(bare, 1, 0, 0);
    PointNode* c = AddPoint(bare, 1, 1, 1);
    AddEdge(bare, a, b);
    AddEdge(bare, b, c);
    for (Objektdaten* o : {segment, square, empty, bare}) {
        p = {9, 9, 9};
        EstimateInnerPoint(o, p);
        ExpectPoint(p, 0, 0, 0);
    }
    ExpectConsistent();
}

TEST_F(InnerPointTest, EstimateOfAWedge) {
    // The first edge joins the bottom and the side y = 0; the second and third
    // lie on the side y = 0, the fourth on the bottom, the fifth on neither.
    Objektdaten* wedge = BuildPrism({{0, 0}, {1, 0}, {0, 1}}, 0, 1);
    Vector3 p;
    EstimateInnerPoint(wedge, p);
    ExpectPoint(p, 0.5, 0.25, 0.5);
}

TEST_F(InnerPointTest, InnerPointOfBoxesIsTheirCentre) {
    // For a box the farthest-apart candidates are the midpoints of two
    // diagonally opposite edges along its shortest side: their midpoint is the centre.
    struct Case {
        Vector3 low, high;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 1}},
        {{0, 0, 0}, {1, 2, 3}},
        {{-4, 2, 1}, {-1, 2.5, 7}},
        {{10, -3, -2}, {10.5, 4, 1}},
    };
    for (const Case& c : cases) {
        InitialiseAll();
        Objektdaten* box = BuildBox(c.low, c.high);
        Vector3 p{9, 9, 9};
        ComputeInnerPoint(box, p);
        EXPECT_TRUE(StrictlyInside(p, c.low, c.high));
        ExpectPoint(p, (c.low.x + c.high.x) / 2, (c.low.y + c.high.y) / 2, (c.low.z + c.high.z) / 2);
        Vector3 q;
        ComputeInnerPoint(nullptr, q);  // the global lists hold the box alone
        ExpectPoint(q, p.x, p.y, p.z);
    }
}

TEST_F(InnerPointTest, InnerPointOfFlatOrSingleEdgesIsOrigin) {
    // Four edges in one plane: neighbours intersect, opposite ones are parallel
    // with their face in common.
    Objektdaten* square = BuildSquare();
    Objektdaten* segment = BuildSegment();
    for (Objektdaten* o : {square, segment, NewObject()}) {
        Vector3 p{9, 9, 9};
        ComputeInnerPoint(o, p);
        ExpectPoint(p, 0, 0, 0);
    }
}

TEST_F(InnerPointTest, ParallelEdgesWithoutCommonFaceAreCandidates) {
    // Two parallel edges with no faces: their midpoints are the only candidates.
    Objektdaten* pair = NewObject();
    AddEdge(pair, AddPoint(pair, 0, 0, 0), AddPoint(pair, 2, 0, 0));
    AddEdge(pair, AddPoint(pair, 0, 4, 0), AddPoint(pair, 2, 4, 0));
    Vector3 p;
    ComputeInnerPoint(pair, p);
    ExpectPoint(p, 1, 2, 0);
}

TEST_F(InnerPointTest, ConvexityOfPrisms) {
    struct Case {
        const char* name;
        std::vector<Vector2> polygon;
        bool convex;
    };
    const Case cases[] = {
        {"cube", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
        {"hexagonal prism", {{2, 0}, {1, 1.7}, {-1, 1.7}, {-2, 0}, {-1, -1.7}, {1, -1.7}}, true},
        {"L-shaped prism", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, false},
        {"notched square", {{0, 0}, {2, 0}, {2, 2}, {1, 1.5}, {0, 2}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitialiseAll();
        Objektdaten* prism = BuildPrism(c.polygon, 0, 1);
        EXPECT_EQ(IsConvex(prism), c.convex);
        EXPECT_EQ(IsConvex(nullptr), c.convex);
    }
}

TEST_F(InnerPointTest, PointsWithinTheToleranceOfAPlaneDoNotCount) {
    struct Case {
        Extended outside;  // how far a further point lies beyond the top face
        bool convex;
    };
    const Case cases[] = {{0, true}, {0.5e-6L, true}, {-0.5e-6L, true}, {2e-6L, false}, {1e-3L, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<double>(c.outside)));
        InitialiseAll();
        Objektdaten* cube = BuildCube().object;
        AddPoint(cube, 0.5, 0.5, 1 + c.outside);
        EXPECT_EQ(IsConvex(cube), c.convex);
    }
}

TEST_F(InnerPointTest, FaceWithoutNormalIsPassedOver) {
    Objektdaten* cube = BuildCube().object;
    AddFace(cube, {0, 0, 0}, 1);
    EXPECT_TRUE(IsConvex(cube));
    // The other faces still decide.
    AddPoint(cube, 2, 0.5, 0.5);
    EXPECT_FALSE(IsConvex(cube));
    // Objects without faces or points have nothing against them.
    EXPECT_TRUE(IsConvex(BuildSegment()));
    EXPECT_TRUE(IsConvex(NewObject()));
}

}  // namespace
}  // namespace kiv
