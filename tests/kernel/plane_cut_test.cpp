// Cutting objects by a plane with the real Boolean engine, checked against
// known geometry: part volumes and counts, section figures, and the rectangle
// the cutter stands on.

#include "kernel/plane_cut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "commands/boolean_commands.h"
#include "commands/object_information.h"
#include "commands/plane_cut_command.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "display/undo_history.h"
#include "kernel/plane_cut_crossings.h"
#include "kernel/plane_cut_routines.h"
#include "kernel/polyline_objects.h"
#include "picking/pick_scene_fixture.h"
#include "support/boolean_cases.h"
#include "support/modelling_fixture.h"
#include "support/solid_check.h"

namespace kiv {
namespace {

// The cut with the window's calls, as the command runs it.
bool Cut(Objektdaten* object, const Plane& plane, const PlaneCutOptions& options, PlaneCutResult& result) {
    return CutObjectByPlane(object, plane, options, result, BooleanWindowCalls(false));
}

// The cube fills [0,1] in x, y and z; the expected volumes and areas below rest on that.
const std::vector<std::string> UnitCube = {"EW rot,1,Projekt"};

// The plane holds the points with a·x + b·y + c·z = d. The normal need not have length 1, and its
// direction decides which side counts as positive.
Plane PlaneOf(Extended a, Extended b, Extended c, Extended d) { return Plane{{a, b, c}, d}; }

// The area enclosed by the object's points taken in order (a chain after
// normalisation), by the vector area of the polygon.
Extended ChainArea(const Objektdaten& figure) {
    // The points must already stand in ring order. For the unit square the four cross products add
    // up to length 2, which gives the area 1; the plane's distance from the origin cancels out as
    // long as the ring is closed.
    const std::vector<Vector3> p = test::PointsOf(figure);
    Vector3 sum;
    // The modulo adds the stretch from the last point back to the first, which the point list does
    // not repeat.
    for (size_t i = 0; i < p.size(); ++i) sum = sum + Cross(p[i], p[(i + 1) % p.size()]);
    return VecLength(sum) / 2;
}

// Needs no order among the edges, so it also measures a part that has fallen into several separate
// pieces.
Extended TotalEdgeLength(const Objektdaten& object) {
    Extended length = 0;
    for (const EdgeNode* e : Walk(object.firstEdge, object.lastEdge))
        length += PointDistance(e->startPoint->position, e->endPoint->position);
    return length;
}

class PlaneCutTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
        // One test installs an engine that fails. Resetting the pointer here keeps that engine out
        // of the tests that follow and lets them run the real one.
        booleanCommands().Engine = nullptr;
    }
};

// The negative part lies where a·x + b·y + c·z is below d, the positive part where it is above.
// Counts are given as points, edges and faces.
struct SolidCase {
    const char* name;
    Plane plane;
    Extended negativeVolume, positiveVolume;
    test::ShapeCounts negativeCounts, positiveCounts;
    Extended sectionArea;
    int sectionCorners;
};

