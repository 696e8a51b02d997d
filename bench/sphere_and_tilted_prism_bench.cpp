// The union command on a sphere (KUGEL<n>) and a long prism (PR<m>G2) tilted
// through it, as kivdump's --boolean runs it. In the first placing nothing
// comes within the point tolerance of the other solid; in the second a
// corner does so by chance. Either way the search for contacts must cost a
// small share of the run: the tilted side faces have large boxes, and a
// chance contact on a curved solid must not set off the whole search again.
// Building the operands is not timed.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "fresh_operands_boolean.h"
#include "kernel/boolean_engine.h"
#include "per_face.h"

namespace {

using namespace kiv;

// Arguments: the sphere's divisions, the prism's sides, and 1 for the placing
// with a chance contact.
void SphereAndTiltedPrismUnion(benchmark::State& state) {
    const std::string sphere = "KUGEL" + std::to_string(state.range(0)) + " rot,1,Projekt";
    const std::string prism = "PR" + std::to_string(state.range(1)) + "G2 blau,1,Projekt";
    const std::string shift = state.range(2) ? "  T(0.2,0.1,-1.2)" : "  T(0.23,0.07,-1.13)";
    const std::vector<std::string> lines{sphere, prism, "  S(0.5,0.5,3)", "  D(17,29,0)", shift};
    CountFaces(state, bench::TimeBooleanOnFreshOperands(state, lines, BooleanUnion));
}

BENCHMARK(SphereAndTiltedPrismUnion)
    ->Args({180, 500, 0})
    ->Args({180, 500, 1})
    ->Args({180, 1000, 0})
    ->Args({100, 500, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
