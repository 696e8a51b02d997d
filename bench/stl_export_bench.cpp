// The binary STL export of a scene of about 100,000 faces: spheres (convex)
// and ring tori (closed, not convex: every face's normal is decided by a
// point-in-solid test), from collecting the facets to the renamed file.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/model_state.h"
#include "export/stl_export.h"
#include "sphere_torus_scene.h"

namespace {

void ExportScene(benchmark::State& state) {
    const int goal = static_cast<int>(state.range(0));
    if (!bench::BuildSphereTorusScene(goal, [](const kiv::Objektdaten& o) { return o.faceCount; })) {
        state.SkipWithError(kiv::model().ErrorText.c_str());
        return;
    }
    const std::string path = (std::filesystem::temp_directory_path() / "kiv_stl_export_bench.stl").string();
    for (auto _ : state)
        if (kiv::ExportStl(path) != kiv::StlExportResult::Written) state.SkipWithError("the export failed");
    state.counters["faces"] = static_cast<double>(kiv::model().FaceCount);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::remove(path.c_str());
    kiv::FinaliseAll();
}

BENCHMARK(ExportScene)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
