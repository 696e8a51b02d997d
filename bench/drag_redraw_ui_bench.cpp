// Turning the view by a right drag on the drawing area, offscreen: rows of
// spheres and tori built by a protocol run, then each iteration moves the
// pointer a few pixels and waits until the step has projected, built the
// wire frame and drawn it. The time is that of one mouse move to the finished
// redraw, on a 1000 x 700 drawing.
// Beside it stands the floor of the same round ("floor ms"): the same edges'
// points projected plainly in double on one thread, fitted into a picture of
// the drawing's size and format, cleared, and the edges drawn with QPainter as
// the drawing area draws them (antialiased, one pixel, flat caps, each object's
// colour); "step / floor" is the ratio of the two.
// The view dialogs' fields come first: their header names a member "slots",
// which Qt's keyword macro would swallow.
#include "display/view_settings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/drawing_area.h"
#include "app/drawing_area_input.h"
#include "core/colour_text.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/text_lines.h"
#include "display/display_list.h"
#include "display/hidden_line_scene.h"
#include "display/regenerate.h"
#include "display/view_drag.h"
#include "display/view_state.h"
#include "platform/display_services.h"
#include "platform/headless_ui.h"
#include "platform/pick_state.h"
#include "protocol/protocol_append.h"
#include "start/start_up.h"
#include "ui/display/qt_display_services.h"
#include "ui/display/windows_colour.h"

