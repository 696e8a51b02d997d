#pragma once
// Scenes of exact contacts around openings: a box with a hole, a pocket, a
// groove, a slot, an inner void, two holes or a notch cut by bars, and a
// second solid (a peg, a lid, a ring, a slab with an opening of its own, an L
// or a plain box) flush with its walls, floors and rims, wholly or in part,
// every coordinate on a grid of 1/8; seen as typed, turned or moved far.
// Drawn from a seed and an index, the same on every machine and library.

#include <cstdint>
#include <string>

#include "support/cut_solids.h"

namespace kiv::test {

struct OpeningScene {
    std::string id;  // "seed:index"
    std::string description;
    CutSolid first, second;
    ObjectLines frame;  // after every piece's own lines
};

OpeningScene GenerateOpeningScene(uint64_t seed, int index);

// The same with two openings of the first solid touching at a corner alone:
// holes or pockets meeting corner to corner, or a hole at the inner corner of
// a notch; its id "seed:c<index>".
OpeningScene GenerateCornerOpeningScene(uint64_t seed, int index);

// Two holes of the first solid sharing one edge, corner to corner, and a
// second solid whose side lies in a plane through that edge (a box or a slab
// cut by it, two L's) or that fills a layer of one hole flush with its walls;
// its id "seed:e<index>".
OpeningScene GenerateSharedEdgeOpeningScene(uint64_t seed, int index);

// The same two holes and a second solid whose own edge stands on theirs: a
// box a quarter round it, or a box round it less a quarter; its id
// "seed:q<index>".
OpeningScene GenerateEdgeCornerOpeningScene(uint64_t seed, int index);

}  // namespace kiv::test
