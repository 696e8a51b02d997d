// The vertex and the edge search at a click on a drawing of 10,000 edges:
// 2,500 squares in the front view, each its own object. The worst case is a
// click that hits nothing; the other clicks hit the last object.

#include <benchmark/benchmark.h>

#include <string>

#include "core/list.h"
#include "core/model_state.h"
#include "core/text_lines.h"
#include "display/drawing_frame.h"
#include "display/regenerate.h"
#include "display/view_commands.h"
#include "display/view_pixels.h"
#include "picking/click_search.h"
#include "start/start_up.h"

namespace {

using namespace kiv;

// Measures how long a click takes to find a vertex or an edge in a drawn grid of squares.
// BuildSquares writes the protocol, regenerates the scene and fits the drawing to a device size; a
// function passed in then turns a point of the model into the pixel to click, and the search runs
// on that pixel in every round. The pixel depends on the objects and the view, so it can only be
// worked out after BuildSquares has succeeded.
constexpr int Side = 50;  // squares along y and z

bool BuildSquares(benchmark::State& state) {
    InitialiseAll();
    ModelState& m = model();
    for (int i = 0; i < Side; ++i) {
        for (int j = 0; j < Side; ++j) {
            // Two lines make one square, hence the 2 added to the line count. The shift is twice
            // the index, so the last square, i = j = 49, gets T(0,98,98).
            AppendTextLine("QYZ rot,1,Projekt", m.ProtocolHead, m.ProtocolTail);
            AppendTextLine("  T(0," + std::to_string(2 * i) + "," + std::to_string(2 * j) + ")", m.ProtocolHead,
                           m.ProtocolTail);
            m.ProtocolLineCount += 2;
        }
    }
    ChooseParallelView(FrontViewTag);
    // Up to here the lines are only appended; the flag has to be set before RegenerateScene is
    // called.
    m.ReinterpretPending = 1;
    RegenerateScene(nullptr);
    if (m.ErrorCode != 0 || !FitDrawingToDevice(1280, 1024)) {
        state.SkipWithError("the squares were not drawn");
        return false;
    }
    state.counters["edges"] = static_cast<double>(m.EdgeCount);
    return true;
}

// Between four squares: no vertex or edge within the tolerance.
void PixelOfGap(int32_t& x, int32_t& y) { SpacePointToPixel({0, 49.5L, 49.5L}, x, y); }

// Late refers to the object: this is the first point of the last object in the list.
void PixelOfLastVertex(int32_t& x, int32_t& y) { SpacePointToPixel(model().ObjectListTail->firstPoint->position, x, y); }

void PixelOfLastEdge(int32_t& x, int32_t& y) {
    const EdgeNode* edge = model().ObjectListTail->lastEdge;
    // The midpoint of the edge keeps the click as far as possible from both its ends.
    SpacePointToPixel(0.5L * (edge->startPoint->position + edge->endPoint->position), x, y);
}

void VertexSearch(benchmark::State& state, void (*pixel)(int32_t&, int32_t&)) {
    if (!BuildSquares(state)) return;
    int32_t x = 0, y = 0;
    pixel(x, y);
    ModelState& m = model();
    for (auto _ : state) {
        int32_t button = 1;
        uint16_t key = 0;
        PointNode* vertex = nullptr;
        Objektdaten* object = nullptr;
        PickVertexAtClick(SearchAtPixel, x, y, button, vertex, object, key);
        benchmark::DoNotOptimize(vertex);
        // Empties the list of marked points, so that marks left by one search cannot pile up over
        // the rounds. This call is part of the measured time.
        FreeList(m.MarkedPointsHead, m.MarkedPointsTail);
    }
    FinaliseAll();
}

void EdgeSearch(benchmark::State& state, void (*pixel)(int32_t&, int32_t&)) {
    if (!BuildSquares(state)) return;
    int32_t x = 0, y = 0;
    pixel(x, y);
    for (auto _ : state) {
        // Fresh copies let each round start from the same click, whatever the search does to its
        // arguments.
        int32_t cx = x, cy = y, button = 1;
        uint16_t key = 0;
        EdgeNode* edge = nullptr;
        PointNode* nearEnd = nullptr;
        PointNode* farEnd = nullptr;
        Objektdaten* object = nullptr;
        PickEdgeAtClick(SearchAtPixel, cx, cy, button, edge, nearEnd, farEnd, object, key);
        benchmark::DoNotOptimize(edge);
    }
    FinaliseAll();
}

void VertexSearchMissing(benchmark::State& state) { VertexSearch(state, PixelOfGap); }
void VertexSearchHittingLate(benchmark::State& state) { VertexSearch(state, PixelOfLastVertex); }
void EdgeSearchMissing(benchmark::State& state) { EdgeSearch(state, PixelOfGap); }
void EdgeSearchHittingLate(benchmark::State& state) { EdgeSearch(state, PixelOfLastEdge); }

BENCHMARK(VertexSearchMissing)->Unit(benchmark::kMicrosecond);
BENCHMARK(VertexSearchHittingLate)->Unit(benchmark::kMicrosecond);
BENCHMARK(EdgeSearchMissing)->Unit(benchmark::kMicrosecond);
BENCHMARK(EdgeSearchHittingLate)->Unit(benchmark::kMicrosecond);

}  // namespace
