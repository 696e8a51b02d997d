// Prisms of many sides through boxes: the faces they leave have hundreds or
// thousands of short edges, along one of which every ray of the point-in-face
// test once ran, and the searches that asked it again and again took minutes
// or did not end. The results must come back closed (their volume by the
// stored normals, NaN where a face does not close), of the volumes the regular
// polygons give, the work of the point-in-face tests growing with the sides.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model_state.h"
#include "core/object_lists.h"
#include "geometry/point_in_face.h"
#include "kernel/boolean_operation.h"
#include "protocol/object_store.h"
#include "support/boolean_fixture.h"
#include "support/protocol_lines.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

using Lines = std::vector<std::string>;

class ManySidedPrism : public BooleanModelTest {
protected:
    // A new model of the solid.
    static bool Start(const Lines& solid) {
        ClearModel();
        ClearProtocolAndHistory();
        ResetBooleanEngineState();
        return RunProtocolLines(solid);
    }
    // The operation on the model's objects and one more solid after them.
    static Outcome<BooleanRecord> RunWith(const Lines& more, int operation) {
        if (!RunProtocolLines(more)) return Fail(Fault::BadOperands);
        SelectAll();
        return RunBooleanOnSelection({operation, "rot", 1, 1}, {});
    }
    static Lines Prism(int sides, const std::string& scale) {
        return {"PR" + std::to_string(sides) + "G2 rot,1,Projekt", "  S(" + scale + ")"};
    }
};

class ManySidedPrismThroughCube : public ManySidedPrism {
protected:
    static Outcome<BooleanRecord> Unite(int sides) {
        if (!Start(Prism(sides, "0.1,0.1,1"))) return Fail(Fault::BadOperands);
        return RunWith({"EW blau,1,Projekt", "  T(-0.5,-0.5,0.5)"}, BooleanUnion);
    }
};

// The area of the regular polygon of the sides and circumradius.
Extended PolygonArea(int sides, Extended radius) {
    const Extended pi = 3.14159265358979323846L;
    return 0.5L * sides * radius * radius * std::sin(2 * pi / sides);
}

// The cube, and the prism's half below it: a regular polygon of circumradius
// 0.1 over a height of 0.5.
Extended ExpectedVolume(int sides) { return 1 + 0.5L * PolygonArea(sides, 0.1L); }

// The edges the point-in-face tests look at, a side: about a hundred at 24
// sides and at 600 alike; a ray test beside every edge, each over all of them,
// looked at two thousand times as many at 600 and took minutes.
TEST_F(ManySidedPrismThroughCube, UnionIsClosedAndOfTheRightVolumeAtOnce) {
    double edgesASide[2] = {};
    const int sizes[2] = {24, 600};
    for (int k = 0; k < 2; ++k) {
        const int sides = sizes[k];
        SCOPED_TRACE(std::to_string(sides) + " sides");
        const uint64_t before = PointInFaceEdgesLookedAt();
        const Outcome<BooleanRecord> done = Unite(sides);
        edgesASide[k] = double(PointInFaceEdgesLookedAt() - before) / sides;
        ASSERT_TRUE(done.ok());
        Objektdaten& result = *done.value().result;
        EXPECT_EQ(result.faceCount, sides + 7);
        EXPECT_NEAR(OrientedLoopVolume(result), ExpectedVolume(sides), 1e-9L);
        EXPECT_EQ(ShellCount(result), 1);
    }
    EXPECT_LT(edgesASide[1], 4 * edgesASide[0]);
}

// A prism of radius 1 and thousands of sides with a box over its upper half,
// and then a cube from 0.25 to 0.75 high taken away from the result: the faces
// of n short edges left by the box's bottom face once blocked every ray of the
// point-in-face test, and the operation did not finish. Under the union the
// cube is a cavity; under the others it cuts a pocket through that face. The
// volumes follow from the prism's own (its corners as the catalogue puts them).
TEST_F(ManySidedPrism, ManySidedPrismLessABoxFinishes) {
    const Lines box{"EW blau,1,Projekt", "  T(-0.5,-0.5,0.5)", "  S(3,3,1)"};
    const Lines cube{"EW gelb,1,Projekt", "  T(-0.5,-0.5,0)", "  S(1,1,0.5)", "  T(0,0,0.25)"};
    const struct {
        const char* name;
        int operation;
        Extended box;  // the volume the box adds to the prism's half
        Extended pocket;
        int shells;
    } operations[] = {{"difference", BooleanDifference, 0, 0.25L, 1},
                      {"union", BooleanUnion, 9, 0.5L, 2},
                      {"intersection", BooleanIntersection, 0, 0.25L, 1}};
    for (const int sides : {3000, 6000}) {
        for (const auto& o : operations) {
            SCOPED_TRACE(std::to_string(sides) + " sides, " + o.name);
            ASSERT_TRUE(Start(Prism(sides, "1,1,1")));
            const Extended half = OrientedLoopVolume(*model().ObjectListTail) / 2;
            const Outcome<BooleanRecord> first = RunWith(box, o.operation);
            ASSERT_TRUE(first.ok());
            EXPECT_NEAR(OrientedLoopVolume(*first.value().result), half + o.box, 1e-9L);
            EXPECT_EQ(ShellCount(*first.value().result), 1);
            const Outcome<BooleanRecord> second = RunWith(cube, BooleanDifference);
            ASSERT_TRUE(second.ok());
            EXPECT_NEAR(OrientedLoopVolume(*second.value().result), half + o.box - o.pocket, 1e-9L);
            EXPECT_EQ(ShellCount(*second.value().result), o.shells);
        }
    }
}

}  // namespace
}  // namespace kiv::test
