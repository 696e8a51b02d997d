// The whole union command as the user waits for it, on the spheres of the
// engine bench (boolean_bench): the undo snapshot, the selection, the views,
// the engine, the result built, scaled back and turned outward, its object
// text and header line stored and the undo step recorded, as kivdump's
// --boolean runs it. Beside the whole time stand the engine's own time in the
// same run ("engine ms") and the ratio of the two ("whole / engine"): the rest
// is what the engine bench does not see. Building the operands is not timed.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "boolean_command.h"
#include "commands/boolean_commands.h"
#include "core/model_state.h"
#include "kernel/boolean_engine.h"
#include "platform/headless_ui.h"
#include "sphere_pair.h"
#include "start/start_up.h"

namespace {

using namespace kiv;
using Clock = std::chrono::steady_clock;

double engineSeconds = 0;

// The real engine, timed: the command runs it in place of its own call.
Outcome<BooleanRunResult> TimedEngine(const BooleanOptions& options, const RunControl& control) {
    const Clock::time_point start = Clock::now();
    Outcome<BooleanRunResult> run = RunBooleanEngine(options, control);
    engineSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    return run;
}

void WholeCommand(benchmark::State& state, int operation) {
    HeadlessUi headless;
    setUi(&headless);
    booleanCommands().Engine = TimedEngine;
    ModelState& m = model();
    int32_t operandFaces = 0, resultFaces = 0;
    double wholeSeconds = 0;
    engineSeconds = 0;
    for (auto _ : state) {
        if (!bench::BuildSpherePair(state)) break;
        operandFaces = m.ObjectListHead->faceCount;
        const Clock::time_point start = Clock::now();
        const bool done = bench::RunBooleanCommand(operation);
        wholeSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        if (!done || m.ObjectCount != 1) {
            state.SkipWithError(("command failed: " + m.ErrorText).c_str());
            break;
        }
        resultFaces = m.ObjectListTail->faceCount;
        state.PauseTiming();
        FinaliseAll();
        state.ResumeTiming();
    }
    booleanCommands().Engine = nullptr;
    setUi(nullptr);
    state.counters["operand faces"] = operandFaces;
    state.counters["result faces"] = resultFaces;
    state.counters["engine ms"] = benchmark::Counter(engineSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["whole / engine"] = engineSeconds > 0 ? wholeSeconds / engineSeconds : 0;
}

void Union(benchmark::State& state) { WholeCommand(state, BooleanUnion); }

BENCHMARK(Union)->Arg(44)->Arg(88)->Arg(180)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
