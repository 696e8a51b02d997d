// Relinking the model's chains: after a swap or a split every chain walked
// from its start meets exactly the counted nodes, and ends in nil.

#include "core/model_chains.h"

#include <gtest/gtest.h>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_line_removal.h"
#include "core/object_lists.h"
#include "support/model_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

// Nodes met from the start until nil.
template <class N> int ChainLength(const N* start) {
    int n = 0;
    for (; start; start = start->next) ++n;
    return n;
}

class ModelChainsTest : public test::ModelTest {
protected:
    static Objektdaten* Object(int n) { return At(n, model().ObjectListHead, model().ObjectListTail); }
};

TEST_F(ModelChainsTest, SwappingTwoSolidsPutsTheSecondFirstInEveryChain) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt", "EW blau,1,Projekt", "  S(2,2,2)"}));
    Objektdaten* a = Object(1);
    Objektdaten* b = Object(2);
    SwapObjectOrder(a, b);
    const ModelState& m = model();
    EXPECT_EQ(m.ObjectListHead, b);
    EXPECT_EQ(m.ObjectListTail, a);
    EXPECT_EQ(b->next, a);
    EXPECT_EQ(a->next, nullptr);
    EXPECT_EQ(m.PointListHead, b->firstPoint);
    EXPECT_EQ(b->lastPoint->next, a->firstPoint);
    EXPECT_EQ(m.PointListTail, a->lastPoint);
    EXPECT_EQ(m.EdgeListHead, b->firstEdge);
    EXPECT_EQ(b->lastFace->next, a->firstFace);
    EXPECT_EQ(ChainLength(m.PointListHead), a->pointCount + b->pointCount);
    EXPECT_EQ(ChainLength(m.EdgeListHead), a->edgeCount + b->edgeCount);
    EXPECT_EQ(ChainLength(m.FaceListHead), a->faceCount + b->faceCount);
}

TEST_F(ModelChainsTest, SwappingAnObjectWithoutFacesIsRefused) {
    ASSERT_TRUE(test::RunProtocolLines({"STRECKE rot,1,Projekt", "  DEF(0,0,0,1,1,1)", "EW blau,1,Projekt"}));
    EXPECT_DEBUG_DEATH(SwapObjectOrder(Object(1), Object(2)), "");
    EXPECT_EQ(model().ObjectListHead, Object(1));  // unchanged where the check does not stop the run
}

TEST_F(ModelChainsTest, TheSplitGivesOneChainOfVisibleAndOneOfFadedObjects) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt", "STRECKE rot,1,Projekt", "  DEF(0,0,0,1,1,1)",
                                        "EW rot,1,Projekt", "  T(3,0,0)", "STRECKE rot,1,Projekt",
                                        "  DEF(5,0,0,6,1,1)", "EW rot,1,Projekt", "  T(9,0,0)"}));
    for (int n : {2, 3}) Object(n)->visible = 0;  // a segment and a cube faded out
    const VisibilitySplit split = SplitModelListsByVisibility();
    EXPECT_EQ(split.visible.first, Object(1));
    EXPECT_EQ(split.visible.last, Object(5));
    EXPECT_EQ(split.faded.first, Object(2));
    EXPECT_EQ(split.faded.last, Object(3));
    EXPECT_EQ(split.visible.objects, 3);
    EXPECT_EQ(split.faded.objects, 2);
    const ChainTotals* chains[] = {&split.visible, &split.faded};
    for (const ChainTotals* chain : chains) {
        EXPECT_EQ(ChainLength(chain->first->firstPoint), chain->points);
        EXPECT_EQ(ChainLength(chain->first->firstEdge), chain->edges);
        Objektdaten* faced = chain->first;
        while (!faced->firstFace) faced = faced->next;
        EXPECT_EQ(ChainLength(faced->firstFace), chain->faces);
    }
    EXPECT_EQ(split.visible.points, 8 + 2 + 8);
    EXPECT_EQ(split.faded.faces, 6);

    // As the caller does: the faded chain after the visible one, so that every node is in the lists again.
    ModelState& m = model();
    Object(5)->lastPoint->next = Object(2)->firstPoint;
    Object(5)->lastEdge->next = Object(2)->firstEdge;
    Object(5)->lastFace->next = Object(3)->firstFace;
    m.PointListTail = Object(3)->lastPoint;
    m.EdgeListTail = Object(3)->lastEdge;
    m.FaceListTail = Object(3)->lastFace;
}

