// A unit cube turned 45 degrees about x lies with one edge on a box's top, the
// edge's end at the box's side face, tilted so that one end stays within the
// point tolerance and the other dips a little beyond it. Where the edge cuts
// its sliver into the top, the sliver's two edges leave the corner on the
// top's outline a few 1e-5 radians apart. Every operation in either order
// gives a closed solid of the volume the box, the cube and their common part
// give, worked out here by clipping the one solid's planes by the other's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kernel/boolean_engine.h"
#include "support/boolean_cases.h"
#include "support/contact_scene_drawing.h"
#include "support/contact_scenes.h"
#include "support/corner_check.h"
#include "support/model_fixture.h"

namespace kiv::test {
namespace {

struct HalfSpace {
    Vector3 normal;  // unit, outward
    Extended level;  // normal · p <= level inside
};

// The planes of the faces of the convex hull of the corners: every plane
// through three of them that leaves all others on one side, each once.
std::vector<HalfSpace> HullPlanes(const std::vector<Vector3>& corners) {
    std::vector<HalfSpace> planes;
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            for (size_t k = j + 1; k < n; ++k) {
                const Vector3 c = Cross(corners[j] - corners[i], corners[k] - corners[i]);
                if (VecLength(c) < 1e-6L) continue;
                Vector3 normal = Unit(c);
                Extended level = VecDot(normal, corners[i]);
                Extended above = 0, below = 0;
                for (const Vector3& p : corners) {
                    above = std::max(above, VecDot(normal, p) - level);
                    below = std::min(below, VecDot(normal, p) - level);
                }
                if (above > 1e-12L && below < -1e-12L) continue;
                if (above > 1e-12L) normal = -normal, level = -level;
                const bool known = std::any_of(planes.begin(), planes.end(), [&](const HalfSpace& h) {
                    return VecDot(h.normal, normal) > 1 - 1e-15L;
                });
                if (!known) planes.push_back({normal, level});
            }
    return planes;
}

using Polygon3 = std::vector<Vector3>;

// The part of a convex polygon inside the half-space.
Polygon3 Clipped(const Polygon3& polygon, const HalfSpace& h) {
    Polygon3 kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector3 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        const Extended fp = VecDot(h.normal, p) - h.level, fq = VecDot(h.normal, q) - h.level;
        if (fp <= 0) kept.push_back(p);
        if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) kept.push_back(p + (fp / (fp - fq)) * (q - p));
    }
    return kept;
}

// The volume of the intersection of the half-spaces, bounded: each plane's
// face is a large square on it clipped by all the others, and the faces
// are the bases of cones from a common apex.
Extended ConvexVolume(const std::vector<HalfSpace>& planes, const Vector3& apex, Extended size) {
    Extended volume = 0;
    for (size_t f = 0; f < planes.size(); ++f) {
        const HalfSpace& h = planes[f];
        const Vector3 centre = apex + (h.level - VecDot(h.normal, apex)) * h.normal;
        const Vector3 u = Unit(Perpendicular(h.normal)), v = Cross(h.normal, u);
        Polygon3 face{centre - size * u - size * v, centre + size * u - size * v, centre + size * u + size * v,
                      centre - size * u + size * v};
        for (size_t g = 0; g < planes.size() && face.size() >= 3; ++g)
            if (g != f) face = Clipped(face, planes[g]);
        if (face.size() < 3) continue;
        Vector3 twiceArea;
        for (size_t i = 0; i < face.size(); ++i)
            twiceArea = twiceArea + Cross(face[i] - face[0], face[(i + 1) % face.size()] - face[0]);
        volume += std::fabs(VecDot(twiceArea, h.normal)) / 2 * (h.level - VecDot(h.normal, apex)) / 3;
    }
    return volume;
}

// What the two convex solids hold in common.
Extended CommonVolume(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
    std::vector<HalfSpace> planes = HullPlanes(a);
    const std::vector<HalfSpace> more = HullPlanes(b);
    planes.insert(planes.end(), more.begin(), more.end());
    Vector3 apex;
    for (const Vector3& p : b) apex = apex + p;
    return ConvexVolume(planes, (1.0L / b.size()) * apex, 100);
}

// The box 2 by 2 by 1 and the unit cube, made `size` times larger.
ObjectLines TheBox(Extended size) {
    return {"EW rot,1,Projekt", TransformLine("S", {2 * size, 2 * size, size})};
}

ObjectLines TheCube(Extended size, const std::vector<std::string>& placing) {
    ObjectLines lines{"EW blau,1,Projekt", "  T(-0.5,-0.5,-0.5)", "  D(45,0,0)"};
    if (size != 1) lines.insert(lines.begin() + 1, TransformLine("S", {size, size, size}));
    if (size != 1) lines[2] = TransformLine("T", {-size / 2, -size / 2, -size / 2});
    lines.insert(lines.end(), placing.begin(), placing.end());
    return lines;
}

// The cube's edge running over the box's top from its end `near` deep by the
// side face x = 2, that end `beyond` it, to its other end `far` deep, along x
// at y = `across`, the cube turned `spin` degrees about x first.
struct Lying {
    Extended near, far, beyond, across, spin, size = 1;
};

ObjectLines LyingCube(const Lying& l) {
    const Extended tilt = -std::asin((l.far - l.near) / l.size) * RadToDeg;
    ObjectLines cube = TheCube(l.size, {TransformLine("D", {l.spin, tilt, 0})});
    std::vector<Vector3> corners = BuildAlone(cube).corners;
    std::sort(corners.begin(), corners.end(), [](const Vector3& p, const Vector3& q) { return p.z < q.z; });
    const Vector3 end = corners[0].x > corners[1].x ? corners[0] : corners[1];
    const Extended s = l.size;
    cube.push_back(TransformLine("T", {2 * s + l.beyond - end.x, l.across * s - end.y, s - l.near - end.z}));
    return cube;
}

