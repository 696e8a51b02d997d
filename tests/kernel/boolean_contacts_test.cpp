// Solids that touch, or poke into or miss each other by less than the point
// tolerance: a corner, an edge or a face of a small solid against the bottom
// face of a large box. A contact that close is a touch, so each operation
// gives a closed solid whose volume is that of the touching solids, to the
// tolerance times their area; the common part, thinner than the tolerance, is
// refused with the message that nothing is left.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "kernel/boolean_engine.h"
#include "protocol/object_store.h"
#include "support/boolean_cases.h"
#include "support/model_fixture.h"
#include "support/protocol_lines.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

using BooleanContacts = ModelTest;

constexpr Extended Tolerance = Epsilon;  // the program's point tolerance

struct Poker {
    const char* name;
    ObjectLines lines;  // its highest corner, edge or face at z = top
    Extended area;      // its surface
    bool flatTop;       // a face meets the box, not a corner or an edge
};

const std::vector<Poker> Pokers{
    {"octahedron's apex", {"OKTAEDER blau,1,Projekt", "  D(0,0,10)"}, 4 * std::sqrt(3.0L), false},
    {"pyramid's apex", {"PY4G1 blau,1,Projekt", "  D(0,0,10)"}, 2 + 2 * std::sqrt(3.0L), false},
    {"axis-parallel edge", {"W blau,1,Projekt", "  D(45,0,0)"}, 6, false},
    {"turned edge", {"W blau,1,Projekt", "  D(45,0,0)", "  D(0,0,30)"}, 6, false},
    {"axis-parallel face", {"W blau,1,Projekt", "  S(0.5,0.5,0.5)"}, 1.5, true},
    {"turned face", {"W blau,1,Projekt", "  S(0.5,0.5,0.5)", "  D(0,0,30)"}, 1.5, true},
};

// Positive: into the box; negative: a gap.
const std::vector<Extended> Pokes{1e-7L, -1e-7L, 1e-6L, -1e-6L, 6e-6L, -6e-6L, 9.9e-6L, -9.9e-6L, 2e-5L, -2e-5L};

// The box's bottom face lies `poke` below the poker's top.
ObjectLines BoxOver(const Poker& poker, Extended poke) {
    ClearModel();
    ClearProtocolAndHistory();
    if (!RunProtocolLines(poker.lines) || !model().ObjectListTail) return {};
    const Extended top = model().ObjectListTail->zMax;
    return BoxLines({-1, -1, top - poke}, {2, 2, 2});
}

// How the operands meet.
struct Contact {
    Extended area;      // the operands' surface
    bool thin = true;   // their common part is too thin to be a solid
    // A pit little wider than the tolerance has edges too short for the rays
    // of the volume measure: only the volume by the loops is compared.
    bool measurable = true;
};

struct Expected {
    Extended volume;
    bool mayBeRefused;
};

void ExpectResult(const ObjectLines& first, const ObjectLines& second, int mode, const Expected& expected,
                  const Contact& contact, const char* name) {
    SCOPED_TRACE(name);
    const BooleanOutcome out = RunBooleanCase(first, second, mode);
    if (!out.result) {
        EXPECT_TRUE(expected.mayBeRefused) << out.errorText;
        EXPECT_EQ(out.errorText, MessageText(62));
        return;
    }
    SolidShape shape{.shells = ShellCount(*out.result), .planeTolerance = Tolerance};
    if (!contact.measurable) shape.volumeTolerance = INFINITY;
    const std::vector<std::string> failures = SolidCheckFailures(*out.result, shape);
    EXPECT_TRUE(failures.empty()) << JoinedFailures(failures);
    EXPECT_NEAR(double(OrientedLoopVolume(*out.result)), double(expected.volume), double(Tolerance * contact.area));
}

// Operand 1 touches operand 2, or nearly, or pokes into it by a thin part.
void ExpectTouch(const ObjectLines& first, const ObjectLines& second, const Contact& contact) {
    const BooleanOutcome operands = RunBooleanCase(first, second, BooleanUnion);
    const Extended a = operands.volume1, b = operands.volume2;
    ExpectResult(first, second, BooleanUnion, {a + b, false}, contact, "union");
    ExpectResult(first, second, BooleanIntersection, {0, contact.thin}, contact, "intersection");
    ExpectResult(first, second, BooleanDifference, {a, false}, contact, "first less second");
    ExpectResult(second, first, BooleanDifference, {b, false}, contact, "second less first");
}

TEST_F(BooleanContacts, ContactsWithinTheToleranceGiveClosedSolids) {
    for (const Poker& poker : Pokers)
        for (const Extended poke : Pokes) {
            SCOPED_TRACE(std::string(poker.name) + " poking " + std::to_string(double(poke)));
            const ObjectLines box = BoxOver(poker, poke);
            ASSERT_FALSE(box.empty());
            // Beyond the tolerance a face meets the box in a part as thin as
            // the poke; a corner or an edge in a thinner one still.
            const bool beyond = poke > Tolerance;
            ExpectTouch(box, poker.lines, {24 + poker.area, !poker.flatTop || !beyond, poker.flatTop || !beyond});
        }
}

// As a user typed them: a turned cube's edge 6e-6 into a cube, an
// octahedron's apex as far, a sphere's pole 2e-6, a slab 1e-6 thick.
TEST_F(BooleanContacts, TheReportedContactsGiveClosedSolids) {
    const ObjectLines cube{"EW rot,1,Projekt", "  S(2,2,2)", "  T(-1,-1,0.707100781187)"};
    ExpectTouch(cube, {"EW blau,1,Projekt", "  T(-0.5,-0.5,-0.5)", "  D(45,0,0)"}, {30});
    ExpectTouch(cube, {"OKTAEDER blau,1,Projekt", "  D(0,0,10)"}, {24 + 4 * std::sqrt(3.0L)});
    ExpectTouch({"EW rot,1,Projekt", "  S(4,4,4)", "  T(-2,-2,0.999998)"}, {"KUGEL40 blau,1,Projekt"},
                {96 + 4 * Pi});
    ExpectTouch({"EW rot,1,Projekt", "  S(2,2,2)", "  T(-1,-1,-1)"},
                {"EW blau,1,Projekt", "  S(4,4,4)", "  T(-2,-2,0.999999)"}, {24 + 96});
}

}  // namespace
}  // namespace kiv::test
