// Generated scenes of solids of the catalogue resting on one another within
// the point tolerance or a little beyond it, and of boxes touching in two or
// three places at once, some on the result of an earlier operation, of an
// edge lying across a face from its outline, and of a union's shell touching
// itself at a corner at a flat angle, judged by
// what needs no outside answer (support/contact_invariants.h): closed results,
// the volume identities, corners near the operands' edges, a refusal only of a
// thin intersection, and the same solid whichever operand was made first.
//
// KIV_CONTACT_SEED, KIV_CONTACT_FIRST, KIV_CONTACT_SCENES and
// KIV_CONTACT_SEVERAL (scenes of several contacts), KIV_CONTACT_OUTLINE
// (scenes of an edge across a face from its outline) and KIV_CONTACT_PINCH
// (scenes of a shell touching itself at a corner) choose other scenes;
// KIV_CONTACT_VERDICTS names a file that gets each case's verdict on a line of
// its own, for comparing two builds; KIV_CONTACT_LINES=1 adds the scene's
// lines to each failure.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "support/contact_invariants.h"
#include "support/contact_scene_generator.h"
#include "support/contact_scene_pinch.h"
#include "support/contact_scene_several.h"
#include "support/corner_check.h"
#include "support/generated_runs.h"
#include "support/model_fixture.h"

