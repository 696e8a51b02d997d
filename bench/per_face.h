#pragma once
// The face count of a run and its time per face, printed beside the time: the
// time per face stays flat across the sizes of a pass that grows like its model.

#include <benchmark/benchmark.h>

inline void CountFaces(benchmark::State& state, double faces) {
    state.counters["faces"] = faces;
    state.counters["us per face"] =
        benchmark::Counter(faces * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
