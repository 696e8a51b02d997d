// Generated scenes of exact contacts around openings (support/
// opening_scene_generator.h), some with two openings touching at a corner,
// some with two holes sharing an edge and a solid cut through it or standing
// on it with an edge of its own,
// judged by what needs no outside answer and by the cells of their boxes
// (support/opening_invariants.h), each result's triangles, STL file and
// information too.
//
// KIV_OPENING_SEED, KIV_OPENING_FIRST, KIV_OPENING_SCENES and
// KIV_OPENING_CORNERS (scenes of openings touching at a corner) and
// KIV_OPENING_EDGES (scenes of holes sharing an edge) and KIV_OPENING_ON_EDGES
// (scenes of a solid's edge standing on theirs) choose other scenes;
// KIV_OPENING_VERDICTS names a file that gets each case's verdict on a line of
// its own, "seed:index | operation | verdict", for comparing two builds;
// KIV_OPENING_LINES=1 adds the scene's lines to each failure.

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
constexpr long SuiteSeed = 78, SuiteScenes = 50, SuiteCorners = 30, SuiteEdges = 30, SuiteOnEdges = 20;

// The suite's cases the engine still gets wrong, with their verdicts; a case
// that goes wrong shows as a failure, to be mended or listed here.
const std::vector<KnownCase> KnownFaults{};

using BooleanGeneratedOpenings = ModelTest;

void Judge(const OpeningScene& s, bool withLines, VerdictLog& log) {
    const std::array<ContactCase, 6> cases = RunOpeningCases(s);
    const std::string lines = withLines ? SceneLines(s) : "";
    for (size_t i = 0; i < cases.size(); ++i) log.Note(s.id, s.description, OperationsBothOrders[i].name, cases[i], lines);
}

TEST_F(BooleanGeneratedOpenings, GeneratedOpeningScenesKeepTheInvariants) {
    const GeneratedRun run = RunSettings("OPENING", SuiteSeed, SuiteScenes);
    const long corners = Setting("KIV_OPENING_CORNERS", SuiteCorners);
    const long edges = Setting("KIV_OPENING_EDGES", SuiteEdges);
    const long onEdges = Setting("KIV_OPENING_ON_EDGES", SuiteOnEdges);
    VerdictLog log("KIV_OPENING_VERDICTS", run.suite ? std::span(KnownFaults) : std::span<const KnownCase>());
    const auto seed = static_cast<uint64_t>(run.seed);
    for (long index = run.first; index <= run.last(); ++index)
        Judge(GenerateOpeningScene(seed, static_cast<int>(index)), run.withLines, log);
    for (long index = run.first; index < run.first + corners; ++index)
        Judge(GenerateCornerOpeningScene(seed, static_cast<int>(index)), run.withLines, log);
    for (long index = run.first; index < run.first + edges; ++index)
        Judge(GenerateSharedEdgeOpeningScene(seed, static_cast<int>(index)), run.withLines, log);
    for (long index = run.first; index < run.first + onEdges; ++index)
        Judge(GenerateEdgeCornerOpeningScene(seed, static_cast<int>(index)), run.withLines, log);
    const std::string what = "generated opening scenes, " + std::to_string(corners) +
                             " of openings touching at a corner, " + std::to_string(edges) +
                             " of holes sharing an edge and " + std::to_string(onEdges) +
                             " of a solid's edge standing on theirs";
    std::printf("%s\n", log.Summary(what.c_str(), run.seed, run.first, run.last()).c_str());
}

}  // namespace
}  // namespace kiv::test
