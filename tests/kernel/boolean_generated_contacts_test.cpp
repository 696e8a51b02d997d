// Generated scenes of solids of the catalogue resting on one another within
// the point tolerance or a little beyond it, judged by what needs no outside
// answer (support/contact_invariants.h): closed results, the volume identities,
// corners near the operands' edges, and a refusal only of a thin intersection.
//
// KIV_CONTACT_SEED, KIV_CONTACT_FIRST and KIV_CONTACT_SCENES choose other
// scenes; KIV_CONTACT_VERDICTS names a file that gets each case's verdict on
// a line of its own, for comparing two builds; KIV_CONTACT_LINES=1 adds the
// scene's lines to each failure.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "support/contact_invariants.h"
#include "support/contact_scene_generator.h"
#include "support/corner_check.h"
#include "support/generated_runs.h"
#include "support/model_fixture.h"

namespace kiv::test {
namespace {

// The suite's draw: every kind of contact several times over.
constexpr long SuiteSeed = 69, SuiteScenes = 300;

bool Near(const std::vector<Vector3>& drawn, const std::vector<Vector3>& built) {
    if (drawn.size() != built.size()) return false;
    for (size_t i = 0; i < drawn.size(); ++i)
        if (!(PointDistance(drawn[i], built[i]) <= 1e-10L * (1 + VecLength(drawn[i])))) return false;
    return true;
}

// The protocol builds the corners the generator worked out.
bool AsDrawn(const GeneratedScene& s) {
    return s.drawn && Near(s.corners1, BuildAlone(s.first).corners) && Near(s.corners2, BuildAlone(s.second).corners);
}

const KnownCase KnownFaults[] = {
    {"69:32 | union", "refused"},
    {"69:32 | second less first", "refused"},
    {"69:87 | union", "refused"},
    {"69:87 | first less second", "refused"},
    {"69:87 | second less first", "refused"},
    {"69:247 | union", "refused"},
    {"69:247 | intersection", "message"},
    {"69:247 | first less second", "refused"},
    {"69:247 | second less first", "refused"},
    {"69:253 | union", "unsound"},
    {"69:297 | union", "unsound"},
};

using BooleanGeneratedContacts = ModelTest;

TEST_F(BooleanGeneratedContacts, GeneratedContactScenesKeepTheInvariants) {
    const GeneratedRun run = RunSettings("CONTACT", SuiteSeed, SuiteScenes);
    VerdictLog log("KIV_CONTACT_VERDICTS", run.suite ? std::span(KnownFaults) : std::span<const KnownCase>());
    for (long index = run.first; index <= run.last(); ++index) {
        const GeneratedScene s = GenerateContactScene(static_cast<uint64_t>(run.seed), static_cast<int>(index));
        std::array<ContactCase, 4> cases;
        if (AsDrawn(s)) {
            cases = RunContactCases({s.first, s.second, s.thin});
        } else {
            for (ContactCase& c : cases) c.Fault(Verdict::Unbuilt, "the protocol builds other corners than drawn");
        }
        const std::string lines = run.withLines ? OneLine(s.first) + " | " + OneLine(s.second) : "";
        for (size_t i = 0; i < cases.size(); ++i) log.Note(s.id, s.description, Operations[i].name, cases[i], lines);
    }
    std::printf("%s\n", log.Summary("generated contact scenes", run.seed, run.first, run.last()).c_str());
}

}  // namespace
}  // namespace kiv::test