TEST_F(PlaneCutTest, AUnitCubeFallsIntoTwoClosedPartsWithTheirSectionFigure) {
    // The plane x + y + z = 1.5 passes through the cube's centre and crosses six edges at their
    // midpoints. The section is a regular hexagon of side √2/2, with the area 3√3/2 · 1/2 = 3√3/4.
    const Extended hexagon = 3 * std::sqrt(3.0L) / 4;
    // In the oblique case each half keeps 4 corners of the cube and gains the 6 of the hexagon,
    // which makes 10 points, and has 6 trimmed sides plus the section, which makes 7 faces. In the
    // last case the normal points to -x, so the negative part is the larger one, x > 0.25.
    const SolidCase cases[] = {
        {"z = 0.3", PlaneOf(0, 0, 1, 0.3L), 0.3L, 0.7L, {8, 12, 6}, {8, 12, 6}, 1, 4},
        {"x + y + z = 1.5", PlaneOf(1, 1, 1, 1.5L), 0.5L, 0.5L, {10, 15, 7}, {10, 15, 7}, hexagon, 6},
        {"-x = -0.25", PlaneOf(-1, 0, 0, -0.25L), 0.75L, 0.25L, {8, 12, 6}, {8, 12, 6}, 1, 4},
    };
    bool first = true;
    for (const SolidCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh model for each case, so that the cube is object 1 again and the count of three
        // below holds.
        Restart(first);
        first = false;
        Build(UnitCube);
        PlaneCutResult result;
        // The first option asks for the section figure, the second, used further down, for the
        // cutting plane.
        ASSERT_TRUE(Cut(ObjectNumber(1), c.plane, {true, false, false}, result));
        ModelState& m = model();
        // The cube itself is gone: two parts and the section figure stand in its place.
        ASSERT_EQ(m.ObjectCount, 3);
        EXPECT_EQ(result.negativePart, ObjectNumber(1));
        EXPECT_EQ(result.sectionFigure, ObjectNumber(2));
        EXPECT_EQ(result.positivePart, ObjectNumber(3));
        const struct {
            Objektdaten* part;
            Extended volume;
            test::ShapeCounts counts;
            // The sign that makes distances on the part's own side positive, so one comparison
            // serves both parts.
            int side;
        } parts[] = {{result.negativePart, c.negativeVolume, c.negativeCounts, -1},
                     {result.positivePart, c.positiveVolume, c.positiveCounts, 1}};
        Extended total = 0;
        for (const auto& p : parts) {
            EXPECT_EQ(test::JoinedFailures(test::SolidCheckFailures(*p.part)), "");
            const Extended volume = SolidVolume(p.part);
            EXPECT_NEAR(static_cast<double>(volume), static_cast<double>(p.volume), 1e-9);
            total += volume;
            const test::ShapeCounts n = test::CountsOf(*p.part);
            EXPECT_EQ(n.points, p.counts.points);
            EXPECT_EQ(n.edges, p.counts.edges);
            EXPECT_EQ(n.faces, p.counts.faces);
            // Points in the plane belong to both parts, hence >= 0. There is no tolerance:
            // CleanPlaneDistance is expected to give exactly 0 for points of the section.
            for (const PointNode* q : Walk(p.part->firstPoint, p.part->lastPoint))
                EXPECT_GE(p.side * CleanPlaneDistance(q->position, c.plane), 0);
        }
        // Added up from the measured volumes, so material lost or counted twice at the section
        // would show here.
        EXPECT_NEAR(static_cast<double>(total), 1.0, 1e-9);
        const Objektdaten& figure = *result.sectionFigure;
        EXPECT_EQ(figure.faceCount, 1);
        EXPECT_EQ(figure.pointCount, c.sectionCorners);
        // As many edges as corners, because the outline is one closed ring.
        EXPECT_EQ(figure.edgeCount, c.sectionCorners);
        for (const PointNode* q : Walk(figure.firstPoint, figure.lastPoint))
            EXPECT_EQ(CleanPlaneDistance(q->position, c.plane), 0);
        EXPECT_NEAR(static_cast<double>(ChainArea(figure)), static_cast<double>(c.sectionArea), 1e-9);
        // All the objects left, the section figure included, are defined by a reference line,
        // which begins with a tilde, and no longer by the line that built the cube.
        for (Objektdaten* o : Walk(m.ObjectListHead, m.ObjectListTail))
            EXPECT_EQ(o->firstLine->line.substr(0, 1), "~");
    }
}

TEST_F(PlaneCutTest, APlaneThroughAFaceAnEdgeOrAVertexDoesNotSplitTheCube) {
    Build(UnitCube);
    const Objektdaten* cube = ObjectNumber(1);
    // A plane splits the cube when corners lie clearly on both sides. x + y = 2 is reached by the
    // two corners with x = y = 1 and exceeded by none, so that plane touches an edge. A distance
    // of 1e-7 from the top still counts as touching, while 1e-5 already splits.
    const struct {
        const char* name;
        Plane plane;
        bool splits;
    } cases[] = {
        {"through the top face", PlaneOf(0, 0, 1, 1), false},
        {"through the bottom face, normal reversed", PlaneOf(0, 0, -2, 0), false},
        {"touching an edge", PlaneOf(1, 1, 0, 2), false},
        {"touching a vertex", PlaneOf(1, 1, 1, 3), false},
        {"beside the cube", PlaneOf(0, 1, 0, -0.5L), false},
        {"within 1e-7 of the top face", PlaneOf(0, 0, 1, 1 - 1e-7L), false},
        {"just inside", PlaneOf(0, 0, 1, 1 - 1e-5L), true},
        {"diagonal", PlaneOf(1, -1, 0, 0.1L), true},
    };
    for (const auto& c : cases) EXPECT_EQ(PlaneSplitsObject(c.plane, cube), c.splits) << c.name;
}

