// The difference command on a prism of n sides (PR<n>G2, radius 1) less a box
// over its upper half, as kivdump's --boolean runs it: the engine, the result
// built, its inside point kept in material, turned outward and stored. The
// result's top face is a polygon of n short edges, on which the point-in-face
// test once gave up for every ray beyond about 1400 corners. Every pass must
// stay near n log n in the result's faces. Building the operands is not timed.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "fresh_operands_boolean.h"
#include "kernel/boolean_engine.h"
#include "per_face.h"

namespace {

using namespace kiv;

void PrismLessBoxDifference(benchmark::State& state) {
    const std::string prism = "PR" + std::to_string(state.range(0)) + "G2 rot,1,Projekt";
    const std::vector<std::string> lines{prism, "  S(1,1,1)", "EW blau,1,Projekt", "  T(-0.5,-0.5,0.5)", "  S(3,3,1)"};
    CountFaces(state, bench::TimeBooleanOnFreshOperands(state, lines, BooleanDifference));
}

BENCHMARK(PrismLessBoxDifference)
    ->Arg(1500)
    ->Arg(3000)
    ->Arg(6000)
    ->Arg(12000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
