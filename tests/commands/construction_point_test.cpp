/*
 * Runs PickConstructionPoint() on scripted input, a click on a corner of the object and an Esc
 * key, with the extended snap off and then on. Each round sets the preference, queues a snap
 * choice and the click or key, and only then calls Pick(), which returns the outputs as one
 * Result. The created flag tells who owns the point, so each Result ends in Release().
 */
#include <gtest/gtest.h>

#include "core/preferences.h"
#include "display/view_pixels.h"
#include "support/command_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

// The snap dialog closed on its first mode: a vertex, end point or crossing.
SnapDialogChoice VertexMode() {
    SnapDialogChoice choice;
    choice.ok = true;
    choice.mode = 0;
    return choice;
}

class ConstructionPointTest : public test::CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
        RegenerateScene(nullptr);
    }

    // The start values are no valid answers: ok and created are expected to be 0 or 1, so an
    // output left unwritten keeps its 9 and fails the check.
    struct Result {
        PointNode* point = nullptr;
        Objektdaten* object = nullptr;
        uint16_t key = 99;
        uint8_t ok = 9, created = 9;
    };
    static Result Pick() {
        Result r;
        PickConstructionPoint("select POINT", r.point, r.object, r.key, r.ok, r.created);
        return r;
    }
    static void Release(Result& r) {
        // Without created the point is a vertex still linked into the object, and freeing it would
        // damage the model.
        if (r.created) FreeNode(r.point);
    }
};

// Through the drawing the point is the model's vertex; through the snap
// dialog it is a copy that the caller owns.
TEST_F(ConstructionPointTest, AClickOnAVertexGivesItsPosition) {
    Objektdaten* cube = model().ObjectListHead;
    const Vector3 corner = cube->lastPoint->position;
    int32_t x = 0, y = 0;
    ASSERT_TRUE(SpacePointToPixel(corner, x, y));
    for (const uint8_t extended : {0, 1}) {
        SCOPED_TRACE(extended ? "snap dialog" : "drawing");
        prefs().ExtendedSnap = extended;
        ui.queueSnapChoice(VertexMode());
        ui.queueClick(x, y);

        Result r = Pick();

        EXPECT_EQ(r.ok, 1);
        EXPECT_EQ(r.key, 0);
        EXPECT_EQ(r.created, extended);
        ASSERT_NE(r.point, nullptr);
        EXPECT_TRUE(PointsEqual(r.point->position, corner));
        EXPECT_EQ(r.object, extended ? nullptr : cube);
        EXPECT_EQ(pick().SnapToEdges, 0);
        EXPECT_EQ(pick().SnapDialogConfirmed, 0);
        Release(r);
    }
}

TEST_F(ConstructionPointTest, EscAtThePickEndsIt) {
    for (const uint8_t extended : {0, 1}) {
        SCOPED_TRACE(extended ? "snap dialog" : "drawing");
        prefs().ExtendedSnap = extended;
        ui.queueSnapChoice(VertexMode());
        ui.queueKey(PickEscKey);

        Result r = Pick();

        EXPECT_EQ(r.ok, 0);
        EXPECT_EQ(r.key, PickEscKey);
        EXPECT_EQ(r.created, 0);
        Release(r);
    }
}

}  // namespace
}  // namespace kiv