// The cut of a plane figure and of an open polyline keeps every piece on its
// side: areas and lengths add up to the whole.
TEST_F(PlaneCutTest, APlaneFigureAndAPolylineAreTrimmedToEachSide) {
    // A closed figure repeats its first point at the end and gets a face, so its parts are
    // compared by area; an open polyline has none, so its parts are compared by length.
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        bool closed;
        Plane plane;
        Extended negative, positive;  // area of a figure, length of a polyline
        int negativeEdges, positiveEdges;
    };
    // The triangle has the area 2, and the line x = y from its corner (0,0) to (1,1) halves it.
    // The zigzag has three stretches of length √5, each crossing y = 1 at its middle: either side
    // gets three halves, 1.5·√5, and the lower side consists of two separate pieces.
    const std::vector<Case> cases = {
        {"square cut at x = 0.25", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}, true,
         PlaneOf(1, 0, 0, 0.25L), 0.25L, 0.75L, 4, 4},
        {"triangle cut through a corner", {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 0}}, true, PlaneOf(1, -1, 0, 0), 1,
         1, 3, 3},
        {"zigzag cut at y = 1", {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}, {3, 2, 0}}, false, PlaneOf(0, 1, 0, 1),
         1.5L * std::sqrt(5.0L), 1.5L * std::sqrt(5.0L), 3, 3},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(first);
        first = false;
        const test::Arrays a = test::ArraysOf(c.points);
        Objektdaten* object = CreatePolylineObject(-1, "blau", 1, "", false, nullptr, nullptr, a.x, a.y, a.z);
        ASSERT_TRUE(object);
        // With the face mode -1 a closed planar chain gets a face at once, while the open zigzag
        // gets none.
        ASSERT_EQ(object->faceCount, c.closed ? 1 : 0);
        PlaneCutResult result;
        // The default options ask for neither a section figure nor the cutting plane, so the two
        // parts are all that remains.
        ASSERT_TRUE(Cut(object, c.plane, {}, result)) << model().ErrorText;
        ASSERT_EQ(model().ObjectCount, 2);
        // Here the positive part comes first in the object list, the reverse of the order after
        // cutting a solid.
        EXPECT_EQ(result.positivePart, ObjectNumber(1));
        EXPECT_EQ(result.negativePart, ObjectNumber(2));
        const struct {
            Objektdaten* part;
            Extended measure;
            int edges, side;
        } parts[] = {{result.negativePart, c.negative, c.negativeEdges, -1},
                     {result.positivePart, c.positive, c.positiveEdges, 1}};
        for (const auto& p : parts) {
            EXPECT_EQ(p.part->edgeCount, p.edges);
            EXPECT_EQ(p.part->faceCount, c.closed ? 1 : 0);
            // ChainArea joins the last point to the first, so it would measure a false area on an
            // open polyline.
            const Extended measure = c.closed ? ChainArea(*p.part) : TotalEdgeLength(*p.part);
            EXPECT_NEAR(static_cast<double>(measure), static_cast<double>(p.measure), 1e-9);
            for (const PointNode* q : Walk(p.part->firstPoint, p.part->lastPoint))
                EXPECT_GE(p.side * CleanPlaneDistance(q->position, c.plane), 0);
        }
    }
}

// side1 runs from the first corner to the second and side2 from the second to the third. centre is
// the middle of the rectangle, which need not be the middle of the object.
struct RectangleCase {
    const char* name;
    std::vector<Vector3> points;
    Plane plane;
    Extended side1, side2, height;
    Vector3 centre;
};

TEST_F(PlaneCutTest, TheCutterRectangleCoversTheObjectWithAFifthMargin) {
    const Extended r2 = std::sqrt(2.0L);
    // The expected heights are the highest distance above the plane plus a fifth of the extent
    // along the normal. The line reaches from -1 to 1, which gives 1 + 0.4 = 1.4; the upright
    // figure from -0.5 to 0.5, which gives 0.5 + 0.2 = 0.7; the flat square has no extent and
    // stays at 0.5.
    const RectangleCase cases[] = {
        // N = z: u = (1,1,0)/√2, v = (-1,1,0)/√2; the square spans √2 along both.
        {"square above the plane", {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 1}}, PlaneOf(0, 0, 1, 0.5L),
         1.4L * r2, 1.4L * r2, 0.5L, {0.5L, 0.5L, 0.5L}},
        {"line along the normal: ±1 round the foot", {{3, 4, 0}, {3, 4, 2}}, PlaneOf(0, 0, 1, 1), 2, 2, 1.4L,
         {3, 4, 1}},
        // The u range is taken over from v, so the square still covers the
        // figure but is no longer centred on it along u.
        {"no extent along u: square from the v range", {{0, 0, 0}, {-1, 1, 0}, {-1, 1, 1}, {0, 0, 1}, {0, 0, 0}},
         PlaneOf(0, 0, 1, 0.5L), 1.4L * r2, 1.4L * r2, 0.7L, {0, 1, 0.5L}},
    };
    bool first = true;
    for (const RectangleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(first);
        first = false;
        const test::Arrays a = test::ArraysOf(c.points);
        Objektdaten* object = CreatePolylineObject(0, "blau", 1, "", false, nullptr, nullptr, a.x, a.y, a.z);
        ASSERT_TRUE(object);
        PointNode *firstCorner = nullptr, *lastCorner = nullptr;
        Extended height = 0;
        Vector3 normal;
        // The last corner comes back twice, as the result and through the reference argument. The
        // macro holds lastCorner by reference, so the comparison sees the value the call has set.
        EXPECT_EQ(CutterBaseRectangle(object, c.plane, firstCorner, height, normal, lastCorner), lastCorner);
        std::vector<Vector3> corner;
        for (const PointNode* p : Walk(firstCorner, lastCorner)) corner.push_back(p->position);
        // The chain belongs to the caller and to no object, so it is freed here, after the
        // positions have been copied out.
        FreePointChain(firstCorner, lastCorner);
        ASSERT_EQ(corner.size(), 4u);
        EXPECT_NEAR(static_cast<double>(height), static_cast<double>(c.height), 1e-12);
        EXPECT_NEAR(static_cast<double>(VecLength(normal - Unit(c.plane.normal))), 0, 1e-15);
        for (const Vector3& p : corner) EXPECT_EQ(CleanPlaneDistance(p, c.plane), 0);
        EXPECT_NEAR(static_cast<double>(PointDistance(corner[0], corner[1])), static_cast<double>(c.side1), 1e-12);
        EXPECT_NEAR(static_cast<double>(PointDistance(corner[1], corner[2])), static_cast<double>(c.side2), 1e-12);
        // A right angle at the first corner, together with the shared middle of both diagonals
        // checked below, makes the four points a rectangle.
        EXPECT_NEAR(static_cast<double>(VecDot(corner[1] - corner[0], corner[3] - corner[0])), 0, 1e-12);
        // In the third case u and v both run from 0 to √2 before widening. Their middle is u = v =
        // √2/2, which is x = (u - v)/√2 = 0 and y = (u + v)/√2 = 1.
        EXPECT_TRUE(PointsEqual(Midpoint(corner[0], corner[2]), c.centre));
        EXPECT_TRUE(PointsEqual(Midpoint(corner[1], corner[3]), c.centre));
    }
}

