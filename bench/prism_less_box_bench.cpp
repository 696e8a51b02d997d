// The difference command on a prism of n sides (PR<n>G2, radius 1) less a box
// over its upper half, as kivdump's --boolean runs it: the engine, the result
// built, its inside point kept in material, turned outward and stored. The
// result's top face is a polygon of n short edges, on which the point-in-face
// test once gave up for every ray beyond about 1400 corners. Every pass must
// stay near n log n in the result's faces. Building the operands is not timed.

#include <benchmark/benchmark.h>

#include <string>

#include "boolean_command.h"
#include "core/model_state.h"
#include "fresh_protocol_run.h"
#include "kernel/boolean_engine.h"
#include "per_face.h"
#include "platform/headless_ui.h"
#include "start/start_up.h"

namespace {

using namespace kiv;

bool BuildOperands(benchmark::State& state) {
    state.PauseTiming();
    const std::string prism = "PR" + std::to_string(state.range(0)) + "G2 rot,1,Projekt";
    const bool built = bench::RunFreshProtocol({prism, "  S(1,1,1)", "EW blau,1,Projekt", "  T(-0.5,-0.5,0.5)",
                                                "  S(3,3,1)"}) &&
                       model().ObjectCount == 2;
    state.ResumeTiming();
    if (!built) state.SkipWithError(model().ErrorText.empty() ? "operands not built" : model().ErrorText.c_str());
    return built;
}

void PrismLessBoxDifference(benchmark::State& state) {
    HeadlessUi headless;
    setUi(&headless);
    int32_t resultFaces = 0;
    for (auto _ : state) {
        if (!BuildOperands(state)) break;
        if (!bench::RunBooleanCommand(BooleanDifference) || model().ObjectCount != 1) {
            state.SkipWithError(("difference failed: " + model().ErrorText).c_str());
            break;
        }
        resultFaces = model().ObjectListTail->faceCount;
        state.PauseTiming();
        FinaliseAll();
        state.ResumeTiming();
    }
    setUi(nullptr);
    CountFaces(state, resultFaces);
}

BENCHMARK(PrismLessBoxDifference)
    ->Arg(1500)
    ->Arg(3000)
    ->Arg(6000)
    ->Arg(12000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
