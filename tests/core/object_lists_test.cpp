// Object searches, selections with their highlighting, edge references, the
// searches over working records and the face-loop operations.

#include "core/object_lists.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/model_state.h"
#include "core/preferences.h"
#include "platform/display_services.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

// Records what the core asked the display to draw.
struct RecordingDisplay : DisplayServices {
    // Kept in call order with repeats, so a test can check the drawing order as well as the set.
    std::vector<Objektdaten*> highlighted;
    int segmentDraws = 0;
    std::vector<std::pair<PointNode*, PointNode*>> markerRanges;
    void highlightObject(Objektdaten* object) override { highlighted.push_back(object); }
    void drawMarkedSegments() override { ++segmentDraws; }
    void drawPointMarkers(ListEnds<PointNode> chain) override {
        markerRanges.emplace_back(chain.head, chain.tail);
    }
};

// Objects live in the model's list, while listHead and listTail hold a separate selection that the
// tests pass as an operand. The display member records drawing requests in place of a real screen.
class ObjectListTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        setDisplayServices(&display);
    }
    void TearDown() override {
        // The display is a member of the fixture and dies with it, so the core must let go of the
        // pointer first.
        setDisplayServices(nullptr);
        // The operand list belongs to the test and is not reachable from the model, so it is freed
        // here.
        FreeList(listHead, listTail);
        ModelTest::TearDown();
    }

    // Only the object list is extended and ObjectCount stays as it is; the searches tested here
    // are given list ends.
    static Objektdaten* NewObject(uint8_t visible = 1, int32_t group = 1) {
        Objektdaten* object = NewNode<Objektdaten>();
        object->visible = visible;
        object->group = group;
        Append(object, model().ObjectListHead, model().ObjectListTail);
        return object;
    }
    static Objektdaten* NewTextObject(uint8_t visible = 1) {
        Objektdaten* object = NewObject(visible);
        object->textData = new textobjekt{};  // owned by the object; freed with it
        return object;
    }
    // Turns a selection into a vector so that one comparison covers contents, order and repeats.
    static std::vector<Objektdaten*> Objects(ListEnds<SelectionEntry> selection) {
        std::vector<Objektdaten*> out;
        for (SelectionEntry* entry : selection) out.push_back(entry->object);
        return out;
    }
    // Marked points and marked segments are both chains of PointNode, so one helper fills either.
    static PointNode* AddPoint(PointNode*& head, PointNode*& tail, const Vector3& position) {
        PointNode* point = NewNode<PointNode>();
        point->position = position;
        Append(point, head, tail);
        return point;
    }

    RecordingDisplay display;
    SelectionEntry* listHead = nullptr;  // an operand list of the test
    SelectionEntry* listTail = nullptr;
};

// ---------------------------------------------------------------- object searches

TEST_F(ObjectListTest, StateSearchesSkipTextObjectsUnlessTheyArePickable) {
    ModelState& m = model();
    Objektdaten* text1 = NewTextObject();
    Objektdaten* solid = NewObject();
    Objektdaten* faded = NewObject(0);
    Objektdaten* text2 = NewTextObject();
    Objektdaten* head = m.ObjectListHead;
    Objektdaten* tail = m.ObjectListTail;

    // The list is text1, solid, faded, text2. Both text objects are visible, yet the first and the
    // last match are solid while text objects cannot be picked.
    EXPECT_EQ(FirstObjectWithState(1, {head, tail}), solid);
    EXPECT_EQ(LastObjectWithState(1, {head, tail}), solid);
    EXPECT_EQ(FirstObjectWithState(0, {head, tail}), faded);
    prefs().TextObjectsPickable = 1;
    EXPECT_EQ(FirstObjectWithState(1, {head, tail}), text1);
    EXPECT_EQ(LastObjectWithState(1, {head, tail}), text2);
    // A stretch of the object list: the search ends at its last object.
    EXPECT_EQ(LastObjectWithState(1, {head, faded}), solid);
    // An empty pair of ends is a valid argument and yields null.
    EXPECT_EQ(FirstObjectWithState(1, {}), nullptr);
}

