// The clean-up the run gives some surfaces once they are built, on surfaces of
// revolution with n meridians made by the builder outside the timing: a flat
// ring from radius 1 to 2 in the plane z = 0 below a cone, 15 meridian points,
// whose 7 · n radial edges go (or whose 7 · n faces in that plane merge into
// one); and a waisted vase of n / 2 meridian points with no two faces in one
// plane, asked for such a pair.

#include <benchmark/benchmark.h>

#include <string>

#include "core/model_state.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/coplanar_faces.h"
#include "protocol/def_line.h"
#include "protocol/object_builder.h"
#include "protocol/object_store.h"
#include "start/start_up.h"
#include "per_face.h"

namespace {

using namespace kiv;

std::string FlatRing(int n) { return "  DEF(1+t/45,0,(t-45+abs(t-45))/20,0,90,14," + std::to_string(n) + ")"; }

template <class Clean> void CleanEachBuild(benchmark::State& state, const std::string& def, Clean clean) {
    InitialiseAll();
    if (!ProcessDefLine("D", 0, def, nullptr, nullptr, 1)) state.SkipWithError(model().ErrorText.c_str());
    const int mode = BuiltinObjectType("DREHFLAECHE");
    for (auto _ : state) {
        state.PauseTiming();
        if (!BuildObject(nullptr, mode, "DREHFLAECHE.dat")) state.SkipWithError(model().ErrorText.c_str());
        Objektdaten* surface = model().ObjectListTail;
        state.ResumeTiming();
        clean(surface);
        benchmark::DoNotOptimize(surface->faceCount);
        state.PauseTiming();
        CountFaces(state, surface->faceCount);
        DeleteObject(0, surface);
        state.ResumeTiming();
    }
    FinaliseAll();
}

void RemoveRadialEdgesOfFlatRing(benchmark::State& state) {
    CleanEachBuild(state, FlatRing(int(state.range(0))), RemoveCoplanarEdges);
}

void MergeFacesOfFlatRing(benchmark::State& state) {
    CleanEachBuild(state, FlatRing(int(state.range(0))), MergeCoplanarFaces);
}

void AskVaseForCoplanarFaces(benchmark::State& state) {
    const std::string n = std::to_string(state.range(0)), m = std::to_string(state.range(0) / 2);
    CleanEachBuild(state, "  DEF(2+sin(t),0,t/60,0,360," + m + "," + n + ")",
                   [](Objektdaten* o) { benchmark::DoNotOptimize(HasCoplanarFaces(o)); });
}

BENCHMARK(RemoveRadialEdgesOfFlatRing)->Arg(32)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(MergeFacesOfFlatRing)->Arg(32)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(AskVaseForCoplanarFaces)->Arg(20)->Arg(40)->Arg(80)->Arg(160)->Unit(benchmark::kMillisecond);

}  // namespace
