// The shared solid check on built-in solids, and on solids broken on purpose:
// each fault must show up as the lines that name it, and nothing else.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "support/loop_solids.h"
#include "support/model_fixture.h"
#include "support/protocol_lines.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

// Build hands back the tail of the object list, which is the object appended last, so one test can
// build several solids in the same model. A failed run is only recorded there and doesn't stop the
// test; the callers therefore test the pointer before they use it.
class SolidCheckTest : public ModelTest {
protected:
    static Objektdaten* Build(const std::vector<std::string>& lines) {
        EXPECT_TRUE(RunProtocolLines(lines)) << lines[0] << ": " << model().ErrorText;
        return model().ObjectListTail;
    }
    // Not a true cube but a cuboid of 2 x 3 x 4, with 8 corners, 12 edges, 6 faces and volume 24;
    // the numbers expected in the tests below rest on this.
    static Objektdaten* Cube() { return Build({"W rot,1,Projekt", "  S(2,3,4)"}); }
};

// Counts lines, not occurrences: a line that holds the words twice still counts once.
long Mentioning(const std::vector<std::string>& failures, const std::string& words) {
    return std::count_if(failures.begin(), failures.end(),
                         [&](const std::string& line) { return line.find(words) != std::string::npos; });
}

TEST_F(SolidCheckTest, BuiltInSolidsPass) {
    struct Case {
        std::vector<std::string> lines;
        int genus;
    };
    // The torus is the one solid here with a hole through it. With genus 1 its V - E + F has to be
    // 2(1 - 1) = 0, where the others need 2.
    const std::vector<Case> cases{
        {{"W rot,1,Projekt", "  S(2,3,4)"}, 0},
        {{"PR12G2 rot,1,Projekt"}, 0},
        {{"KUGEL16 rot,1,Projekt"}, 0},
        {{"TORUS rot,1,Projekt", "  DEF(1,12,3,360,16)"}, 1},
        {{"HEXAEDER rot,1,Projekt"}, 0}, {{"STUFE rot,1,Projekt"}, 0}, {{"HX rot,1,Projekt"}, 0},
        {{"KWX rot,1,Projekt"}, 0}, {{"EKL rot,1,Projekt"}, 0}, {{"WALMX rot,1,Projekt"}, 0},
        {{"DODEKAEDER rot,1,Projekt"}, 0}, {{"IKOSAEDER rot,1,Projekt"}, 0}, {{"TETRAEDER rot,1,Projekt"}, 0},
        {{"OKTAEDER rot,1,Projekt"}, 0}, {{"PY5G1 rot,1,Projekt"}, 0},
    };
    for (const Case& c : cases) {
        Objektdaten* o = Build(c.lines);
        ASSERT_NE(o, nullptr);
        const std::vector<std::string> failures = SolidCheckFailures(*o, {.genus = c.genus});
        EXPECT_TRUE(failures.empty()) << c.lines[0] << ":\n" << JoinedFailures(failures);
    }
}

// The sign of this volume follows the stored normals, so +24 also shows that the faces of a
// freshly built cuboid look outward.
TEST_F(SolidCheckTest, CuboidVolumeByStoredNormalsIsItsOwn) {
    Objektdaten* o = Cube();
    ASSERT_NE(o, nullptr);
    EXPECT_NEAR(static_cast<double>(OrientedLoopVolume(*o)), 24.0, 1e-12);
}

// Without options the check takes genus 0 and expects 2, while this torus gives 0. The size is
// asserted as well, to show that a wrong genus brings up the Euler line and no other.
TEST_F(SolidCheckTest, TorusCountedAsGenusZeroFailsEuler) {
    Objektdaten* o = Build({"TORUS rot,1,Projekt", "  DEF(1,12,3,360,16)"});
    ASSERT_NE(o, nullptr);
    const std::vector<std::string> failures = SolidCheckFailures(*o);
    ASSERT_EQ(failures.size(), 1u) << JoinedFailures(failures);
    EXPECT_EQ(Mentioning(failures, "expected 2"), 1);
}

