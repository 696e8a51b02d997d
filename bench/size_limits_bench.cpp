// Each kind of object at the largest size its limit accepts, built as a
// protocol run builds it and drawn once in the axonometry as a new project
// shows it, as the user meets it after the dialog: the limit is set so that
// this stays within about ten seconds. Run by hand; each case takes seconds.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/model_state.h"
#include "display/regenerate.h"
#include "display/view_state.h"
#include "fresh_protocol_run.h"

namespace {

using namespace kiv;

struct Kind {
    const char* name;
    std::vector<std::string> lines;
};

// A four-point curve of an object text, for the surfaces over a stored curve.
const std::vector<std::string> Curve = {"KRV created by hand", "nichtkonvex nichtmodelliert", "0.0  0.0  0.0", "4",
                                        "1.0  0.0  0.0", "2.0  0.0  1.0", "1.5  0.0  2.0", "1.0  0.0  3.0", "3",
                                        "1 2", "2 3", "3 4", "0"};

// Each at its limit, MaxObjectRecords points, edges or faces, the surfaces in
// their worst shape, long thin faces.
const std::vector<Kind> Kinds = {
    {"prism", {"PR333333G2 rot,1,Projekt"}},                    // 999 999 edges
    {"pyramid", {"PY499999G1 rot,1,Projekt"}},                  // 999 998 edges
    {"polygon", {"POLY1000000 rot,1,Projekt"}},                 // 1 000 000 points
    {"sphere", {"KUGEL1000 rot,1,Projekt"}},                    // 998 500 edges
    {"curve", {"KURVE rot,1,Projekt", "  DEF(t,sin(t),0,0,999999,999999)"}},  // 1 000 000 points
    {"grid", {"RASTER rot,1,Projekt", "  DEF(706,706,1,1)"}},     // 998 284 edges
    // 8 meridian points on 62500 rings: 1 000 000 edges.
    {"torus", {"TORUS rot,1,Projekt", "  DEF(0.5,8,2,360,62500)"}},
    // 408 · 408 points and cells of four triangles: about 6 edges a cell.
    {"graph surface", {"FLAECHE rot,1,Projekt", "  DEF(x*y,-1,1,407,-1,1,407,0)"}},
    // 25 meridian points on rings of 20408: 49 · 20408 edges.
    {"surface of revolution", {"DREHFLAECHE rot,1,Projekt", "  DEF(1+0.4*sin(120*t),0,t,0,3,24,20408)"}},
    // A four-point curve turned in 125000 steps: 8 · 125000 edges at most.
    {"surface of revolution of a curve", {"DREHFLAECHE rot,1,Projekt", "  DEF(KRV,125000)"}},
    // 25 path points, rings of 13698: 73 · 13698 edges.
    {"profile surface", {"PROFILFLAECHE rot,1,Projekt", "  DEF(cos(t),sin(t),0,0,360,24,0.25,0.25,13698)"}},
    // 5 profile points in 33332 steps: 30 · 33332 + 10 edges.
    {"helical surface", {"SCHRAUBFLAECHE rot,1,Projekt", "  DEF(5*cos(t),5*sin(t),0,0,360,4,12,100,33332,100)"}},
};

// The axonometric view of a new project, in its wire frame: hidden lines are
// the user's later choice, shown with progress and stopped by Esc.
void DrawAxonometry() {
    ViewState& v = view();
    ResetViewSelection(v.ViewAxonometric);
    v.ProjectionType = ProjectionAxonometric;
    v.ViewLongitude = v.AxoLongitude;
    v.ViewLatitude = v.AxoLatitude;
    RegenerateScene(nullptr);
}

// An object too fine for the point tolerance ends in a message as it would for
// the user; the time to that message counts, and the label names it.
void BuildAndDraw(benchmark::State& state, const Kind& kind) {
    for (auto _ : state) {
        if (bench::RunFreshProtocol(kind.lines, {Curve})) {
            DrawAxonometry();
        } else {
            state.SetLabel(model().ErrorText.substr(0, model().ErrorText.find('\n')));
        }
        benchmark::DoNotOptimize(model().DisplayListHead);
        state.PauseTiming();
        state.counters["points"] = model().PointCount;
        state.counters["edges"] = model().EdgeCount;
        FinaliseAll();
        state.ResumeTiming();
    }
}

void RegisterKinds() {
    for (const Kind& kind : Kinds)
        benchmark::RegisterBenchmark(kind.name, [&kind](benchmark::State& state) { BuildAndDraw(state, kind); })
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
}

const bool registered = (RegisterKinds(), true);

}  // namespace
