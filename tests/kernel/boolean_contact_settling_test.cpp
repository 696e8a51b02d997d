// Settling contacts within the point tolerance moves no corner farther than
// the tolerance and leaves contacts beyond it as they are: boxes overlapping
// widely whose corners meet a face within the tolerance, a block standing on a
// box turned by a little more than the tolerance over its width, a cube's face
// resting a little deeper than the tolerance, a big cube tilted on a box with
// its lowest edge that deep, a cube's edge resting at a slight tilt, a prism's
// edge laid along a box's face, a pyramid's edge over a face out of its reach,
// and plates tilted by far less than the tolerance over their width resting
// on a box under an edge or a corner. Each scene as typed, turned and moved
// far, through all four operations as the command runs them, judged by the
// invariants of support/contact_invariants.h and the volumes known by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "support/boolean_cases.h"
#include "support/contact_invariants.h"
#include "support/contact_scenes.h"
#include "support/corner_check.h"
#include "support/model_fixture.h"
#include "support/settling_scenes.h"

namespace kiv::test {
namespace {

using BooleanContactSettling = ModelTest;

const ObjectLines TwoCube{"EW rot,1,Projekt", "  S(2,2,2)"};
const ObjectLines Box221{"EW rot,1,Projekt", "  S(2,2,1)"};

// Their volumes when they only touch, to the tolerance times their area.
std::vector<Known> Touching(Extended volume1, Extended volume2, Extended area) {
    const Extended within = PointTolerance * area;
    return {{Union, volume1 + volume2, within}, {FirstLess, volume1, within}, {SecondLess, volume2, within}};
}

// A cube turned by 0.0004 degrees resting on the box, its face 1.3e-5 to
// 2e-5 deep: the common part is the footprint, 1 exactly, times the mean
// depth of its lowest corners.
SettlingScene DeepFaceScene() {
    SettlingScene s{"a face 1.3e-5 to 2e-5 deep",
                    Box221,
                    {"EW blau,1,Projekt", "  T(-0.5,-0.5,-0.5)", "  D(0.0004,0,0)",
                     "  T(1,1.499996509341,1.499983490659)"},
                    false,
                    {}};
    std::vector<Vector3> corners = BuildAlone(s.second).corners;
    std::sort(corners.begin(), corners.end(), [](const Vector3& p, const Vector3& q) { return p.z < q.z; });
    Extended depth = 0;
    for (size_t i = 0; i < 4 && i < corners.size(); ++i) depth += (1 - corners[i].z) / 4;
    // A settling within the tolerance may stir the depth by less than it over
    // the footprint; lifting the cube out of the box would take it all.
    constexpr Extended Within = PointTolerance;
    s.known = {{Union, 5 - depth, Within}, {Common, depth, Within}, {FirstLess, 4 - depth, Within},
               {SecondLess, 1 - depth, Within}};
    return s;
}

// A cube 37 wide turned by 0.0004 degrees on a box 74 by 74 by 37, its
// lowest edge `deep` into the box and the far one 2.5e-4 above: an ordinary
// overlap, a wedge whose faces are too nearly parallel to the box's top for
// their normals alone to tell that they cross.
SettlingScene BigTiltedCubeScene(Extended deep) {
    char name[64];
    std::snprintf(name, sizeof name, "a big cube tilted on a box, %g deep", double(deep));
    SettlingScene s{name,
                    {"EW rot,1,Projekt", "  S(74,74,37)"},
                    {"EW blau,1,Projekt", "  S(37,37,37)", "  T(-18.5,-18.5,-18.5)", "  D(0.0004,0,0)",
                     TransformLine("T", {37, 55.499870845635L, 55.500117154365L + 1.2e-5L - deep})},
                    false,
                    {}};
    std::vector<Vector3> corners = BuildAlone(s.second).corners;
    std::sort(corners.begin(), corners.end(), [](const Vector3& p, const Vector3& q) { return p.z < q.z; });
    if (corners.size() < 4) return s;
    // The wedge under the box's top: the cube's width times a triangle as deep
    // as the lowest edge and as long as the bottom takes to rise out.
    const Extended depth = 37 - corners[0].z, rise = corners[2].z - corners[0].z;
    const Extended wedge = 37 * depth * (37 * depth / rise) / 2;
    // To a tenth of the wedge, which the tolerance times its faces' area would
    // swallow whole: lost or counted twice, it shows.
    const Extended within = wedge / 10;
    s.known = {{Union, 202612 + 50653 - wedge, within},
               {Common, wedge, within},
               {FirstLess, 202612 - wedge, within},
               {SecondLess, 50653 - wedge, within}};
    return s;
}

TEST_F(BooleanContactSettling, TheSettlingMovesNoCornerBeyondTheTolerance) {
    const std::vector<SettlingScene> scenes{
        {"both operands moved, turned 2 degrees",
         TwoCube,
         {"EW blau,1,Projekt", "  S(2,2,2)", "  D(0,0,2)", "  T(0.035139359523216,0,0)"},
         false,
         {},
         true},
        {"both operands moved, turned 0.7 degrees",
         TwoCube,
         {"EW blau,1,Projekt", "  S(2,2,2)", "  D(0,0,0.7)", "  T(0.013,0,0)"},
         false,
         {},
         true},
        {"a block on a box, turned by a little more than the tolerance over its width",
         {"EW rot,1,Projekt", "  T(-0.5,-0.5,-0.5)", "  S(4,4,1)"},
         {"EW blau,1,Projekt", "  T(-0.5,-0.5,0)", "  S(1,1,1.2)", "  T(0,0,0.5)", "  D(10.000687549354158,0,0)",
          "  D(-10,0,0)", "  T(0.3,0.2,-0.000003)"},
         true,
         Touching(16, 1.2L, 48 + 6.8L)},
        DeepFaceScene(),
        BigTiltedCubeScene(1.2e-5L),
        BigTiltedCubeScene(2e-5L),
    };
    for (const SettlingScene& scene : scenes) ExpectSettled(scene);
}

// A unit cube on its edge, turned by 0.0003 degrees about y, the edge across
// the box's top, one end 1e-6 into it and the other 4.2e-6 above; lowered by
// up to 9e-6 more.
TEST_F(BooleanContactSettling, AnEdgeRestingAtASlightTiltSettles) {
    for (const Extended lower : {0.0L, 1e-7L, 1e-6L, 3e-6L, 6e-6L, 9e-6L}) {
        char name[64];
        std::snprintf(name, sizeof name, "an edge at a slight tilt, %g lower", double(lower));
        ExpectSettled({name,
                       Box221,
                       {"EW blau,1,Projekt", "  T(-0.5,-0.5,-0.5)", "  D(45,0,0)", "  D(0,0.0003,0)",
                        TransformLine("T", {0.500003702402L, 1, 1.707108399180L - lower})},
                       true,
                       Touching(4, 1, 16 + 6),
                       false,
                       PointTolerance});
    }
}

// A prism's edge that the settling lays along a box's face, from the face's
// edge to a corner inside it; the common part is 1e-5 deep. Touching along
// that line, the union must not split the face by two seams between the same
// points: which side each belongs to would rest on the order of the face's
// edge uses alone.
TEST_F(BooleanContactSettling, AnEdgeLaidAlongAFaceLeavesNoDoubledSeam) {
    ExpectSettled({"a prism's edge laid into a box's face",
                   {"PR3G2 rot,1,Projekt", "  S(0.006259919125,0.006261559104,0.007597783408)",
                    "  T(-0.651892407734,0.557197779469,0.718061043825)",
                    "  D(140.149389539181,-51.418762089224,31.359654959328)",
                    "  T(-0.910756399573,-0.570904592425,1.004149173350)"},
                   {"EW blau,1,Projekt", "  S(0.006276074819,0.009677209409,0.006386878046)",
                    "  T(-0.883298177716,-0.614184379215,0.685277708291)",
                    "  D(141.433821311985,64.680999222492,-101.003639467164)",
                    "  D(-113.575257674065,-13.681323571490,116.717396293203)",
                    "  T(-0.494577890333,0.007789069546,1.865758554508)",
                    "  D(140.149389539181,-51.418762089224,31.359654959328)",
                    "  T(-0.910756399573,-0.570904592425,1.004149173350)"},
                   true,
                   {}});
}

// A pyramid's edge in a prism's face, tilted into it so that one end lies
// 3.9e-6 deep. The difference joins the pocket's short edges, which leaves a
// slit of two edges in the face: it must close. The union touches the face
// along a line inside it: the line must stay out of the face, the pyramid a
// shell of its own.
TEST_F(BooleanContactSettling, AnEdgeInsideAFaceLeavesNoSlitAndNoSeam) {
    ExpectSettled({"a pyramid's edge into a prism's face",
                   {"PY4G1 rot,1,Projekt", "  S(0.001631535383,0.001658877433,0.001329622500)",
                    "  T(-0.441112301502,0.824817597431,0.798123144054)",
                    "  D(49.981748148793,-62.478432253766,28.961420234686)",
                    "  T(-0.782624524243,0.439051896990,-0.457679133665)"},
                   {"PR6G2 blau,1,Projekt", "  S(0.001328436736,0.000865455588,0.000728213945)",
                    "  T(-0.608388233822,0.705140384245,0.570647510422)",
                    "  D(-45.003220797600,86.441086318899,-129.764180691142)",
                    "  D(-22.358360510910,2.838142954609,-141.823495940521)",
                    "  T(0.329688920773,1.160778572165,0.100262124691)",
                    "  D(49.981748148793,-62.478432253766,28.961420234686)",
                    "  T(-0.782624524243,0.439051896990,-0.457679133665)"},
                   true,
                   {}});
}

// A face nearly flush on a face of the other, tilted: its corners rest on that
// face and on planes through edges nearly parallel to it, which it cannot meet
// all. The face is the contact. An octahedron's face on a pyramid's face,
// tilted by twice the tolerance over its length, over the plane through the
// pyramid's edge beneath it; a twelve-sided prism's face on another's, tilted
// by a fifth of the tolerance, over the planes where its edges cross the
// other's.
TEST_F(BooleanContactSettling, AFaceNearlyFlushRestsOnTheFaceAlone) {
    ExpectSettled({"an octahedron's face on a pyramid's face",
                   {"PY4G1 rot,1,Projekt", "  S(25.543223318681,30.892227482440,40.024550394972)",
                    "  T(42.243197504722,44.914456634691,-53.359754588381)",
                    "  D(-66.527559053689,49.568406310547,122.336982420750)",
                    "  T(50.362900397537,42.052025685771,40.401518030142)"},
                   {"OKTAEDER blau,1,Projekt", "  S(13.872834794381,16.318761397821,10.062679927414)",
                    "  T(-45.438851403353,-53.097122729519,33.234778733712)",
                    "  D(88.122994845881,-52.668291132735,115.497776386122)",
                    "  D(-175.969488678657,16.053812226382,-14.515210486080)",
                    "  T(16.420034555825,79.873534719611,-78.258962781002)",
                    "  D(-66.527559053689,49.568406310547,122.336982420750)",
                    "  T(50.362900397537,42.052025685771,40.401518030142)"},
                   true,
                   {}});
    ExpectSettled({"a twelve-sided prism's face on another's",
                   {"PR12G2 rot,1,Projekt", "  S(407.865664393102,371.964324047312,299.435062958620)",
                    "  T(-508.407973326428,-538.096677560916,-544.669274077024)",
                    "  D(-52.106296004735,-51.650289134586,-108.365582848653)",
                    "  T(-321.470155490974,481.200734689490,-234.070790209091)"},
                   {"PR12G2 blau,1,Projekt", "  S(296.897073414206,339.519783867764,264.047144875863)",
                    "  T(486.067923209787,-563.450982937778,-360.376288591187)",
                    "  D(120.087044452282,-25.253132726356,52.932225542110)",
                    "  D(37.736612315365,55.017476731785,-43.364149666751)",
                    "  T(-726.197953111865,-313.865450455378,-702.153897453083)",
                    "  D(-52.106296004735,-51.650289134586,-108.365582848653)",
                    "  T(-321.470155490974,481.200734689490,-234.070790209091)"},
                   true,
                   {}});
}

// A dodecahedron's face on a sphere's face, tilted by 1.9 tolerances over its
// length and crossing it: no turn within the tolerance lays it flush, and the
// engine cannot cut faces crossing at so small an angle. Shifted to lie on
// one side, it rests on its nearest corner.
TEST_F(BooleanContactSettling, AFaceTiltedPastMendingLiesOnOneSide) {
    ExpectSettled({"a dodecahedron's face on a sphere's face",
                   {"KUGEL8 rot,1,Projekt", "  S(34.378437134474,27.328676231301,21.594929925830)",
                    "  T(20.830712830803,38.790890565502,37.925863783231)",
                    "  D(131.867678762912,-88.608296996845,33.601818617365)"},
                   {"DODEKAEDER blau,1,Projekt", "  S(22.772612407910,10.802965546523,19.253251299578)",
                    "  T(35.183664428046,-32.369825962280,-41.534116161113)",
                    "  D(-99.597331988971,-77.315386374497,26.493028326617)",
                    "  D(-139.682011929838,-48.083354098677,48.160814045385)",
                    "  T(87.133059557148,-18.224713787596,79.715978298702)",
                    "  D(131.867678762912,-88.608296996845,33.601818617365)"},
                   true,
                   {}});
}

// A tetrahedron's corner 1.4e-5 into a box's face: the box less it has a
// pocket whose walls are narrower than the tolerance, too small to face out
// by a ray. The box's face holds its mouth as a hole, through which the
// walls take their side from the box's.
TEST_F(BooleanContactSettling, APocketNarrowerThanTheToleranceFacesOut) {
    ExpectSettled({"a tetrahedron's corner in a box's face",
                   {"EW rot,1,Projekt", "  S(57.539809467262,58.177434013848,48.927122407888)",
                    "  T(-50.658458709366,-49.337315913517,-93.045103019797)",
                    "  D(98.682894589141,-32.553865400364,34.046294550298)",
                    "  T(-53.884089399436,-95.315084416188,-90.254704608758)"},
                   {"TETRAEDER blau,1,Projekt", "  S(32.042162972543,40.788129724250,22.025696365021)",
                    "  T(-65.351875791640,78.050866170245,84.823868014365)",
                    "  D(-167.086752727825,-73.394708250004,-95.358059632237)",
                    "  D(154.118918772567,-29.709671119734,-170.119308270040)",
                    "  T(-170.511526581097,58.323265688505,-88.114800117350)",
                    "  D(98.682894589141,-32.553865400364,34.046294550298)",
                    "  T(-53.884089399436,-95.315084416188,-90.254704608758)"},
                   true,
                   {}});
}

// Contacts just past the tolerance whose settled result holds a face that
// joins no shell: its boundary meets a corner four times, and the side it
// faces is a guess. Another way, or none, gives a sound solid.
TEST_F(BooleanContactSettling, AFaceLeftOutsideItsShellIsTriedInOtherWays) {
    ExpectSettled({"an octahedron's face on a box's edge",
                   {"EW rot,1,Projekt", "  S(656.100520281458,692.457170298968,447.506505604853)",
                    "  T(-693.811939325211,-602.814069999323,-658.401648397988)",
                    "  D(148.293835171350,-5.769239412613,-125.442507644296)"},
                   {"OKTAEDER blau,1,Projekt", "  S(577.226854889073,321.454614066364,307.468670192026)",
                    "  T(464.110971222455,632.105778702135,502.326058056282)",
                    "  D(-95.167083483363,-85.524499704971,-54.502890955178)",
                    "  D(103.564612725787,30.765302806213,-7.193598563394)",
                    "  T(-1201.673819611332,-44.666336712242,-24.566085782370)",
                    "  D(148.293835171350,-5.769239412613,-125.442507644296)"},
                   true,
                   {}});
    ExpectSettled({"a six-sided prism's corner on a three-sided prism's",
                   {"PR3G2 rot,1,Projekt", "  S(0.014161624014,0.015205365823,0.006896960301)",
                    "  T(0.880094933245,0.488416607446,0.616851535313)"},
                   {"PR6G2 blau,1,Projekt", "  S(0.013887628491,0.014837837052,0.010797488886)",
                    "  T(0.522439463338,-0.727862935703,0.711209550483)",
                    "  D(123.514430079869,87.334510581913,-8.212999806221)",
                    "  D(-23.439429052501,-28.811471108740,145.555783318043)",
                    "  T(0.193872372174,0.595432762692,1.552736043532)"},
                   true,
                   {}});
}

// An octahedron's corner 1.9e-5 into a sphere's: settled, the ring where they
// cross has edges shorter than the tolerance, joined into one corner 1.1
// tolerances from some of them, and a face is bent past the tolerance.
// Without the settling the ring keeps its corners.
TEST_F(BooleanContactSettling, CornersJoinedFartherThanTheToleranceAreTriedInOtherWays) {
    ExpectSettled({"an octahedron's corner in a sphere's",
                   {"OKTAEDER rot,1,Projekt", "  S(0.640065947012,0.705904012747,0.724784235509)",
                    "  T(1.660362738503,-1.947278964574,-1.432640196757)"},
                   {"KUGEL12 blau,1,Projekt", "  S(0.365923425386,0.318650390829,0.313925548713)",
                    "  T(-1.248554432624,0.889798427956,-1.588255353996)",
                    "  D(-101.195267019915,-56.140279680572,72.332471367904)",
                    "  D(-132.428628859069,-20.389834827887,-133.120447583033)",
                    "  T(2.700263569707,-1.534342120781,-2.487453919123)"},
                   true,
                   {}});
}

// An icosahedron's face on a small box's face, 1.7e-5 deep and tilted by two
// tolerances: the box turns, the icosahedron's corners move onto the box, and
// the short edges where they cross are joined into a corner 1.04 tolerances
// from every edge the two were built with. Another way keeps it within.
TEST_F(BooleanContactSettling, ACornerJoinedBeyondTheBuiltEdgesIsTriedInOtherWays) {
    ExpectSettled({"an icosahedron's face on a small box's face",
                   {"EW rot,1,Projekt", "  S(0.002185151560,0.002607272944,0.001712726335)",
                    "  T(0.632894041909,-0.815714639399,-0.960176037546)",
                    "  D(-164.998509176170,71.695038230639,-108.138836238747)",
                    "  T(0.709910257734,-0.773930902558,0.682819733390)"},
                   {"IKOSAEDER blau,1,Projekt", "  S(0.002987440976,0.003069229218,0.002425298072)",
                    "  T(1.000927836937,0.649606195420,0.981028458245)",
                    "  D(83.253049632628,41.140784872701,-161.457094691885)",
                    "  D(-62.426196983662,-46.864388931341,-26.210305260441)",
                    "  T(1.190257060816,-1.236509524624,0.422422129974)",
                    "  D(-164.998509176170,71.695038230639,-108.138836238747)",
                    "  T(0.709910257734,-0.773930902558,0.682819733390)"},
                   true,
                   {}});
}

// A pyramid's face on a twelve-sided prism's face and a three-sided prism's
// face on a box's, 1.2e-5 to 1.5e-5 deep and tilted by less than the
// tolerance: the part within it settles, and the union's faces agree on their
// sides, but its shell counts an odd V - E + F, folded where the slivers
// cross. Another way gives the union.
TEST_F(BooleanContactSettling, AFoldedShellIsTriedInOtherWays) {
    ExpectSettled({"a pyramid's face on a twelve-sided prism's face",
                   {"PR12G2 rot,1,Projekt", "  S(0.216267760957,0.216735140189,0.417659742814)",
                    "  T(1.623066736976,1.288867347825,0.901648675231)"},
                   {"PY4G1 blau,1,Projekt", "  S(0.267238127267,0.510932520250,0.291822369982)",
                    "  T(-1.521050754931,0.867778476071,0.999373369910)",
                    "  D(65.895878711012,-35.571864600530,-122.264736007398)",
                    "  D(160.274909392030,-68.670549088966,116.836806118399)",
                    "  T(-0.183124635630,0.866484753427,0.773987985846)"},
                   true,
                   {}});
    ExpectSettled({"a three-sided prism's face on a box's face",
                   {"EW rot,1,Projekt", "  S(0.177808575575,0.121269914466,0.112942182746)",
                    "  T(-1.059284587696,-0.845595160893,0.623508507890)"},
                   {"PR3G2 blau,1,Projekt", "  S(0.200836033959,0.194870157539,0.168533170641)",
                    "  T(-0.544912633348,-1.329678710117,-0.636342075712)",
                    "  D(-116.533880287798,-26.857446679031,-178.589654772511)",
                    "  D(-23.124507924715,4.231187129791,70.678775076866)",
                    "  T(-1.028745024427,-1.938852742539,-0.368369219296)"},
                   true,
                   {}});
}

// Where no other try does better than a doubtful first settling, it stands.
// A pyramid's edge 1.8e-5 into another's corner: every way, and none, leaves
// a face outside its shell. A pyramid's corner 1.5e-5 into a sphere's, near
// 1e4: the first settling joins short edges across more than the tolerance,
// and the try that settles nothing leaves a face outside its shell. The
// operation named is sound only from the first settling.
TEST_F(BooleanContactSettling, WhereNoTryDoesBetterTheFirstSettlingStands) {
    const struct {
        ObjectLines first, second;
        size_t operation;
    } cases[] = {
        {{"PY4G1 rot,1,Projekt", "  S(0.006486606489,0.004254103156,0.003258587657)",
          "  T(-0.994699040264,-0.475945649531,-0.998464921331)",
          "  D(37.049349200161,-0.717549201885,159.863098577999)"},
         {"PY4G1 blau,1,Projekt", "  S(0.002535687369,0.003008501159,0.002954854506)",
          "  T(-0.423023376125,-0.620517055548,0.625073880036)",
          "  D(167.856718403687,75.669463773979,-169.103385584115)",
          "  D(-68.687271244625,2.812180591672,63.944097356058)",
          "  T(-1.316915105143,-1.342002953308,-1.324712040509)",
          "  D(37.049349200161,-0.717549201885,159.863098577999)"},
         SecondLess},
        {{"KUGEL8 rot,1,Projekt", "  S(1.528968191889,1.589985003935,1.719430315511)",
          "  T(-2.596868068179,-2.987010484249,-3.137860300916)",
          "  T(9997.636323978589,-10002.549186168629,9996.186095687191)"},
         {"PY4G1 blau,1,Projekt", "  S(1.638605853469,1.781706421832,1.471509351613)",
          "  T(-2.860156279825,2.094548714329,1.674539877908)",
          "  D(152.347329751586,85.879604498864,-33.264942188254)",
          "  D(140.770530632183,-21.726953303773,-141.473858513157)",
          "  T(-4.267432378029,-1.692464873669,3.071884080893)",
          "  T(9997.636323978589,-10002.549186168629,9996.186095687191)"},
         Union},
    };
    const auto none = [](size_t, Objektdaten&, ContactCase&) {};
    for (const auto& c : cases)
        EXPECT_EQ(RunContactCases({c.first, c.second, true, PointTolerance}, none)[c.operation].text, "")
            << c.first[0] << " | " << c.second[0] << " | " << Operations[c.operation].name;
}

// A pyramid's edge over another pyramid's face, one end 2.7e-6 above it and
// tilted by twice the tolerance over its length: the face's plane is out of
// reach of the far end, and the plane through the edge out of reach of the
// face's far corners, so the edge rests where it crosses the face's edges.
TEST_F(BooleanContactSettling, AnEdgeOverAFaceOutOfReachRestsWhereItCrosses) {
    ExpectSettled({"a pyramid's edge over a pyramid's face",
                   {"PY5G1 rot,1,Projekt", "  S(0.099931340186,0.081879036261,0.063688909123)",
                    "  T(-0.553943695664,-0.871776452821,-0.887547128122)",
                    "  D(-90.576135717219,89.544481594585,-63.685854294575)"},
                   {"PY5G1 blau,1,Projekt", "  S(0.069783064685,0.036822180977,0.070217952198)",
                    "  T(-0.720754393846,-0.793429239911,1.030013497178)",
                    "  D(136.408997825130,75.443078953954,-95.875713062211)",
                    "  D(140.945331766194,-82.970952378882,36.772001669775)",
                    "  T(-0.785420873899,0.659271793015,-0.953175785596)",
                    "  D(-90.576135717219,89.544481594585,-63.685854294575)"},
                   true,
                   {}});
}

// A plate of width w and thickness 0.5 turned by tiny angles about x and y
// (radians), its bottom at height 1 over the origin.
ObjectLines TiltedPlate(Extended w, Extended aboutX, Extended aboutY) {
    return {"EW blau,1,Projekt",
            "  T(-0.5,-0.5,-0.5)",
            TransformLine("S", {w, w, 0.5L}),
            TransformLine("D", {10 + aboutX * RadToDeg, 0, 0}),
            "  D(-10,0,0)",
            TransformLine("D", {0, 10 + aboutY * RadToDeg, 0}),
            "  D(0,-10,0)",
            "  T(0,0,1.25)"};
}

// The height of the plate's bottom over (x, y), from its lowest corners.
Extended BottomAt(const ObjectLines& plate, Extended x, Extended y) {
    std::vector<Vector3> c = BuildAlone(plate).corners;
    if (c.size() < 3) return NAN;
    std::sort(c.begin(), c.end(), [](const Vector3& p, const Vector3& q) { return p.z < q.z; });
    const Vector3 n = Cross(c[1] - c[0], c[2] - c[0]);
    return c[0].z - (n.x * (x - c[0].x) + n.y * (y - c[0].y)) / n.z;
}

// A box 3 by 3 by 1 centred under (x, y), its top where the plate's bottom is.
ObjectLines BoxUnder(const ObjectLines& plate, Extended x, Extended y) {
    return {"EW rot,1,Projekt", "  T(-0.5,-0.5,0)", "  S(3,3,1)", TransformLine("T", {x, y, BottomAt(plate, x, y) - 1})};
}

// Only the box's top meets the plate: the box less the plate to the tolerance
// times the box's area (a plate's corner settled on the box moves the plate's
// large faces), and no face of a result bent by more than a tenth of the
// tolerance.
SettlingScene PlateOnBox(const std::string& name, const ObjectLines& box, const ObjectLines& plate, Extended w) {
    std::vector<Known> known = Touching(9, w * w / 2, 30 + 2 * w * w + 2 * w);
    for (Known& k : known)
        if (k.operation == FirstLess) k.within = PointTolerance * 30;
    return {name, box, plate, true, known, false, PointTolerance / 10};
}

TEST_F(BooleanContactSettling, ARefusedRunTriesEachWayOnItsOwn) {
    std::vector<SettlingScene> scenes{PlateOnBox(
        "a plate 200 wide tilted by 4e-8 and 2.8e-8 on a box under its edge",
        {"EW rot,1,Projekt", "  T(-0.5,-0.5,0)", "  S(3,3,1)", "  T(99,7,0)"},
        {"EW blau,1,Projekt", "  T(-0.5,-0.5,-0.5)", "  S(200,200,0.5)", "  D(10.00000229183118,0,0)", "  D(-10,0,0)",
         "  D(0,10.000001604281826,0)", "  D(0,-10,0)", "  T(0,0,1.25)"},
        200)};
    const struct {
        Extended aboutX, aboutY;
    } tilts[] = {{1e-8L, 4e-8L}, {4e-8L, -2e-8L}};
    for (const Extended w : {200.0L, 500.0L})
        for (const auto& tilt : tilts) {
            const ObjectLines plate = TiltedPlate(w, tilt.aboutX, tilt.aboutY);
            char name[96];
            std::snprintf(name, sizeof name, "a plate %g wide tilted by %g and %g", double(w), double(tilt.aboutX),
                          double(tilt.aboutY));
            scenes.push_back(PlateOnBox(name + std::string(" on a box under its edge"),
                                        BoxUnder(plate, w / 2 - 1, 0.035L * w), plate, w));
            scenes.push_back(PlateOnBox(name + std::string(" on a box under its corner"),
                                        BoxUnder(plate, w / 2 - 1, w / 2 - 1), plate, w));
        }
    for (const SettlingScene& scene : scenes) ExpectSettled(scene);
}

}  // namespace
}  // namespace kiv::test