TEST_F(SolidCheckTest, MissingFaceLeavesFourEdgesOpen) {
    Objektdaten* o = Cube();
    ASSERT_NE(o, nullptr);
    FaceNode* face = o->lastFace;
    // Both sides of every edge are cleared before the node is freed; otherwise four edges would
    // keep a pointer to freed memory, and the check would follow it.
    for (EdgeNode* e : Walk(o->firstEdge, o->lastEdge)) {
        if (e->face1 == face) e->face1 = nullptr;
        if (e->face2 == face) e->face2 = nullptr;
    }
    Unlink(face, o->firstFace, o->lastFace);
    FreeNode(face);
    // Unlink is given only the two ends of the list, so the count has to be lowered by hand for
    // the object to stay consistent.
    --o->faceCount;
    const std::vector<std::string> failures = SolidCheckFailures(*o);
    EXPECT_EQ(Mentioning(failures, "bounds 1 faces"), 4) << JoinedFailures(failures);
    EXPECT_EQ(Mentioning(failures, "V - E + F = 8 - 12 + 5 = 1, expected 2"), 1) << JoinedFailures(failures);
}

TEST_F(SolidCheckTest, FaceTurnedInwardRunsItsEdgesTheWrongWay) {
    Objektdaten* o = Cube();
    ASSERT_NE(o, nullptr);
    // The break ends the loop after the first face, so just one face is turned. Normal and d
    // change sign together: that is the same plane seen from the other side, and the corners still
    // lie on it.
    for (FaceNode* face : Walk(o->firstFace, o->lastFace)) {
        face->plane.normal = -face->plane.normal;
        face->plane.d = -face->plane.d;
        break;
    }
    const std::vector<std::string> failures = SolidCheckFailures(*o);
    EXPECT_EQ(Mentioning(failures, "runs the same way"), 4) << JoinedFailures(failures);
    // Turning a face doesn't change which faces meet at an edge, so no line about the number of
    // faces may appear.
    EXPECT_EQ(Mentioning(failures, "bounds"), 0) << JoinedFailures(failures);
}

// With every face turned, two neighbours again run their common edge in opposite directions.
// Comparing faces with each other can't reveal this state; the sign of the volume can.
TEST_F(SolidCheckTest, AllFacesTurnedInwardGiveNegativeVolume) {
    Objektdaten* o = Cube();
    ASSERT_NE(o, nullptr);
    for (FaceNode* face : Walk(o->firstFace, o->lastFace)) {
        face->plane.normal = -face->plane.normal;
        face->plane.d = -face->plane.d;
    }
    EXPECT_NEAR(static_cast<double>(OrientedLoopVolume(*o)), -24.0, 1e-12);
    const std::vector<std::string> failures = SolidCheckFailures(*o);
    EXPECT_EQ(Mentioning(failures, "is not positive"), 1) << JoinedFailures(failures);
}

TEST_F(SolidCheckTest, CornerMovedOffItsPlanesFailsItsThreeFaces) {
    Objektdaten* o = Cube();
    ASSERT_NE(o, nullptr);
    PointNode* corner = o->firstPoint;
    // All three components are non-zero on purpose. The cuboid's planes are square to the axes, so
    // a shift with z = 0, say, would leave the corner on its horizontal face and only two faces
    // would complain.
    corner->position = corner->position + Vector3{0.01L, 0.02L, 0.03L};
    const std::vector<std::string> failures = SolidCheckFailures(*o);
    // The word after the number keeps point 1 from matching point 10 as well. The second count,
    // over all points, shows that no other corner is reported.
    EXPECT_EQ(Mentioning(failures, "point " + std::to_string(corner->number) + " lies"), 3)
        << JoinedFailures(failures);
    EXPECT_EQ(Mentioning(failures, "off its plane"), 3) << JoinedFailures(failures);
}

