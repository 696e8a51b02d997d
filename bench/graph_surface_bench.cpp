// Formula surfaces of n × n steps built by a protocol run in both passes: the
// DEF line's check samples the grid in each pass, the build samples it again
// with the cell centres.

#include <benchmark/benchmark.h>

#include <string>

#include "core/model_state.h"
#include "core/text_lines.h"
#include "protocol/protocol_run.h"
#include "start/start_up.h"
#include "per_face.h"

namespace {

using namespace kiv;

void AppendLine(const std::string& text) {
    ModelState& m = model();
    AppendTextLine(text, m.ProtocolHead, m.ProtocolTail);
    ++m.ProtocolLineCount;
}

void Build(benchmark::State& state, const std::string& header, const std::string& defLine) {
    for (auto _ : state) {
        state.PauseTiming();
        InitialiseAll();
        AppendLine(header);
        AppendLine(defLine);
        state.ResumeTiming();
        ModelState& m = kiv::model();
        const bool ok = RunProtocol("kvp", 0, {m.ProtocolHead, m.ProtocolTail}) &&
                        RunProtocol("kvp", 1, {m.ProtocolHead, m.ProtocolTail});
        if (!ok) state.SkipWithError(m.ErrorText.c_str());
        benchmark::DoNotOptimize(m.ObjectCount);
        state.PauseTiming();
        CountFaces(state, m.FaceCount);
        FinaliseAll();
        state.ResumeTiming();
    }
}

void BuildGraph(benchmark::State& state, int model) {
    const std::string steps = std::to_string(state.range(0));
    Build(state, "FLAECHE rot,1,Projekt",
          "  DEF(sin(40*x)*cos(30*y)+sqr(x)/4+2,-3,3," + steps + ",-3,3," + steps + "," + std::to_string(model) + ")");
}

void OpenGraphSurface(benchmark::State& state) { BuildGraph(state, 0); }
void ClosedGraphSolid(benchmark::State& state) { BuildGraph(state, 1); }

// The sphere's poles and seam are merged after the build.
void ParametricSphere(benchmark::State& state) {
    const std::string steps = std::to_string(state.range(0));
    Build(state, "FLAECHEUV blau,1,Projekt",
          "  DEF(cos(u)*cos(v),sin(u)*cos(v),sin(v),0,360," + steps + ",-90,90," + steps + ")");
}

BENCHMARK(OpenGraphSurface)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(ClosedGraphSolid)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(ParametricSphere)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
