// Coplanar faces that cover a common area, against faces that only touch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/vectors.h"
#include "kernel/coplanar_face_overlap.h"
#include "support/loop_solids.h"
#include "support/model_fixture.h"

namespace kiv::test {
namespace {

using FaceOverlapTest = ModelTest;

struct Square {
    Extended x0, y0, size;
};

// The unit square facing up against a second figure facing down, in z = 0.
bool ShareArea(const std::vector<Square>& other) {
    std::vector<Vector3> corners = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    FaceLoopIndices second;
    for (const Square& s : other) {
        const int k = static_cast<int>(corners.size());
        corners.insert(corners.end(), {{s.x0, s.y0, 0}, {s.x0 + s.size, s.y0, 0}, {s.x0 + s.size, s.y0 + s.size, 0},
                                       {s.x0, s.y0 + s.size, 0}});
        // clockwise from above: the outer loop faces down; a further loop turns the other way
        if (second.empty()) second.push_back({k, k + 3, k + 2, k + 1});
        else second.push_back({k, k + 1, k + 2, k + 3});
    }
    Objektdaten* o = SolidFromLoops(corners, {{{0, 1, 2, 3}}, second});
    return FacesShareArea(o->firstFace, o->lastFace, Epsilon);
}

TEST_F(FaceOverlapTest, AreaAgainstTouching) {
    struct Case {
        std::string name;
        std::vector<Square> other;
        bool share;
    };
    const std::vector<Case> cases = {
        {"half over", {{0.5L, 0, 1}}, true},
        {"inside", {{0.25L, 0.25L, 0.5L}}, true},
        {"around", {{-1, -1, 3}}, true},
        {"equal", {{0, 0, 1}}, true},
        {"along a side", {{1, 0, 1}}, false},
        {"along part of a side", {{1, 0.5L, 1}}, false},
        {"at a corner", {{1, 1, 1}}, false},
        {"apart", {{3, 3, 1}}, false},
        {"a hair over", {{1 - Epsilon / 10, 0, 1}}, false},
        {"in the hole of a frame", {{-1, -1, 3}, {0, 0, 1}}, false},
        {"over the hole's rim", {{-1, -1, 3}, {0.5L, 0, 1}}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(ShareArea(c.other), c.share) << c.name;
}

}  // namespace
}  // namespace kiv::test
