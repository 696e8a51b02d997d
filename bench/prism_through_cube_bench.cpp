// The union command on a slim prism of n sides (PR<n>G2 scaled by 0.1 across)
// standing through the bottom face of a unit cube, as kivdump's --boolean runs
// it: the engine, the result built and turned outward, its object text stored.
// The cube's face is left with a hole of n corners, and the prism's lower base
// keeps its n corners: every pass over a face must stay near linear in them.
// Building the operands is not timed.

#include <benchmark/benchmark.h>

#include <string>

#include "fresh_operands_boolean.h"
#include "kernel/boolean_engine.h"

namespace {

using namespace kiv;

void PrismThroughCubeUnion(benchmark::State& state) {
    const std::string prism = "PR" + std::to_string(state.range(0)) + "G2 rot,1,Projekt";
    state.counters["result faces"] = bench::TimeBooleanOnFreshOperands(
        state, {prism, "  S(0.1,0.1,1)", "EW blau,1,Projekt", "  T(-0.5,-0.5,0.5)"}, BooleanUnion);
}

BENCHMARK(PrismThroughCubeUnion)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
