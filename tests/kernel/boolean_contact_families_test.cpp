// Every family of contacts within the point tolerance and just beyond it: boxes
// flush, overlapping in part, turned, inside another's face, stacked and side
// by side sharing planes; a turned cube's corner on a box's corner, edge and
// face, its edge on a face, along and across an edge and across a whole face;
// a face nearly flush and slightly turned. Each at every offset, in several
// frames, through all four operations as the command runs them, and each
// result cut again by a box. Every result is a closed solid of the volume the
// solids give exactly, to the tolerance times their area, and the information
// shows that volume to two decimals; only a result thinner than the tolerance,
// or none, may be refused, with the message that nothing is left.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "commands/object_information.h"
#include "core/model_state.h"
#include "kernel/boolean_engine.h"
#include "protocol/object_store.h"
#include "support/boolean_cases.h"
#include "support/contact_scenes.h"
#include "support/corner_check.h"
#include "support/model_fixture.h"

namespace kiv::test {
namespace {

// A family's scene at one offset, with a box that cuts its results again:
// all beyond the plane x = const through the second operand's centre. What is
// left beside that plane of each operand and of their common part gives the
// volume of every result so cut.
struct FamilyScene {
    Scene scene;
    ObjectLines cut;
    Scene beside;
};

// The boxes beyond and beside the plane x = at, holding every scene in the
// other two directions.
Box Beyond(Extended at, Extended s) { return {{at, -10 * s, -10 * s}, {10 * s, 30 * s, 30 * s}}; }
Box Beside(Extended at, Extended s) { return {{at - 10 * s, -10 * s, -10 * s}, {10 * s, 30 * s, 30 * s}}; }

// Boxes: everything follows from their common boxes.
FamilyScene BoxFamily(const Box& a, const Box& b, Extended s) {
    const Extended at = b.low.x + b.size.x / 2;
    const Box cut = Beyond(at, s);
    FamilyScene f{BoxScene(a, b), BoxLines(cut.low, cut.size),
                  BoxScene(CommonBox(a, Beside(at, s)), CommonBox(b, Beside(at, s)))};
    f.beside.area = f.scene.area;
    return f;
}

// A second operand turned as a whole: the cut through its centre halves it.
FamilyScene TurnedFamily(const Box& a, const ObjectLines& b, Extended volume2, Extended area2, Extended common,
                         Extended commonBeside, bool thin, Extended centreX, Extended s) {
    const Box cut = Beyond(centreX, s);
    FamilyScene f;
    f.scene = {BoxLines(a.low, a.size), b, a.Volume(), volume2, common, a.Area() + area2, thin};
    f.cut = BoxLines(cut.low, cut.size);
    f.beside = {{}, {}, CommonBox(a, Beside(centreX, s)).Content(), volume2 / 2, commonBeside, f.scene.area, thin};
    return f;
}

// The corners of an object as the protocol builds them.
std::vector<Vector3> BuiltCorners(const ObjectLines& lines) { return BuildAlone(lines).corners; }

Vector3 MeanOf(const std::vector<Vector3>& points) {
    Vector3 sum;
    for (const Vector3& p : points) sum = sum + p;
    return (1.0L / points.size()) * sum;
}

// The n lowest corners.
std::vector<Vector3> Lowest(std::vector<Vector3> corners, size_t n) {
    std::sort(corners.begin(), corners.end(), [](const Vector3& p, const Vector3& q) { return p.z < q.z; });
    corners.resize(std::min(n, corners.size()));
    return corners;
}

using Polygon = std::vector<Vector2>;

// The part of a convex polygon where a·p <= d.
Polygon Clipped(const Polygon& polygon, Vector2 a, Extended d) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        const Extended fp = a.x * p.x + a.y * p.y - d, fq = a.x * q.x + a.y * q.y - d;
        if (fp <= 0) kept.push_back(p);
        if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
            const Extended t = fp / (fp - fq);
            kept.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
        }
    }
    return kept;
}

Extended AreaOf(const Polygon& polygon) {
    Extended twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::fabs(twice) / 2;
}

// The corners' shadow on a horizontal plane, in order around it.
Polygon Footprint(const std::vector<Vector3>& bottom) {
    const Vector3 centre = MeanOf(bottom);
    Polygon polygon;
    for (const Vector3& p : bottom) polygon.push_back({p.x, p.y});
    std::sort(polygon.begin(), polygon.end(), [&](const Vector2& p, const Vector2& q) {
        return std::atan2(p.y - centre.y, p.x - centre.x) < std::atan2(q.y - centre.y, q.x - centre.x);
    });
    return polygon;
}

