#pragma once
// Scenes where a union leaves one shell touching itself at a corner: a box
// united with a bar, then with a box that meets the first only at a corner of
// its own, on the first box's corner or at the middle of an edge of its
// bottom, its top falling away from the first box's bottom at a flat angle;
// the bar joins the two from within. The touching corner lies exact or a
// little off, within the tolerance. The whole scene turned or not, near the
// origin or near 1e4, at sizes from a hundredth to a hundred; drawn from a
// seed and an index, the same on every machine and library.

#include <cstdint>

#include "support/contact_scene_generator.h"

namespace kiv::test {

// Its id "seed:p<index>".
GeneratedScene GeneratePinchScene(uint64_t seed, int index);

}  // namespace kiv::test