// A 2 x 2 x 2 block with a 1 x 1 tunnel through it: top and bottom have a hole
// each, so V - E + F = 16 - 24 + 10 = 2 = 2(1 - 1) + 2.
Objektdaten* TunnelBlock() {
    // Loops are listed so that neighbouring faces run a shared edge in opposite directions: the
    // bottom's hole goes 8 to 9, the tunnel wall 9 to 8. Outer loops run counter-clockwise seen
    // from outside and holes clockwise, as in 4, 5, 6, 7 against 12, 15, 14, 13 on the top.
    std::vector<Vector3> corners;
    for (const Extended z : {0.0L, 2.0L})
        for (const auto& [x, y] : {std::pair{0.0L, 0.0L}, {2.0L, 0.0L}, {2.0L, 2.0L}, {0.0L, 2.0L}})
            corners.push_back({x, y, z});
    // Same order as the outer corners, so here too the corner above number i is i + 4: 8 is (0.5,
    // 0.5, 0) and 12 is (0.5, 0.5, 2).
    for (const Extended z : {0.0L, 2.0L})
        for (const auto& [x, y] : {std::pair{0.5L, 0.5L}, {1.5L, 0.5L}, {1.5L, 1.5L}, {0.5L, 1.5L}})
            corners.push_back({x, y, z});
    // corners 0..3 outer bottom, 4..7 outer top, 8..11 tunnel bottom, 12..15 tunnel top
    return SolidFromLoops(corners, {{{4, 5, 6, 7}, {12, 15, 14, 13}},
                                    {{0, 3, 2, 1}, {8, 9, 10, 11}},
                                    {{0, 1, 5, 4}},
                                    {{1, 2, 6, 5}},
                                    {{2, 3, 7, 6}},
                                    {{3, 0, 4, 7}},
                                    {{9, 8, 12, 13}},
                                    {{10, 9, 13, 14}},
                                    {{11, 10, 14, 15}},
                                    {{8, 11, 15, 12}}});
}

TEST_F(SolidCheckTest, TunnelBlockCountsItsHoles) {
    Objektdaten* o = TunnelBlock();
    // The block's 8 less the tunnel's 1 x 1 x 2.
    EXPECT_NEAR(static_cast<double>(OrientedLoopVolume(*o)), 6.0, 1e-12);
    const std::vector<std::string> failures = SolidCheckFailures(*o, {.genus = 1});
    EXPECT_TRUE(failures.empty()) << JoinedFailures(failures);
    // Counted as genus 0, the same solid should give 2 plus its 2 inner loops, that is 4, but
    // gives 2.
    const std::vector<std::string> asSphere = SolidCheckFailures(*o);
    EXPECT_EQ(Mentioning(asSphere, "= 2, expected 4 (shells 1, genus 0, inner loops 2)"), 1) << JoinedFailures(asSphere);
}

TEST_F(SolidCheckTest, TunnelWallTurnedInwardIsFound) {
    Objektdaten* o = TunnelBlock();
    // The last loop list in TunnelBlock is a wall with a single loop of four edges, hence the 4
    // below. If the top or bottom came last, its two loops would make it 8, so the order of the
    // faces there matters.
    FaceNode* wall = o->lastFace;
    wall->plane.normal = -wall->plane.normal;
    wall->plane.d = -wall->plane.d;
    const std::vector<std::string> failures = SolidCheckFailures(*o, {.genus = 1});
    EXPECT_EQ(Mentioning(failures, "runs the same way"), 4) << JoinedFailures(failures);
}

