#pragma once
// Scenes of boxes touching in two or three places at once, each contact at an
// offset of its own within the point tolerance or exact: a box on another in
// its corner, flush with two of its sides; a box beside another, its floor and
// front flush with the other's; a box in the notch of an L-shaped result of an
// earlier difference, against both walls, on the floor or flush with the top;
// a box on the result of an earlier union, beside the box that union put on
// top. The whole scene turned or not, near the origin or near 1e4, at sizes
// from a hundredth up to 1e5; drawn from a seed and an index, the same on
// every machine and library.

#include <cstdint>

#include "support/contact_scene_generator.h"

namespace kiv::test {

GeneratedScene GenerateSeveralContactsScene(uint64_t seed, int index);

}  // namespace kiv::test
