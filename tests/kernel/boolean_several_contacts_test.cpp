// Contacts within the point tolerance where a solid touches the other in two
// or three places at once, where the operands' order must not decide, where
// an exact touch meets a contact to settle, and just beyond the tolerance:
// every operation in every frame, and where asked in both orders, judged by
// the invariants of support/contact_invariants.h, the volumes known by hand
// and the checks of each scene.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "commands/object_information.h"
#include "core/list.h"
#include "kernel/boolean_engine.h"
#include "support/boolean_cases.h"
#include "support/model_fixture.h"
#include "support/settling_scenes.h"

namespace kiv::test {
namespace {

using BooleanSeveralContacts = ModelTest;

// Their volumes when they only touch, to the tolerance times their area.
std::vector<Known> Touching(Extended volume1, Extended volume2, Extended area) {
    const Extended within = PointTolerance * area;
    return {{Union, volume1 + volume2, within}, {FirstLess, volume1, within}, {SecondLess, volume2, within}};
}

// A scene of the contact generator as it drew it: thin, as typed, every
// operation in both orders.
void ExpectGenerated(const char* name, const OperandSource& first, const OperandSource& second) {
    ExpectSettled({name, first, second, true, {}, false, PointTolerance, true}, {SettlingFrames[0]});
}

// A cube on a box in its corner, 6e-6 into its top and 7e-6 and 4e-6 off its
// two sides: each corner of the cube there would move 1.005 tolerances to lie
// on all three, so both solids meet midway.
SettlingScene CubeInACorner(Extended size) {
    char name[64];
    std::snprintf(name, sizeof name, "a cube in the corner of a box, %g wide", double(size));
    const Extended s = size;
    return {name,
            {"EW rot,1,Projekt", TransformLine("S", {2 * s, 2 * s, s})},
            {"EW blau,1,Projekt", TransformLine("S", {s, s, s}),
             TransformLine("T", {s + 7e-6L, s - 4e-6L, s - 6e-6L})},
            true,
            Touching(4 * s * s * s, s * s * s, 22 * s * s)};
}

TEST_F(BooleanSeveralContacts, SeveralContactsAtOnceSettle) {
    for (const Extended size : {1.0L, 100.0L, 1e3L, 3e3L, 1e4L, 1e5L}) ExpectSettled(CubeInACorner(size));
    // On the results of earlier operations, in both orders: the result of a
    // difference with a notch, and a box in the notch against both its walls,
    // 4e-6 into one, its top 3e-6 above the result's; the union of a box and a
    // cube 4e-6 above it, and a box beside the cube, 3e-6 into the first box
    // and against the cube's side.
    const struct {
        const char* name;
        OperandSource result;
        ObjectLines box;
        Extended volume, boxVolume, area;
    } chains[] = {{"a box in the notch of an L",
                   {{"EW rot,1,Projekt", "  S(2,2,2)"},
                    {"EW blau,1,Projekt", "  S(1,1,3)", "  T(1,1,-0.5)"},
                    BooleanDifference},
                   {"EW gelb,1,Projekt", "  S(0.6,0.6,1)", "  T(1.0,0.999996,1.000003)"},
                   6,
                   0.36L,
                   22 + 3.12L},
                  {"a box beside another on a union",
                   {{"EW rot,1,Projekt", "  S(2,2,1)"}, {"EW blau,1,Projekt", "  T(0.5,0.5,1.000004)"}, BooleanUnion},
                   {"EW gelb,1,Projekt", "  S(0.5,1,0.5)", "  T(1.5,0.5,0.999997)"},
                   5,
                   0.25L,
                   20 + 2.5L}};
    for (const auto& c : chains)
        ExpectSettled({c.name, c.result, c.box, true, Touching(c.volume, c.boxVolume, c.area), false, PointTolerance,
                       true});
}

const ObjectLines Lid{"EW gelb,1,Projekt", "  T(-0.5,-0.5,0)", "  S(0.6,1.6,0.5)", "  T(0.3,0.2,1.5)"};
// A tower whose top is tilted by 1.2e-5 over its width, 3e-6 into what it stands on.
const ObjectLines TiltedTower{"EW blau,1,Projekt", "  T(-0.5,-0.5,0)",          "  S(1,1,1.0)",
                              "  T(0,0,0.5)",      "  D(10.000687549354158,0,0)", "  D(-10,0,0)",
                              "  T(0.3,0.2,-0.000003)"};
const ObjectLines Base{"EW rot,1,Projekt", "  T(-0.5,-0.5,-0.5)", "  S(4,4,1)"};

// The union's surface, to the tolerance times its edges' length: a slot left
// under the lid shows as its walls.
auto SurfaceOfUnion(Extended area) {
    return [area](const std::string&, size_t op, Objektdaten& result, ContactCase& c) {
        const Extended surface = kiv::SurfaceArea(&result);
        if (op == Union && !(std::fabs(surface - area) <= 1e-4L))
            c.Fault(Verdict::Unsound, "surface " + std::to_string(double(surface)) + " for " +
                                          std::to_string(double(area)));
    };
}

TEST_F(BooleanSeveralContacts, TheOperandsOrderGivesTheSameSolid) {
    // The lid lies over both edges of the tower's top, one 9e-6 below it and
    // one 3e-6 above: it rests on neither, and the tower's top settles on it.
    SettlingScene lid{"a lid on a slightly tilted tower", Lid, TiltedTower, true, Touching(0.48L, 1, 4.12L + 6),
                      false, PointTolerance, true};
    lid.look = SurfaceOfUnion(8.92L);
    ExpectSettled(lid);
    // The tower stands on a base, united with it first.
    SettlingScene chain{"a lid on a tower united with its base",
                        {Base, TiltedTower, BooleanUnion},
                        Lid,
                        true,
                        Touching(17, 0.48L, 48 + 6 + 4.12L),
                        false,
                        PointTolerance,
                        true};
    chain.look = SurfaceOfUnion(48 + 6 - 2 + 4.12L - 1.2L);
    ExpectSettled(chain);
    // Faces lying on a box's face near 1e4, where edges of the two pass a
    // hair apart: the union had a corner more in one order than in the other.
    // They only touch, so their common part is too thin to be a solid.
    ExpectGenerated("a sphere's face on a box's face near 1e4",
                    {"EW rot,1,Projekt", "  S(362.988670421642,460.070777604344,273.576747004369)",
                     "  T(-566.280764147916,590.907645229420,-368.696020350366)",
                     "  D(26.761623305702,61.801782844421,30.810392681322)",
                     "  T(10282.921369953614,-9476.849448896390,9732.153383117083)"},
                    {"KUGEL8 blau,1,Projekt", "  S(325.485478909878,602.860413912316,582.477040044751)",
                     "  T(283.860268015585,-410.411607096983,-302.824593628504)",
                     "  D(-26.572304416206,84.440262488196,-95.864453040506)",
                     "  D(-47.828089186471,-9.457577962599,109.987752115458)",
                     "  T(-897.490729839506,1268.214126347484,-478.009707173589)",
                     "  D(26.761623305702,61.801782844421,30.810392681322)",
                     "  T(10282.921369953614,-9476.849448896390,9732.153383117083)"});
    ExpectGenerated("an octahedron's face on a box's face near 1e4",
                    {"EW rot,1,Projekt", "  S(1044.744837331717,1468.509113363805,1475.086677002180)",
                     "  T(1306.716401468490,-1906.220836496962,-1610.677071066170)",
                     "  D(-153.063742550151,20.393426004308,-32.325803756765)",
                     "  T(10910.171187660054,-8241.991207020118,11309.442320644910)"},
                    {"OKTAEDER blau,1,Projekt", "  S(1498.991804607585,2119.611960264124,1996.710115402461)",
                     "  T(-1461.604331293319,-1017.069380947339,1570.314311248098)",
                     "  D(-109.264078605546,8.528908598923,105.235778569436)",
                     "  D(70.802061228409,55.587810324368,22.938239887796)",
                     "  T(3696.971302885908,676.348601472158,-2652.394534390081)",
                     "  D(-153.063742550151,20.393426004308,-32.325803756765)",
                     "  T(10910.171187660054,-8241.991207020118,11309.442320644910)"});
}

// A box standing exactly on the base, and 6e-6 from the side of a tower
// tilted by 6e-6 that the base was united with. Its footprint must stay in
// the base's top: the turn that would lay it against the tower pressed it in.
TEST_F(BooleanSeveralContacts, AnExactContactStaysExact) {
    const std::vector<Frame> frames{SettlingFrames[0], SettlingFrames[2]};
    SettlingScene scene{"a box on a base against a tilted tower",
                        {Base,
                         {"EW blau,1,Projekt", "  T(-0.5,-0.5,0)", "  S(1,1,1.0)", "  T(0,0,0.5)",
                          "  D(10.000343774677079,0,0)", "  D(-10,0,0)", "  T(0.3,0.2,-0.000003)"},
                         BooleanUnion},
                        {"EW gelb,1,Projekt", "  T(-0.5,-1,0)", "  S(0.6,0.5,1)", "  T(0.3,-0.300006,0.5)"},
                        true,
                        Touching(17, 0.3L, 54 + 2.2L),
                        false,
                        PointTolerance,
                        true};
    scene.look = [](const std::string& frame, size_t, Objektdaten& result, ContactCase& c) {
        const Extended top = frame == SettlingFrames[2].name ? 10000.5L : 0.5L;
        for (const PointNode* p : Walk(result.firstPoint, result.lastPoint)) {
            const Extended off = std::fabs(p->position.z - top);
            if (off < PointTolerance && off > 1e-9L * top)
                c.Fault(Verdict::FarCorner, "a corner " + std::to_string(double(off)) + " off the base's top");
        }
    };
    ExpectSettled(scene, frames);
}

// Contacts just beyond the tolerance that the build before the settling's
// bound got right without moving a corner off the operands. A cube on its edge
// across a box's top, turned by 0.0003 degrees, one end 1.2e-5 deep, also in
// a frame turned and moved; and a cube standing on its corner on a box's
// corner 1000 times larger, 1.2e-5 deep: both differences, where the operand
// that moves leaves nothing of itself; the union would need the sliver cut.
TEST_F(BooleanSeveralContacts, JustBeyondTheToleranceAsBefore) {
    std::vector<Frame> frames = SettlingFrames;
    frames.push_back({"turned and moved a little", {"  D(61.1,-7.3,104.9)", "  T(0.37,-0.21,0.53)"}});
    ExpectSettled({"an edge 1.2e-5 deep at a slight tilt",
                   {"EW rot,1,Projekt", "  S(2.0,2.0,1.0)"},
                   {"EW blau,1,Projekt", "  T(-0.5,-0.5,-0.5)", "  D(45,0,0)", "  D(0,0.0003,0)",
                    "  T(0.500003702402,1,1.707097399180)"},
                   true,
                   Touching(4, 1, 16 + 6),
                   false,
                   PointTolerance,
                   true},
                  frames);
    SettlingScene corner{"a cube on its corner on a box's corner, 1.2e-5 deep",
                         {"EW rot,1,Projekt", "  S(2000,2000,1000)"},
                         {"EW blau,1,Projekt", "  S(1000,1000,1000)", "  T(-500,-500,-500)", "  D(45,0,0)",
                          "  D(0,35.26438968275466,0)", "  T(0,0,1866.025391784439080)"},
                         true,
                         Touching(4e9L, 1e9L, 3.4e7L)};
    for (const Frame& frame : SettlingFrames) corner.stillWrong.push_back(std::string(frame.name) + " | union");
    ExpectSettled(corner, {SettlingFrames[0], SettlingFrames[2]});
    // A tetrahedron's edge 1.3e-5 into a sphere's corner: their common part
    // came out as faces folded flat onto each other, a solid of no volume.
    ExpectGenerated("a tetrahedron's edge 1.3e-5 into a sphere's corner",
                    {"KUGEL12 rot,1,Projekt", "  S(0.280840255319,0.262990499538,0.411750558005)",
                     "  T(-1.293659620085,-1.361351120433,1.083872145304)",
                     "  D(-81.599113989953,-48.782275508586,-33.222830192851)",
                     "  T(9998.510628936948,-9998.597693653453,10000.725123438742)"},
                    {"TETRAEDER blau,1,Projekt", "  S(0.317870787464,0.289931735960,0.335470520485)",
                     "  T(-0.652258452490,0.679833701750,1.144698728144)",
                     "  D(-110.237286072677,-44.251671119783,106.425210894621)",
                     "  D(158.697860008876,33.901119489702,-39.928641252920)",
                     "  T(-1.432906000265,-2.165331787990,-0.424483924329)",
                     "  D(-81.599113989953,-48.782275508586,-33.222830192851)",
                     "  T(9998.510628936948,-9998.597693653453,10000.725123438742)"});
}

// Generated single contacts whose results came out open. A prism's corner on a
// sphere's corner: the union as built leaves faces that join no closed shell,
// the settled union a corner moved a little beyond the tolerance; the open one
// stood, as the run that moved nothing. A sphere's edge on a tetrahedron's
// corner: the difference kept two triangles over the same three corners
// standing in the seam between two faces. A prism's edge on a prism's face
// near 1e4: the union as built had an edge bounding three faces, one of them
// not named by it, and stood.
TEST_F(BooleanSeveralContacts, NoOpenShellAndNoFoldInASeamIsLeft) {
    ExpectGenerated("a prism's corner on a sphere's corner",
                    {"KUGEL12 rot,1,Projekt", "  S(0.941548278281,1.075391108086,1.869141235799)",
                     "  T(3.051939326956,-2.702401407995,2.250185399672)",
                     "  D(-54.788316412841,-73.657979140670,31.162380683887)",
                     "  T(3.344828705835,-2.840551815921,1.529724859732)"},
                    {"PR3G2 blau,1,Projekt", "  S(0.451970009322,0.981148608269,1.015573498629)",
                     "  T(-1.705671039969,2.778812563429,-1.493258573669)",
                     "  D(127.774896826607,-11.674744722512,-155.913249787614)",
                     "  D(-10.236711330291,61.911678627902,98.271674057900)",
                     "  T(5.162745650003,-3.245627470975,4.210041246966)",
                     "  D(-54.788316412841,-73.657979140670,31.162380683887)",
                     "  T(3.344828705835,-2.840551815921,1.529724859732)"});
    ExpectGenerated("a sphere's edge on a tetrahedron's corner",
                    {"TETRAEDER rot,1,Projekt", "  S(329.858246771477,262.893689783984,160.135011775044)",
                     "  T(328.469894073678,364.023037939737,-308.295946030178)",
                     "  T(-393.628407862318,432.692951624209,187.968026478983)"},
                    {"KUGEL12 blau,1,Projekt", "  S(146.540787674548,114.587533704502,170.892655392783)",
                     "  T(405.520532285759,-194.110669585376,215.763658366722)",
                     "  D(113.219721217964,-77.018115586012,8.197274426965)",
                     "  D(-145.871312446495,-13.005134578736,171.687815958664)",
                     "  T(586.746977615812,285.895837286119,-111.877811351044)",
                     "  T(-393.628407862318,432.692951624209,187.968026478983)"});
    ExpectGenerated("a prism's edge on a prism's face near 1e4",
                    {"PR3G2 rot,1,Projekt", "  S(0.012827909324,0.008620624058,0.008484508522)",
                     "  T(-0.414168188504,0.463093352677,0.985819774038)",
                     "  T(10000.793847157881,-9999.410353495425,10000.529917063683)"},
                    {"PR3G2 blau,1,Projekt", "  S(0.006629103452,0.007082017693,0.006672241315)",
                     "  T(0.969959193977,0.954989171292,0.669898791804)",
                     "  D(5.024342848636,-44.592475789903,92.206590467752)",
                     "  D(-88.149802830035,84.298792154588,1.561849216159)",
                     "  T(-0.215994238220,-0.750573166971,0.101760209163)",
                     "  T(10000.793847157881,-9999.410353495425,10000.529917063683)"});
}

// Generated faces lying slightly tilted on a face, partly beyond the
// tolerance, that no strict rest settles: a tetrahedron's face on a pyramid's
// near 1e4 rests on the first of two edges of the other at different levels,
// a five-sided pyramid's face on a box's turns, letting go of a corner that
// touched. Every run was refused.
TEST_F(BooleanSeveralContacts, WhatNoStrictRestSettlesSettlesLoosely) {
    ExpectGenerated("a tetrahedron's face on a pyramid's face near 1e4",
                    {"PY4G1 rot,1,Projekt", "  S(12.854696115677,27.177492177185,27.093955581713)",
                     "  T(37.856325065014,22.970009939496,31.231654202825)",
                     "  D(-22.608526997639,-68.131607349935,148.850653904432)",
                     "  T(10021.198878885064,-9967.388662889420,9961.938558964285)"},
                    {"TETRAEDER blau,1,Projekt", "  S(11.679499955530,10.805460786358,15.866781714085)",
                     "  T(-18.423103758329,34.004288443252,-32.396972409779)",
                     "  D(-17.570677294915,64.535081143267,-22.300901684848)",
                     "  D(120.044779694005,-35.577284628055,160.953442388624)",
                     "  T(-0.518022805588,26.015531469473,29.132777640425)",
                     "  D(-22.608526997639,-68.131607349935,148.850653904432)",
                     "  T(10021.198878885064,-9967.388662889420,9961.938558964285)"});
    ExpectGenerated("a five-sided pyramid's face on a box's face",
                    {"EW rot,1,Projekt", "  S(24.968071702627,29.336787041580,41.639345345560)",
                     "  T(39.088483079366,-30.709430441801,48.145828179844)",
                     "  D(-168.359587504021,-65.146196400849,-92.203203590578)",
                     "  T(31.124616306382,-25.835406700204,23.002325535631)"},
                    {"PY5G1 blau,1,Projekt", "  S(9.776622692125,20.317582760105,11.729006861200)",
                     "  T(46.191459248457,25.580757318607,51.386461741561)",
                     "  D(15.400161413628,42.910400468092,24.739655455885)",
                     "  D(44.203661917367,-73.401903071030,-146.884405857990)",
                     "  T(20.606568572686,-27.700171722121,8.758336605932)",
                     "  D(-168.359587504021,-65.146196400849,-92.203203590578)",
                     "  T(31.124616306382,-25.835406700204,23.002325535631)"});
}

// Generated faces lying flush within the tolerance on a face of the other
// and partly over its edges: a corner took the plane through one of those
// edges before the face's own, and the planes, tilted against each other by
// a few millionths, were met in no way. Every run was refused.
TEST_F(BooleanSeveralContacts, AFaceFlushOnAFaceRestsOnItsPlane) {
    ExpectGenerated("a three-sided prism's face on a box's face near 1e4",
                    {"EW rot,1,Projekt", "  S(0.020371332748,0.020015682533,0.009822815150)",
                     "  T(-0.541211540539,-0.660190137494,-0.942107928737)",
                     "  T(9999.435511620602,-9999.343313463141,9999.538598605531)"},
                    {"PR3G2 blau,1,Projekt", "  S(0.015760244221,0.017760523398,0.015859983596)",
                     "  T(-0.834626186360,-0.884650116090,0.728593320956)",
                     "  D(85.009733241607,-24.004099290252,131.148991554517)",
                     "  D(-120.599213445733,-36.950906209360,-75.420688609942)",
                     "  T(0.359603913308,0.091576435344,-1.784621987790)",
                     "  T(9999.435511620602,-9999.343313463141,9999.538598605531)"});
    ExpectGenerated("a six-sided prism's face on an octahedron's face",
                    {"OKTAEDER rot,1,Projekt", "  S(0.358866147028,0.363238560924,0.431747762034)",
                     "  T(0.993975600617,0.798121421295,-1.168493934322)",
                     "  D(38.985003594925,7.958914981296,-9.853188186403)",
                     "  T(1.344049981493,1.568483092211,-1.492803183650)"},
                    {"PR6G2 blau,1,Projekt", "  S(0.269543336761,0.356091734941,0.352551296014)",
                     "  T(0.822337022591,-1.095041753906,-1.518127278176)",
                     "  D(-149.298284415337,-67.522617455392,-177.750189846883)",
                     "  D(43.077253252680,-22.643445436322,-154.968149045528)",
                     "  T(2.495656492855,0.293006612853,-2.203134592016)",
                     "  D(38.985003594925,7.958914981296,-9.853188186403)",
                     "  T(1.344049981493,1.568483092211,-1.492803183650)"});
}

}  // namespace
}  // namespace kiv::test
