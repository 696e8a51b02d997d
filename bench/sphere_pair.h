#pragma once
// The operands of the Boolean benchmarks: two overlapping catalogue spheres
// KUGEL<state.range(0)>, the second moved off the first by a little more than
// half its radius so that no vertex or face of one meets the other's exactly.
// Building them is set-up, not timed.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/model_state.h"
#include "fresh_protocol_run.h"

namespace kiv::bench {

// The pair of KUGEL<size> as the only objects of a fresh model.
inline bool BuildSpheres(int64_t size) {
    const std::string name = "KUGEL" + std::to_string(size);
    return RunFreshProtocol({name + " rot,1,Projekt", name + " blau,1,Projekt", "  T(0.5371,0.2913,0.1777)"}) &&
           model().ObjectCount == 2;
}

// False, the run skipped with the reason, when they could not be built.
inline bool BuildSpherePair(benchmark::State& state) {
    state.PauseTiming();
    const bool built = BuildSpheres(state.range(0));
    state.ResumeTiming();
    if (!built) state.SkipWithError(model().ErrorText.empty() ? "operands not built" : model().ErrorText.c_str());
    return built;
}

}  // namespace kiv::bench
