// The point and segment texts in world and user coordinates against known
// directions, and the edge lines of a cuboid's edges.

#include "commands/info_texts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "commands/info_values.h"
#include "core/list.h"
#include "core/preferences.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

// Feeds points and edges to the info text functions and compares the resulting strings, and the
// numbers kept for copying, with directions worked out by hand. Bare segments are made from loose
// points that the fixture owns, while edge texts use a built cuboid whose faces supply the plane
// equations. A turned user system can be activated to check that the same geometry is reported in
// other coordinates.
class InfoTextsTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
    }
    void TearDown() override {
        // Points made by Node belong to no model list, so nothing but this loop frees them.
        for (PointNode* p : nodes_) FreeNode(p);
        PickSceneTest::TearDown();
    }
    PointNode* Node(const Vector3& position) {
        PointNode* p = NewNode<PointNode>();
        p->position = position;
        nodes_.push_back(p);
        return p;
    }
    // The user x axis is world y and the user y axis is world -x, with the origin at (1,0,0).
    // World (2,2,2) lies at (1,2,2) from that origin, which gives user coordinates (2,-1,2). The
    // system is appended to the model's list as well as made active, so it is not tracked in
    // nodes_.
    static void ActivateTurnedSystem() {
        BKSliste* system = NewNode<BKSliste>();
        system->name = "BKS1";
        system->origin = {1, 0, 0};
        system->xAxis = {0, 1, 0};
        system->yAxis = {-1, 0, 0};
        system->zAxis = {0, 0, 1};
        Append(system, model().UserSystemsHead, model().UserSystemsTail);
        model().ActiveUserSystem = system;
    }
    static EdgeNode* EdgeBetween(const Vector3& a, const Vector3& b) {
        for (EdgeNode* e = model().EdgeListHead; e; e = e->next)
            if ((test::Near(e->startPoint->position, a) && test::Near(e->endPoint->position, b)) ||
                (test::Near(e->startPoint->position, b) && test::Near(e->endPoint->position, a)))
                return e;
        return nullptr;
    }

private:
    std::vector<PointNode*> nodes_;
};

TEST_F(InfoTextsTest, ASegmentAlongZHasItsAxisAndPlaneAngles) {
    std::string text;
    SegmentInfoText(nullptr, Node({0, 0, 0}), Node({0, 0, 2}), text);
    EXPECT_EQ(text,
              "WKS:\nP1( 0.0/ 0.0/ 0.0) \n P2( 0.0/ 0.0/ 2.0) \n l =  2.0\nangle with x/y/z -axis\n"
              " 90.0/ 90.0/ 0.0\nangle with [xy]/[yz]/[zx] - plane\n 90.0/ 0.0/ 0.0");
    EXPECT_EQ(InfoValueKind(), InfoSegment);
    // The slots are the length, then the angles with the x, y and z axes, then those with the
    // [xy], [yz] and [zx] planes. A segment along z is at 90° to [xy] and lies parallel to the
    // other two planes.
    const std::array<Extended, 7> expected = {2, 90, 90, 0, 90, 0, 0};
    for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(static_cast<double>(InfoValues()[i]), double(expected[i]), 1e-12);
    ASSERT_EQ(recorder.segments.size(), 1u);  // drawn highlighted
}

TEST_F(InfoTextsTest, ASlantSegmentHasTheAnglesOfItsDirectionCosines) {
    std::string text;
    SegmentInfoText(nullptr, Node({1, 1, 1}), Node({2, 3, 3}), text);  // direction (1, 2, 2) / 3
    const std::array<Extended, 3> cosines = {1.0L / 3, 2.0L / 3, 2.0L / 3};
    const std::array<Extended, 7>& v = InfoValues();
    // The length is sqrt(1 + 4 + 4) = 3, so this bound is a relative error of 1e-9.
    EXPECT_LE(std::abs(v[0] - 3), 3e-9L);
    for (size_t i = 0; i < 3; ++i) {
        const Extended angle = std::acos(cosines[i]) * RadToDeg;
        EXPECT_LE(std::abs(v[1 + i] - angle), 1e-9L * angle);
    }
    // The angle with a plane is 90° minus the angle with its normal, so [xy] pairs with z, [yz]
    // with x and [zx] with y. Here z is at about 48.19°, which puts [xy] at about 41.81°.
    EXPECT_LE(std::abs(v[4] - (90 - v[3])), 1e-12L);
    EXPECT_LE(std::abs(v[5] - (90 - v[1])), 1e-12L);
    EXPECT_LE(std::abs(v[6] - (90 - v[2])), 1e-12L);
}

TEST_F(InfoTextsTest, AZeroLengthSegmentShowsOnlyItsLength) {
    std::string text;
    SegmentInfoText(nullptr, Node({1, 2, 3}), Node({1, 2, 3}), text);
    // Without a direction there are no angles, so the text stops after the length and its note.
    EXPECT_EQ(text, "WKS:\nP1( 1.0/ 2.0/ 3.0) \n P2( 1.0/ 2.0/ 3.0) \n l =  0.0\n l ~ 0");
    EXPECT_EQ(InfoCopyText(InfoSegment, 0), " 0.0");
    // The angle slot must read 0 and not keep a value from an earlier segment.
    EXPECT_EQ(InfoValues()[1], 0);
}

