// Copying face colours from one object to another, face by face.

#include <gtest/gtest.h>

#include <vector>

#include "commands/attribute_commands.h"
#include "core/colour_text.h"
#include "core/list.h"
#include "core/model_state.h"
#include "kernel/face_colours.h"
#include "support/modelling_fixture.h"
#include "support/protocol_lines.h"

namespace kiv::test {
namespace {

using FaceColourCopyTest = HeadlessModelTest;

std::vector<int32_t> FaceColours(const Objektdaten& object) {
    std::vector<int32_t> colours;
    for (const FaceNode* f : Walk(object.firstFace, object.lastFace)) colours.push_back(f->colour);
    return colours;
}

// A cube (6 faces) painted face by face onto a cube and onto a prism of 8 faces,
// whose last two faces keep their colour.
TEST_F(FaceColourCopyTest, EachFaceTakesTheColourAtItsPlace) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt"}));
    ASSERT_TRUE(RunProtocolLines({"EW blau,1,Projekt", "  T(3,0,0)"}));
    ASSERT_TRUE(RunProtocolLines({"PR6G2 gelb,1,Projekt", "  T(6,0,0)"}));
    Objektdaten* cube = model().ObjectListHead;
    int32_t c = 1;
    for (FaceNode* f : Walk(cube->firstFace, cube->lastFace)) f->colour = c++;
    const std::vector<int32_t> painted = FaceColours(*cube);
    for (Objektdaten* target : {cube->next, model().ObjectListTail}) {
        const std::vector<int32_t> before = FaceColours(*target);
        ASSERT_GE(before.size(), painted.size());
        CopyFaceColours(*cube, *target);
        std::vector<int32_t> expected = painted;
        expected.insert(expected.end(), before.begin() + static_cast<long>(painted.size()), before.end());
        EXPECT_EQ(FaceColours(*target), expected);
    }
    EXPECT_EQ(FaceColours(*cube), painted);
}

}  // namespace
}  // namespace kiv::test