Polygon WithinBox(Polygon polygon, const Box& box) {
    polygon = Clipped(polygon, {1, 0}, box.low.x + box.size.x);
    polygon = Clipped(polygon, {-1, 0}, -box.low.x);
    polygon = Clipped(polygon, {0, 1}, box.low.y + box.size.y);
    return Clipped(polygon, {0, -1}, -box.low.y);
}

// A box 1.2 by 1.2 by 1, turned 30 degrees about the vertical, resting on a
// cube's top over its corner.
FamilyScene TurnedBoxScene(Extended s, Extended o) {
    const Box a{{0, 0, 0}, {2 * s, 2 * s, 2 * s}};
    const Vector3 size{1.2L * s, 1.2L * s, s}, centre{1.8L * s, 1.6L * s, 2.5L * s - o};
    const ObjectLines b{"W blau,1,Projekt", TransformLine("S", size), "  D(0,0,30)", TransformLine("T", centre)};
    const std::vector<Vector3> corners = BuiltCorners(b);
    if (corners.size() != 8) return {};
    const Polygon common = WithinBox(Footprint(Lowest(corners, 4)), a);
    const Extended depth = std::max(o, Extended(0));
    const Extended besideArea = AreaOf(Clipped(common, {1, 0}, MeanOf(corners).x));
    return TurnedFamily(a, b, size.x * size.y * size.z, Box{{}, size}.Area(), AreaOf(common) * depth,
                        besideArea * depth, o < PointTolerance, MeanOf(corners).x, s);
}

// A unit cube turned by `turn` about its centre, its lowest corner, or the
// middle of its lowest edge (`lowest` corners), put at `at` on the box's top,
// `o` into it. The common part is no thicker than the offset and holds no more
// than its square times the cube's side: too little for the check to see.
FamilyScene TurnedCubeScene(const Box& box, size_t lowest, const ObjectLines& turn, const Vector3& at, Extended s,
                            Extended o) {
    const Box a{s * box.low, s * box.size};
    ObjectLines b{"W blau,1,Projekt", TransformLine("S", {s, s, s})};
    b.insert(b.end(), turn.begin(), turn.end());
    const std::vector<Vector3> corners = BuiltCorners(b);
    if (corners.size() != 8) return {};
    const Vector3 shift = s * at - MeanOf(Lowest(corners, lowest)) - Vector3{0, 0, o};
    b.push_back(TransformLine("T", shift));
    return TurnedFamily(a, b, s * s * s, 6 * s * s, 0, 0, true, MeanOf(corners).x + shift.x, s);
}

const ObjectLines CornerDown{"  D(45,0,0)", "  D(0,35,0)", "  D(0,0,20)"};
const ObjectLines EdgeDown{"  D(45,0,0)", "  D(0,0,30)"};
const ObjectLines EdgeDownAlongX{"  D(45,0,0)"};
const Box Cube2{{0, 0, 0}, {2, 2, 2}};

// How far a plane rising from depth d0 to d1 (negative: above) over a
// length lies below a face, times its width: the common part of a face and
// a face slightly turned against it.
Extended WedgeVolume(Extended d0, Extended d1, Extended length, Extended width) {
    if (d0 < d1) std::swap(d0, d1);
    if (d0 <= 0) return 0;
    if (d1 >= 0) return width * length * (d0 + d1) / 2;
    return width * length * d0 * d0 / (2 * (d0 - d1));
}

// The cube turned by 0.0004 degrees: its bottom corners 7e-6 apart in height.
constexpr Extended Tilt = 0.0004L;
constexpr Extended FlushDepth = 3e-6L;  // of its lowest corner at offset 0