TEST_F(InfoTextsTest, UserSystemTextsComeInItsCoordinatesAndAxes) {
    ActivateTurnedSystem();
    std::string text;
    PointInfoTextInUserSystem({2, 2, 2}, text);
    EXPECT_EQ(text, "BKS1: P( 2.0/ -1.0/ 2.0) ");
    EXPECT_EQ(InfoCopyText(InfoPoint, 3), " 2.0, 2.0, 2.0");  // the world coordinates
    // The plain function keeps to world coordinates even while a user system is active.
    PointInfoText({2, 2, 2}, text);
    EXPECT_EQ(text, "WKS: P( 2.0/ 2.0/ 2.0) ");
    // Along the world y axis, the user x axis.
    SegmentInfoTextInUserSystem(nullptr, Node({1, 0, 0}), Node({1, 3, 0}), text);
    EXPECT_EQ(text,
              "BKS1:\nP1( 0.0/ 0.0/ 0.0) \n P2( 3.0/ 0.0/ 0.0) \n l =  3.0\nangle with x/y/z -axis\n"
              " 0.0/ 90.0/ 90.0\nangle with [xy]/[yz]/[zx] - plane\n 0.0/ 90.0/ 0.0");
}

TEST_F(InfoTextsTest, AnEdgeShowsItsCharacteristicAndTheEquationsOfItsTwoPlanes) {
    Build({"W blau,1,Projekt", "  S(2,3,4)"});
    const PointNode* first = model().ObjectListHead->firstPoint;
    EdgeNode* edge = nullptr;
    // Takes the first edge that touches the cuboid's first point, whichever way round it runs.
    for (EdgeNode* e = model().EdgeListHead; e && !edge; e = e->next)
        if (e->startPoint == first || e->endPoint == first) edge = e;
    ASSERT_NE(edge, nullptr);
    ASSERT_TRUE(edge->face1 && edge->face2);
    for (const uint8_t kind : {EdgeNormal, EdgeAuxiliary}) {
        // Overwriting the kind lets one edge cover both wordings; its planes do not depend on it.
        edge->kind = kind;
        const std::string characteristic =
            kind == EdgeNormal ? "characteristic: edge" : "characteristic: mantle line";
        std::string text;
        SegmentInfoText(edge, edge->startPoint, edge->endPoint, text);
        const size_t at = text.find("\n" + characteristic + "\n\nis in planes \n");
        ASSERT_NE(at, std::string::npos) << text;
        // Two equations follow, each of a plane the edge's two ends lie in.
        const std::string planes = text.substr(text.find("planes \n") + 8);
        ASSERT_EQ(std::count(planes.begin(), planes.end(), '\n'), 1) << planes;
        EXPECT_EQ(planes.find("undefined"), std::string::npos);
        ActivateTurnedSystem();
        SegmentInfoTextInUserSystem(edge, edge->startPoint, edge->endPoint, text);
        EXPECT_NE(text.find("\n" + characteristic + "\n\nis in planes \n"), std::string::npos) << text;
        // Switches the user system off again, so that the second kind starts in the same state as
        // the first.
        model().ActiveUserSystem = nullptr;
    }
}

TEST_F(InfoTextsTest, ASecondEdgeOnTheSameEndsAddsItsPlanes) {
    Build({"W blau,1,Projekt", "  S(2,3,4)"});
    EdgeNode* edge = model().ObjectListHead->firstEdge;
    ASSERT_TRUE(edge && edge->face1);
    EdgeNode* twin = NewNode<EdgeNode>();  // the other way round, with one face only
    twin->startPoint = edge->endPoint;
    twin->endPoint = edge->startPoint;
    twin->face2 = edge->face1;
    // The twin is never passed to SegmentInfoText, so it has to be in the model's edge list to be
    // found through its shared ends.
    Append(twin, model().EdgeListHead, model().EdgeListTail);
    std::string text, alone;
    SegmentInfoText(edge, edge->startPoint, edge->endPoint, text);
    const std::string twinHead = "\ndouble edge\n1.plane undefined\n";
    const size_t at = text.find(twinHead);
    ASSERT_NE(at, std::string::npos) << text;
    // The planes of the edge itself stand before, the twin's face after.
    const std::string planes = text.substr(text.find("planes \n") + 8, at - text.find("planes \n") - 8);
    // The twin's only face is the edge's face1, so its text must equal the first of the edge's own
    // equations. The comparison runs to the end of the text, which shows that nothing follows.
    EXPECT_EQ(text.substr(at + twinHead.size()), planes.substr(0, planes.find('\n')));
}

}  // namespace
}  // namespace kiv
