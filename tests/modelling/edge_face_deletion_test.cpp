// Deleting edges and faces by scripted picks in the front view, checked by the
// counts of a cube worked out by hand and by running the protocol again.

#include "modelling/edge_face_deletion.h"

#include <gtest/gtest.h>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/status_texts.h"
#include "picking/pick_scene_fixture.h"
#include "support/boolean_cases.h"

namespace kiv {
namespace {

struct Counts {
    long points, edges, faces;
    bool operator==(const Counts&) const = default;
};

Counts CountsOf(const Objektdaten* o) {
    return {Length(o->firstPoint, o->lastPoint), Length(o->firstEdge, o->lastEdge), Length(o->firstFace, o->lastFace)};
}

class EdgeFaceDeletionTest : public test::PickSceneTest {
protected:
    bool Shown(int n) const {
        for (const MessageRequest& request : ui.messages())
            if (request.text == MessageText(n)) return true;
        return false;
    }
};

TEST_F(EdgeFaceDeletionTest, AnEdgeOfACubeGoesWithItsTwoFacesAndTheStoredObjectReplays) {
    Build(test::BoxLines({0, 0, 0}, {2, 2, 2}));
    ClickAt({0, 1, 0});  // the middle of a bottom edge along y
    ui.queueKey(EscKey);
    DeleteEdgesOrFaces("KE");
    EXPECT_EQ(CountsOf(model().ObjectListTail), (Counts{8, 11, 4}));
    RegenerateScene(model().ProtocolHead);
    ASSERT_EQ(model().ErrorCode, 0) << model().ErrorText;
    EXPECT_EQ(CountsOf(model().ObjectListTail), (Counts{8, 11, 4}));
}

TEST_F(EdgeFaceDeletionTest, EscChangesNothing) {
    Build(test::BoxLines({0, 0, 0}, {2, 2, 2}));
    const auto before = ProtocolTexts();
    ui.queueKey(EscKey);
    DeleteEdgesOrFaces("KE");
    EXPECT_EQ(CountsOf(model().ObjectListTail), (Counts{8, 12, 6}));
    EXPECT_EQ(ProtocolTexts(), before);
}

TEST_F(EdgeFaceDeletionTest, AOneEdgeObjectIsRefused) {
    Build({"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,4,0)", "STRECKE blau,1,Projekt", "  DEF(0,1,3,0,3,3)"});
    ClickAt({0, 2, 0});
    ui.queueKey(EscKey);
    DeleteEdgesOrFaces("KE");
    EXPECT_TRUE(Shown(135));
    EXPECT_EQ(CountsOf(model().ObjectListHead), (Counts{2, 1, 0}));
}

}  // namespace
}  // namespace kiv
