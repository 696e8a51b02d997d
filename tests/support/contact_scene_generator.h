#pragma once
// Scenes of two solids of the catalogue, the second resting with a corner, an
// edge or a face on a corner, an edge or a face of the first, within the
// point tolerance or a little beyond it, seen in a frame: drawn from a seed
// and an index, the same on every machine and library.

#include <cstdint>
#include <string>
#include <vector>

#include "core/model_records.h"
#include "support/boolean_cases.h"

namespace kiv::test {

// A solid's lines and its corners as they build them, worked out by the
// generator: a check that the scene is the one described.
struct DrawnSolid {
    ObjectLines lines;
    std::vector<Vector3> corners;
};

struct GeneratedScene {
    std::string id;  // "seed:index"
    std::string description;
    OperandSource first, second;
    std::vector<DrawnSolid> solids;  // every solid the operands are made of
    Extended depth = 0;  // how far their common part reaches across the contact
    bool thin = true;    // that common part is too thin to be a solid
    bool drawn = false;  // false when no draw gave lines the protocol builds unchanged
};

// A common part shallower than this may be refused: settling moves either
// side by up to the tolerance.
constexpr Extended ThinContactDepth = 3 * Epsilon;

GeneratedScene GenerateContactScene(uint64_t seed, int index);
// An edge of the upper solid across a face of the lower from the face's
// outline, its end there within the tolerance and mostly beyond it elsewhere:
// the sliver it cuts meets the outline at a corner.
GeneratedScene GenerateOutlineContactScene(uint64_t seed, int index);

// The scene `place` draws, drawn again until the protocol builds it as drawn
// (a thousand tries at most), named "seed:" and the name given.
template <class Place> GeneratedScene DrawnScene(Place place, uint64_t seed, const std::string& name) {
    GeneratedScene scene;
    for (int attempt = 0; attempt < 1000 && !scene.drawn; ++attempt) scene = place();
    scene.id = std::to_string(seed) + ":" + name;
    return scene;
}

}  // namespace kiv::test
