// Generated scenes of exact contacts around openings (support/
// opening_scene_generator.h), judged by what needs no outside answer and by
// the cells of their boxes (support/opening_invariants.h).
//
// KIV_OPENING_SEED, KIV_OPENING_FIRST and KIV_OPENING_SCENES choose other
// scenes; KIV_OPENING_VERDICTS names a file that gets each case's verdict on
// a line of its own, "seed:index | operation | verdict", for comparing two
// builds; KIV_OPENING_LINES=1 adds the scene's lines to each failure.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "support/generated_runs.h"
#include "support/model_fixture.h"
#include "support/opening_invariants.h"
#include "support/opening_scene_generator.h"

namespace kiv::test {
namespace {

// The suite's draw: each kind of opening and of second solid several times,
// in each frame.
constexpr long SuiteSeed = 78, SuiteScenes = 50;

// The suite's cases the engine still gets wrong, with their verdicts: none
// now; a case that goes wrong shows as a failure, to be mended or listed here.
const std::vector<KnownCase> KnownFaults{};

using BooleanGeneratedOpenings = ModelTest;

TEST_F(BooleanGeneratedOpenings, GeneratedOpeningScenesKeepTheInvariants) {
    const GeneratedRun run = RunSettings("OPENING", SuiteSeed, SuiteScenes);
    VerdictLog log("KIV_OPENING_VERDICTS", run.suite ? std::span(KnownFaults) : std::span<const KnownCase>());
    for (long index = run.first; index <= run.last(); ++index) {
        const OpeningScene s = GenerateOpeningScene(static_cast<uint64_t>(run.seed), static_cast<int>(index));
        const std::array<ContactCase, 6> cases = RunOpeningCases(s);
        const std::string lines = run.withLines ? SceneLines(s) : "";
        for (size_t i = 0; i < cases.size(); ++i)
            log.Note(s.id, s.description, OperationsBothOrders[i].name, cases[i], lines);
    }
    std::printf("%s\n", log.Summary("generated opening scenes", run.seed, run.first, run.last()).c_str());
}

}  // namespace
}  // namespace kiv::test
