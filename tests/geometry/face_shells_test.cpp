// Faces joined into shells by their shared edges: a closed solid is one
// shell whatever way its planes face, the turns found tell exactly which
// planes disagree, and the volume it bounds which way they face; an open one,
// and a face with a hole, stay alone.

#include "geometry/face_shells.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/duplicate_index.h"
#include "core/object_fixture.h"

namespace kiv::test {
namespace {

class FaceShellsTest : public ObjectTest {
protected:
    static std::vector<FaceNode*> Faces(const Objektdaten* o) { return StretchNodes(o->firstFace, o->lastFace); }
    static void Turn(FaceNode* face) { face->plane = {-face->plane.normal, -face->plane.d}; }
};

TEST_F(FaceShellsTest, ACubeIsOneShellAndItsTurnedPlanesAreFound) {
    const Cube cube = BuildCube();
    const std::vector<bool> turned{true, false, false, true, false, true};
    for (size_t f = 0; f < 6; ++f)
        if (turned[f]) Turn(cube.faces[f]);
    const FaceShells shells = GroupFacesIntoShells(Faces(cube.object));
    EXPECT_EQ(shells.count, 1);
    for (size_t f = 0; f < 6; ++f) {
        EXPECT_EQ(shells.shell[f], 0) << f;
        EXPECT_EQ(shells.against[f] != shells.against[0], turned[f] != turned[0]) << f;
    }
    // The cube's own planes face out; the first face, which the others are
    // told against, was turned in.
    EXPECT_EQ(shells.facesOut[0], turned[0] ? -1 : 1);
}

TEST_F(FaceShellsTest, AnOpenBoxAndAFaceWithAHoleStayAlone) {
    Cube open = BuildCube();
    FreeList(open.faces[5]->firstEdgeUse, open.faces[5]->lastEdgeUse);  // the lid's boundary gone
    open.faces[5]->edgeCount = 0;
    FaceShells shells = GroupFacesIntoShells(Faces(open.object));
    EXPECT_EQ(shells.count, 0);
    for (const int32_t s : shells.shell) EXPECT_EQ(s, -1);

    // A second, smaller square inside the bottom face: two loops.
    const Cube cube = BuildCube();
    PointNode* inner[4];
    for (int i = 0; i < 4; ++i) inner[i] = AddPoint(cube.object, 0.25L + 0.5L * (i & 1), 0.25L + 0.5L * (i >> 1), 0);
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{1, 3}, std::pair{3, 2}, std::pair{2, 0}})
        AddUse(cube.faces[4], AddEdge(cube.object, inner[a], inner[b]));
    shells = GroupFacesIntoShells(Faces(cube.object));
    EXPECT_EQ(shells.shell[4], -1);
    EXPECT_EQ(shells.count, 1);  // the other five still meet along their own edges
    EXPECT_EQ(shells.facesOut[0], 0);  // but bound no volume without the bottom
}

}  // namespace
}  // namespace kiv::test