struct EdgeAtOutline {
    std::string name;
    ObjectLines cube;
    Extended size = 1;
    bool typed = false;  // seen in every frame; the family turned and moved far at once
};

// The box, the cube and the sliver of the box's top the cube's edge cuts off.
Scene CubeOnTheBox(const EdgeAtOutline& c) {
    const Extended s = c.size;
    const ObjectLines box = TheBox(s);
    const Extended common = CommonVolume(BuildAlone(box).corners, BuildAlone(c.cube).corners);
    return {box, c.cube, 4 * s * s * s, s * s * s, common, (16 + 6) * s * s, true};
}

const std::vector<Frame> Frames{
    {"origin", {}},
    {"turned", {"  D(0,0,30)", "  D(25,0,0)"}},
    {"turned near 1e4", {"  D(0,0,30)", "  D(25,0,0)", "  T(10000,-10000,10000)"}},
};

// Every operation, each with either operand made first; a union and an
// intersection also with either operand chosen first. What each got wrong,
// and whether every fault is a refusal.
struct Faults {
    std::string text;
    bool refusalsOnly = true;
};

void AddFaults(const Scene& s, const Frame& frame, Faults& faults) {
    const ObjectLines first = InFrame(s.first, frame), second = InFrame(s.second, frame);
    for (const Operation& op : Operations)
        for (const bool chosenOtherWay : {false, true})
            for (const bool otherMadeFirst : {false, true}) {
                if (chosenOtherWay && op.mode == BooleanDifference) continue;
                const bool firstChosen = op.firstFirst != chosenOtherWay;
                BooleanOutcome out = firstChosen ? RunBooleanCommandCase(first, second, op.mode, otherMadeFirst)
                                                 : RunBooleanCommandCase(second, first, op.mode, otherMadeFirst);
                const ResultFault fault =
                    CheckResult(out, ExpectedVolume(s, op), s.area, op.mode == BooleanIntersection && s.thinCommon);
                if (fault.kind == FaultKind::None) continue;
                faults.refusalsOnly = faults.refusalsOnly && !out.result;
                faults.text += "\n  " + std::string(frame.name) + ", " + op.name +
                               (chosenOtherWay ? ", chosen second" : "") + (otherMadeFirst ? ", made second" : "") +
                               ": " + Summarised(fault.text);
            }
}

// Scenes the engine still refuses in every way, none of them for this fault:
// the end exactly at the side face, and the cube turned so far that the
// protocol snaps its upper corners and bends its faces by most of the
// tolerance. A wrong solid is never handed back for them; each leaves this
// list once mended.
const std::vector<std::string> StillRefused{
    "near 2e-06, far 2.1e-05, beyond 0, at y 1, spun 0",
};

std::vector<EdgeAtOutline> Cases() {
    std::vector<EdgeAtOutline> cases{
        {"as typed: far end 2.1e-5 deep, the end 1.2e-5 beyond",
         TheCube(1, {"  D(0,-0.001,0)", "  T(1.5,1.5,1.707095)"}), 1, true},
        {"as typed: far end 1e-5 deep", TheCube(1, {"  D(0,-0.000458366,0)", "  T(1.5,1.5,1.707100781)"}), 1, true},
        {"as typed: turned about x too, the end at the side face",
         TheCube(1, {"  D(0.0003,-0.00082,0)", "  T(1.4999899,1.5,1.707095)"}), 1, true},
    };
    const auto lying = [&cases](const Lying& l) {
        char name[120];
        std::snprintf(name, sizeof name, "near %g, far %g, beyond %g, at y %g, spun %g%s", double(l.near),
                      double(l.far), double(l.beyond), double(l.across), double(l.spin),
                      l.size == 1 ? "" : ", ten times larger");
        cases.push_back({name, LyingCube(l), l.size});
    };
    for (const Extended near : {2e-6L, 1e-5L})
        for (const Extended far : {6e-6L, 1.4e-5L, 2.1e-5L})
            for (const Extended beyond : {0.0L, -3e-6L, 3e-6L}) {
                lying({near, far, beyond, 1, 0});
                lying({near, far, beyond, 1.5L, 0.0003L});
            }
    // The sliver's edges leave the corner on the outline less than 1e-5 radians apart.
    for (const Extended near : {2e-6L, 1e-5L})
        for (const Extended beyond : {0.0L, 3e-6L}) lying({near, 2.1e-5L, beyond, 1.5L, 0.0003L, 10});
    return cases;
}

using BooleanEdgeAtAnOutline = ModelTest;

TEST_F(BooleanEdgeAtAnOutline, AnEdgeAtAnOutlineUnitesRight) {
    for (const EdgeAtOutline& c : Cases()) {
        SCOPED_TRACE(c.name + ": " + OneLine(c.cube));
        const Scene scene = CubeOnTheBox(c);
        // A thin wedge: not nothing, but far less than the tolerance times the area.
        EXPECT_GT(scene.common, 0);
        EXPECT_LT(scene.common, 1e-8L);
        Faults faults;
        for (const Frame& frame : Frames)
            if (c.typed || std::string(frame.name) != "turned") AddFaults(scene, frame, faults);
        if (std::find(StillRefused.begin(), StillRefused.end(), c.name) == StillRefused.end()) {
            EXPECT_EQ(faults.text, "");
        } else {
            EXPECT_TRUE(faults.refusalsOnly) << faults.text;
            EXPECT_FALSE(faults.text.empty()) << "right now: take it off the list";
        }
    }
}

}  // namespace
}  // namespace kiv::test