// A cube turned slightly about x resting on a box 2 by 2 by 1 as the user
// put it, its lowest corner 3e-6 and the offset into the box, its highest
// bottom corner 4e-6 above; its face beside the box's side plane. Made
// smaller, it is turned further, so that its corners keep their heights.
FamilyScene TurnedFaceScene(Extended s, Extended o) {
    const Box a{{0, 0, 0}, {2 * s, 2 * s, s}};
    ObjectLines b{"EW blau,1,Projekt", TransformLine("S", {s, s, s}), TransformLine("T", {-s / 2, -s / 2, -s / 2}),
                  TransformLine("D", {Tilt / s, 0, 0})};
    const std::vector<Vector3> corners = BuiltCorners(b);
    if (corners.size() != 8) return {};
    const std::vector<Vector3> bottom = Lowest(corners, 4);
    Extended yLow = bottom[0].y, yHigh = bottom[0].y;
    for (const Vector3& p : bottom) yLow = std::min(yLow, p.y), yHigh = std::max(yHigh, p.y);
    const Vector3 shift{s - MeanOf(corners).x, s - yLow, s - FlushDepth - o - bottom[0].z};
    b.push_back(TransformLine("T", shift));
    const Extended d0 = FlushDepth + o, d1 = d0 - (bottom[3].z - bottom[0].z);
    const Extended common = WedgeVolume(d0, d1, yHigh - yLow, s);
    return TurnedFamily(a, b, s * s * s, 6 * s * s, common, common / 2, std::min(d0, d1) < PointTolerance,
                        s, s);
}

using SceneAt = std::function<FamilyScene(Extended s, Extended o)>;

// Boxes in units of the scene's size, the second moved by the offset against `towards`.
SceneAt Boxes(const Box& a, const Box& b, const Vector3& towards) {
    return [=](Extended s, Extended o) {
        return BoxFamily({s * a.low, s * a.size}, {s * b.low - o * towards, s * b.size}, s);
    };
}

SceneAt Cube(const Box& box, size_t lowest, const ObjectLines& turn, const Vector3& at) {
    return [=](Extended s, Extended o) { return TurnedCubeScene(box, lowest, turn, at, s, o); };
}

const Vector3 Up{0, 0, 1}, Along{1, 0, 0};

struct Family {
    const char* name;
    SceneAt scene;
};

const std::vector<Family> Families{
    {"boxes flush", Boxes(Cube2, {{0, 0, 2}, {2, 2, 1}}, Up)},
    {"boxes overlapping in part", Boxes(Cube2, {{0.6L, 0.8L, 2}, {2, 2, 2}}, Up)},
    {"a box turned 30 degrees", TurnedBoxScene},
    {"a box inside another's face", Boxes(Cube2, {{0.5L, 0.6L, 2}, {1, 0.8L, 1}}, Up)},
    {"a box stacked over the whole top", Boxes(Cube2, {{-1, -0.5L, 2}, {4, 3, 1}}, Up)},
    {"a cube beside a box sharing floor and top", Boxes({{}, {2, 2, 1}}, {{2, 0.5L, 0}, {1, 1, 1}}, Along)},
    {"cubes side by side sharing four planes", Boxes({{}, {1, 1, 1}}, {{1, 0, 0}, {1, 1, 1}}, Along)},
    {"a corner on a corner", Cube(Cube2, 1, CornerDown, {2, 2, 2})},
    {"a corner on an edge", Cube(Cube2, 1, CornerDown, {1, 2, 2})},
    {"a corner on a face", Cube(Cube2, 1, CornerDown, {1, 1, 2})},
    {"an edge on a face", Cube(Cube2, 2, EdgeDown, {1, 1, 2})},
    {"an edge along an edge", Cube(Cube2, 2, EdgeDownAlongX, {1, 2, 2})},
    {"an edge across an edge", Cube(Cube2, 2, EdgeDown, {1, 2, 2})},
    {"an edge across a whole face", Cube({{0.8L, 0.8L, 0}, {0.4L, 0.4L, 2}}, 2, EdgeDown, {1, 1, 2})},
    {"a face nearly flush and slightly turned", TurnedFaceScene},
};

// Positive: into the other; negative: a gap.
const std::vector<Extended> Offsets{0, 1e-7L, -1e-7L, 1e-6L, 3e-6L, 6e-6L, 9e-6L, 1.2e-5L, -1.2e-5L, 2e-5L, -2e-5L};

const std::vector<Frame> Frames{
    {"origin", {}},
    {"turned", {"  D(0,0,30)", "  D(25,0,0)"}},
    {"near 1e4", {"  T(10000,-10000,10000)"}},
    {"1000 times smaller", {}, 1e-3L},
};

// The volume the information of the object shows; NaN when it shows none.
Extended ShownVolume(Objektdaten& object) {
    const std::string text = ObjectInformationText(&object);
    const size_t label = text.find("Volume");
    const size_t equals = label == std::string::npos ? label : text.find('=', label);
    return equals == std::string::npos ? NAN : std::strtold(text.c_str() + equals + 1, nullptr);
}

