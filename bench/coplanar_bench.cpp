// The clean-up the run gives a surface of revolution once it is built: a flat
// ring from radius 1 to 2 in the plane z = 0 and a cone above it, 15 meridian points and n
// meridians, whose n · 7 radial edges of the ring go and whose faces merge into one per
// ring. The builder makes the surface outside the timing.

#include <benchmark/benchmark.h>

#include <string>

#include "core/model_state.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/coplanar_faces.h"
#include "protocol/def_line.h"
#include "protocol/object_builder.h"
#include "protocol/object_store.h"
#include "start/start_up.h"

namespace {

using namespace kiv;

void RemoveRadialEdgesOfFlatRings(benchmark::State& state) {
    InitialiseAll();
    const std::string def = "  DEF(1+t/45,0,(t-45+abs(t-45))/20,0,90,14," + std::to_string(state.range(0)) + ")";
    if (!ProcessDefLine("D", 0, def, nullptr, nullptr, 1)) state.SkipWithError(model().ErrorText.c_str());
    const int mode = BuiltinObjectType("DREHFLAECHE");
    for (auto _ : state) {
        state.PauseTiming();
        if (!BuildObject(nullptr, mode, "DREHFLAECHE.dat")) state.SkipWithError(model().ErrorText.c_str());
        Objektdaten* ring = model().ObjectListTail;
        state.ResumeTiming();
        RemoveCoplanarEdges(ring);
        benchmark::DoNotOptimize(ring->faceCount);
        state.PauseTiming();
        state.counters["faces"] = ring->faceCount;
        DeleteObject(0, ring);
        state.ResumeTiming();
    }
    FinaliseAll();
}

BENCHMARK(RemoveRadialEdgesOfFlatRings)->Arg(32)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);

}  // namespace
