// A graph surface of 200 × 200 cells sampled the way the surface generators do
// it: set u and v, evaluate the formula. Once through the text evaluator (the
// formula substituted and parsed for every point) and once compiled.
#include <benchmark/benchmark.h>

#include "core/formula_compiled.h"
#include "core/formula_parser.h"
#include "core/variables.h"
#include "start/start_up.h"

namespace {

using kiv::Extended;

// Times one formula over the same grid of 201 × 201 points in three ways: compiled once before the
// timing, compiled again in every timed round, and evaluated from its text at each point. All
// three start the model and the variables first, add up the results so that the evaluations are
// not optimised away, and shut the model down at the end.
constexpr int Cells = 200;
constexpr const char* SurfaceFormula = "sin(u)*cos(v)+0.5*u*u-v/3";

// Runs from -180 at i = 0 to 180 at i = Cells. The cast comes before the division, so i = 1 adds
// 1.8 and not a truncated 1.
Extended GridU(int i) { return -180 + 360 * static_cast<Extended>(i) / Cells; }
Extended GridV(int j) { return -90 + 180 * static_cast<Extended>(j) / Cells; }

void Start() {
    kiv::InitialiseAll();
    kiv::InitialiseVariables();
}

void BM_SurfaceCompiled(benchmark::State& state) {
    Start();
    kiv::CompiledFormula formula;
    if (!formula.Compile(SurfaceFormula)) state.SkipWithError("does not compile");
    for (auto _ : state) {
        Extended sum = 0;
        for (int i = 0; i <= Cells; ++i) {
            for (int j = 0; j <= Cells; ++j) {
                Extended z = 0;
                formula.Evaluate({0, 0, 0, GridU(i), GridV(j)}, z);
                sum += z;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (Cells + 1) * (Cells + 1));
    kiv::FinaliseAll();
}
BENCHMARK(BM_SurfaceCompiled)->Unit(benchmark::kMillisecond);

void BM_SurfaceCompileAndEvaluate(benchmark::State& state) {
    Start();
    for (auto _ : state) {
        // A new object in each round puts the Compile call inside the timing, once per 40401
        // evaluations.
        kiv::CompiledFormula formula;
        formula.Compile(SurfaceFormula);
        Extended sum = 0;
        for (int i = 0; i <= Cells; ++i) {
            for (int j = 0; j <= Cells; ++j) {
                Extended z = 0;
                formula.Evaluate({0, 0, 0, GridU(i), GridV(j)}, z);
                sum += z;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    kiv::FinaliseAll();
}
BENCHMARK(BM_SurfaceCompileAndEvaluate)->Unit(benchmark::kMillisecond);

void BM_SurfaceAsText(benchmark::State& state) {
    Start();
    auto& list = kiv::variables().UserVariableList;
    for (auto _ : state) {
        Extended sum = 0;
        for (int i = 0; i <= Cells; ++i) {
            for (int j = 0; j <= Cells; ++j) {
                // The text evaluator gets no values as arguments: u and v reach it through the
                // shared variable list, so both must be set before each call.
                list[kiv::VariableU].Value = GridU(i);
                list[kiv::VariableV].Value = GridV(j);
                Extended z = 0;
                std::string message;
                int32_t position = 0;
                kiv::EvaluateFormula(0, SurfaceFormula, z, message, position);
                sum += z;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (Cells + 1) * (Cells + 1));
    kiv::FinaliseAll();
}
BENCHMARK(BM_SurfaceAsText)->Unit(benchmark::kMillisecond);

}  // namespace