// A faded object without edges between two with edges must not end the faded
// chain of edges, nor one without points the chain of points.
TEST_F(ModelChainsTest, AnObjectWithoutEdgesDoesNotEndTheChainOfEdges) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt", "EW rot,1,Projekt", "  T(3,0,0)", "STRECKE rot,1,Projekt",
                                        "  DEF(5,0,0,6,1,1)", "EW rot,1,Projekt", "  T(9,0,0)",
                                        "EW rot,1,Projekt", "  T(12,0,0)"}));
    ModelState& m = model();
    Objektdaten* bare = Object(3);  // the segment, left with its points only
    Unlink(bare->firstEdge, m.EdgeListHead, m.EdgeListTail);
    FreeNode(bare->firstEdge);
    bare->firstEdge = bare->lastEdge = nullptr;
    bare->edgeCount = 0;
    --m.EdgeCount;
    for (int n : {2, 3, 4}) Object(n)->visible = 0;
    const VisibilitySplit split = SplitModelListsByVisibility();
    EXPECT_EQ(ChainLength(split.faded.first->firstEdge), split.faded.edges);
    EXPECT_EQ(split.faded.edges, 24);
    EXPECT_EQ(ChainLength(split.faded.first->firstPoint), split.faded.points);
    EXPECT_EQ(ChainLength(split.visible.first->firstEdge), split.visible.edges);

    // Every node back in the global lists, the faded chain after the visible one.
    Object(5)->lastPoint->next = Object(2)->firstPoint;
    Object(5)->lastEdge->next = Object(2)->firstEdge;
    Object(5)->lastFace->next = Object(2)->firstFace;
    m.PointListTail = Object(4)->lastPoint;
    m.EdgeListTail = Object(4)->lastEdge;
    m.FaceListTail = Object(4)->lastFace;
}

TEST_F(ModelChainsTest, DeletingTheLinesOfTheOnlyObjectEmptiesTheProtocol) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt", "  T(1,0,0)", "  D(0,0,30)"}));
    ModelState& m = model();
    AppendSelectionEntry(Object(1), m.SelectionHead, m.SelectionTail);
    DeleteSelectedObjectLines(m.SelectionHead, m.SelectionTail);
    EXPECT_EQ(m.ProtocolLineCount, 0);
    EXPECT_EQ(m.ProtocolHead, nullptr);
    EXPECT_EQ(m.ProtocolTail, nullptr);
    EXPECT_EQ(m.ObjectCount, 1);
}

TEST_F(ModelChainsTest, DeletingTheLinesOfOneObjectKeepsTheOthers) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt", "  T(1,0,0)", "EW blau,1,Projekt", "EW gelb,1,Projekt",
                                        "  S(2,2,2)"}));
    ModelState& m = model();
    AppendSelectionEntry(Object(2), m.SelectionHead, m.SelectionTail);
    AppendSelectionEntry(Object(3), m.SelectionHead, m.SelectionTail);
    DeleteSelectedObjectLines(m.SelectionHead, m.SelectionTail);
    EXPECT_EQ(m.ProtocolLineCount, 2);
    EXPECT_EQ(m.ProtocolHead->line, "EW rot,1,Projekt");
    EXPECT_EQ(m.ProtocolTail->line, "  T(1,0,0)");
    EXPECT_EQ(m.ProtocolTail->next, nullptr);
}

}  // namespace
}  // namespace kiv