TEST_F(ObjectListTest, IndexOfObjectInAnEmptyListIsZero) {
    Objektdaten* object = NewNode<Objektdaten>();
    EXPECT_EQ(IndexOf(object, model().ObjectListHead, model().ObjectListTail), 0);
    // The object was never put in a list, so the test still owns it.
    FreeNode(object);
}

// ---------------------------------------------------------------- selections

TEST_F(ObjectListTest, AnObjectIsListedAtMostOnce) {
    Objektdaten* a = NewObject();
    Objektdaten* b = NewObject();
    EXPECT_TRUE(AppendSelectionEntry(a, listHead, listTail));
    EXPECT_TRUE(AppendSelectionEntry(b, listHead, listTail));
    // Remembered to show that a refused entry leaves the tail where it was, not merely the same
    // contents.
    SelectionEntry* const tailBefore = listTail;
    // A repeat and a null object are both refused with false and add no entry.
    EXPECT_FALSE(AppendSelectionEntry(a, listHead, listTail));
    EXPECT_FALSE(AppendSelectionEntry(nullptr, listHead, listTail));
    EXPECT_EQ(Objects({listHead, listTail}), (std::vector<Objektdaten*>{a, b}));
    EXPECT_EQ(listTail, tailBefore);
    EXPECT_EQ(Length(listHead, listTail), 2);
}

TEST_F(ObjectListTest, FindAndContains) {
    Objektdaten* a = NewObject();
    Objektdaten* b = NewObject();
    EXPECT_FALSE(SelectionListContains(a, {listHead, listTail}));  // empty list
    AppendSelectionEntry(a, listHead, listTail);
    EXPECT_EQ(FindSelectionEntry(a, {listHead, listTail}), listHead);
    EXPECT_EQ(FindSelectionEntry(b, {listHead, listTail}), nullptr);
    // Null is not found even in a list that has entries.
    EXPECT_FALSE(SelectionListContains(nullptr, {listHead, listTail}));
    EXPECT_TRUE(SelectionListContains(a, {listHead, listTail}));

    SelectionEntry* entry = FindSelectionEntry(a, {listHead, listTail});
    // Unlink takes the entry out of the list but does not free it, so FreeNode follows. With the
    // only entry gone the head must become null.
    ASSERT_TRUE(Unlink(entry, listHead, listTail));
    FreeNode(entry);
    EXPECT_EQ(listHead, nullptr);
    EXPECT_FALSE(SelectionListContains(a, {listHead, listTail}));
}

