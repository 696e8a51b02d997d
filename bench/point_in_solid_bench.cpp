// Point in solid on catalogue spheres of about 1,000, 4,000 and 16,000 faces
// (KUGEL<v>: v²/2 faces): the plane-side test of the convex sphere, and the ray
// test with the convex flag cleared, walking every face or asking a face index.
// The points lie on a fixed grid through the sphere's box.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/model_state.h"
#include "fresh_protocol_run.h"
#include "geometry/face_box_index.h"
#include "protocol/point_in_solid.h"

namespace {

using namespace kiv;

Objektdaten* Sphere(benchmark::State& state) {
    ModelState& m = model();
    const bool ok = bench::RunFreshProtocol({"KUGEL" + std::to_string(state.range(0)) + " rot,1,Projekt"});
    if (!ok || !m.ObjectListTail) {
        state.SkipWithError(ok ? "no object" : m.ErrorText.c_str());
        return nullptr;
    }
    state.counters["faces"] = static_cast<double>(m.ObjectListTail->faceCount);
    return m.ObjectListTail;
}

// 8·8·8 points spread over a box a little wider than the unit sphere's.
std::vector<Vector3> GridPoints() {
    std::vector<Vector3> points;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            for (int k = 0; k < 8; ++k) points.push_back({-1.05L + 0.3L * i, -1.03L + 0.3L * j, -1.01L + 0.3L * k});
    return points;
}

void Classify(benchmark::State& state, bool convex, bool indexed) {
    Objektdaten* sphere = Sphere(state);
    if (!sphere) return;
    sphere->convex = convex ? 1 : 0;
    FaceBoxIndex index;
    index.Build(sphere->firstFace, sphere->lastFace, Epsilon);
    const std::vector<Vector3> points = GridPoints();
    for (auto _ : state)
        for (const Vector3& p : points)
            benchmark::DoNotOptimize(indexed ? PointInSolid(sphere, p, index) : PointInSolid(sphere, p));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
    FinaliseAll();
}

void BuildIndex(benchmark::State& state) {
    Objektdaten* sphere = Sphere(state);
    if (!sphere) return;
    for (auto _ : state) {
        FaceBoxIndex index;
        index.Build(sphere->firstFace, sphere->lastFace, Epsilon);
        benchmark::DoNotOptimize(index.empty());
    }
    FinaliseAll();
}

void ConvexPlaneSides(benchmark::State& state) { Classify(state, true, false); }
void RayWalk(benchmark::State& state) { Classify(state, false, false); }
void RayIndexed(benchmark::State& state) { Classify(state, false, true); }

BENCHMARK(ConvexPlaneSides)->Arg(44)->Arg(88)->Arg(180)->Unit(benchmark::kMillisecond);
BENCHMARK(RayWalk)->Arg(44)->Arg(88)->Arg(180)->Unit(benchmark::kMillisecond);
BENCHMARK(RayIndexed)->Arg(44)->Arg(88)->Arg(180)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildIndex)->Arg(44)->Arg(88)->Arg(180)->Unit(benchmark::kMillisecond);

}  // namespace
