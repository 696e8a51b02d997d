// The table of the edge and face contact test as Boolean commands, as kivdump's
// --boolean runs them: boxes stacked, side by side, overlapping in part, nearly
// flush or corner to corner, and a turned cube's edge on a box's top, each
// pushed into the other or held apart by less than the point tolerance or just
// beyond it, in four frames, under the four operations. The whole table is one
// round; building the operands is not timed.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "boolean_command.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "fresh_protocol_run.h"
#include "kernel/boolean_engine.h"
#include "platform/headless_ui.h"
#include "start/start_up.h"

namespace {

using namespace kiv;
using Lines = std::vector<std::string>;

std::string Transform(const std::string& code, const Vector3& v) {
    return "  " + code + "(" + FormatFixed(0, 12, v.x) + "," + FormatFixed(0, 12, v.y) + "," +
           FormatFixed(0, 12, v.z) + ")";
}

Lines Box(const Vector3& low, const Vector3& size) {
    return {"W rot,1,Projekt", Transform("S", size),
            Transform("T", {low.x + size.x / 2, low.y + size.y / 2, low.z + size.z / 2})};
}

struct Pair {
    Lines first, second;
};

// The second box as the offset places it: positive pokes in.
std::vector<Pair> BoxPairs(Extended o) {
    const Lines base = Box({0, 0, 0}, {2, 2, 2});
    return {{base, Box({1, 1, 2 - o}, {2, 2, 2})},
            {base, Box({2 - o, 1, 1}, {2, 2, 2})},
            {base, Box({-1, -0.5L, 2 - o}, {4, 3, 1})},
            {base, Box({1, 0.5L, 2 - o}, {0.999997L, 1, 1})},
            {base, Box({1, 1, 2 - o}, {0.999998L, 2, 2})},
            {base, Box({2 - o, 2 - o, 2 - o}, {1, 1, 1})}};
}

const Lines TurnedCube{"EW blau,1,Projekt", "  T(-0.5,-0.5,-0.5)", "  D(45,0,0)", "  D(0,0,30)"};

// A unit cube turned so that an edge is lowest, that edge the offset into the
// top of a box whose top is at z = 1.
std::vector<Pair> EdgesOnBoxes(Extended o, Extended cubeBottom) {
    Lines cube = TurnedCube;
    cube.push_back(Transform("T", {0, 0, 1 - o - cubeBottom}));
    return {{Box({-0.2L, -0.2L, 0}, {0.4L, 0.4L, 1}), cube},
            {Box({0, -1, 0}, {2, 2, 1}), cube},
            {Box({-1, -1, 0}, {2, 2, 1}), cube}};
}

Extended TurnedCubeBottom() {
    const Extended bottom = bench::RunFreshProtocol(TurnedCube) ? model().ObjectListTail->zMin : 0;
    FinaliseAll();
    return bottom;
}

const std::vector<Lines> Frames{{},
                                {"  D(0,0,30)", "  D(25,0,0)"},
                                {"  T(10000,-10000,10000)"},
                                {"  D(0,0,30)", "  D(25,0,0)", "  T(10000,-10000,10000)"}};

// The lines and more after them: a frame's, or the other operand's.
Lines Joined(Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

struct Case {
    Lines lines;  // the first operand's, then the second's
    int operation;
};

// Union, intersection and each difference of every pair in every frame at every offset.
std::vector<Case> Table() {
    const Extended bottom = TurnedCubeBottom();
    std::vector<Case> cases;
    for (const Lines& frame : Frames)
        for (const Extended o : {0.0L, 1e-7L, -1e-7L, 1e-6L, 3e-6L, 6e-6L, 9e-6L}) {
            std::vector<Pair> pairs = BoxPairs(o);
            for (Pair& p : EdgesOnBoxes(o, bottom)) pairs.push_back(std::move(p));
            for (const Pair& p : pairs) {
                const Lines first = Joined(p.first, frame), second = Joined(p.second, frame);
                const Lines both = Joined(first, second), swapped = Joined(second, first);
                for (const int operation : {BooleanUnion, BooleanIntersection, BooleanDifference})
                    cases.push_back({both, operation});
                cases.push_back({swapped, BooleanDifference});
            }
        }
    return cases;
}

void ContactTable(benchmark::State& state) {
    const std::vector<Case> cases = Table();
    HeadlessUi headless;
    setUi(&headless);
    int refused = 0;
    for (auto _ : state) {
        refused = 0;
        for (const Case& c : cases) {
            state.PauseTiming();
            const bool built = bench::RunFreshProtocol(c.lines) && model().ObjectCount == 2;
            state.ResumeTiming();
            if (!built) {
                state.SkipWithError("operands not built");
                break;
            }
            if (!bench::RunBooleanCommand(c.operation)) ++refused;
            state.PauseTiming();
            FinaliseAll();
            state.ResumeTiming();
        }
    }
    setUi(nullptr);
    state.counters["operations"] = static_cast<double>(cases.size());
    state.counters["refused"] = refused;
}

BENCHMARK(ContactTable)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