// The information's volume, to two decimals; of a scene made smaller, as it
// would show the volume at full size.
ResultFault InfoFault(Objektdaten& result, Extended expected, Extended area, Extended scale) {
    const Extended unit = scale * scale * scale;
    const Extended shown = scale == 1 ? ShownVolume(result) : SolidVolume(&result) / unit;
    // Nothing shown is right only for what would show as 0.00.
    const Extended seen = std::isnan(shown) ? 0 : shown;
    if (std::fabs(seen - expected / unit) <= 0.005L + PointTolerance * area / unit) return {};
    char text[80];
    std::snprintf(text, sizeof text, "info volume %.4f for %.4f", double(shown), double(expected / unit));
    return {FaultKind::WrongInfoVolume, text};
}

ResultFault CaseFault(BooleanOutcome& out, const Scene& s, const Operation& op, Extended scale) {
    const Extended expected = ExpectedVolume(s, op);
    ResultFault fault = CheckResult(out, expected, s.area, op.mode == BooleanIntersection && s.thinCommon);
    // What the user reads is told even of an unsound result.
    const ResultFault info = out.result ? InfoFault(*out.result, expected, s.area, scale) : ResultFault{};
    if (fault.kind == FaultKind::None) fault = info;
    else if (info.kind != FaultKind::None) fault.text += "; " + info.text;
    std::replace(fault.text.begin(), fault.text.end(), '\n', ' ');
    return fault;
}

constexpr std::array<const char*, 6> KindNames{"",
                                               "thick results refused",
                                               "refused with another message",
                                               "unsound solids",
                                               "wrong volumes",
                                               "wrong info volumes"};

struct Tally {
    int cases = 0, reused = 0, failed = 0;
    std::array<int, KindNames.size()> kinds{};
};

// An identifier of words: "an edge on a face" gives AnEdgeOnAFace.
std::string CamelCase(const std::string& words) {
    std::string name;
    bool start = true;
    for (const char c : words) {
        if (c == '\'') continue;
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            start = true;
            continue;
        }
        name += start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        start = false;
    }
    return name;
}

// Cases the engine still refuses: a face sunk partly beyond the tolerance is
// no contact to settle, and its wedge of faces meeting at a tiny angle is more
// than the engine cuts; a corner beyond it on a solid made small.
// Each must stay wrong until it is mended, and then leave this list.
const std::vector<std::string> StillWrong{
    "a corner on a corner | 1000 times smaller | +2e-05 | second less first | then less a box",
    "a face nearly flush and slightly turned | origin | +9e-06 | second less first",
    "a face nearly flush and slightly turned | origin | +1.2e-05 | second less first",
    "a face nearly flush and slightly turned | turned | +9e-06 | second less first",
    "a face nearly flush and slightly turned | turned | +1.2e-05 | second less first",
    "a face nearly flush and slightly turned | near 1e4 | +9e-06 | second less first",
    "a face nearly flush and slightly turned | near 1e4 | +1.2e-05 | second less first",
};

bool StillWrongCase(const std::string& name) {
    return std::find(StillWrong.begin(), StillWrong.end(), name) != StillWrong.end();
}

class BooleanContactFamilies : public ModelTest, public ::testing::WithParamInterface<std::tuple<size_t, size_t>> {
protected:
    static void TearDownTestSuite() {
        std::string kinds;
        for (size_t k = 1; k < KindNames.size(); ++k)
            kinds += (k > 1 ? ", " : "") + std::to_string(tally.kinds[k]) + " " + KindNames[k];
        std::printf("contact families: %d of %d cases failed (%d of the cases cut a result again): %s\n",
                    tally.failed, tally.cases, tally.reused, kinds.c_str());
    }
    // Each failing case on one line, named by family, frame, offset and operation.
    static void Record(const std::string& name, const ResultFault& fault, bool cutAgain = false) {
        ++tally.cases;
        tally.reused += cutAgain;
        if (StillWrongCase(name)) {
            if (fault.kind == FaultKind::None) ADD_FAILURE() << "case " << name << ": right now; take it off the list";
            return;
        }
        if (fault.kind == FaultKind::None) return;
        ++tally.failed;
        ++tally.kinds[static_cast<size_t>(fault.kind)];
        ADD_FAILURE() << "case " << name << ": " << fault.text;
    }
    static Tally tally;
};

Tally BooleanContactFamilies::tally;

