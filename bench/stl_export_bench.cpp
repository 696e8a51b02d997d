// The binary STL export, from collecting the facets to the renamed file: a
// scene of about 100,000 faces of spheres (convex) and ring tori (closed, not
// convex: their faces are turned outwards together), and one torus of 40,000
// faces.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/model_state.h"
#include "export/stl_export.h"
#include "fresh_protocol_run.h"
#include "sphere_torus_scene.h"

namespace {

void ExportModel(benchmark::State& state) {
    const std::string path = (std::filesystem::temp_directory_path() / "kiv_stl_export_bench.stl").string();
    for (auto _ : state)
        if (kiv::ExportStl(path) != kiv::StlExportResult::Written) state.SkipWithError("the export failed");
    state.counters["faces"] = static_cast<double>(kiv::model().FaceCount);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::remove(path.c_str());
    kiv::FinaliseAll();
}

void ExportScene(benchmark::State& state) {
    const int goal = static_cast<int>(state.range(0));
    if (!bench::BuildSphereTorusScene(goal, [](const kiv::Objektdaten& o) { return o.faceCount; })) {
        state.SkipWithError(kiv::model().ErrorText.c_str());
        return;
    }
    ExportModel(state);
}

BENCHMARK(ExportScene)->Arg(100000)->Unit(benchmark::kMillisecond);

void ExportTorus(benchmark::State& state) {
    const std::string divisions = std::to_string(state.range(0));
    if (!kiv::bench::RunFreshProtocol({"TORUS blau,1,Projekt", "  DEF(0.5," + divisions + ",2,360," + divisions + ")"})) {
        state.SkipWithError(kiv::model().ErrorText.c_str());
        return;
    }
    ExportModel(state);
}

// 200 by 200 faces.
BENCHMARK(ExportTorus)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
