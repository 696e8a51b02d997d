// An object's text as every modelling command stores its result: the lines of
// a catalogue sphere KUGEL<size> (points, edges, faces, edge uses), and the
// whole write into the object-text cache. Building the sphere is not timed.

#include <benchmark/benchmark.h>

#include <string>

#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "fresh_protocol_run.h"
#include "protocol/object_text_writer.h"

namespace {

using namespace kiv;

Objektdaten* BuildSphere(benchmark::State& state) {
    const std::string name = "KUGEL" + std::to_string(state.range(0));
    if (!bench::RunFreshProtocol({name + " rot,1,Projekt"}) || model().ObjectCount != 1) {
        state.SkipWithError("the sphere was not built");
        return nullptr;
    }
    return model().ObjectListHead;
}

void Lines(benchmark::State& state) {
    const Objektdaten* sphere = BuildSphere(state);
    if (!sphere) return;
    size_t lines = 0;
    for (auto _ : state) lines = ObjectTextLines(*sphere, "BENCH", false).size();
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["faces"] = sphere->faceCount;
    FinaliseAll();
}

// A fresh cache each time, so that no earlier text of the same name is compared.
void WriteToCache(benchmark::State& state) {
    Objektdaten* sphere = BuildSphere(state);
    if (!sphere) return;
    for (auto _ : state) {
        state.PauseTiming();
        ClearObjectFileCache();
        state.ResumeTiming();
        if (!WriteObjectFile("BENCH.DAT", sphere)) state.SkipWithError("the text was not stored");
    }
    state.counters["faces"] = sphere->faceCount;
    FinaliseAll();
}

BENCHMARK(Lines)->Arg(180)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteToCache)->Arg(180)->Unit(benchmark::kMillisecond);

}  // namespace