// A failing Boolean run puts back the model before the cut and the cut stops
// there instead of running on freed operands, for a solid and for a surface.
TEST_F(PlaneCutTest, AFailedBooleanRunStopsTheCutWithTheModelAsBefore) {
    for (const bool solid : {true, false}) {
        SCOPED_TRACE(solid ? "solid" : "surface");
        Restart(solid);
        Build(UnitCube);
        // With both flags cleared the same cube is treated as a mere surface, which sends the cut
        // down its other route.
        if (!solid) ObjectNumber(1)->convex = ObjectNumber(1)->modelled = 0;
        // Taken after the flags are set, so that the recorded state is the one the cut starts
        // from.
        SaveUndoSnapshot();
        const std::vector<std::string> before = ProtocolTexts();
        // Stands in for the real engine and reports a failure without touching the model. SetUp
        // takes it out again before the next test.
        booleanCommands().Engine = [](const BooleanOptions&, const RunControl&) -> Outcome<BooleanRunResult> {
            return Fail(Fault::NoResult, 62, "check failed (62)");
        };
        PlaneCutResult result;
        // Both extras are asked for, so a rectangle left over from the abandoned cut would show in
        // the object count.
        EXPECT_FALSE(Cut(ObjectNumber(1), PlaneOf(0, 0, 1, 0.5L), {true, true, false}, result));
        // The result must not keep pointers to parts, since the model has been put back and holds
        // one object.
        EXPECT_EQ(result.negativePart, nullptr);
        EXPECT_EQ(result.positivePart, nullptr);
        EXPECT_EQ(result.cuttingPlane, nullptr);
        EXPECT_EQ(model().ObjectCount, 1);
        EXPECT_EQ(ProtocolTexts(), before);
    }
}

// The kept cutting plane is the rectangle a fifth wider than the cube each
// way: along u = (1,1,0)/√2 and v = (−1,1,0)/√2 the cube spans √2.
TEST_F(PlaneCutTest, TheCuttingPlaneIsKeptAsTheWidenedRectangle) {
    for (const bool solid : {true, false}) {
        SCOPED_TRACE(solid ? "solid" : "surface");
        Restart(solid);
        Build(UnitCube);
        if (!solid) ObjectNumber(1)->convex = ObjectNumber(1)->modelled = 0;
        const Plane plane = PlaneOf(0, 0, 1, 0.5L);
        PlaneCutResult result;
        ASSERT_TRUE(Cut(ObjectNumber(1), plane, {false, true, false}, result));
        // The two parts and the kept rectangle.
        EXPECT_EQ(model().ObjectCount, 3);
        ASSERT_TRUE(result.cuttingPlane);
        EXPECT_EQ(result.cuttingPlane->pointCount, 4);
        EXPECT_EQ(result.cuttingPlane->faceCount, 1);
        // Each side measures 1.4·√2, so the area is 1.4² · 2 = 3.92.
        EXPECT_NEAR(static_cast<double>(SurfaceArea(result.cuttingPlane)), 1.4 * 1.4 * 2, 1e-9);
        for (const PointNode* q : Walk(result.cuttingPlane->firstPoint, result.cuttingPlane->lastPoint))
            EXPECT_EQ(CleanPlaneDistance(q->position, plane), 0);
    }
}