// A block with a slot from the top, both prong tops one face: that face has two
// outer loops and counts as two, so V - E + F = 16 - 24 + 9 = 1 = 2 - 1.
TEST_F(SolidCheckTest, FaceOfTwoPiecesCountsTwice) {
    const std::vector<std::pair<Extended, Extended>> profile{{0, 0}, {3, 0}, {3, 2}, {2, 2},
                                                             {2, 1}, {1, 1}, {1, 2}, {0, 2}};  // x, z
    std::vector<Vector3> corners;
    // Corner i + 8 lies behind corner i, at y = 1.
    for (const Extended y : {0.0L, 1.0L})
        for (const auto& [x, z] : profile) corners.push_back({x, y, z});
    std::vector<FaceLoopIndices> faces{{{0, 1, 2, 3, 4, 5, 6, 7}}, {{15, 14, 13, 12, 11, 10, 9, 8}},
                                       {{2, 10, 11, 3}, {6, 14, 15, 7}}};
    // One side face for each profile edge from i to i + 1, with 7 going back to 0. Edges 2 and 6
    // are the prong tops at z = 2, which the face of two loops above already covers; adding them
    // again would give their edges three faces.
    for (int i = 0; i < 8; ++i)
        if (i != 2 && i != 6) faces.push_back({{i, i + 8, (i + 1) % 8 + 8, (i + 1) % 8}});
    Objektdaten* o = SolidFromLoops(corners, faces);
    // The profile is 3 x 2 less the 1 x 1 slot, and it is 1 deep.
    EXPECT_NEAR(static_cast<double>(OrientedLoopVolume(*o)), 5.0, 1e-12);
    const std::vector<std::string> failures = SolidCheckFailures(*o);
    EXPECT_TRUE(failures.empty()) << JoinedFailures(failures);
}

// Two unit cubes along one edge, that edge and its ends shared: the surface
// counts them once, 14 - 23 + 12 = 3, one less than two cubes apart.
TEST_F(SolidCheckTest, CubesAlongAnEdgeCountTheEdgeOnce) {
    std::vector<Vector3> corners;
    // The bits of i are the coordinates: corner 3 is (1, 1, 0) and corner 7 is (1, 1, 1), the ends
    // of the common edge.
    for (int i = 0; i < 8; ++i) corners.push_back({Extended(i % 2), Extended(i / 2 % 2), Extended(i / 4)});
    std::vector<int> second{3, 8, 9, 10, 7, 11, 12, 13};  // its corners (1, 1, 0) and (1, 1, 1) are the first's
    // Corners 0 and 4 of the second cube are skipped because they exist already as 3 and 7. The
    // six new ones get the numbers 8 to 13, in the order the list above uses them.
    for (int i = 1; i < 8; ++i)
        if (i != 4) corners.push_back({Extended(1 + i % 2), Extended(1 + i / 2 % 2), Extended(i / 4)});
    // The loops are given in a cube's own corner numbers and mapped through c, so both cubes get
    // the same outward faces whatever their numbers in the shared list.
    const auto cube = [](const std::vector<int>& c) {
        return std::vector<FaceLoopIndices>{{{c[0], c[2], c[3], c[1]}}, {{c[4], c[5], c[7], c[6]}},
                                            {{c[0], c[1], c[5], c[4]}}, {{c[2], c[6], c[7], c[3]}},
                                            {{c[0], c[4], c[6], c[2]}}, {{c[1], c[3], c[7], c[5]}}};
    };
    std::vector<FaceLoopIndices> faces = cube({0, 1, 2, 3, 4, 5, 6, 7});
    for (const FaceLoopIndices& f : cube(second)) faces.push_back(f);
    Objektdaten* o = SolidFromLoops(corners, faces);
    const std::vector<std::string> failures = SolidCheckFailures(*o, {.touchingShells = true, .boundaryEuler = 3});
    EXPECT_TRUE(failures.empty()) << JoinedFailures(failures);
    // The count of two separate cubes, 2 + 2, must be refused: allowing shells to touch doesn't
    // switch off the comparison with the given number.
    const std::vector<std::string> apart = SolidCheckFailures(*o, {.touchingShells = true, .boundaryEuler = 4});
    EXPECT_EQ(Mentioning(apart, "= 3, expected 4"), 1) << JoinedFailures(apart);
}

}  // namespace
}  // namespace kiv::test
