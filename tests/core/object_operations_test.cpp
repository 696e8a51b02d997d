// Whole-object operations: scaling, turning face normals round, and hiding the
// edges between faces that meet almost flat.

#include "core/object_operations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "object_fixture.h"

namespace kiv {
namespace {

class ObjectOperationsTest : public test::ObjectTest {};

TEST_F(ObjectOperationsTest, ScalingMultipliesPlaneConstantsAndKeepsNormals) {
    test::Cube cube = BuildCube();
    Objektdaten* o = cube.object;
    // BuildCube sets neither the inside point nor the bounding box, so the values to be scaled are
    // entered here.
    o->insidePoint = {0.5L, 0.5L, 0.5L};
    o->xMax = o->yMax = o->zMax = 1;
    ScaleObject(o, 2);
    for (int i = 0; i < 8; ++i) {
        const Vector3& v = cube.points[i]->position;
        EXPECT_EQ(v.x, 2 * (i & 1));
        EXPECT_EQ(v.y, 2 * ((i >> 1) & 1));
        EXPECT_EQ(v.z, 2 * ((i >> 2) & 1));
    }
    for (int f = 0; f < 6; ++f) {
        // If normal * p = d, then normal * 2p = 2d: the face at x = 1 moves to x = 2, while the
        // faces through the origin keep d = 0.
        EXPECT_EQ(cube.faces[f]->plane.d, (f & 1) ? 2 : 0);
        EXPECT_EQ(VecLength(cube.faces[f]->plane.normal), 1);
        // The scaled plane still holds the scaled face.
        for (EdgeUseNode* use : Walk(cube.faces[f]->firstEdgeUse, cube.faces[f]->lastEdgeUse))
            EXPECT_EQ(PointPlaneDistance(use->edge->startPoint->position, cube.faces[f]->plane), 0);
    }
    EXPECT_EQ(o->insidePoint.y, 1);
    EXPECT_EQ(o->xMin, 0);
    EXPECT_EQ(o->zMax, 2);
}

// Times -3 the range 0 to 1 becomes 0 to -3, so the smaller and larger ends have to change places.
TEST_F(ObjectOperationsTest, ANegativeFactorKeepsTheBoundingBoxInOrder) {
    test::Cube cube = BuildCube();
    Objektdaten* o = cube.object;
    o->xMax = o->yMax = o->zMax = 1;
    ScaleObject(o, -3);
    EXPECT_EQ(o->xMin, -3);
    EXPECT_EQ(o->xMax, 0);
    EXPECT_EQ(o->zMin, -3);
    EXPECT_EQ(o->zMax, 0);
}

TEST_F(ObjectOperationsTest, ReversedNormalsPointInwardAndTheirPlanesHoldTheFace) {
    test::Cube cube = BuildCube();
    // Copies of the planes, since the reversal changes the faces in place.
    std::vector<Plane> before;
    for (FaceNode* f : cube.faces) before.push_back(f->plane);
    ReverseFaceNormals(cube.object);
    const Vector3 centre{0.5L, 0.5L, 0.5L};
    for (int f = 0; f < 6; ++f) {
        const Plane& e = cube.faces[f]->plane;
        EXPECT_EQ(e.normal.x, -before[f].normal.x);
        EXPECT_EQ(e.normal.y, -before[f].normal.y);
        EXPECT_EQ(e.normal.z, -before[f].normal.z);
        // Negating normal and constant together keeps the same plane: x = 1 becomes -x = -1.
        EXPECT_EQ(e.d, -before[f].d);
        // For the face at x = 1 the centre gives -0.5 - (-1) = 0.5; before the reversal it gave
        // 0.5 - 1 = -0.5.
        EXPECT_EQ(PointPlaneDistance(centre, e), 0.5L) << "face " << f;  // on the normal's side
        for (EdgeUseNode* use : Walk(cube.faces[f]->firstEdgeUse, cube.faces[f]->lastEdgeUse))
            EXPECT_EQ(PointPlaneDistance(use->edge->endPoint->position, e), 0);
    }
}

// Two faces meeting at the edge along the z axis; the normals are set apart by
// the given angle, in the xy-plane.
class SmoothEdgeTest : public test::ObjectTest {
protected:
    // Turning the second normal about the z axis makes the angle between the normals equal
    // `degrees`. The border edge has only the first face, so there is no angle to measure at it.
    void Build(Extended degrees) {
        o = NewObject();
        PointNode* a = AddPoint(o, 0, 0, 0);
        PointNode* b = AddPoint(o, 0, 0, 1);
        const Extended t = degrees * DegToRad;
        FaceNode* f1 = AddFace(o, {1, 0, 0});
        FaceNode* f2 = AddFace(o, {cosl(t), sinl(t), 0});
        edge = AddEdge(o, a, b, f1, f2);
        border = AddEdge(o, a, AddPoint(o, 0, 1, 0), f1);
    }
    Objektdaten* o = nullptr;
    EdgeNode* edge = nullptr;
    EdgeNode* border = nullptr;
};

TEST_F(SmoothEdgeTest, EdgesBelowTheSmoothAngleBecomeAuxiliary) {
    struct Case {
        Extended degrees;
        const char* kind;
        uint8_t expected;
    };
    // The limit includes 15 degrees and excludes 16. Opposite normals at 180 count as a sharp
    // edge, and the kind must be exactly "DKZ", in capitals.
    for (const Case& c : {Case{15, "DKZ", EdgeAuxiliary}, Case{0, "DKZ", EdgeAuxiliary},
                          Case{16, "DKZ", EdgeNormal}, Case{179.9L, "DKZ", EdgeNormal},
                          Case{180, "DKZ", EdgeNormal}, Case{15, "S", EdgeNormal},
                          Case{15, "dkz", EdgeNormal}}) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(c.degrees) << " " << c.kind);
        // Each row starts with an empty model; Build then replaces the pointers left from the row
        // before.
        InitialiseAll();
        Build(c.degrees);
        MarkSmoothEdgesAuxiliary(c.kind, o);
        EXPECT_EQ(edge->kind, c.expected);
        EXPECT_EQ(border->kind, EdgeNormal);  // one face only
    }
}

TEST_F(SmoothEdgeTest, ContourEdgesCountAsDrawnEdges) {
    // At 5 degrees the angle is well within the limit, so only the contour kind could keep the
    // edge from being changed.
    Build(5);
    edge->kind = EdgeContour;
    MarkSmoothEdgesAuxiliary("DKZ", o);
    EXPECT_EQ(edge->kind, EdgeAuxiliary);
}

TEST_F(SmoothEdgeTest, AnObjectWithOneFaceIsLeftAsItIs) {
    // A slit: one face on both sides of an edge meets itself at 0 degrees.
    Objektdaten* single = NewObject();
    FaceNode* f = AddFace(single, {0, 0, 1});
    // Both slots hold the same face, so the angle is 0 and would pass the limit; the edge stays
    // normal because the object has a single face.
    EdgeNode* slit = AddEdge(single, AddPoint(single, 0, 0, 0), AddPoint(single, 1, 0, 0), f, f);
    MarkSmoothEdgesAuxiliary("DKZ", single);
    EXPECT_EQ(slit->kind, EdgeNormal);
}

}  // namespace
}  // namespace kiv