// Faces of a figure against the unit cube: across its surface, lying on it,
// or apart from it.
TEST_F(PlaneCutTest, FacesStraddlingASolidAreCollected) {
    Build(UnitCube);
    Objektdaten* cube = ObjectNumber(1);
    // A face lying on the solid's surface is collected like one that crosses it. A face wholly in
    // the interior is not, although it touches the solid's volume.
    const struct {
        const char* name;
        std::vector<Vector3> square;
        bool straddles;
    } cases[] = {
        {"across the side x = 1", {{0.5L, 0.2L, 0.5L}, {1.5L, 0.2L, 0.5L}, {1.5L, 0.8L, 0.5L}, {0.5L, 0.8L, 0.5L}}, true},
        {"on the top face", {{0.2L, 0.2L, 1}, {0.8L, 0.2L, 1}, {0.8L, 0.8L, 1}, {0.2L, 0.8L, 1}}, true},
        {"inside", {{0.2L, 0.2L, 0.5L}, {0.8L, 0.2L, 0.5L}, {0.8L, 0.8L, 0.5L}, {0.2L, 0.8L, 0.5L}}, false},
        {"apart", {{2, 2, 2}, {3, 2, 2}, {3, 3, 2}, {2, 3, 2}}, false},
    };
    // There is no restart between the cases: the figures pile up in the model beside the cube, and
    // the call is told which two objects to compare.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vector3> closed = c.square;
        // Repeating the first corner closes the chain, without which the figure would get no face
        // to collect.
        closed.push_back(c.square.front());
        const test::Arrays a = test::ArraysOf(closed);
        Objektdaten* figure = CreatePolylineObject(-1, "blau", 1, "", false, nullptr, nullptr, a.x, a.y, a.z);
        ASSERT_TRUE(figure && figure->firstFace);
        ListEnds<FaceRefEntry> set;
        CollectFacesStraddlingSolid(figure, cube, set);
        EXPECT_EQ(!set.empty(), c.straddles);
        EXPECT_EQ(Length(set), c.straddles ? 1 : 0);
        // The list of collected faces belongs to the caller and is freed before the next case
        // starts a new one.
        FreeList(set);
    }
}

TEST_F(PlaneCutTest, SectionEdgesAreCopiedOnlyWhenSomeLieInThePlane) {
    Build(UnitCube);
    const Objektdaten* cube = ObjectNumber(1);
    // Preset to true, so that the call has to clear it when no edge lies in the plane.
    bool found = true;
    EXPECT_EQ(SectionEdgesObject(cube, PlaneOf(0, 0, 1, 0.5L), found), nullptr);
    EXPECT_FALSE(found);
    // A search without result leaves no empty object behind.
    EXPECT_EQ(model().ObjectCount, 1);
    // z = 1 holds the four edges of the top face. They are copied into an object of their own,
    // while the cube stays in the model.
    Objektdaten* top = SectionEdgesObject(cube, PlaneOf(0, 0, 1, 1), found);
    ASSERT_TRUE(found && top);
    EXPECT_EQ(model().ObjectCount, 2);
    EXPECT_EQ(top->pointCount, 4);
    EXPECT_EQ(top->edgeCount, 4);
    // Edges alone are copied: the ring is closed but carries no face.
    EXPECT_EQ(top->faceCount, 0);
    EXPECT_NEAR(static_cast<double>(TotalEdgeLength(*top)), 4.0, 1e-12);
}

}  // namespace
}  // namespace kiv

