// The outward turn of the face planes of a waisted vase of revolution with n
// meridians and n / 2 meridian points (about n² / 2 faces), built by a protocol
// run outside the timing. Each round starts from the same planes, every third
// one turned inwards.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "fresh_protocol_run.h"
#include "protocol/orient_faces.h"

namespace {

using namespace kiv;

void OrientVase(benchmark::State& state) {
    const std::string n = std::to_string(state.range(0));
    const std::string m = std::to_string(state.range(0) / 2);
    if (!bench::RunFreshProtocol({"DREHFLAECHE rot,1,Projekt", "  DEF(2+sin(t),0,t/60,0,360," + m + "," + n + ")"}))
        state.SkipWithError(model().ErrorText.c_str());
    Objektdaten* vase = model().ObjectListTail;
    vase->convex = 0;
    vase->modelled = 1;
    std::vector<Plane> start;
    for (const FaceNode* f : Walk(vase->firstFace, vase->lastFace))
        start.push_back(start.size() % 3 == 0 ? Plane{-f->plane.normal, -f->plane.d} : f->plane);
    for (auto _ : state) {
        state.PauseTiming();
        size_t i = 0;
        for (FaceNode* f : Walk(vase->firstFace, vase->lastFace)) f->plane = start[i++];
        state.ResumeTiming();
        OrientFacesOutward(vase);
        benchmark::DoNotOptimize(vase->firstFace->plane.d);
    }
    state.counters["faces"] = vase->faceCount;
    FinaliseAll();
}

BENCHMARK(OrientVase)->Arg(20)->Arg(40)->Arg(80)->Arg(160)->Unit(benchmark::kMillisecond);

}  // namespace