namespace {

constexpr int Width = 1000, Height = 700;
constexpr int Spacing = 3;

std::vector<std::string> SphereLines(int i) {
    return {"KUGEL16 rot,1,Projekt",
            "  T(" + kiv::IntToText(Spacing * (i % 10)) + "," + kiv::IntToText(Spacing * (i / 10)) + ",0)"};
}

std::vector<std::string> TorusLines(int i) {
    return {"TORUS blau,1,Projekt", "  DEF(0.35,12,1,360,24)",
            "  T(" + kiv::IntToText(Spacing * (i % 10)) + "," + kiv::IntToText(Spacing * (i / 10)) + ",0)"};
}

// Appends the lines and has the driver run and draw them.
bool RunLines(const std::vector<std::string>& lines) {
    kiv::ModelState& m = kiv::model();
    kiv::Texte* first = nullptr;
    for (const std::string& text : lines) {
        kiv::Texte* line = kiv::AppendTextLine(text, m.ProtocolHead, m.ProtocolTail);
        ++m.ProtocolLineCount;
        if (!first) first = line;
    }
    m.ReinterpretPending = 1;
    kiv::protocolComposition().NewObjectFirstLine = first;
    kiv::RegenerateScene(first);
    return m.ErrorCode == 0 && m.DisplayListHead != nullptr;
}

void ResetAll() {
    kiv::InitialiseAll();
    kiv::InitialisePickState();
    kiv::ResetDrawingInputState();
    kiv::ResetViewDialogFields();
}

// Spheres and tori in turn, in rows of ten, until the scene has the edges.
bool BuildScene(int edges) {
    ResetAll();
    if (!RunLines(SphereLines(0))) return false;
    const int sphereEdges = kiv::model().EdgeCount;
    ResetAll();
    if (!RunLines(TorusLines(1))) return false;
    const int torusEdges = kiv::model().EdgeCount;
    ResetAll();
    std::vector<std::string> lines;
    int made = 0;
    for (int i = 0; made < edges; ++i) {
        const std::vector<std::string> object = i % 2 == 0 ? SphereLines(i) : TorusLines(i);
        lines.insert(lines.end(), object.begin(), object.end());
        made += i % 2 == 0 ? sphereEdges : torusEdges;
    }
    return RunLines(lines);
}

// The scene's edges as plain arrays: points in double, edges as index pairs,
// and runs of edges of one colour.
struct FloorScene {
    struct Run {
        size_t end;
        QColor colour;
    };
    std::vector<double> points;  // x, y, z
    std::vector<uint32_t> ends;  // two per edge
    std::vector<Run> runs;
    std::vector<double> image;   // x, y per point
    std::vector<QLineF> lines;
};

FloorScene GatherFloorScene() {
    FloorScene scene;
    std::unordered_map<const kiv::PointNode*, uint32_t> index;
    auto indexOf = [&](const kiv::PointNode* p) {
        auto [at, added] = index.try_emplace(p, static_cast<uint32_t>(index.size()));
        if (added) scene.points.insert(scene.points.end(), {static_cast<double>(p->position.x),
                                                            static_cast<double>(p->position.y),
                                                            static_cast<double>(p->position.z)});
        return at->second;
    };
    const kiv::ModelState& m = kiv::model();
    for (kiv::Objektdaten* object : kiv::Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (!kiv::IsGeometry(object)) continue;
        for (kiv::EdgeNode* edge : kiv::Walk(object->firstEdge, object->lastEdge)) {
            if (!edge->startPoint || !edge->endPoint) continue;
            scene.ends.push_back(indexOf(edge->startPoint));
            scene.ends.push_back(indexOf(edge->endPoint));
        }
        const int32_t colour = kiv::ColourFromText(object->colourName);
        scene.runs.push_back({scene.ends.size() / 2, kiv::ColourFromWindowsValue(colour == 0 ? 1 : colour)});
    }
    scene.image.resize(scene.points.size() / 3 * 2);
    scene.lines.resize(scene.ends.size() / 2);
    return scene;
}

// One round of the floor on the picture; its seconds.
double FloorRound(FloorScene& scene, QImage& picture) {
    const auto begin = std::chrono::steady_clock::now();
    const kiv::ViewState& v = kiv::view();
    const double sl = static_cast<double>(v.SinLongitude), cl = static_cast<double>(v.CosLongitude);
    const double sb = static_cast<double>(v.SinLatitude), cb = static_cast<double>(v.CosLatitude);
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (size_t i = 0, j = 0; i < scene.points.size(); i += 3, j += 2) {
        const double x = scene.points[i], y = scene.points[i + 1], z = scene.points[i + 2];
        const double u = -sl * x + cl * y, w = -cl * sb * x - sl * sb * y + cb * z;
        scene.image[j] = u;
        scene.image[j + 1] = w;
        minX = std::min(minX, u);
        maxX = std::max(maxX, u);
        minY = std::min(minY, w);
        maxY = std::max(maxY, w);
    }
    const double scale = 0.9 * std::min(picture.width() / std::max(maxX - minX, 1e-9),
                                         picture.height() / std::max(maxY - minY, 1e-9));
    const double left = 0.05 * picture.width(), bottom = 0.95 * picture.height();
    for (size_t e = 0; e < scene.lines.size(); ++e) {
        const double* a = &scene.image[2 * scene.ends[2 * e]];
        const double* b = &scene.image[2 * scene.ends[2 * e + 1]];
        scene.lines[e] = QLineF(left + (a[0] - minX) * scale, bottom - (a[1] - minY) * scale,
                                left + (b[0] - minX) * scale, bottom - (b[1] - minY) * scale);
    }
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, true);
        size_t first = 0;
        for (const FloorScene::Run& run : scene.runs) {
            painter.setPen(QPen(run.colour, 1.0, Qt::SolidLine, Qt::FlatCap));
            if (run.end > first) painter.drawLines(&scene.lines[first], static_cast<int>(run.end - first));
            first = run.end;
        }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void SendMouse(QWidget* area, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(area->mapToGlobal(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &event);
}

void BM_DragRedraw(benchmark::State& state) {
    QWidget window;
    auto* area = new kiv::DrawingArea(&window);
    window.resize(Width, Height);
    area->setGeometry(0, 0, Width, Height);
    auto* input = new kiv::DrawingAreaInput(&window, area);
    kiv::QtDisplayServices services(*area);
    kiv::HeadlessUi ui;
    kiv::setUi(&ui);
    kiv::setDisplayServices(&services);
    kiv::view().HiddenLineMode = static_cast<int32_t>(state.range(1));
    if (!BuildScene(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the scene could not be built");
    } else {
        FloorScene floor = GatherFloorScene();
        QImage picture(area->drawingImage().size(), area->drawingImage().format());
        double stepSeconds = 0, floorSeconds = 0;
        const QPoint start(Width / 2, Height / 2);
        SendMouse(area, QEvent::MouseButtonPress, start, Qt::RightButton, Qt::RightButton);
        int step = 0;
        for (auto _ : state) {
            // Back and forth, so that the view stays near its start.
            const QPoint to = start + QPoint(step % 2 == 0 ? 6 : 0, 0);
            const int before = input->stepsDrawn();
            const auto begin = std::chrono::steady_clock::now();
            SendMouse(area, QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton);
            while (input->stepsDrawn() == before) QCoreApplication::processEvents();
            const auto end = std::chrono::steady_clock::now();
            const double seconds = std::chrono::duration<double>(end - begin).count();
            state.SetIterationTime(seconds);
            stepSeconds += seconds;
            floorSeconds += FloorRound(floor, picture);
            ++step;
        }
        SendMouse(area, QEvent::MouseButtonRelease, start, Qt::RightButton, Qt::NoButton);
        QCoreApplication::processEvents();
        state.counters["edges"] = kiv::model().EdgeCount;
        state.counters["entries"] = kiv::model().DisplayListCount;
        state.counters["floor ms"] = benchmark::Counter(floorSeconds * 1e3, benchmark::Counter::kAvgIterations);
        state.counters["step / floor"] = floorSeconds > 0 ? stepSeconds / floorSeconds : 0;
    }
    kiv::setDisplayServices(nullptr);
    kiv::setUi(nullptr);
    kiv::FinaliseAll();
}

BENCHMARK(BM_DragRedraw)
    ->ArgNames({"edges", "mode"})
    ->ArgsProduct({{1000, 10000, 50000}, {3}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The application lives on main's stack: a function-static one would be
// destroyed after Qt's own state at exit, and crash there.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
