// Union and difference of two overlapping catalogue spheres of about 1,000,
// 4,000 and 16,000 faces each (KUGEL<v> has v²/2 faces: 968, 3,872, 16,200),
// through the headless path of a Boolean command: build both, select them, set
// the mode, run the engine, make the result object and scale it back. Building
// the operands is not timed.

#include <benchmark/benchmark.h>

#include <string>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/object_operations.h"
#include "kernel/boolean_engine.h"
#include "protocol/object_store.h"
#include "sphere_pair.h"

namespace {

using namespace kiv;

void RunBoolean(benchmark::State& state, int mode) {
    ModelState& m = model();
    int32_t faces = 0, operandFaces = 0;
    for (auto _ : state) {
        if (!bench::BuildSpherePair(state)) break;
        operandFaces = m.ObjectListHead->faceCount;
        for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
            AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
        m.BooleanMode = mode;
        const Outcome<BooleanRunResult> run = RunBooleanEngine({mode, m.BooleanFactor});
        if (!run) {
            state.SkipWithError(("engine: message " + std::to_string(run.failure().message)).c_str());
            break;
        }
        BuildBooleanResultObject(mode);
        m.BooleanMode = 0;
        if (m.ObjectListTail) {
            ScaleObject(m.ObjectListTail, 1 / m.BooleanFactor);
            faces = m.ObjectListTail->faceCount;
        }
        state.PauseTiming();
        FinaliseAll();
        state.ResumeTiming();
    }
    state.counters["operand faces"] = operandFaces;
    state.counters["result faces"] = faces;
}

void Union(benchmark::State& state) { RunBoolean(state, BooleanUnion); }
void Difference(benchmark::State& state) { RunBoolean(state, BooleanDifference); }

BENCHMARK(Union)->Arg(44)->Arg(88)->Arg(180)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Difference)->Arg(44)->Arg(88)->Arg(180)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
