// The bridges of a VRML polygon through the holes of one face: a square plate
// with k × k square holes in a grid (every hole corner as near to its
// neighbours as the next, so that many bridges tie), and the same plate with
// the holes turned a little so that the nearest bridges cross other holes.

#include <benchmark/benchmark.h>

#include <cmath>
#include <deque>
#include <vector>

#include "export/vrml_hole_chain.h"

namespace {

using namespace kiv;

struct Plate {
    std::deque<PointNode> points;
    std::vector<PointRing> rings;
    std::vector<size_t> holes;
};

PointRing Ring(Plate& plate, const std::vector<Vector3>& corners) {
    PointRing ring;
    for (const Vector3& c : corners) {
        plate.points.push_back(PointNode{});
        plate.points.back().position = c;
        ring.push_back(&plate.points.back());
    }
    return ring;
}

void MakePlate(Plate& plate, int k, Extended turn) {
    const Extended side = 3.0L * k + 1;
    plate.rings.push_back(Ring(plate, {{0, 0, 0}, {side, 0, 0}, {side, side, 0}, {0, side, 0}}));
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j) {
            const Extended cx = 3.0L * i + 2, cy = 3.0L * j + 2;
            std::vector<Vector3> corners;
            // Clockwise, as holes run.
            for (int c = 0; c < 4; ++c) {
                const Extended angle = turn - c * 1.5707963267948966L + 0.7853981633974483L;
                corners.push_back({cx + std::cos(angle), cy + std::sin(angle), 0});
            }
            plate.holes.push_back(plate.rings.size());
            plate.rings.push_back(Ring(plate, corners));
        }
}

void Chain(benchmark::State& state, Extended turn) {
    Plate plate;
    MakePlate(plate, int(state.range(0)), turn);
    for (auto _ : state) {
        HoleChain chain;
        if (!ChainHoles(plate.rings, 0, plate.holes, {0, 0, 1}, chain)) state.SkipWithError("no chain");
        benchmark::DoNotOptimize(chain.holes.size());
    }
    state.counters["holes"] = double(plate.holes.size());
}

void GridOfHoles(benchmark::State& state) { Chain(state, 0); }
void TurnedHoles(benchmark::State& state) { Chain(state, 0.3L); }

BENCHMARK(GridOfHoles)->Arg(4)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(TurnedHoles)->Arg(4)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace
