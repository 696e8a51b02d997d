// The object counts that open menu items and commands.

#include "core/model_counts.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/model_state.h"
#include "query_test_objects.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

using test::AddBox;
using test::AddObject;
using test::AddPointGrid;
using test::AddPolyline;
using test::AddTriangleMesh;
using test::Fade;

class ModelCountsTest : public test::ModelTest {
protected:
    static Objektdaten* Segment(const std::string& header = "STRECKE rot,1,Projekt", int32_t group = 1) {
        return AddPolyline(header, {{0, 0, 0}, {1, 0, 0}}, false, group);
    }
    static Objektdaten* Curve(const std::string& header = "KURVE rot,1,Projekt", int32_t group = 1) {
        return AddPolyline(header, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, false, group);
    }
    static Objektdaten* Point(const std::string& header = "PUNKT rot,1,Projekt") {
        Objektdaten* point = AddObject(header);
        test::AddPoint(point, {1, 2, 3});
        return point;
    }
};

TEST_F(ModelCountsTest, EmptyModelCountsNothing) {
    EXPECT_EQ(CountPointObjects() + CountTextObjects() + CountSegmentObjects() + CountSolidObjects() +
                  CountNonPointObjects() + CountCurveObjects(true) + CountMeshGridObjects() + TotalFaceCount() +
                  TotalEdgeCount(),
              0);
    EXPECT_FALSE(AnySolidGridObject());
    EXPECT_FALSE(EnoughCurvesOrSegments());
    EXPECT_FALSE(AnyActiveTwoPointObject({}));
    EXPECT_FALSE(AnyObjectWithFaces(0));
    EXPECT_FALSE(HasColouredFaces());
    EXPECT_EQ(FirstVisibleGeometricObject(), nullptr);
}

// One model with an object of every kind; faded and locked ones beside them.
TEST_F(ModelCountsTest, EachCountPicksItsKind) {
    Point();
    Point("Punkt gelb,1,Projekt");            // upper-cased for most tests, not for all
    Fade(Point());
    Segment();
    Segment("STRECKE rot,1,Dach", -2);        // locked
    Curve();
    Curve("KA schwarz,1,Projekt");            // coordinate axes are no curve
    Curve("RASTER schwarz,1,Projekt");
    Objektdaten* box = AddBox("WUERFEL rot,1,Projekt", {0, 0, 0}, {1, 1, 1});
    AddBox("WUERFEL rot,1,Dach", {2, 0, 0}, {3, 1, 1}, -2);  // locked
    Fade(AddBox("WUERFEL rot,1,Projekt", {4, 0, 0}, {5, 1, 1}));
    AddPointGrid("RASTER grau,1,Projekt", 3, 4);
    AddTriangleMesh("FREIFORM grau,1,Projekt", 2, 3);
    AddObject("TEXT schwarz,1,Projekt", 1, true);
    Fade(AddObject("TEXT schwarz,1,Projekt", 1, true));

    EXPECT_EQ(CountPointObjects(), 2);
    EXPECT_EQ(CountTextObjects(), 1);
    EXPECT_EQ(CountSegmentObjects(), 2);
    EXPECT_EQ(CountSolidObjects(), 1);
    // Every visible geometric object of a group above 0 but the "PUNKT" one:
    // the lower-case point, segment, 3 curves, box, grid, mesh.
    EXPECT_EQ(CountNonPointObjects(), 8);
    // Only "KURVE": "KA" and "RASTER" are refused by name, solids and the
    // mesh by their faces, points by their point count.
    EXPECT_EQ(CountCurveObjects(false), 1);
    EXPECT_EQ(CountCurveObjects(true), 1 + 2);  // both segments, the locked one too
    EXPECT_EQ(CountMeshGridObjects(), 1);
    EXPECT_TRUE(AnySolidGridObject());
    EXPECT_TRUE(AnyObjectWithFaces(24));
    EXPECT_FALSE(AnyObjectWithFaces(25));
    EXPECT_EQ(TotalFaceCount(), 6 + 24);
    // Edges of the visible geometric objects of groups above 0 without "punkt":
    // segment 1, curves 2+2+2, box 12, grid 17, mesh 41.
    EXPECT_EQ(TotalEdgeCount(), 1 + 6 + 12 + 17 + 41);
    EXPECT_FALSE(HasColouredFaces());
    box->lastFace->colour = 0x0000B7;
    EXPECT_TRUE(HasColouredFaces());
    EXPECT_EQ(FirstVisibleGeometricObject()->firstLine->line, "STRECKE rot,1,Projekt");
}

TEST_F(ModelCountsTest, EnoughCurvesOrSegments) {
    struct Case { int curves, segments; bool enough; };
    for (const Case& c : std::vector<Case>{{1, 0, true}, {0, 2, false}, {0, 3, true}, {0, 0, false}}) {
        FinaliseAll();
        InitialiseAll();
        for (int i = 0; i < c.curves; ++i) Curve();
        for (int i = 0; i < c.segments; ++i) Segment();
        EXPECT_EQ(EnoughCurvesOrSegments(), c.enough) << c.curves << " curves, " << c.segments << " segments";
    }
}

TEST_F(ModelCountsTest, FadedCurvesAndTextCurvesDoNotCount) {
    Fade(Curve());
    Objektdaten* textCurve = Curve();
    textCurve->textData = NewNode<textobjekt>();
    for (int i = 0; i < 3; ++i) Fade(Segment());
    EXPECT_FALSE(EnoughCurvesOrSegments());
}

TEST_F(ModelCountsTest, TotalsAreZeroWhenEveryGeometricObjectIsFaded) {
    Objektdaten* box = AddBox("WUERFEL rot,1,Projekt", {0, 0, 0}, {1, 1, 1});
    AddObject("TEXT schwarz,1,Projekt", 1, true);
    EXPECT_EQ(TotalFaceCount(), 6);
    EXPECT_EQ(TotalEdgeCount(), 12);
    Fade(box);
    EXPECT_EQ(TotalFaceCount(), 0);
    EXPECT_EQ(TotalEdgeCount(), 0);
}

TEST_F(ModelCountsTest, TwoPointObjectsInAStretch) {
    Objektdaten* curve = Curve();
    Objektdaten* segment = Segment();
    Objektdaten* last = Curve();
    EXPECT_TRUE(AnyActiveTwoPointObject({curve, last}));
    EXPECT_FALSE(AnyActiveTwoPointObject({curve, curve}));
    EXPECT_FALSE(AnyActiveTwoPointObject({last, last}));
    Fade(segment);
    EXPECT_FALSE(AnyActiveTwoPointObject({curve, last}));
}

TEST_F(ModelCountsTest, FirstVisibleGeometricObjectSkipsPointsTextsAndFaded) {
    Point();
    AddObject("TEXT schwarz,1,Projekt", 1, true);
    Objektdaten* faded = Curve();
    Fade(faded);
    Objektdaten* box = AddBox("WUERFEL rot,1,Projekt", {0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(FirstVisibleGeometricObject(), box);
}

TEST_F(ModelCountsTest, ObjectWithoutHeaderLineIsNoPoint) {
    Objektdaten* curve = Curve();
    curve->firstLine = curve->lastLine = nullptr;
    EXPECT_EQ(CountPointObjects(), 0);
    EXPECT_EQ(CountCurveObjects(false), 1);
}

}  // namespace
}  // namespace kiv
