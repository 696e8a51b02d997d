// Each circle solver over a few hundred random configurations in the floor plane; the time reported
// is per configuration.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "kernel/apollonius_solvers.h"
#include "kernel/circle_solutions.h"

namespace {

using namespace kiv;

constexpr int kConfigurations = 400;
// Unit normal along z at distance 0, the plane z = 0 in which each generated point lies.
const Plane kFloor{{0, 0, 1}, 0};

// One set of inputs shared by all the solvers, sized for the largest need: ThreeLines takes all
// six points, ThreeCircles all three radii. The others use the leading entries, so p[0] is a
// centre in one benchmark and a point on a line in another.
struct Configuration {
    Vector3 p[6];
    Extended r[3];
};

const std::vector<Configuration>& Configurations() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid and the benchmarks all solve the same problems.
    static const std::vector<Configuration> all = [] {
        // The fixed seed repeats the same configurations from run to run. The draws come from one
        // sequence, so an added or reordered draw changes the values after it.
        std::mt19937 random(132);
        std::uniform_real_distribution<double> coordinate(-10, 10), radius(0.2, 3);
        std::vector<Configuration> out(kConfigurations);
        for (Configuration& c : out) {
            for (Vector3& p : c.p) p = {coordinate(random), coordinate(random), 0};
            // From 0.2 up, so no circle shrinks to a point; circles may still overlap or lie
            // inside one another.
            for (Extended& r : c.r) r = radius(random);
        }
        return out;
    }();
    return all;
}

template <class Solve>
void Run(benchmark::State& state, Solve solve) {
    // Fetched before the loop, so that generating the configurations is not timed.
    const std::vector<Configuration>& all = Configurations();
    for (auto _ : state)
        for (const Configuration& c : all) solve(c);
    // Counts configurations, not rounds: 10 iterations give 4,000 items.
    state.SetItemsProcessed(state.iterations() * kConfigurations);
}

void ThreeCircles(benchmark::State& state) {
    Run(state, [](const Configuration& c) {
        CircleSolutionTable table;
        FurtherTouchPoints further;
        // Copies, because the sort swaps centres and radii in place while c is const and shared.
        // Copying and sorting are part of the measured time.
        Vector3 m[3] = {c.p[0], c.p[1], c.p[2]};
        Extended r[3] = {c.r[0], c.r[1], c.r[2]};
        SortCirclesByRadius(m[0], r[0], m[1], r[1], m[2], r[2]);
        CirclesTangentToThreeCircles(m[0], r[0], m[1], r[1], m[2], r[2], kFloor, table, further);
        benchmark::DoNotOptimize(table);
    });
}
void PointTwoCircles(benchmark::State& state) {
    Run(state, [](const Configuration& c) {
        CircleSolutionTable table;
        // The point comes first, so radii lag centres by one: the circles are p[1] with r[0] and
        // p[2] with r[1].
        CirclesThroughPointTangentToTwoCircles(c.p[0], c.p[1], c.r[0], c.p[2], c.r[1], kFloor, nullptr, nullptr, table);
        benchmark::DoNotOptimize(table);
    });
}
void LineTwoCircles(benchmark::State& state) {
    Run(state, [](const Configuration& c) {
        CircleSolutionTable table;
        CirclesTangentToLineAndTwoCircles(c.p[0], c.p[1], c.p[2], c.r[0], c.p[3], c.r[1], kFloor, nullptr, nullptr, table);
        benchmark::DoNotOptimize(table);
    });
}
void TwoPointsCircle(benchmark::State& state) {
    Run(state, [](const Configuration& c) {
        // The capacities here and below are the classical maximum number of solutions for each
        // problem: 2 for two points and a circle, 8 for two lines and a circle.
        CircleCandidates<2> out;
        CirclesThroughTwoPointsTangentToCircle(c.p[0], c.p[1], kFloor, c.p[2], c.r[0], nullptr, out);
        benchmark::DoNotOptimize(out);
    });
}
void PointLineCircle(benchmark::State& state) {
    Run(state, [](const Configuration& c) {
        CircleCandidates<4> out;
        CirclesThroughPointTangentToLineAndCircle(c.p[0], c.p[1], c.p[2], kFloor, c.p[3], c.r[0], nullptr, out);
        benchmark::DoNotOptimize(out);
    });
}
void TwoLinesCircle(benchmark::State& state) {
    Run(state, [](const Configuration& c) {
        CircleCandidates<8> out;
        CirclesTangentToTwoLinesAndCircle(c.p[0], c.p[1], c.p[2], c.p[3], kFloor, c.p[4], c.r[0], nullptr, out);
        benchmark::DoNotOptimize(out);
    });
}
void TwoPointsLine(benchmark::State& state) {
    Run(state, [](const Configuration& c) {
        CircleCandidates<2> out;
        // This solver and the two below are not given kFloor but a local plane beside the
        // candidates.
        Plane plane;
        CirclesThroughTwoPointsTangentToLine(c.p[0], c.p[1], c.p[2], c.p[3], out, plane);
        benchmark::DoNotOptimize(out);
    });
}
void TwoLinesPoint(benchmark::State& state) {
    Run(state, [](const Configuration& c) {
        CircleCandidates<2> out;
        Plane plane;
        CirclesTangentToTwoLinesThroughPoint(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], out, plane);
        benchmark::DoNotOptimize(out);
    });
}
void ThreeLines(benchmark::State& state) {
    Run(state, [](const Configuration& c) {
        CircleCandidates<4> out;
        Plane plane;
        CirclesTangentToThreeLines(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], out, plane);
        benchmark::DoNotOptimize(out);
    });
}

BENCHMARK(ThreeCircles);
BENCHMARK(PointTwoCircles);
BENCHMARK(LineTwoCircles);
BENCHMARK(TwoPointsCircle);
BENCHMARK(PointLineCircle);
BENCHMARK(TwoLinesCircle);
BENCHMARK(TwoPointsLine);
BENCHMARK(TwoLinesPoint);
BENCHMARK(ThreeLines);

}  // namespace
