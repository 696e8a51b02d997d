// Shading a drawing of 1000 x 700 pixels: rows of spheres and tori with about
// 10,000 faces, hidden edges removed, borders drawn once. Each iteration
// finds the fill points anew and fills every face on a fresh copy of the
// borders.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/display_list.h"
#include "display/drawing_frame.h"
#include "display/hidden_lines.h"
#include "display/projection.h"
#include "display/regenerate.h"
#include "display/shading.h"
#include "display/view_state.h"
#include "geometry/face_planes.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/catalogue_query.h"
#include "protocol/object_builder.h"
#include "start/start_up.h"
#include "ui/display/scene_painter.h"
#include "ui/display/shading_image.h"
#include "sphere_torus_scene.h"

namespace {

using kiv::Extended;

constexpr int Width = 1000, Height = 700;
// Red spheres and green tori in rows of ten until the scene has the faces.
bool BuildScene(int faces) {
    return bench::BuildSphereTorusScene(
        faces, [](const kiv::Objektdaten& o) { return o.faceCount; },
        [](kiv::Objektdaten& object, int i) {
            const int32_t colour = i % 2 == 0 ? 0x0000B7 : 0x00B700;
            for (kiv::FaceNode* face : kiv::Walk(object.firstFace, object.lastFace)) face->colour = colour;
        });
}

// The drawing as the driver leaves it before the shading: borders only.
QImage DrawBorders() {
    kiv::ViewState& v = kiv::view();
    v.HiddenLineMode = 3;
    v.OutlineOnly = 0;
    kiv::SetUpProjection();
    kiv::ProjectAllObjects();
    kiv::ClearDisplayList();
    kiv::RemoveHiddenLines();
    v.KeptImageMinX = v.ImageMinX;
    v.KeptImageMaxX = v.ImageMaxX;
    v.KeptImageMinY = v.ImageMinY;
    v.KeptImageMaxY = v.ImageMaxY;
    std::string message;
    kiv::PrepareDrawingFrame(message);
    kiv::regenerate().ShadingRequested = 1;
    kiv::prefs().DrawingColour = 0;
    kiv::prefs().CurrentLineWidth = 1;
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    kiv::DrawDisplayListOnCanvas(painter, Width, Height);
    return image;
}

void BM_ShadeScene(benchmark::State& state) {
    if (!BuildScene(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the scene could not be built");
        return;
    }
    const QImage borders = DrawBorders();
    for (auto _ : state) {
        state.PauseTiming();
        QImage image = borders.copy();
        kiv::ClearFillPoints();
        state.ResumeTiming();
        kiv::ShadeImage(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["faces"] = kiv::model().FaceCount;
    state.counters["entries"] = kiv::model().DisplayListCount;
    state.counters["fills"] = kiv::model().FillPointCount;
    kiv::ClearFillPoints();
    kiv::FinaliseAll();
}

BENCHMARK(BM_ShadeScene)->ArgName("faces")->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