namespace kiv::test {
namespace {

// The suite's draw: every kind of contact several times over.
constexpr long SuiteSeed = 69, SuiteScenes = 300, SuiteSeveral = 100, SuiteOutline = 60, SuitePinch = 40;

bool Near(const std::vector<Vector3>& drawn, const std::vector<Vector3>& built) {
    if (drawn.size() != built.size()) return false;
    for (size_t i = 0; i < drawn.size(); ++i)
        if (!(PointDistance(drawn[i], built[i]) <= 1e-10L * (1 + VecLength(drawn[i])))) return false;
    return true;
}

// The protocol builds the corners the generator worked out.
bool AsDrawn(const GeneratedScene& s) {
    return s.drawn && std::all_of(s.solids.begin(), s.solids.end(), [](const DrawnSolid& solid) {
               return Near(solid.corners, BuildAlone(solid.lines).corners);
           });
}

std::string LinesOf(const GeneratedScene& s) {
    std::string text;
    for (const DrawnSolid& solid : s.solids) text += (text.empty() ? "" : " | ") + OneLine(solid.lines);
    return text;
}

// Runs the scene's cases in both orders and notes their verdicts.
void Judge(const GeneratedScene& s, bool withLines, VerdictLog& log) {
    std::vector<ContactCase> cases(8);
    if (AsDrawn(s)) {
        cases = RunContactCases({s.first, s.second, s.thin}, {}, true);
    } else {
        for (ContactCase& c : cases) c.Fault(Verdict::Unbuilt, "the protocol builds other corners than drawn");
    }
    const std::string lines = withLines ? LinesOf(s) : "";
    for (size_t i = 0; i < cases.size(); ++i) log.Note(s.id, s.description, CaseName(i).c_str(), cases[i], lines);
}

const KnownCase KnownFaults[] = {
    {"69:32 | union", "refused"},
    {"69:32 | second less first", "refused"},
    {"69:32 | union, second first", "refused"},
    {"69:32 | second less first, second first", "refused"},
    {"69:87 | union", "refused"},
    {"69:87 | first less second", "refused"},
    {"69:87 | second less first", "refused"},
    {"69:87 | union, second first", "refused"},
    {"69:87 | first less second, second first", "refused"},
    {"69:87 | second less first, second first", "refused"},
    {"69:247 | union", "refused"},
    {"69:247 | intersection", "message"},
    {"69:247 | first less second", "refused"},
    {"69:247 | second less first", "refused"},
    {"69:247 | union, second first", "refused"},
    {"69:247 | intersection, second first", "message"},
    {"69:247 | first less second, second first", "refused"},
    {"69:247 | second less first, second first", "refused"},
    {"69:o27 | union", "refused"},
    {"69:o27 | second less first", "refused"},
    {"69:o27 | union, second first", "refused"},
    {"69:o27 | second less first, second first", "refused"},
    {"69:o42 | union", "refused"},
    {"69:o42 | union, second first", "refused"},
};

using BooleanGeneratedContacts = ModelTest;

TEST_F(BooleanGeneratedContacts, GeneratedContactScenesKeepTheInvariants) {
    const GeneratedRun run = RunSettings("CONTACT", SuiteSeed, SuiteScenes);
    const long several = Setting("KIV_CONTACT_SEVERAL", SuiteSeveral);
    const long outline = Setting("KIV_CONTACT_OUTLINE", SuiteOutline);
    const long pinch = Setting("KIV_CONTACT_PINCH", SuitePinch);
    VerdictLog log("KIV_CONTACT_VERDICTS", run.suite ? std::span(KnownFaults) : std::span<const KnownCase>());
    const auto seed = static_cast<uint64_t>(run.seed);
    for (long index = run.first; index <= run.last(); ++index)
        Judge(GenerateContactScene(seed, static_cast<int>(index)), run.withLines, log);
    for (long index = run.first; index < run.first + several; ++index)
        Judge(GenerateSeveralContactsScene(seed, static_cast<int>(index)), run.withLines, log);
    for (long index = run.first; index < run.first + outline; ++index)
        Judge(GenerateOutlineContactScene(seed, static_cast<int>(index)), run.withLines, log);
    for (long index = run.first; index < run.first + pinch; ++index)
        Judge(GeneratePinchScene(seed, static_cast<int>(index)), run.withLines, log);
    const std::string what = "generated contact scenes, " + std::to_string(several) + " of several contacts, " +
                             std::to_string(outline) + " of an edge across a face from its outline and " +
                             std::to_string(pinch) + " of a shell touching itself at a corner";
    std::printf("%s\n", log.Summary(what.c_str(), run.seed, run.first, run.last()).c_str());
}

// Scenes of other seeds whose results once came out unsound or were refused:
// a solid's edge lying in a slit it cut into a face from the outline, or into
// a triangle; a groove cut up to an outline; a face bent a little beyond the
// tolerance by moved corners; a thin result that counts as convex.
struct DrawnScene {
    long seed;
    char kind;  // 'c' a single contact, 'o' an edge across a face from its outline, 's' several contacts
    int index;
};

const DrawnScene OnceUnsound[] = {
    {98, 'c', 14}, {31, 'c', 46},  {103, 'o', 0},  {101, 'o', 3}, {167, 'c', 87},
    {107, 'o', 19}, {30, 'c', 114}, {103, 'c', 73}, {45, 'o', 51},
};

GeneratedScene Drawn(const DrawnScene& d) {
    const auto seed = static_cast<uint64_t>(d.seed);
    if (d.kind == 's') return GenerateSeveralContactsScene(seed, d.index);
    return d.kind == 'o' ? GenerateOutlineContactScene(seed, d.index) : GenerateContactScene(seed, d.index);
}

TEST_F(BooleanGeneratedContacts, SlitsGroovesAndBentFacesComeOutSound) {
    for (const DrawnScene& d : OnceUnsound) {
        const GeneratedScene s = Drawn(d);
        ASSERT_TRUE(AsDrawn(s)) << s.id;
        const std::vector<ContactCase> cases = RunContactCases({s.first, s.second, s.thin}, {}, true);
        for (size_t i = 0; i < cases.size(); ++i)
            EXPECT_EQ(cases[i].verdict, Verdict::Pass) << s.id << " " << s.description << " | " << CaseName(i) << ": "
                                                       << cases[i].text;
    }
}

// Results once handed back with a shell touching itself where the contact
// lay: faces of both operands lying on each other round a corner (a prism's
// face tilted on a box's or an octahedron's face), a seam doubled up to a
// corner (edge on edge, an edge across a face from its outline), a hole
// within the tolerance of its face's outer corner (a box in a notch), common
// parts 1.6e-5 and 2.7e-6 deep, thinner than the tolerance across, once
// handed back inside out. Those marked made come out right in another way of
// settling, or as too thin to be a solid; the others hand back no solid: a
// refusal, with whatever message.
TEST_F(BooleanGeneratedContacts, ShellsTouchingThemselvesAtAContactAreNotHandedBack) {
    const struct {
        DrawnScene scene;
        bool made;
    } scenes[] = {{{200, 'c', 2}, true},  {{113, 'c', 234}, false}, {{73, 'c', 39}, false},
                  {{34, 'c', 113}, false}, {{15, 'o', 33}, false},  {{250, 's', 7}, true},
                  {{201, 'c', 176}, true}, {{227, 'c', 237}, true}};
    for (const auto& [d, made] : scenes) {
        const GeneratedScene s = Drawn(d);
        ASSERT_TRUE(AsDrawn(s)) << s.id;
        const std::vector<ContactCase> cases = RunContactCases({s.first, s.second, s.thin}, {}, true);
        for (size_t i = 0; i < cases.size(); ++i) {
            const std::string what = s.id + " " + CaseName(i) + ": " + cases[i].text;
            if (made) EXPECT_EQ(cases[i].verdict, Verdict::Pass) << what;
            else
                EXPECT_TRUE(cases[i].verdict == Verdict::Pass || cases[i].verdict == Verdict::Refused ||
                            cases[i].verdict == Verdict::WrongMessage)
                    << what;
        }
    }
}

}  // namespace
}  // namespace kiv::test
