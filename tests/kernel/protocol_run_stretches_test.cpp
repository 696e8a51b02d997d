// Long protocol runs with deletions, a Boolean operation beside a faded object,
// edge splits and undo and redo in between: after every step each object's
// points, edges and faces lie in one piece of the global lists, in object
// order, with nothing else there, as a walk of the lists finds them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/boolean_commands.h"
#include "commands/object_fading.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "display/undo_history.h"
#include "kernel/boolean_engine.h"
#include "kernel/edge_split.h"
#include "protocol/object_store.h"
#include "support/boolean_cases.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"
#include "support/stretch_check.h"

namespace kiv::test {
namespace {

using ProtocolRunStretches = HeadlessModelTest;

// Cubes, spheres and tori in turn, each turned and moved.
ObjectLines ManyObjects(int count, int from) {
    ObjectLines lines;
    for (int i = from; i < from + count; ++i) {
        switch (i % 3) {
            case 0: lines.push_back("EW rot,1,Projekt"); break;
            case 1: lines.push_back("KUGEL12 blau,1,Projekt"); break;
            default:
                lines.push_back("TORUS gelb,1,Projekt");
                lines.push_back("  DEF(0.3,8,1,360,8)");
        }
        lines.push_back("  D(" + std::to_string(i % 90) + ",15,30)");
        lines.push_back("  T(" + std::to_string(i % 10 * 3) + "," + std::to_string(i / 10 * 3) + ",0)");
    }
    return lines;
}

Objektdaten* ObjectAt(long place) { return At(place, model().ObjectListHead, model().ObjectListTail); }

void Step(const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(model().ErrorCode, 0) << model().ErrorText;
    EXPECT_EQ(StretchFaults(), "");
    SaveUndoSnapshot();
}

// A new point in the middle of the object's first and last edges.
void SplitFirstAndLastEdges(Objektdaten* object) {
    for (EdgeNode* edge : {object->lastEdge, object->firstEdge}) {
        const Vector3 middle = 0.5L * (edge->startPoint->position + edge->endPoint->position);
        SplitEdgeAtPoint(object, edge, middle);
    }
}

void Unite(Objektdaten* a, Objektdaten* b) {
    ModelState& m = model();
    ClearSelection();
    AppendSelectionEntry(a, m.SelectionHead, m.SelectionTail);
    AppendSelectionEntry(b, m.SelectionHead, m.SelectionTail);
    PerformBooleanOperation(BooleanUnion, "rot", 1, 1, false);
}

TEST_F(ProtocolRunStretches, EveryStepLeavesTheStretchesInObjectOrder) {
    ASSERT_TRUE(RunProtocolLines(ManyObjects(60, 0))) << model().ErrorText;
    Step("a run of sixty objects");
    ASSERT_EQ(model().ObjectCount, 60);

    DeleteObject(1, ObjectAt(30));
    DeleteObject(1, ObjectAt(1));
    DeleteObject(1, model().ObjectListTail);
    Step("objects deleted in the middle, at the head and at the tail");

    ASSERT_TRUE(RunProtocolLines(ManyObjects(20, 60)));
    Step("objects appended after the deletions");

    FadeOutObject(ObjectAt(10));
    ObjectLines boxes = BoxLines({100, 0, 0}, {2, 2, 2});
    const ObjectLines second = BoxLines({101, 1, 1}, {2, 2, 2});
    boxes.insert(boxes.end(), second.begin(), second.end());
    ASSERT_TRUE(RunProtocolLines(boxes));
    const long before = model().ObjectCount;
    Unite(ObjectAt(before - 1), model().ObjectListTail);
    EXPECT_EQ(model().ObjectCount, before - 1);
    Step("a union beside a faded object");

    SplitFirstAndLastEdges(ObjectAt(5));
    SplitFirstAndLastEdges(model().ObjectListTail);
    Step("edges split");

    ASSERT_TRUE(RunProtocolLines(ManyObjects(15, 80)));
    Step("objects appended after the split");

    const long count = model().ObjectCount;
    Undo();
    EXPECT_EQ(StretchFaults(), "");
    EXPECT_LT(model().ObjectCount, count);
    Redo();
    EXPECT_EQ(StretchFaults(), "");
    EXPECT_EQ(model().ObjectCount, count);
    ASSERT_TRUE(RunProtocolLines(ManyObjects(5, 95)));
    Step("objects appended after undo and redo");
}

}  // namespace
}  // namespace kiv::test