namespace kiv {
namespace {

// The cube's surface taken as no solid: the merge with the rectangle, the
// straddling faces and the removal by side give two open boxes whose faces
// add up to the whole surface.
TEST_F(PlaneCutTest, ACubeSurfaceFallsIntoTwoOpenBoxes) {
    // At z = 0.3 the lower box has the bottom and four strips, 1 + 4 · 0.3 = 2.2, and the upper
    // one the top and four strips, 1 + 4 · 0.7 = 3.8. Together they give the cube's 6, since no
    // face closes the section.
    const struct {
        const char* name;
        Plane plane;
        Extended negativeArea, positiveArea;
        long negativeFaces, positiveFaces;
    } cases[] = {
        {"z = 0.3", PlaneOf(0, 0, 1, 0.3L), 2.2L, 3.8L, 5, 5},
        {"y = 0.5 from the other side", PlaneOf(0, -1, 0, -0.5L), 3, 3, 5, 5},
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(first);
        first = false;
        Build(UnitCube);
        Objektdaten* surface = ObjectNumber(1);
        surface->convex = surface->modelled = 0;
        PlaneCutResult result;
        ASSERT_TRUE(Cut(surface, c.plane, {true, false, false}, result)) << model().ErrorText;
        ASSERT_TRUE(result.sectionFigure);
        // For a surface the section figure comes after both parts and has no face; for a solid it
        // stands between them and has one.
        EXPECT_EQ(result.sectionFigure, ObjectNumber(3));
        EXPECT_EQ(result.sectionFigure->edgeCount, 4);
        EXPECT_EQ(result.sectionFigure->faceCount, 0);
        // The area is that of the unit square inside the rim. It comes out right when the points
        // stand in ring order, so this checks their order too.
        EXPECT_NEAR(static_cast<double>(ChainArea(*result.sectionFigure)), 1, 1e-9);
        const struct {
            Objektdaten* part;
            Extended area;
            long faces;
            int side;
        } parts[] = {{result.negativePart, c.negativeArea, c.negativeFaces, -1},
                     {result.positivePart, c.positiveArea, c.positiveFaces, 1}};
        for (const auto& p : parts) {
            ASSERT_TRUE(p.part);
            EXPECT_EQ(p.part->faceCount, p.faces);
            // Four corners of the cube and four on the rim. The twelve edges are four round the
            // closed end, four upright ones and four on the rim.
            EXPECT_EQ(p.part->pointCount, 8);
            EXPECT_EQ(p.part->edgeCount, 12);
            EXPECT_NEAR(static_cast<double>(SurfaceArea(p.part)), static_cast<double>(p.area), 1e-9);
            for (const PointNode* q : Walk(p.part->firstPoint, p.part->lastPoint))
                EXPECT_GE(p.side * CleanPlaneDistance(q->position, c.plane), 0);
            // The rim is a border: each of its edges keeps one face.
            int rim = 0;
            // An edge belongs to the rim when both its ends lie in the plane; an upright edge has
            // one end there.
            for (const EdgeNode* e : Walk(p.part->firstEdge, p.part->lastEdge))
                if (CleanPlaneDistance(e->startPoint->position, c.plane) == 0 &&
                    CleanPlaneDistance(e->endPoint->position, c.plane) == 0) {
                    ++rim;
                    // A lone face has to stand in face1, with face2 empty.
                    EXPECT_TRUE(e->face1 && !e->face2);
                }
            EXPECT_EQ(rim, 4);
        }
    }
}

// Two squares folded along x = 1 (a roof ridge in the plane x = 1): each part
// keeps only its own square and the ridge only that face.
TEST_F(PlaneCutTest, AnEdgeInThePlaneKeepsOnlyTheFaceOfItsPart) {
    // Both squares contain the points (1,0,1) and (1,1,1), the ends of the ridge. Each rises by 1
    // over a width of 1, so it measures 1 by √2 and has the area √2.
    const test::Arrays a = test::ArraysOf({{0, 0, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 0}, {0, 0, 0}});
    const test::Arrays b = test::ArraysOf({{1, 0, 1}, {2, 0, 0}, {2, 1, 0}, {1, 1, 1}, {1, 0, 1}});
    ASSERT_TRUE(CreatePolylineObject(-1, "blau", 1, "", false, nullptr, nullptr, a.x, a.y, a.z));
    ASSERT_TRUE(CreatePolylineObject(-1, "blau", 1, "", false, nullptr, nullptr, b.x, b.y, b.z));
    ModelState& m = model();
    AppendSelectionEntry(ObjectNumber(1), m.SelectionHead, m.SelectionTail);
    AppendSelectionEntry(ObjectNumber(2), m.SelectionHead, m.SelectionTail);
    // Joins the two selected squares into one object with two faces, in which the ridge is a
    // single edge shared by both.
    PerformBooleanOperation(1, "blau", 1, 1, false);
    ASSERT_EQ(m.ErrorCode, 0) << m.ErrorText;
    ASSERT_EQ(m.ObjectCount, 1);
    Objektdaten* roof = ObjectNumber(1);
    ASSERT_EQ(roof->faceCount, 2);
    const Plane ridge = PlaneOf(1, 0, 0, 1);
    PlaneCutResult result;
    ASSERT_TRUE(Cut(roof, ridge, {}, result)) << m.ErrorText;
    for (auto [part, side] : {std::pair{result.negativePart, -1}, std::pair{result.positivePart, 1}}) {
        ASSERT_TRUE(part);
        EXPECT_EQ(part->faceCount, 1);
        EXPECT_EQ(part->edgeCount, 4);
        EXPECT_NEAR(static_cast<double>(SurfaceArea(part)), std::sqrt(2.0), 1e-9);
        for (const PointNode* q : Walk(part->firstPoint, part->lastPoint))
            EXPECT_GE(side * CleanPlaneDistance(q->position, ridge), 0);
        // In the roof the ridge edge refers to both faces. After the cut each part has its own
        // ridge edge, and a reference left to the other face would lead into a different object.
        for (const EdgeNode* e : Walk(part->firstEdge, part->lastEdge)) {
            EXPECT_EQ(e->face1, part->firstFace);
            EXPECT_EQ(e->face2, nullptr);
        }
    }
}

// A polyline over the cylinder of the square [1,2]×[0,4] along z: side +1
// takes the edge inside, side −1 those outside; the edge on the outline stays
// in both.
TEST_F(PlaneCutTest, ACylinderTakesTheEdgesInsideOrOutsideAndKeepsThoseOnIt) {
    const test::Arrays square = test::ArraysOf({{1, 0, 0}, {2, 0, 0}, {2, 4, 0}, {1, 4, 0}, {1, 0, 0}});
    Objektdaten* prism = CreatePolylineObject(-1, "rot", 1, "", false, nullptr, nullptr, square.x, square.y, square.z);
    ASSERT_TRUE(prism && prism->firstFace);
    // The edges' midpoints have x = 0.5, 1, 1.5 and 2.5: outside, on the outline, inside and
    // outside. No edge crosses the outline between its ends, so none has to be divided. The path
    // runs at z = 5, away from the square's own plane, so the test depends on the direction passed
    // in.
    const test::Arrays path = test::ArraysOf({{0, 1, 5}, {1, 1, 5}, {1, 3, 5}, {2, 3, 5}, {3, 3, 5}});
    const struct {
        // The side names what is removed and kept lists what remains: +1 removes the edge at 1.5,
        // -1 those at 0.5 and 2.5.
        int side;
        std::vector<Extended> kept;  // x of the kept edges' midpoints
    } cases[] = {{1, {0.5L, 1, 2.5L}}, {-1, {1, 1.5L}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        // Built anew for each side, because the removal changes the polyline itself.
        Objektdaten* line = CreatePolylineObject(0, "blau", 1, "", false, nullptr, nullptr, path.x, path.y, path.z);
        ASSERT_TRUE(line);
        RemovePartByCylinder(line, prism, {0, 0, 1}, {}, c.side);
        std::vector<Extended> kept;
        for (const EdgeNode* e : Walk(line->firstEdge, line->lastEdge))
            kept.push_back(Midpoint(e->startPoint->position, e->endPoint->position).x);
        ASSERT_EQ(kept.size(), c.kept.size());
        // Compared one by one, so the remaining edges must also keep their order along the path.
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_NEAR(static_cast<double>(kept[i]), static_cast<double>(c.kept[i]), 1e-12);
    }
}

TEST_F(PlaneCutTest, TheCommandRefusesWhatItCannotCutAndRedrawsAfterACut) {
    Build(UnitCube);
    ModelState& m = model();
    // edit is the number of the entry at fault, counted from 1 for a to 4 for d, and 0 when the
    // fault lies in no entry. A blank counts as empty, three zero coefficients give no normal and
    // are blamed on a, and the unfinished formula 1+ is blamed on c.
    const struct {
        const char* name;
        PlaneCutEntries entries;
        bool select;
        PlaneCutStep step;
        int edit;
    } cases[] = {
        {"d left empty", {CutPlaneXY, "0", "0", "1", " ", false, {}, {}}, true, PlaneCutStep::EmptyEdit, 4},
        {"no plane", {CutPlaneAny, "0", "0", "0", "1", false, {}, {}}, true, PlaneCutStep::BadPlane, 1},
        {"c no formula", {CutPlaneAny, "1", "0", "1+", "1", false, {}, {}}, true, PlaneCutStep::BadPlane, 3},
        {"nothing chosen", {CutPlaneXY, "0", "0", "1", "0.5", false, {}, {}}, false, PlaneCutStep::NoObject, 0},
        {"through the top", {CutPlaneXY, "0", "0", "1", "1", false, {}, {}}, true, PlaneCutStep::PlaneMisses, 0},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the cube chosen for an earlier case would still be selected when the case
        // with nothing chosen runs.
        ClearSelection();
        if (c.select) AppendSelectionEntry(ObjectNumber(1), m.SelectionHead, m.SelectionTail);
        const PlaneCutOutcome outcome = RunPlaneCut(c.entries);
        EXPECT_EQ(outcome.step, c.step);
        EXPECT_EQ(outcome.edit, c.edit);
        // A refused command leaves the cube as the single object.
        EXPECT_EQ(m.ObjectCount, 1);
    }
    AppendSelectionEntry(ObjectNumber(1), m.SelectionHead, m.SelectionTail);
    bool closed = false;
    // The last entry is called when the cut has succeeded. It holds closed by reference, so the
    // variable must live at least as long as entries.
    PlaneCutEntries entries{CutPlaneYZ, "1", "0", "0", "0.5", false, {}, [&closed] { closed = true; }};
    const PlaneCutOutcome outcome = RunPlaneCut(entries);
    ASSERT_EQ(outcome.step, PlaneCutStep::Done);
    EXPECT_TRUE(closed);
    EXPECT_EQ(m.ObjectCount, 2);
    // The selection must be empty, because the object it referred to has been replaced by the
    // parts.
    EXPECT_EQ(m.SelectionHead, nullptr);
    EXPECT_EQ(recorder.highlighted, (std::vector<Objektdaten*>{outcome.parts.negativePart, outcome.parts.positivePart}));
    EXPECT_NEAR(static_cast<double>(SolidVolume(outcome.parts.negativePart)), 0.5, 1e-9);
    Undo();  // the cut is one step
    EXPECT_EQ(m.ObjectCount, 1);
    // The cube is looked up afresh after the undo, not reached through the part pointers in
    // outcome.
    EXPECT_NEAR(static_cast<double>(SolidVolume(ObjectNumber(1))), 1, 1e-9);
}

// A coordinate plane of a user system lies in the world at the system's axis;
// d counts from the system's origin.
TEST_F(PlaneCutTest, ACoordinatePlaneOfAUserSystemIsMovedIntoTheWorld) {
    // The system's x, y and z axes point along the world's y, z and x, so mixing up two axes
    // changes the result.
    BKSliste system;
    system.origin = {1, 2, 3};
    system.xAxis = {0, 1, 0};
    system.yAxis = {0, 0, 1};
    system.zAxis = {1, 0, 0};
    // The plane stands at 2 along the axis it does not contain. For XY that is the system's z, the
    // world's x: 1 + 2 = 3. For YZ it is the world's y, 2 + 2 = 4, and for ZX the world's z, 3 + 2
    // = 5. The other two coordinates are free.
    const struct {
        int kind;
        Vector3 onPlane;
    } cases[] = {{CutPlaneXY, {3, 7, 7}}, {CutPlaneYZ, {9, 4, 9}}, {CutPlaneZX, {9, 9, 5}}};
    for (const auto& c : cases) {
        const Plane plane = UserSystemCoordinatePlane(c.kind, 2, system);
        EXPECT_EQ(CleanPlaneDistance(c.onPlane, plane), 0) << c.kind;
        // The step adds 1 along each world axis, so whichever axis the normal follows, the
        // distance must be +1. This fixes the normal's direction and its unit length.
        EXPECT_NEAR(static_cast<double>(CleanPlaneDistance(c.onPlane + Vector3{1, 1, 1}, plane)), 1, 1e-12);
    }
}

// A sampled unit circle cut at x = 0.3, through no vertex: with exact crossings
// the parts end where the plane meets the circle itself (the crossed chords
// give way to two shorter ones), without them on the chords.
TEST_F(PlaneCutTest, ExactCrossingsEndBothPartsOfASortedCurveOnThePlaneAndTheCurve) {
    // Gives count + 1 points: the last one, at the full turn, falls on the first and closes the
    // chain.
    const auto circle = [](int count) {
        std::vector<Vector3> points;
        for (int k = 0; k <= count; ++k) {
            const Extended angle = 2 * Pi * k / count;
            points.push_back({std::cos(angle), std::sin(angle), 0});
        }
        return points;
    };
    // The length of a chord of the unit circle is 2·sin(angle/2). Dividing by 360 turns degrees
    // into radians and halves them in one step.
    const auto chord = [](Extended degrees) { return 2 * std::sin(degrees * Pi / 360); };
    // About 72.54 degrees, with the mirror image below the x axis.
    const Extended crossing = std::acos(0.3L) * 180 / Pi;  // between the vertices at 60 and 75 degrees
    const Extended polygon = 24 * chord(15);
    // The plane crosses two chords of 15 degrees. Each is replaced by one of about 12.54 and one
    // of about 2.46 degrees through the point on the circle, which makes the total slightly
    // longer.
    const Extended refined = polygon - 2 * chord(15) + 2 * (chord(crossing - 60) + chord(75 - crossing));
    const Plane plane = PlaneOf(1, 0, 0, 0.3L);
    const struct {
        bool exact;
        Extended total;
    } cases[] = {{true, refined}, {false, polygon}};
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exact ? "exact" : "plain");
        Restart(first);
        first = false;
        const test::Arrays a = test::ArraysOf(circle(24));
        Objektdaten* curve = CreatePolylineObject(0, "blau", 1, "", false, nullptr, nullptr, a.x, a.y, a.z);
        ASSERT_TRUE(curve);
        // The repeated end point has been merged into the first, so 25 given points leave 24
        // vertices and as many edges.
        ASSERT_EQ(curve->pointCount, 24);
        ASSERT_EQ(curve->edgeCount, 24);
        EXPECT_TRUE(OffersExactCrossings(curve));
        PlaneCutOptions options;
        options.exactCrossings = c.exact;
        PlaneCutResult result;
        ASSERT_TRUE(Cut(curve, plane, options, result)) << model().ErrorText;
        ASSERT_EQ(model().ObjectCount, 2);
        EXPECT_NEAR(static_cast<double>(TotalEdgeLength(*result.negativePart) + TotalEdgeLength(*result.positivePart)),
                    static_cast<double>(c.total), 1e-9);
        for (const Objektdaten* part : {result.negativePart, result.positivePart}) {
            // Counts the points of the part at x = 0.3. Cutting a closed curve once across leaves
            // each part two loose ends, one above and one below the x axis.
            int ends = 0;
            for (const PointNode* q : Walk(part->firstPoint, part->lastPoint)) {
                if (std::fabs(static_cast<double>(q->position.x - 0.3L)) >= 1e-9) continue;
                ++ends;
                // How far the end lies inside the unit circle. On the chord between 60 and 75
                // degrees it is about 0.005, well above the limit of 1e-3 below.
                const double offCircle = static_cast<double>(1 - VecLength(q->position));
                if (c.exact)
                    EXPECT_NEAR(offCircle, 0, 1e-9);
                else
                    EXPECT_GT(offCircle, 1e-3);
            }
            EXPECT_EQ(ends, 2);
        }
    }
    Restart(false);
    const test::Arrays few = test::ArraysOf(circle(19));
    // With 19 vertices exact crossings are not offered, while the curve of 24 above gets the
    // offer.
    EXPECT_FALSE(OffersExactCrossings(CreatePolylineObject(0, "blau", 1, "", false, nullptr, nullptr, few.x, few.y,
                                                           few.z)));
}

}  // namespace
}  // namespace kiv
