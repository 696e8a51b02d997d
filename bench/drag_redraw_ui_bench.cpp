// Turning the view by a right drag on the drawing area, offscreen: rows of
// spheres and tori built by a protocol run, then each iteration moves the
// pointer a few pixels and waits until the step has projected, built the
// wire frame and drawn it. The time is that of one mouse move to the finished
// redraw, on a 1000 x 700 drawing.
// The view dialogs' fields come first: their header names a member "slots",
// which Qt's keyword macro would swallow.
#include "display/view_settings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/drawing_area.h"
#include "app/drawing_area_input.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/text_lines.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "display/view_drag.h"
#include "display/view_state.h"
#include "platform/display_services.h"
#include "platform/headless_ui.h"
#include "platform/pick_state.h"
#include "protocol/protocol_append.h"
#include "start/start_up.h"
#include "ui/display/qt_display_services.h"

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
            state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
            ++step;
        }
        SendMouse(area, QEvent::MouseButtonRelease, start, Qt::RightButton, Qt::NoButton);
        QCoreApplication::processEvents();
        state.counters["edges"] = kiv::model().EdgeCount;
        state.counters["entries"] = kiv::model().DisplayListCount;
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
