#pragma once
// Named scenes of solids in contact within the point tolerance or just beyond
// it, run through all four operations as the command runs them in several
// frames, judged by the invariants of support/contact_invariants.h, the
// volumes known by hand and the checks a scene adds.

#include <functional>
#include <string>
#include <vector>

#include "support/contact_invariants.h"
#include "support/contact_scenes.h"

namespace kiv::test {

// The indices of the operations in `Operations`.
constexpr size_t Union = 0, Common = 1, FirstLess = 2, SecondLess = 3;

// A volume known by hand, to `within`, of the operation of that index in `Operations`.
struct Known {
    size_t operation;
    Extended volume, within;
};

struct SettlingScene {
    std::string name;
    OperandSource first, second;
    bool thin = false;  // the common part is thinner than the tolerance
    std::vector<Known> known;
    bool firstCornerKept = false;  // the first operand's first corner stays a corner of the union
    Extended planeTolerance = PointTolerance;
    // Each operation again with the second operand made first: the same solid.
    bool bothOrders = false;
    // "frame | case" (CaseName) of cases still wrong for a fault outside the
    // settling: each must stay wrong, so that a mend shows.
    std::vector<std::string> stillWrong{};
    // A further look at each result, given the frame's name and the operation.
    std::function<void(const std::string& frame, size_t operation, Objektdaten& result, ContactCase& c)> look{};
};

// As typed, turned, moved far, turned and moved far.
extern const std::vector<Frame> SettlingFrames;

OperandSource InFrame(const OperandSource& source, const Frame& frame);

// Every operation of the scene in every frame.
void ExpectSettled(const SettlingScene& scene, const std::vector<Frame>& frames = SettlingFrames);

}  // namespace kiv::test
