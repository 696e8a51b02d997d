// A union whose shell passes within a hair of itself: a cube, a bar through
// its floor and a box below, tilted by 2 degrees, whose top corner reaches
// 1.5e-5 into the cube at its corner, all turned; and that union cut by a
// fourth solid. Where the box's corner nearly meets the cube's, the outlines
// of the floor and of the box's top cross themselves within a hair. Each face
// must still be cut into triangles: the STL file read back runs every edge
// once each way and encloses the solid's volume, and the information gives
// the area and volume its loops enclose, both held as close as the corners
// lie to their faces' planes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/object_information.h"
#include "core/list.h"
#include "geometry/face_triangulation.h"
#include "kernel/boolean_engine.h"
#include "support/boolean_cases.h"
#include "support/face_cover_check.h"
#include "support/headless_fixture.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

const std::string Frame = "  D(17,23,41)";

struct PinchCase {
    const char* name;
    ObjectLines fourth;  // empty: the union itself
    Extended volume;     // as found independently, to the digits given
    Extended digits;     // half a unit of the last digit given
};

const std::vector<PinchCase> Cases{
    {"the union", {}, 2.0022316L, 5e-8L},
    {"its intersection with a cube", {"EW grau,1,Projekt", "  S(1,1,1)", "  T(-0.5,-0.5,-0.5)", Frame}, 0.24998L, 5e-6L},
    {"its intersection with a slab", {"EW grau,1,Projekt", "  S(3,3,0.4)", "  T(-1,-1,-0.2)", Frame}, 0.36756L, 5e-6L},
};

// The area the faces' traced loops enclose, holes taken away.
Extended LoopArea(const Objektdaten& solid) {
    Extended area = 0;
    for (const FaceNode* face : Walk(solid.firstFace, solid.lastFace)) {
        const FaceBoundary boundary = TraceFaceBoundary(face);
        for (size_t k = 0; k < boundary.loops.size(); ++k) {
            const std::vector<const PointNode*>& loop = boundary.loops[k];
            Vector3 sum;
            for (size_t i = 0; i < loop.size(); ++i)
                sum = sum + Cross(loop[i]->position, loop[(i + 1) % loop.size()]->position);
            area += (boundary.holeOf[k] < 0 ? 1 : -1) * VecLength(sum) / 2;
        }
    }
    return area;
}

// The union as the user builds it: cube and bar, then the box and that.
Objektdaten* Build(const PinchCase& c, std::string& why) {
    StartEmptyModel();
    Objektdaten* cube = BuildObject({"EW rot,1,Projekt", Frame});
    Objektdaten* bar = BuildObject({"EW gelb,1,Projekt", "  S(0.2,0.2,1)", "  T(0.7,0.7,-0.5)", Frame});
    Objektdaten* box =
        BuildObject({"EW blau,1,Projekt", "  T(0,0,-1)", "  D(-2.0,2.0,0)", "  T(0,0,0.000015)", Frame});
    Objektdaten* fourth = c.fourth.empty() ? nullptr : BuildObject(c.fourth);
    BooleanOutcome out = RunBooleanCommandOn(cube, bar, BooleanUnion);
    if (out.result) out = RunBooleanCommandOn(box, out.result, BooleanUnion);
    if (out.result && fourth) out = RunBooleanCommandOn(fourth, out.result, BooleanIntersection);
    why = out.errorText;
    return out.result;
}

using NearlyPinchedShells = HeadlessModelTest;

TEST_F(NearlyPinchedShells, NearlyPinchedShellsTriangulate) {
    for (const PinchCase& c : Cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        Objektdaten* solid = Build(c, why);
        ASSERT_NE(solid, nullptr) << why;
        const Extended volume = OrientedLoopVolume(*solid);
        const Extended area = LoopArea(*solid);
        // The engine keeps corners within its tolerance of their planes, and
        // the volume is not held closer than that distance times the area.
        const Extended offPlane = LargestOffPlane(*solid);
        const Extended slack = offPlane * area;
        EXPECT_NEAR(volume, c.volume, c.digits + slack);
        EXPECT_NEAR(SurfaceArea(solid), area, 1e-9L * area);
        EXPECT_NEAR(SolidVolume(solid), volume, slack);
        EXPECT_EQ(StlFaults(*solid, volume, area, ::testing::TempDir() + "nearly_pinched.stl",
                            {.admesh = true, .offPlane = offPlane}),
                  "");
    }
}

}  // namespace
}  // namespace kiv::test
