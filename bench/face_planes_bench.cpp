// The face planes of a prism of n sides (PR<n>G2, radius 1), built by a protocol
// run outside the timing. Each base has n corners; from n = 2000 on, each lies
// within the point tolerance of the line through the edge before it, so the
// plane takes a later corner. The time must stay linear in n.

#include <benchmark/benchmark.h>

#include <string>

#include "core/model_state.h"
#include "fresh_protocol_run.h"
#include "geometry/face_planes.h"

namespace {

using namespace kiv;

void PrismFacePlanes(benchmark::State& state) {
    if (!bench::RunFreshProtocol({"PR" + std::to_string(state.range(0)) + "G2 rot,1,Projekt"}))
        state.SkipWithError(model().ErrorText.c_str());
    Objektdaten* prism = model().ObjectListTail;
    for (auto _ : state)
        if (!ComputeFacePlanes(prism).ok()) state.SkipWithError("a face without a plane");
    state.counters["faces"] = prism->faceCount;
    FinaliseAll();
}

BENCHMARK(PrismFacePlanes)->Arg(500)->Arg(3000)->Arg(12000)->Arg(48000)->Unit(benchmark::kMillisecond);

}  // namespace
