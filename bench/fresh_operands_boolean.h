#pragma once
// The Boolean command on the two solids of a protocol, built afresh for each
// round outside the timing, as kivdump's --boolean runs it on a project of
// their lines. Returns the last result's face count.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "boolean_command.h"
#include "core/model_state.h"
#include "fresh_protocol_run.h"
#include "platform/headless_ui.h"
#include "start/start_up.h"

namespace kiv::bench {

inline int32_t TimeBooleanOnFreshOperands(benchmark::State& state, const std::vector<std::string>& lines,
                                          int operation) {
    HeadlessUi headless;
    setUi(&headless);
    int32_t resultFaces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool built = RunFreshProtocol(lines) && model().ObjectCount == 2;
        state.ResumeTiming();
        if (!built) {
            state.SkipWithError(model().ErrorText.empty() ? "operands not built" : model().ErrorText.c_str());
            break;
        }
        if (!RunBooleanCommand(operation) || model().ObjectCount != 1) {
            state.SkipWithError(("the operation failed: " + model().ErrorText).c_str());
            break;
        }
        resultFaces = model().ObjectListTail->faceCount;
        state.PauseTiming();
        FinaliseAll();
        state.ResumeTiming();
    }
    setUi(nullptr);
    return resultFaces;
}

}  // namespace kiv::bench
