// The volume identities of the Booleans on pairs of built-in solids, once in
// random position and once aligned so that faces share planes and edges share
// lines: vol(A∪B) + vol(A∩B) = vol(A) + vol(B) and vol(A−B) = vol(A) − vol(A∩B),
// every result a sound closed solid of the expected shape.
//
// B is centred on a face of A, or on its surface, and reaches no other face, so
// that A−B is A with a pocket and the shape of every result is known beforehand.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/boolean_engine.h"
#include "support/boolean_cases.h"
#include "support/model_fixture.h"
#include "support/random_vectors.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

using Numbers = RandomNumbers<26101>;
using BooleanProperties = ModelTest;

std::string Triple(const std::string& code, Extended x, Extended y, Extended z) {
    return TransformLine(code, {x, y, z});
}

ObjectLines With(ObjectLines lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

std::string Turn(Numbers& random, double most = 180) {
    return Triple("D", random(-most, most), random(-most, most), random(-most, most));
}

struct Pair {
    ObjectLines a, b;
    int unionGenus = 0;
};

// A = [-1, 1]³; B a cube of side 0.8 (circumradius 0.69) centred on a face,
// at least 0.7 from its edges.
const ObjectLines BigCube{"W rot,1,Projekt", "  S(2,2,2)"};

Pair Cubes(Numbers& random) {
    Vector3 centre{random(-0.3, 0.3), random(-0.3, 0.3), random(-0.3, 0.3)};
    const int side = int(random(0, 6));
    (side / 2 == 0 ? centre.x : side / 2 == 1 ? centre.y : centre.z) = side % 2 ? 1 : -1;
    return {BigCube, {"W rot,1,Projekt", "  S(0.8,0.8,0.8)", Turn(random), Triple("T", centre.x, centre.y, centre.z)}};
}

// A a hexagonal prism of radius 1.5 (apothem 1.3) over z in [-1, 1]; B a
// pentagonal prism of circumradius 0.64 centred on A's top or bottom, at most
// 0.6 from the axis.
const ObjectLines HexagonalPrism{"PR6G2 rot,1,Projekt", "  S(1.5,1.5,2)", "  T(0,0,-1)"};

Pair Prisms(Numbers& random) {
    const Extended angle = random(0, 2 * M_PI), r = random(0, 0.6), z = random(0, 1) < 0.5 ? -1 : 1;
    return {HexagonalPrism, {"PR5G2 rot,1,Projekt", "  S(0.5,0.5,0.8)", "  T(0,0,-0.4)", Turn(random),
                             Triple("T", r * std::cos(angle), r * std::sin(angle), z)}};
}

// A a sphere of radius 1; B a smaller sphere centred on A's surface.
const ObjectLines Sphere{"KUGEL12 rot,1,Projekt"};

Pair Spheres(Numbers& random) {
    const Vector3 u = random.unit();
    return {Sphere, {"KUGEL8 rot,1,Projekt", "  S(0.6,0.6,0.6)", Turn(random), Triple("T", u.x, u.y, u.z)}};
}

// A a torus (radii 3 and 1); B a slab cutting its tube through once.
const ObjectLines Torus{"TORUS rot,1,Projekt", "  DEF(1,8,3,360,10)"};

Pair TorusAndSlab(Numbers& random) {
    return {Torus, {"W rot,1,Projekt", "  S(3,0.8,3)", Turn(random, 10),
                    Triple("T", 3 + random(-0.2, 0.2), random(-0.2, 0.2), random(-0.2, 0.2))},
            1};
}

const Extended Sin60 = std::sqrt(3.0L) / 2;

// Unturned, with faces in A's planes and edges on A's edge lines.
const std::vector<Pair> AlignedPairs{
    {BigCube, BoxLines({0, -1, -1}, {2, 1.5L, 2})},           // sharing four face planes
    {BigCube, BoxLines({0.6L, 0.2L, -0.4L}, {0.8L, 0.8L, 0.8L})},  // a notch flush with the face y = 1
    {BigCube, BoxLines({0.6L, 0.2L, 0.2L}, {0.8L, 0.8L, 0.8L})},   // a corner notch
    {HexagonalPrism, {"PR6G2 rot,1,Projekt", "  S(1.5,1.5,2)"}},  // sharing every side plane
    {HexagonalPrism,  // a small hexagonal prism flush with one side face
     {"PR6G2 rot,1,Projekt", "  S(0.5,0.5,0.8)", "  T(0,0,-0.4)", Triple("T", 0, Sin60, 1)}},
    {Sphere, {"KUGEL12 rot,1,Projekt", "  T(0,0,0.6)"}},  // sharing the meridian planes
    {Torus, BoxLines({1.5L, 0, -1.5L}, {3, 1.2L, 3}), 1},  // a face in a meridian plane
};

struct Family {
    const char* name;
    Pair (*make)(Numbers&);
};

const std::vector<Family> Families{
    {"cubes", Cubes}, {"prisms", Prisms}, {"spheres", Spheres}, {"torus and slab", TorusAndSlab}};

// Both operands carried by one random rigid motion.
Pair Placed(Pair pair, Numbers& random) {
    const std::vector<std::string> motion{Turn(random),
                                          Triple("T", random(-5, 5), random(-5, 5), random(-5, 5))};
    return {With(pair.a, motion), With(pair.b, motion), pair.unionGenus};
}

// The result's volume after the shared check; NaN when the run failed.
Extended CheckedVolume(const Pair& pair, int mode, int genus, Extended& volumeA, Extended& volumeB) {
    SCOPED_TRACE(mode == BooleanUnion ? "union" : mode == BooleanIntersection ? "intersection" : "difference");
    const BooleanOutcome out = RunBooleanCase(pair.a, pair.b, mode);
    volumeA = out.volume1;
    volumeB = out.volume2;
    EXPECT_EQ(out.errorCode, 0) << out.errorText;
    if (out.errorCode != 0 || !out.result) return NAN;
    const std::vector<std::string> failures = SolidCheckFailures(*out.result, {.genus = genus});
    EXPECT_TRUE(failures.empty()) << JoinedFailures(failures);
    return OrientedLoopVolume(*out.result);
}

std::string Joined(const ObjectLines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

void ExpectIdentities(const Pair& pair) {
    SCOPED_TRACE("A:\n" + Joined(pair.a) + "B:\n" + Joined(pair.b));
    Extended volumeA = 0, volumeB = 0;
    const Extended both = CheckedVolume(pair, BooleanUnion, pair.unionGenus, volumeA, volumeB);
    const Extended common = CheckedVolume(pair, BooleanIntersection, 0, volumeA, volumeB);
    const Extended rest = CheckedVolume(pair, BooleanDifference, 0, volumeA, volumeB);
    if (std::isnan(both) || std::isnan(common) || std::isnan(rest)) return;  // the failed run is reported
    const double scale = double(volumeA + volumeB);
    ASSERT_GT(scale, 0);
    EXPECT_NEAR(double(both + common), scale, 1e-6 * scale) << "union " << double(both) << ", intersection "
                                                            << double(common);
    EXPECT_NEAR(double(rest), double(volumeA - common), 1e-6 * scale);
    EXPECT_GT(double(common), 0);
    EXPECT_LT(double(common), double(volumeB));
}

constexpr int PairsPerFamily = 12;

TEST_F(BooleanProperties, RandomlyPlacedPairs) {
    Numbers random;
    for (const Family& family : Families)
        for (int i = 0; i < PairsPerFamily; ++i) {
            SCOPED_TRACE(std::string(family.name) + " pair " + std::to_string(i));
            ExpectIdentities(Placed(family.make(random), random));
        }
}

TEST_F(BooleanProperties, AlignedPairs) {
    for (const Pair& pair : AlignedPairs) ExpectIdentities(pair);
}

}  // namespace
}  // namespace kiv::test
