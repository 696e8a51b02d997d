// A protocol of many objects (cubes, spheres and tori, each rotated and moved)
// run in both passes, as opening a project runs it.

#include <benchmark/benchmark.h>

#include <string>

#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "protocol/object_store.h"
#include "protocol/object_text_writer.h"
#include "core/text_lines.h"
#include "protocol/protocol_run.h"
#include "start/start_up.h"

namespace {

using namespace kiv;

// AppendTextLine gets only the two ends of the list, so the model's line count is raised here to
// stay in step with it.
void AppendLine(const std::string& text) {
    ModelState& m = model();
    AppendTextLine(text, m.ProtocolHead, m.ProtocolTail);
    ++m.ProtocolLineCount;
}

// Kinds change with i % 3, and rows hold forty objects spaced 3 apart. For i = 41 the remainder is
// 2, so a torus with its DEF line is written, then D(41,15,30) and T(3,3,0), the second place of
// the second row.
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

// InitialiseAll and the writing of the protocol lie between PauseTiming and ResumeTiming, so just
// the two passes are measured.
void RunProtocolOfObjects(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        InitialiseAll();
        WriteProtocol(objects);
        state.ResumeTiming();
        ModelState& m = model();
        // Pass 1 runs only if pass 0 succeeded; a failure in either ends the benchmark with the
        // model's error text.
        bool ok = RunProtocol("kvp", 0, {m.ProtocolHead, m.ProtocolTail}) &&
                  RunProtocol("kvp", 1, {m.ProtocolHead, m.ProtocolTail});
        if (!ok) state.SkipWithError(m.ErrorText.c_str());
        benchmark::DoNotOptimize(m.ObjectCount);
    }
    FinaliseAll();
    // The object count is the N against which Complexity() fits the measured times.
    state.SetComplexityN(objects);
}
BENCHMARK(RunProtocolOfObjects)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();

// Stored objects, as modelling operations leave them: each header names an
// object text of the cache, which holds one text per object.
void CacheStoredCubes(int objects) {
    // One cube is built by an ordinary run to serve as the pattern, so the cached texts have the
    // form the object text writer gives.
    AppendLine("EW rot,1,Projekt");
    ModelState& m = model();
    if (!RunProtocol("kvp", 0, {m.ProtocolHead, m.ProtocolTail}) ||
        !RunProtocol("kvp", 1, {m.ProtocolHead, m.ProtocolTail}))
        return;
    const StringList cube = ObjectTextLines(*m.ObjectListTail, "CUBE", false);
    for (int i = 0; i < objects; ++i) {
        StringList text = cube;
        // The header's first word gives way to S0, S1 and so on; the rest is kept from its first
        // blank on. The header must contain a blank, as substr throws when find returns npos.
        text.front() = "S" + std::to_string(i) + text.front().substr(text.front().find(' '));
        CacheObjectFile(text);
    }
    // The pattern cube and its protocol line go again, so that the caller starts with the cached
    // texts and an empty protocol. The count is reset by hand because FreeList sees only the list
    // ends.
    ClearModel();
    FreeList(m.ProtocolHead, m.ProtocolTail);
    m.ProtocolLineCount = 0;
}

void RunProtocolOfStoredObjects(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        InitialiseAll();
        CacheStoredCubes(objects);
        for (int i = 0; i < objects; ++i) {
            // The names must match those CacheStoredCubes gave, S0 up to S(objects - 1), each used
            // once.
            AppendLine("S" + std::to_string(i) + " rot,1,Projekt");
            AppendLine("  T(" + std::to_string(i % 40 * 3) + "," + std::to_string(i / 40 * 3) + ",0)");
        }
        state.ResumeTiming();
        ModelState& m = model();
        bool ok = RunProtocol("kvp", 0, {m.ProtocolHead, m.ProtocolTail}) &&
                  RunProtocol("kvp", 1, {m.ProtocolHead, m.ProtocolTail});
        // The count is compared too: a run that reported success with fewer objects would
        // otherwise pass as a fast one.
        if (!ok || m.ObjectCount != objects) state.SkipWithError(m.ErrorText.c_str());
        benchmark::DoNotOptimize(m.ObjectCount);
    }
    FinaliseAll();
    state.SetComplexityN(objects);
}
BENCHMARK(RunProtocolOfStoredObjects)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
