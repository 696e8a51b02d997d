#pragma once
// A scene of exact contacts around openings judged by what needs no outside
// answer, and by the cells of its boxes: the operands as the cuts make them
// right, then every operation in both orders a closed solid of the volume and
// the Euler characteristic the cells give, a refusal only of an empty result
// with the message that nothing is left, vol(A u B) + vol(A n B) = vol(A) +
// vol(B), vol(A - B) = vol(A) - vol(A n B), and each order alike.

#include <array>

#include "support/contact_invariants.h"
#include "support/opening_scene_generator.h"

namespace kiv::test {

// In the order of `OperationsBothOrders`.
std::array<ContactCase, 6> RunOpeningCases(const OpeningScene& scene);

// The scene's lines: "first: ... less ... | second: ...", each piece with the frame's.
std::string SceneLines(const OpeningScene& scene);

}  // namespace kiv::test
