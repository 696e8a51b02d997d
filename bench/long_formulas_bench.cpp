// Formulas of hundreds of kilobytes and definitions too large to build, as the
// formula, variable and refusal tests and kivdump's meet them: texts of user
// variables substituted, a long sum evaluated through its text, long texts of
// terms and of IF calls compiled, curves and graph surfaces of such formulas
// built or refused by a protocol run, and the refusal of every oversized
// definition of kivdump's test. Each grows with the text alone, not its square.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/formula_compiled.h"
#include "core/formula_parser.h"
#include "core/formula_syntax.h"
#include "core/model_state.h"
#include "core/variables.h"
#include "fresh_protocol_run.h"
#include "start/start_up.h"

namespace {

using namespace kiv;

std::string Repeated(const std::string& part, int times, const std::string& last) {
    std::string text;
    text.reserve(part.size() * static_cast<size_t>(times) + last.size());
    for (int i = 0; i < times; ++i) text += part;
    return text + last;
}

// A text of 25,000 uses of a variable (50 KB) with its value put in.
void SubstituteVariablesOfALongText(benchmark::State& state) {
    InitialiseAll();
    Tvarliste a;
    a.Name = "a";
    a.ValueText = "1";
    a.Value = a.End = 1;
    variables().UserVariableList.push_back(a);
    const std::string text = Repeated("a+", 25000, "a");
    for (auto _ : state) {
        std::string work = text;
        if (!SubstituteVariables(1, "", work)) state.SkipWithError("not substituted");
        benchmark::DoNotOptimize(work.data());
    }
    FinaliseAll();
}
BENCHMARK(SubstituteVariablesOfALongText)->Unit(benchmark::kMillisecond);

// A sum of 50,001 ones (100 KB) through the text evaluation.
void EvaluateALongSumAsText(benchmark::State& state) {
    InitialiseAll();
    const std::string sum = Repeated("1+", 50000, "1");
    for (auto _ : state) {
        Extended value = 0;
        std::string message;
        int32_t position = 0;
        if (!EvaluateFormula(1, sum, value, message, position)) state.SkipWithError(message.c_str());
        benchmark::DoNotOptimize(value);
    }
    FinaliseAll();
}
BENCHMARK(EvaluateALongSumAsText)->Unit(benchmark::kMillisecond);

// 600 KB of 300,000 terms, or of 50,000 IF calls, compiled to a program.
void Compile(benchmark::State& state, const std::string& text) {
    InitialiseAll();
    for (auto _ : state) {
        FormulaProgram program;
        Extended constant = 0;
        if (CompileExpressionText(text, program, constant).failed) state.SkipWithError("does not compile");
        benchmark::DoNotOptimize(program.steps.data());
    }
    FinaliseAll();
}
void CompileALongSum(benchmark::State& state) { Compile(state, Repeated("t+", 300000, "1")); }
void CompileLongIfCalls(benchmark::State& state) { Compile(state, Repeated("if(t<1:1:2)+", 50000, "t")); }
BENCHMARK(CompileALongSum)->Unit(benchmark::kMillisecond);
BENCHMARK(CompileLongIfCalls)->Unit(benchmark::kMillisecond);

// Both passes of a protocol of the lines, from a fresh start that is not
// timed. Another long text compiled first takes the place of the last one
// kept, so that the lines' formulas are compiled anew as in a fresh program.
bool RunLinesOnce(benchmark::State& state, const std::vector<std::string>& lines) {
    state.PauseTiming();
    CompiledFormula().Compile(Repeated("1+", 2500, "1"));
    bench::StartFreshProtocol(lines);
    state.ResumeTiming();
    const bool built = bench::RunBothPasses();
    state.PauseTiming();
    FinaliseAll();
    state.ResumeTiming();
    return built;
}

void RunLines(benchmark::State& state, const std::vector<std::string>& lines, bool built) {
    for (auto _ : state)
        if (RunLinesOnce(state, lines) != built) state.SkipWithError(built ? "not built" : "built");
}

std::vector<std::string> Curve(const std::string& formula) {
    return {"KURVE rot,1,Projekt", "  DEF(" + formula + ",t,0,0,4,40)"};
}
std::vector<std::string> Graph(int terms) {
    return {"FLAECHE rot,1,Projekt", "  DEF(" + Repeated("x*y+", terms, "1") + ",-1,1,20,-1,1,20,0)"};
}

void CurveOfALongSum(benchmark::State& state) { RunLines(state, Curve(Repeated("t+", 300000, "t")), true); }
void CurveOfLongIfCalls(benchmark::State& state) {
    RunLines(state, Curve(Repeated("if(t<1:1:2)+", 50000, "t")), true);
}
void GraphOfA60KbFormula(benchmark::State& state) { RunLines(state, Graph(15000), true); }
void GraphOfA600KbFormulaRefused(benchmark::State& state) { RunLines(state, Graph(150000), false); }
BENCHMARK(CurveOfALongSum)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(CurveOfLongIfCalls)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(GraphOfA60KbFormula)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(GraphOfA600KbFormulaRefused)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every definition of kivdump's test of sizes too large to build, refused in turn.
std::vector<std::vector<std::string>> Oversized() {
    const std::string ones = Repeated("+1", 300000, "");
    return {{"KURVE rot,1,Projekt", "  DEF(" + Repeated("t+", 60000, "t") + ",t,0,0,1,100000)"},
            {"TORUS rot,1,Projekt", "  DEF(0.5,8,2,360,2147483647)"},
            {"PR2147483647G2 rot,1,Projekt"},
            {"KUGEL40000 rot,1,Projekt"},
            {"HKU10000000G1 rot,1,Projekt"},
            {"POLY2147483647 rot,1,Projekt"},
            {"KURVE rot,1,Projekt", "  DEF(t,t*t,0,0,1,10000000)"},
            {"FLAECHE rot,1,Projekt", "  DEF(x*y,-1,1,20000,-1,1,20000,0)"},
            {"DREHFLAECHE rot,1,Projekt", "  DEF(1+0.4*sin(120*t),0,t,0,3,24,1" + ones + ")"},
            {"SCHRAUBFLAECHE rot,1,Projekt", "  DEF(5*cos(t),5*sin(t),0,0,360,4,12,100,300001,100)"},
            {"PROFILFLAECHE rot,1,Projekt", "  DEF(cos(t),sin(t),0,0,360,24,0.25,0.25,300001)"},
            {"KONOID rot,1,Projekt", "  DEF(-1+2*t,-1,0.5-t,0,1,4,-1+2*t,1,-0.5+t,0,1,4,1,0,0,300001)"},
            {"RASTER rot,1,Projekt", "  DEF(1500,1500,1,1)"},
            {"SCHIEBFLAECHE rot,1,Projekt", "  DEF(5,t,2+t*t/4,-3,3,3000,8*cos(t),8*sin(t),t/20,30,120,3000)"}};
}

void RefuseOversizedDefinitions(benchmark::State& state) {
    const std::vector<std::vector<std::string>> definitions = Oversized();
    for (auto _ : state)
        for (const std::vector<std::string>& lines : definitions)
            if (RunLinesOnce(state, lines)) state.SkipWithError("built");
    state.counters["definitions"] = static_cast<double>(definitions.size());
}
BENCHMARK(RefuseOversizedDefinitions)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
