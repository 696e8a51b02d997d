// Projection and hidden-line removal of rows of spheres and tori, as a view
// rotation redoes them: scenes of about 1,000, 10,000 and 50,000 edges, with
// hidden edges removed, dotted, and as the wire frame; the edges drawn on as many
// threads as the machine has cores, and on one.
#include <benchmark/benchmark.h>

#include <string>

#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "display/display_list.h"
#include "display/hidden_lines.h"
#include "display/projection.h"
#include "display/view_state.h"
#include "geometry/face_planes.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/catalogue_query.h"
#include "protocol/object_builder.h"
#include "start/start_up.h"
#include "sphere_torus_scene.h"

namespace {

using kiv::Extended;

// Spheres and tori in turn, in rows of ten, until the scene has the edges.
bool BuildScene(int edges) {
    return bench::BuildSphereTorusScene(edges, [](const kiv::Objektdaten& o) { return o.edgeCount; });
}

void ProjectAndRemove(int mode, Extended longitude) {
    kiv::ViewState& v = kiv::view();
    v.HiddenLineMode = mode;
    v.OutlineOnly = 0;
    v.ViewLongitude = longitude;
    v.ViewLatitude = 23.2L;
    kiv::SetUpProjection();
    kiv::ProjectAllObjects();
    kiv::ClearDisplayList();
    kiv::RemoveHiddenLines();
}

void BM_ProjectAndRemoveHiddenLines(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(1));
    if (!BuildScene(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the scene could not be built");
        return;
    }
    // Each pass turns the view a little, as dragging the view does.
    Extended longitude = 34.3L;
    for (auto _ : state) {
        ProjectAndRemove(mode, longitude);
        longitude += 0.5L;
        benchmark::DoNotOptimize(kiv::model().DisplayListHead);
    }
    if (kiv::model().ErrorCode != 0) state.SkipWithError("the hidden-line removal failed");
    state.counters["edges"] = kiv::model().EdgeCount;
    state.counters["faces"] = kiv::model().FaceCount;
    state.counters["entries"] = kiv::model().DisplayListCount;
    kiv::FinaliseAll();
}

BENCHMARK(BM_ProjectAndRemoveHiddenLines)
    ->ArgNames({"edges", "mode"})
    ->ArgsProduct({{1000, 10000, 50000}, {3, 2, -1}})
    ->Unit(benchmark::kMillisecond);

// The same on the calling thread alone, for the gain of the threads on this
// machine at this moment.
void BM_ProjectAndRemoveHiddenLinesOnOneThread(benchmark::State& state) {
    kiv::SetHiddenLineThreads(1);
    BM_ProjectAndRemoveHiddenLines(state);
    kiv::SetHiddenLineThreads(0);
}

BENCHMARK(BM_ProjectAndRemoveHiddenLinesOnOneThread)
    ->ArgNames({"edges", "mode"})
    ->ArgsProduct({{1000, 10000, 50000}, {3}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