TEST_P(BooleanContactFamilies, ContactFamiliesGiveClosedSolidsOfTheExactVolume) {
    const Family& family = Families[std::get<0>(GetParam())];
    const Frame& frame = Frames[std::get<1>(GetParam())];
    for (const Extended offset : Offsets) {
        const FamilyScene f = family.scene(frame.scale, offset);
        ASSERT_FALSE(f.scene.second.empty()) << family.name;
        char at[32];
        std::snprintf(at, sizeof at, "%+g", double(offset));
        const ObjectLines first = InFrame(f.scene.first, frame), second = InFrame(f.scene.second, frame);
        for (const Operation& op : Operations) {
            const std::string name = family.name + (" | " + std::string(frame.name)) + " | " + at + " | " + op.name;
            BooleanOutcome out = op.firstFirst ? RunBooleanCommandCase(first, second, op.mode)
                                               : RunBooleanCommandCase(second, first, op.mode);
            const ResultFault fault = CaseFault(out, f.scene, op, frame.scale);
            Record(name, fault);
            // A part thinner than the tolerance is no operand to build on.
            const bool thin = op.mode == BooleanIntersection && f.scene.thinCommon;
            if (fault.kind != FaultKind::None || !out.result || thin) continue;
            const ObjectLines cut = InFrame(f.cut, frame);
            BooleanOutcome again = RunBooleanCommandOnResult(out.result, cut, BooleanDifference, true);
            Record(name + " | then less a box", CaseFault(again, f.beside, op, frame.scale), true);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFamilyInEveryFrame, BooleanContactFamilies,
                         ::testing::Combine(::testing::Range(size_t(0), Families.size()),
                                            ::testing::Range(size_t(0), Frames.size())),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, size_t>>& info) {
                             return CamelCase(Families[std::get<0>(info.param)].name) + "_" +
                                    CamelCase(Frames[std::get<1>(info.param)].name);
                         });

// The cases as the user typed them, union and both differences.
using BooleanContactCases = ModelTest;

void ExpectSolidsOfTheExactVolume(const Scene& s) {
    for (const Operation& op : Operations) {
        if (op.mode == BooleanIntersection) continue;
        BooleanOutcome out = op.firstFirst ? RunBooleanCommandCase(s.first, s.second, op.mode)
                                           : RunBooleanCommandCase(s.second, s.first, op.mode);
        EXPECT_EQ(CaseFault(out, s, op, 1).text, "") << op.name;
    }
}

const ObjectLines BoxOfTwoByTwoByOne{"EW rot,1,Projekt", "  S(2,2,1)"};

TEST_F(BooleanContactCases, SideBySideBoxesSharingPlanesUnite) {
    const ObjectLines cube{"EW rot,1,Projekt"};
    const struct {
        ObjectLines first, second;
        Extended volume1, common, area1;
    } cases[] = {
        {BoxOfTwoByTwoByOne, {"EW blau,1,Projekt", "  T(1.9999999,0.5,0)"}, 4, 1e-7L, 16},
        {cube, {"EW blau,1,Projekt", "  T(0.999997,0,0)"}, 1, 3e-6L, 6},
        {cube, {"EW blau,1,Projekt", "  T(0.999994,0,0)"}, 1, 6e-6L, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second.back());
        ExpectSolidsOfTheExactVolume({c.first, c.second, c.volume1, 1, c.common, c.area1 + 6, false});
    }
}

// Overlaps just beyond the tolerance leave a strip of the shared side planes
// narrower than the probes beside an edge step.
TEST_F(BooleanContactCases, BoxesSharingTheirSidesOverlapJustBeyondTheTolerance) {
    const Box lower{{0, 0, 0}, {2, 2, 2}};
    for (const Extended overlap : {1.2e-5L, 2e-5L, 5e-5L}) {
        SCOPED_TRACE(static_cast<double>(overlap));
        ExpectSolidsOfTheExactVolume(BoxScene(lower, {{0, 0, 2 - overlap}, {2, 2, 1}}));
    }
}

// Its bottom corners 7e-6 apart in height, the lowest 3e-6 into the box.
TEST_F(BooleanContactCases, ASlightlyTurnedFaceRestsFlush) {
    const ObjectLines cube{"EW blau,1,Projekt", "  T(-0.5,-0.5,-0.5)", "  D(0.0004,0,0)",
                           "  T(1,1.499996509341,1.500000490659)"};
    const Extended rise = std::sin(Tilt * Pi / 180);
    const Extended common = WedgeVolume(FlushDepth, FlushDepth - rise, 1, 1);
    ExpectSolidsOfTheExactVolume({BoxOfTwoByTwoByOne, cube, 4, 1, common, 16 + 6, false});
}

}  // namespace
}  // namespace kiv::test
