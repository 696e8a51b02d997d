// A surface of revolution of 360 meridians and a meridian of 200 points
// (72 000 points, about 144 000 edges and 72 000 faces): the generator alone,
// the object builder on top of it, and a whole run of its two protocol lines.

#include <benchmark/benchmark.h>

#include <string>

#include "core/model_state.h"
#include "core/text_lines.h"
#include "protocol/builtin_names.h"
#include "protocol/catalogue_query.h"
#include "protocol/def_line.h"
#include "protocol/generators/revolution.h"
#include "protocol/object_builder.h"
#include "protocol/object_store.h"
#include "protocol/protocol_run.h"
#include "start/start_up.h"

namespace {

using namespace kiv;

// A vase: waisted, so not convex, closed by two caps.
const std::string Params = "2+sin(t),0,t/60,0,360,199,360";
const std::string Header = "DREHFLAECHE rot,1,Projekt";
// Joined from Params during initialisation, so it has to stand below Params in the file.
const std::string Def = "  DEF(" + Params + ")";

// Processes the DEF line by itself, without a protocol run. The two benchmarks that call the
// generator or the builder directly need this once before their loops.
bool HandOver() { return ProcessDefLine("D", 0, Def, nullptr, nullptr, 1); }

// Call it after HandOver: the input is taken from CatalogueQuery(), and only the keyword is set
// here.
GeneratorInput RevolutionInput() {
    GeneratorInput input = InputFromQuery(CatalogueQuery());
    input.keyword = "DREHFLAECHE";
    return input;
}

void GenerateSurfaceOfRevolution(benchmark::State& state) {
    InitialiseAll();
    if (!HandOver()) state.SkipWithError(model().ErrorText.c_str());
    const GeneratorInput input = RevolutionInput();
    for (auto _ : state) {
        // A new shape in each pass makes every generation start from an empty one; its destruction
        // at the end of the pass is timed as well.
        BuiltinShape shape;
        if (!MakeSurfaceOfRevolution(input, shape)) state.SkipWithError("not generated");
        benchmark::DoNotOptimize(shape.faces.size());
    }
    FinaliseAll();
}
BENCHMARK(GenerateSurfaceOfRevolution)->Unit(benchmark::kMillisecond);

// The DEF values are handed over once and serve every pass, so the time covers BuildObject without
// the reading of the DEF line.
void BuildSurfaceOfRevolution(benchmark::State& state) {
    InitialiseAll();
    if (!HandOver()) state.SkipWithError(model().ErrorText.c_str());
    const int mode = BuiltinObjectType("DREHFLAECHE");
    for (auto _ : state) {
        if (!BuildObject(nullptr, mode, "DREHFLAECHE.dat")) state.SkipWithError(model().ErrorText.c_str());
        state.PauseTiming();
        // The object just built is the last in the list. Deleting it each time keeps the model
        // from growing by about 72,000 faces a pass, and the pause keeps that work out of the
        // result.
        DeleteObject(0, model().ObjectListTail);
        state.ResumeTiming();
    }
    FinaliseAll();
}
BENCHMARK(BuildSurfaceOfRevolution)->Unit(benchmark::kMillisecond);

// Unlike the two benchmarks above, this one includes the DEF line's processing, as both protocol
// lines go through RunProtocol in pass 0 and pass 1.
void RunSurfaceOfRevolution(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        InitialiseAll();
        ModelState& m = model();
        AppendTextLine(Header, m.ProtocolHead, m.ProtocolTail);
        AppendTextLine(Def, m.ProtocolHead, m.ProtocolTail);
        // The lines are appended straight to the list, so their number is set here: the header and
        // its DEF line.
        m.ProtocolLineCount = 2;
        state.ResumeTiming();
        const bool ok = RunProtocol("kvp", 0, {m.ProtocolHead, m.ProtocolTail}) &&
                        RunProtocol("kvp", 1, {m.ProtocolHead, m.ProtocolTail});
        if (!ok) state.SkipWithError(m.ErrorText.c_str());
        benchmark::DoNotOptimize(m.ObjectCount);
    }
    FinaliseAll();
}
BENCHMARK(RunSurfaceOfRevolution)->Unit(benchmark::kMillisecond);

}  // namespace
