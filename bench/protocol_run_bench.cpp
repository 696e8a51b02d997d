// A protocol of many objects (cubes, spheres and tori, each rotated and moved)
// run in both passes, as opening a project runs it.

#include <benchmark/benchmark.h>

#include <string>

#include "core/model_state.h"
#include "core/text_lines.h"
#include "protocol/protocol_run.h"
#include "start/start_up.h"

namespace {

using namespace kiv;

void AppendLine(const std::string& text) {
    ModelState& m = model();
    AppendTextLine(text, m.ProtocolHead, m.ProtocolTail);
    ++m.ProtocolLineCount;
}

void WriteProtocol(int objects) {
    for (int i = 0; i < objects; ++i) {
        switch (i % 3) {
        case 0: AppendLine("EW rot,1,Projekt"); break;
        case 1: AppendLine("KUGEL16 blau,1,Projekt"); break;
        default:
            AppendLine("TORUS gelb,1,Projekt");
            AppendLine("  DEF(0.3,8,1,360,12)");
        }
        AppendLine("  D(" + std::to_string(i % 90) + ",15,30)");
        AppendLine("  T(" + std::to_string(i % 40 * 3) + "," + std::to_string(i / 40 * 3) + ",0)");
    }
}

void RunProtocolOfObjects(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        InitialiseAll();
        WriteProtocol(objects);
        state.ResumeTiming();
        ModelState& m = model();
        bool ok = RunProtocol("kvp", 0, {m.ProtocolHead, m.ProtocolTail}) &&
                  RunProtocol("kvp", 1, {m.ProtocolHead, m.ProtocolTail});
        if (!ok) state.SkipWithError(m.ErrorText.c_str());
        benchmark::DoNotOptimize(m.ObjectCount);
    }
    FinaliseAll();
    state.SetComplexityN(objects);
}
BENCHMARK(RunProtocolOfObjects)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
