// Changing the characteristic of edges by picks and by a drawn polyline on a
// straight curve in the front view: which edges end auxiliary, seen by their
// midpoints, in the model and after the whole protocol ran again.

#include "commands/edge_characteristic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/message_catalogue.h"
#include "display/view_state.h"
#include "picking/pick_scene_fixture.h"
#include "platform/pick_state.h"
#include "protocol/object_store.h"
#include "protocol/protocol_run.h"

namespace kiv {
namespace {

// A curve of four unit edges along y at height 1, and a segment above it.
const std::vector<std::string> Scene = {"KURVE rot,1,Projekt", "  DEF(0,t,1,0,4,4)", "STRECKE blau,1,Projekt",
                                        "  DEF(0,0,3,0,4,3)"};

class EdgeCharacteristicTest : public test::PickSceneTest {
protected:
    // The midpoints (y, z) of every auxiliary edge of the model.
    static std::set<std::pair<int, int>> AuxiliaryMidpoints() {
        std::set<std::pair<int, int>> found;
        for (const Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail))
            for (const EdgeNode* e : Walk(o->firstEdge, o->lastEdge))
                if (e->kind == EdgeAuxiliary) {
                    const Vector3 m = (e->startPoint->position + e->endPoint->position) * 0.5L;
                    found.insert({static_cast<int>(std::lround(m.y * 10)), static_cast<int>(std::lround(m.z * 10))});
                }
        return found;
    }
    static bool RerunWholeProtocol() {
        ClearModel();
        const ListEnds<Texte> lines{model().ProtocolHead, model().ProtocolTail};
        return RunProtocol("kvp", 0, lines) && RunProtocol("kvp", 1, lines);
    }
};

TEST_F(EdgeCharacteristicTest, ChosenEdgesToggleAndKeepTheirKindThroughANewRun) {
    struct Case {
        const char* name;
        int mode;
        std::vector<Vector3> clicks;  // then Esc (single edges) or Enter (polyline)
        bool segmentLocked;
        std::set<std::pair<int, int>> auxiliary;  // midpoints, tenths of units
        bool multiView = false;
    };
    const std::vector<Case> cases = {
        {"one edge", SingleEdges, {{0, 2.5L, 1}}, false, {{25, 10}}},
        {"the same edge twice", SingleEdges, {{0, 2.5L, 1}, {0, 2.5L, 1}}, false, {}},
        {"two objects", SingleEdges, {{0, 0.5L, 1}, {0, 2, 3}}, false, {{5, 10}, {20, 30}}},
        {"a locked object is left", SingleEdges, {{0, 2, 3}}, true, {}},
        // Down through the curve at 1.5 and 2.5; the locked segment is crossed too.
        {"crossed by a polyline",
         EdgesCrossedByPolyline,
         {{0, 1.5L, 4}, {0, 1.5L, 0}, {0, 2.5L, 0}, {0, 2.5L, 4}},
         true,
         {{15, 10}, {25, 10}}},
        {"a polyline needs one image plane",
         EdgesCrossedByPolyline,
         {{0, 1.5L, 4}, {0, 1.5L, 0}},
         false,
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();  // every case from the start-up state
        SetUp();
        ui.clear();
        Build(Scene);
        if (c.segmentLocked) ObjectNumber(2)->group = -1;
        view().OutlineOnly = 0;
        view().ViewPlanFront = c.multiView ? 1 : 0;
        // Each click is placed when its wait comes: a redraw may rescale the view.
        size_t next = 0;
        ui.onPickWait([&] {
            if (ui.picksLeft()) return;
            if (next < c.clicks.size()) ClickAt(c.clicks[next++]);
            else ui.queueKey(c.mode == SingleEdges ? PickEscKey : PickEnterKey);
        });
        int asked = 0;
        CmdChangeEdgeCharacteristic([&asked, &c]() -> std::optional<int> {
            if (asked++ > 0) return std::nullopt;
            return c.mode;
        });
        EXPECT_EQ(AuxiliaryMidpoints(), c.auxiliary);
        if (!c.auxiliary.empty()) {
            EXPECT_EQ(view().OutlineOnly, 1);
        }
        EXPECT_EQ(model().SelectionHead, nullptr);
        const bool refused = c.multiView;
        EXPECT_EQ(!ui.messages().empty() && ui.messages().back().text == MessageText(75), refused);
        EXPECT_EQ(asked, c.mode == SingleEdges || refused ? 1 : 2);
        ASSERT_TRUE(RerunWholeProtocol());
        EXPECT_EQ(AuxiliaryMidpoints(), c.auxiliary);
    }
}

}  // namespace
}  // namespace kiv
