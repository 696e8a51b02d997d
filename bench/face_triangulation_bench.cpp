// Triangulating one large face: a circle (no reflex corner), a star (every
// other corner reflex) and a star with a ring of square holes, each with
// state.range(0) boundary points in all.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_editing.h"
#include "core/stretch.h"
#include "geometry/face_triangulation.h"
#include "start/start_up.h"

namespace {

using namespace kiv;

// Builds one face in the model and times BuildFaceTriangles on it. NewFace starts the model and
// hangs an empty face on a new object, AddLoop adds one closed boundary per call, the outline
// before any holes, and Run does the timing and shuts the model down. The raw pointers held here
// belong to that model, so they must not be used after Run.
struct Face {
    Objektdaten* object = nullptr;
    FaceNode* face = nullptr;
};

void AddLoop(Face& f, const std::vector<Vector3>& corners) {
    std::vector<PointNode*> points;
    for (const Vector3& c : corners) {
        PointNode* p = NewNode<PointNode>();
        p->position = c;
        AppendObjectPoint(p, f.object);
        points.push_back(p);
    }
    // The modulo closes the ring: of four corners, point 3 joins point (3 + 1) % 4 = 0, so callers
    // must not repeat the first corner.
    for (size_t i = 0; i < points.size(); ++i)
        CreateObjectEdge(points[i], points[(i + 1) % points.size()], f.object, EdgeNormal, UseBoundary, f.face,
                         nullptr);
}

std::vector<Vector3> Star(int n, Extended inner) {
    std::vector<Vector3> corners;
    for (int k = 0; k < n; ++k) {
        const Extended angle = 2 * M_PIl * k / n;
        // With inner = 10 both radii agree, which gives Circle its outline. Radii alternate all
        // the way round only for even n; for odd n, corners n - 1 and 0 are both outer ones.
        const Extended r = (k % 2 == 1) ? inner : 10;
        corners.push_back({r * std::cos(angle), r * std::sin(angle), 0.3L * r * std::cos(angle)});
    }
    return corners;
}

// Runs clockwise seen from +z, against the counter-clockwise Star, and keeps to the same plane z =
// 0.3x.
std::vector<Vector3> Hole(Extended cx, Extended cy, Extended half) {
    return {{cx - half, cy - half, 0.3L * (cx - half)},
            {cx - half, cy + half, 0.3L * (cx - half)},
            {cx + half, cy + half, 0.3L * (cx + half)},
            {cx + half, cy - half, 0.3L * (cx + half)}};
}

Face NewFace() {
    InitialiseAll();
    Face f;
    f.object = NewNode<Objektdaten>();
    Append(f.object, model().ObjectListHead, model().ObjectListTail);
    f.face = NewNode<FaceNode>();
    AddFaceToStretch(f.face, f.object);
    return f;
}

void Run(benchmark::State& state, const Face& f) {
    size_t count = 0;
    for (auto _ : state) {
        std::vector<FaceTriangle> triangles;
        if (!BuildFaceTriangles(f.face, triangles)) state.SkipWithError("face not covered");
        count = triangles.size();
        benchmark::DoNotOptimize(triangles.data());
    }
    state.counters["triangles"] = static_cast<double>(count);
    FinaliseAll();
}

void Circle(benchmark::State& state) {
    Face f = NewFace();
    AddLoop(f, Star(static_cast<int>(state.range(0)), 10));
    Run(state, f);
}

void StarFace(benchmark::State& state) {
    Face f = NewFace();
    AddLoop(f, Star(static_cast<int>(state.range(0)), 9.5L));
    Run(state, f);
}

void StarWithHoles(benchmark::State& state) {
    Face f = NewFace();
    const int holes = 100;
    // The holes take 400 of the points, so 10000 leaves 9600 for the outline.
    AddLoop(f, Star(static_cast<int>(state.range(0)) - 4 * holes, 9.5L));
    for (int k = 0; k < holes; ++k) {
        // Centres on radius 6 lie about 0.38 apart and a hole's diagonal is about 0.28, so
        // neighbours cannot touch.
        const Extended angle = 2 * M_PIl * k / holes;
        AddLoop(f, Hole(6 * std::cos(angle), 6 * std::sin(angle), 0.1L));
    }
    Run(state, f);
}

BENCHMARK(Circle)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(StarFace)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(StarWithHoles)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
