// The convexity test and the inside point on large closed solids: spheres of
// the catalogue with v divisions, and a ball of revolution of 360 meridians
// and a meridian of v + 1 points (360·v points, about twice as many edges).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/model_state.h"
#include "fresh_protocol_run.h"
#include "protocol/inner_point.h"

namespace {

using namespace kiv;

// Runs the two lines in both passes; the object they made, nil on failure.
Objektdaten* BuildByProtocol(benchmark::State& state, const std::string& header, const std::string& defLine) {
    std::vector<std::string> lines{header};
    if (!defLine.empty()) lines.push_back(defLine);
    const bool ok = bench::RunFreshProtocol(lines);
    if (!ok || !model().ObjectListTail) {
        state.SkipWithError(ok ? "no object" : model().ErrorText.c_str());
        return nullptr;
    }
    return model().ObjectListTail;
}

Objektdaten* Sphere(benchmark::State& state) {
    return BuildByProtocol(state, "KUGEL" + std::to_string(state.range(0)) + " rot,1,Projekt", "");
}

Objektdaten* BallOfRevolution(benchmark::State& state) {
    const std::string steps = std::to_string(state.range(0) - 1);
    return BuildByProtocol(state, "DREHFLAECHE rot,1,Projekt", "  DEF(sin(t),0,cos(t),0,180," + steps + ",-360)");
}

void Convexity(benchmark::State& state, Objektdaten* object) {
    if (!object) return;
    state.counters["points"] = static_cast<double>(object->pointCount);
    state.counters["faces"] = static_cast<double>(object->faceCount);
    for (auto _ : state) benchmark::DoNotOptimize(IsConvex(object));
    FinaliseAll();
}

void InnerPoint(benchmark::State& state, Objektdaten* object) {
    if (!object) return;
    state.counters["edges"] = static_cast<double>(object->edgeCount);
    for (auto _ : state) {
        Vector3 p;
        ComputeInnerPoint(object, p);
        benchmark::DoNotOptimize(p);
    }
    FinaliseAll();
}

void SphereConvexity(benchmark::State& state) { Convexity(state, Sphere(state)); }
void SphereInnerPoint(benchmark::State& state) { InnerPoint(state, Sphere(state)); }
void RevolutionConvexity(benchmark::State& state) { Convexity(state, BallOfRevolution(state)); }
void RevolutionInnerPoint(benchmark::State& state) { InnerPoint(state, BallOfRevolution(state)); }

BENCHMARK(SphereConvexity)->Arg(40)->Arg(80)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(SphereInnerPoint)->Arg(40)->Arg(80)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(RevolutionConvexity)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(RevolutionInnerPoint)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
