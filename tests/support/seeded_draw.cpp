/*
 * Scrambles a seed and an index into the start of a scene's own generator, so one scene can be
 * drawn without drawing those before it.
 */
#include "support/seeded_draw.h"

namespace kiv::test {

uint64_t Mixed(uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

Draw SceneDraw(uint64_t seed, int index) { return Draw(Mixed(seed ^ Mixed(static_cast<uint64_t>(index)))); }

Draw SceneDraw(uint64_t seed, int index, uint64_t salt) {
    return Draw(Mixed(Mixed(seed) ^ Mixed(static_cast<uint64_t>(index) + salt)));
}

}  // namespace kiv::test
