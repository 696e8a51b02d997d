// A union that leaves one shell touching itself at a corner: a cube united
// with a bar, then with a box that meets the cube only at a corner of its own,
// its top falling away from the cube's bottom at a flat angle. The faces meet
// only at that corner, however flat the angle between them: the union stands.
// Its volume is worked out here: the cube, the box and the piece of the bar
// between the cube's bottom and the box's tilted top, which is the bar's
// cross-section times the gap under its middle, the gap being linear.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/boolean_engine.h"
#include "support/boolean_cases.h"
#include "support/contact_scenes.h"
#include "support/model_fixture.h"

namespace kiv::test {
namespace {

using BooleanPinchedShells = ModelTest;

struct Pinch {
    const char* name;
    Extended tilt;      // degrees: D(-tilt, tilt, 0) about the touching corner
    Extended atX;       // where along the cube's front bottom edge the box's corner touches
    Vector3 barLow, barSize;
    Vector3 off;        // of the touching corner, within the tolerance, after the frame
};

const Pinch Pinches[] = {
    {"at a corner, 0.3 degrees", 0.3L, 0, {0.7L, 0.7L, -0.5L}, {0.2L, 0.2L, 1}, {}},
    {"at a corner, 0.4 degrees", 0.4L, 0, {0.7L, 0.7L, -0.5L}, {0.2L, 0.2L, 1}, {}},
    {"at a corner, 0.78 degrees", 0.78L, 0, {0.7L, 0.7L, -0.5L}, {0.2L, 0.2L, 1}, {}},
    {"at a corner 4e-6 off", 0.3L, 0, {0.7L, 0.7L, -0.5L}, {0.2L, 0.2L, 1}, {2e-6L, -2e-6L, 2.8e-6L}},
    {"at the middle of an edge", 0.5L, 0.5L, {0.825L, 0.525L, -0.5L}, {0.15L, 0.15L, 1}, {}},
};

struct Frame {
    const char* name;
    Extended size;
    ObjectLines lines;
};

const Frame Frames[] = {
    {"as typed", 1, {}},
    {"at a hundredth", 0.01L, {"  S(0.01,0.01,0.01)"}},
    {"at a hundred", 100, {"  S(100,100,100)"}},
    {"turned and far", 1, {"  D(31.5,-47.25,113.125)", "  T(10000,-9000,11000)"}},
    {"at a hundredth, turned", 0.01L, {"  S(0.01,0.01,0.01)", "  D(-12.5,61.25,-150.75)"}},
};

ObjectLines Framed(ObjectLines lines, const Frame& frame) {
    lines.insert(lines.end(), frame.lines.begin(), frame.lines.end());
    return lines;
}

// The cube, the unit box and the gap under the bar's middle times its cross-section.
Extended UnitVolume(const Pinch& p) {
    const Extended t = p.tilt * DegToRad;
    // The box's top normal: Ry(t) Rx(-t) (0, 0, 1).
    const Vector3 n{std::sin(t) * std::cos(t), std::sin(t), std::cos(t) * std::cos(t)};
    const Extended x = p.barLow.x + p.barSize.x / 2 - p.atX, y = p.barLow.y + p.barSize.y / 2;
    return 2 + p.barSize.x * p.barSize.y * (n.x * x + n.y * y) / n.z;
}

TEST_F(BooleanPinchedShells, ShellsTouchingAtACornerUniteRight) {
    for (const Pinch& p : Pinches)
        for (const Frame& f : Frames) {
            SCOPED_TRACE(std::string(p.name) + ", " + f.name);
            const ObjectLines cube = Framed({"EW rot,1,Projekt"}, f);
            const ObjectLines bar = Framed({"EW gelb,1,Projekt", TransformLine("S", p.barSize),
                                            TransformLine("T", p.barLow)},
                                           f);
            ObjectLines box = Framed({"EW blau,1,Projekt", "  T(0,0,-1)", TransformLine("D", {-p.tilt, p.tilt, 0}),
                                      TransformLine("T", {p.atX, 0, 0})},
                                     f);
            // Off within the tolerance at every size.
            if (VecLength(p.off) > 0) box.push_back(TransformLine("T", p.off));
            const Extended volume = UnitVolume(p) * f.size * f.size * f.size;
            const Extended area = 12 * f.size * f.size;
            for (const bool resultFirst : {true, false}) {
                const OperandSource united(cube, bar, BooleanUnion);
                BooleanOutcome out = resultFirst ? RunBooleanCommandCase(united, box, BooleanUnion)
                                                 : RunBooleanCommandCase(box, united, BooleanUnion);
                const ResultFault fault = CheckResult(out, volume, area, false);
                EXPECT_EQ(fault.kind, FaultKind::None) << (resultFirst ? "united first: " : "box first: ")
                                                       << fault.text;
            }
        }
}

}  // namespace
}  // namespace kiv::test