TEST_F(ObjectListTest, CopySelectionListFiltersByMode) {
    Objektdaten* shown = NewObject();
    Objektdaten* faded = NewObject(0);
    Objektdaten* locked = NewObject(1, -2);
    Objektdaten* gone = NewNode<Objektdaten>();  // not in the object list any more
    // The entries are made by hand because AppendSelectionEntry would refuse the second `shown`.
    // The five entries give at most four in a copy, since the copy drops repeats.
    for (Objektdaten* o : {shown, faded, locked, gone, shown}) {
        SelectionEntry* entry = NewNode<SelectionEntry>();  // a source may repeat an object
        entry->object = o;
        Append(entry, listHead, listTail);
    }
    struct Case {
        int mode;
        std::vector<Objektdaten*> kept;
    };
    // An unknown mode such as 7 copies like CopyAllObjects. CopyVisible drops `faded`, and
    // CopyVisibleUnlocked also drops `locked`, whose group is -2.
    const Case cases[] = {
        {CopyAllObjects, {shown, faded, locked, gone}},
        {7, {shown, faded, locked, gone}},
        {CopyVisible, {shown, locked}},
        {CopyVisibleUnlocked, {shown}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SelectionEntry* head = nullptr;
        SelectionEntry* tail = nullptr;
        AppendSelectionEntry(faded, head, tail);  // whatever the destination held goes
        CopySelectionList(c.mode, listHead, listTail, head, tail);
        EXPECT_EQ(Objects({head, tail}), c.kept);
        FreeList(head, tail);
    }
    // Since `gone` is in no object list, it has to be freed by hand, after the last copy that
    // refers to it.
    FreeNode(gone);
}

// An empty source is no request to clear: the destination keeps its entries, whereas a source with
// entries replaces them.
TEST_F(ObjectListTest, CopySelectionListFromAnEmptySourceLeavesTheDestination) {
    Objektdaten* a = NewObject();
    AppendSelectionEntry(a, listHead, listTail);
    SelectionEntry* const before = listHead;
    CopySelectionList(CopyAllObjects, nullptr, nullptr, listHead, listTail);
    // The same entry node must still be there, not a fresh one for the same object.
    EXPECT_EQ(listHead, before);
    EXPECT_EQ(Objects({listHead, listTail}), (std::vector<Objektdaten*>{a}));
}

TEST_F(ObjectListTest, CopySelectionListOntoItself) {
    Objektdaten* shown = NewObject();
    Objektdaten* faded = NewObject(0);
    AppendSelectionEntry(faded, listHead, listTail);
    AppendSelectionEntry(shown, listHead, listTail);
    // Source and destination are the same variables, so the copy must have read the source before
    // the old entries go. Of faded and shown, only shown is left.
    CopySelectionList(CopyVisible, listHead, listTail, listHead, listTail);
    EXPECT_EQ(Objects({listHead, listTail}), (std::vector<Objektdaten*>{shown}));
}

TEST_F(ObjectListTest, HighlightSelectionDrawsObjectsMarkersAndSegments) {
    ModelState& m = model();
    Objektdaten* a = NewObject();
    Objektdaten* b = NewObject();
    // Selected in the reverse of the object list's order, so the check on `highlighted` shows that
    // drawing follows the selection.
    AppendSelectionEntry(b, m.SelectionHead, m.SelectionTail);
    AppendSelectionEntry(a, m.SelectionHead, m.SelectionTail);
    PointNode* marked = AddPoint(m.MarkedPointsHead, m.MarkedPointsTail, {1, 2, 3});

    HighlightSelection();
    EXPECT_EQ(display.highlighted, (std::vector<Objektdaten*>{b, a}));
    // The marked points are handed over as one range, here with the same node at both ends.
    ASSERT_EQ(display.markerRanges.size(), 1u);
    EXPECT_EQ(display.markerRanges[0].first, marked);
    EXPECT_EQ(display.markerRanges[0].second, marked);
    // The segments are requested once even though none are marked in this test.
    EXPECT_EQ(display.segmentDraws, 1);

    display.highlighted.clear();
    HighlightObjects({m.SelectionHead, m.SelectionHead});  // a stretch of one entry
    EXPECT_EQ(display.highlighted, (std::vector<Objektdaten*>{b}));
    display.highlighted.clear();
    HighlightObjects({});
    EXPECT_TRUE(display.highlighted.empty());
}

// The selection entries, the marked segments and the marked points are separate lists, and one
// call must empty them together. The second half checks that the points do not depend on the
// segments being there.
TEST_F(ObjectListTest, ClearSelectionFreesSelectionSegmentsAndMarkedPoints) {
    ModelState& m = model();
    AppendSelectionEntry(NewObject(), m.SelectionHead, m.SelectionTail);
    AddPoint(m.MarkedSegmentsHead, m.MarkedSegmentsTail, {0, 0, 0});
    AddPoint(m.MarkedSegmentsHead, m.MarkedSegmentsTail, {1, 0, 0});
    AddPoint(m.MarkedPointsHead, m.MarkedPointsTail, {1, 2, 3});
    ClearSelection();
    EXPECT_EQ(m.SelectionHead, nullptr);
    EXPECT_EQ(m.SelectionTail, nullptr);
    EXPECT_EQ(m.MarkedSegmentsHead, nullptr);
    EXPECT_EQ(m.MarkedPointsHead, nullptr);
    EXPECT_EQ(m.MarkedPointsTail, nullptr);
    EXPECT_NE(m.ObjectListHead, nullptr);  // the objects themselves stay

    // Marked points without highlighted segments go too.
    AddPoint(m.MarkedPointsHead, m.MarkedPointsTail, {1, 2, 3});
    ClearSelection();
    EXPECT_EQ(m.MarkedPointsHead, nullptr);
}

// ---------------------------------------------------------------- edge references

class EdgeRefTest : public test::ModelTest {
protected:
    // The references, points and edges are made outside the model's lists, so the fixture frees
    // all three chains itself.
    void TearDown() override {
        FreeList(refHead, refTail);
        FreeList(pointHead, pointTail);
        FreeList(edgeHead, edgeTail);
        ModelTest::TearDown();
    }
    // Each edge gets two points of its own. Edges that meet share only a position, never a
    // PointNode, so a search at a point has to compare coordinates.
    EdgeNode* Edge(const Vector3& a, const Vector3& b) {
        PointNode* p = NewNode<PointNode>();
        p->position = a;
        Append(p, pointHead, pointTail);
        PointNode* q = NewNode<PointNode>();
        q->position = b;
        Append(q, pointHead, pointTail);
        EdgeNode* edge = NewNode<EdgeNode>();
        edge->startPoint = p;
        edge->endPoint = q;
        Append(edge, edgeHead, edgeTail);
        return edge;
    }
    EdgeRefEntry* Ref(EdgeNode* edge) {
        AppendEdgeRef(edge, refHead, refTail);
        // The new entry is at the tail, which is how a test gets hold of each one when the same
        // edge is listed twice.
        return refTail;
    }
    PointNode* pointHead = nullptr;
    PointNode* pointTail = nullptr;
    EdgeNode* edgeHead = nullptr;
    EdgeNode* edgeTail = nullptr;
    EdgeRefEntry* refHead = nullptr;
    EdgeRefEntry* refTail = nullptr;
};

TEST_F(EdgeRefTest, SearchesOverEdgeReferences) {
    EdgeNode* ab = Edge({0, 0, 0}, {1, 0, 0});
    EdgeNode* bc = Edge({1, 0, 0}, {1, 1, 0});
    EdgeNode* other = Edge({5, 5, 5}, {6, 6, 6});
    EXPECT_FALSE(EdgeRefListContains(ab, {refHead, refTail}));
    EXPECT_EQ(FindEdgeRef(ab, {refHead, refTail}), nullptr);

    EdgeRefEntry* first = Ref(ab);
    EdgeRefEntry* second = Ref(bc);
    // Unlike a selection, a reference list takes the same edge again, so the entries are now ab,
    // bc, ab.
    EdgeRefEntry* again = Ref(ab);
    EXPECT_TRUE(EdgeRefListContains(bc, {refHead, refTail}));
    EXPECT_FALSE(EdgeRefListContains(other, {refHead, refTail}));
    EXPECT_EQ(FindEdgeRef(ab, {refHead, refTail}), again);  // the last one
    // Ending the stretch at `second` hides the later entry for ab, and the first one is found.
    EXPECT_EQ(FindEdgeRef(ab, {first, second}), first);
    EXPECT_EQ(FindEdgeRef(nullptr, {refHead, refTail}), nullptr);

    EXPECT_EQ(FindEdgeRefAtPoint({1, 0, 0}, nullptr, {refHead, refTail}), first);
    // With `first` given, the search passes over it and stops at `second`, where bc starts at
    // (1,0,0), before it reaches `again`.
    EXPECT_EQ(FindEdgeRefAtPoint({1, 0, 0}, first, {refHead, refTail}), second);
    EXPECT_EQ(FindEdgeRefAtPoint({1, 1, 0}, nullptr, {refHead, refTail}), second);
    EXPECT_EQ(FindEdgeRefAtPoint({2, 2, 2}, nullptr, {refHead, refTail}), nullptr);
}

// ---------------------------------------------------------------- other searches

using SearchTest = test::ModelTest;

TEST_F(SearchTest, FindUserSystemComparesNamesExactly) {
    BKSliste* head = nullptr;
    BKSliste* tail = nullptr;
    EXPECT_EQ(FindUserSystem("Werkbank", {head, tail}), nullptr);
    // The two names differ only in the case of the first letter, so a search that ignored case
    // would return the head for both.
    for (const char* name : {"Werkbank", "werkbank"}) {
        BKSliste* system = NewNode<BKSliste>();
        system->name = name;
        Append(system, head, tail);
    }
    EXPECT_EQ(FindUserSystem("werkbank", {head, tail}), tail);
    EXPECT_EQ(FindUserSystem("Werkbank", {head, tail}), head);
    EXPECT_EQ(FindUserSystem("WERKBANK", {head, tail}), nullptr);
    // The list hangs on local variables and is not part of the model.
    FreeList(head, tail);
}

TEST_F(SearchTest, FindTriangleInAnyCornerOrder) {
    ModelState& m = model();
    const Vector3 a{0, 0, 0}, b{1, 0, 0}, c{0, 1, 0}, d{0, 0, 1};
    EXPECT_EQ(FindTriangle(a, b, c, {m.TriangleListHead, m.TriangleListTail}), nullptr);
    // The corner d comes first, so the head is the triangle a, b, d and the tail is a, b, c.
    for (const Vector3& corner : {d, c}) {
        TriangleEntry* t = NewNode<TriangleEntry>();
        t->a = a;
        t->b = b;
        t->c = corner;
        Append(t, m.TriangleListHead, m.TriangleListTail);
    }
    EXPECT_EQ(FindTriangle(c, a, b, {m.TriangleListHead, m.TriangleListTail}), m.TriangleListTail);
    EXPECT_EQ(FindTriangle(b, d, a, {m.TriangleListHead, m.TriangleListTail}), m.TriangleListHead);
    // The corners b, c, d share two with each stored triangle; two common corners are not a match.
    EXPECT_EQ(FindTriangle(b, c, d, {m.TriangleListHead, m.TriangleListTail}), nullptr);
}

TEST_F(SearchTest, FindCircleSolutionWithinFiveHundredths) {
    ModelState& m = model();
    CircleSolution* s = NewNode<CircleSolution>();
    s->centre = {1, 2, 3};
    s->radius = 2;
    Append(s, m.CircleSolutionsHead, m.CircleSolutionsTail);
    struct Case {
        const char* name;
        Vector3 centre;
        Extended radius;
        bool found;
    };
    // Centre and radius are each held to the limit separately: the second row is 0.04 off in both
    // and still matches. A difference of 0.06 in either one alone is too much.
    const Case cases[] = {
        {"same", {1, 2, 3}, 2, true},
        {"both just inside", {1.04L, 2, 3}, 2.04L, true},
        {"radius too far", {1, 2, 3}, 1.94L, false},
        {"centre too far", {1, 2, 3.06L}, 2, false},
        // Each coordinate differs by 0.03, the distance is 0.052.
        {"centre too far by distance", {1.03L, 2.03L, 3.03L}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindCircleSolution(c.centre, {m.CircleSolutionsHead, m.CircleSolutionsTail}, c.radius),
                  c.found ? s : nullptr);
    }
}

TEST_F(SearchTest, FindSegmentEntryInEitherOrder) {
    ModelState& m = model();
    SegmentEntry* s = NewNode<SegmentEntry>();
    s->start = {0, 0, 0};
    s->end = {1, 1, 0};
    Append(s, m.SegmentsHead, m.SegmentsTail);
    EXPECT_EQ(FindSegmentEntry({1, 1, 0}, {0, 0, 0}, {m.SegmentsHead, m.SegmentsTail}), s);
    EXPECT_EQ(FindSegmentEntry({0, 0, 0}, {1, 1, 0}, {m.SegmentsHead, m.SegmentsTail}), s);
    // Sharing one end is not enough; both must agree.
    EXPECT_EQ(FindSegmentEntry({0, 0, 0}, {1, 0, 0}, {m.SegmentsHead, m.SegmentsTail}), nullptr);
    EXPECT_EQ(FindSegmentEntry({0, 0, 0}, {1, 1, 0}, {}), nullptr);
}

}  // namespace
}  // namespace kiv
