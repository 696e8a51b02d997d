// The union command on a slim prism of n sides (PR<n>G2 scaled by 0.1 across)
// standing through the bottom face of a unit cube, as kivdump's --boolean runs
// it: the engine, the result built and turned outward, its object text stored.
// The cube's face is left with a hole of n corners, and the prism's lower base
// keeps its n corners: every pass over a face must stay near linear in them.
// Building the operands is not timed.

#include <benchmark/benchmark.h>

#include <string>

#include "boolean_command.h"
#include "core/model_state.h"
#include "fresh_protocol_run.h"
#include "kernel/boolean_engine.h"
#include "platform/headless_ui.h"
#include "start/start_up.h"

namespace {

using namespace kiv;

bool BuildOperands(benchmark::State& state) {
    state.PauseTiming();
    const std::string prism = "PR" + std::to_string(state.range(0)) + "G2 rot,1,Projekt";
    const bool built = bench::RunFreshProtocol({prism, "  S(0.1,0.1,1)", "EW blau,1,Projekt", "  T(-0.5,-0.5,0.5)"}) &&
                       model().ObjectCount == 2;
    state.ResumeTiming();
    if (!built) state.SkipWithError(model().ErrorText.empty() ? "operands not built" : model().ErrorText.c_str());
    return built;
}

void PrismThroughCubeUnion(benchmark::State& state) {
    HeadlessUi headless;
    setUi(&headless);
    int32_t resultFaces = 0;
    for (auto _ : state) {
        if (!BuildOperands(state)) break;
        if (!bench::RunBooleanCommand(BooleanUnion) || model().ObjectCount != 1) {
            state.SkipWithError(("union failed: " + model().ErrorText).c_str());
            break;
        }
        resultFaces = model().ObjectListTail->faceCount;
        state.PauseTiming();
        FinaliseAll();
        state.ResumeTiming();
    }
    setUi(nullptr);
    state.counters["result faces"] = resultFaces;
}

BENCHMARK(PrismThroughCubeUnion)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
