#pragma once
// Numbers drawn from a seed, the same on every machine and library: the
// generated scenes of the kernel tests draw with them.

#include <cstdint>
#include <random>

#include "core/vectors.h"

namespace kiv::test {

// Numbers of our own from the engine's raw bits: the standard distributions
// differ between libraries.
class Draw {
public:
    explicit Draw(uint64_t seed) : gen_(seed) {}
    Extended Uniform(Extended lo, Extended hi) {
        return lo + (hi - lo) * static_cast<Extended>(gen_() >> 11) * 0x1p-53L;
    }
    int Below(size_t n) { return static_cast<int>(((gen_() >> 32) * n) >> 32); }
    bool Chance(Extended p) { return Uniform(0, 1) < p; }

private:
    std::mt19937_64 gen_;
};

// Seeds of neighbouring scenes far apart.
uint64_t Mixed(uint64_t x);

// The draw of one scene of a seed.
Draw SceneDraw(uint64_t seed, int index);
// The draw of one scene of a kind that `salt` tells apart from the other
// kinds' draws of the same seed and index.
Draw SceneDraw(uint64_t seed, int index, uint64_t salt);

}  // namespace kiv::test
