// The list contract, checked once for many families: every family is the same
// template, so a fault shows in all of them or in none.

#include "core/list.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "support/model_fixture.h"

namespace kiv {
namespace {

// Holds two lists as plain head and tail pointers, the form that the list functions take by
// reference and update. Nodes linked into either list are freed by the fixture; a node that a test
// unlinks or never links must be freed by the test.
template <class N> class ListContract : public test::ModelTest {
protected:
    // Also runs after a fatal assertion, so a test that stops halfway leaves no linked nodes
    // behind. The lists go first, before the base fixture is taken down.
    void TearDown() override {
        FreeList(head, tail);
        FreeList(otherHead, otherTail);
        ModelTest::TearDown();
    }

    // Appends `count` new nodes to the list under test and returns them in order.
    std::vector<N*> Fill(int count) {
        // Holds only the nodes of this call. On a list that already has nodes the new ones follow
        // them, so Fill(1) and then Fill(3) make a list of four.
        std::vector<N*> nodes;
        for (int i = 0; i < count; ++i) {
            N* node = NewNode<N>();
            Append(node, head, tail);
            nodes.push_back(node);
        }
        return nodes;
    }

    // The list as walked from head to tail.
    std::vector<N*> Contents() const {
        std::vector<N*> nodes;
        for (N* node : Walk(head, tail)) nodes.push_back(node);
        return nodes;
    }

    N* head = nullptr;
    N* tail = nullptr;
    N* otherHead = nullptr;  // a second list, for nodes that are not in the first
    N* otherTail = nullptr;
};

using Families = ::testing::Types<PointNode, EdgeNode, FaceNode, EdgeUseNode, FaceRefEntry, Texte,
                                  Objektdaten, SelectionEntry, EdgeRefEntry, PointRefEntry, PRhistory,
                                  BKSliste, CachedCurve, TriangleEntry, CircleSolution, DisplayListEntry>;
// Runs every typed test below once per family. Inside those tests the fixture is a dependent base
// class, which is why its members are reached through this->.
TYPED_TEST_SUITE(ListContract, Families);

TYPED_TEST(ListContract, AppendLinksInOrderAndEndsTheTail) {
    auto nodes = this->Fill(3);
    EXPECT_EQ(this->head, nodes[0]);
    EXPECT_EQ(this->tail, nodes[2]);
    EXPECT_EQ(nodes[0]->next, nodes[1]);
    EXPECT_EQ(nodes[1]->next, nodes[2]);
    EXPECT_EQ(nodes[2]->next, nullptr);
    EXPECT_EQ(Length(this->head, this->tail), 3);
}

TYPED_TEST(ListContract, AppendClearsAStaleLink) {
    using N = TypeParam;
    N* stray = NewNode<N>();
    N* node = NewNode<N>();
    // Simulates a node that was in some chain before. Append has to overwrite the link, or the
    // list would run on past its new tail into the stray node.
    node->next = stray;
    Append(node, this->head, this->tail);
    EXPECT_EQ(node->next, nullptr);
    // Never linked into a list, so the teardown would not find it.
    FreeNode(stray);
}

TYPED_TEST(ListContract, InsertAfterInTheMiddleAndAtTheTail) {
    using N = TypeParam;
    auto nodes = this->Fill(2);
    N* middle = NewNode<N>();
    // Only the tail is passed, since inserting after a node can never change the head. Here the
    // tail stays, while the second insertion goes after the last node and must move it.
    InsertAfter(middle, nodes[0], this->tail);
    N* end = NewNode<N>();
    InsertAfter(end, nodes[1], this->tail);
    EXPECT_EQ(this->Contents(), (std::vector<N*>{nodes[0], middle, nodes[1], end}));
    EXPECT_EQ(this->tail, end);
    EXPECT_EQ(end->next, nullptr);
}

TYPED_TEST(ListContract, StepHandsOutEveryNodeAndStopsAtTheTail) {
    using N = TypeParam;
    auto nodes = this->Fill(4);
    std::vector<N*> seen;
    N* current = nullptr;
    N* cursor = this->head;
    // Next hands out the node under the cursor and then advances the cursor. The end is recognised
    // by the node handed out, after the step, so this form of loop needs a list with at least one
    // node.
    do {
        Next(current, cursor, this->tail);
        seen.push_back(current);
    } while (current != this->tail);
    EXPECT_EQ(seen, nodes);
    EXPECT_EQ(cursor, this->tail);  // the cursor does not move past the tail
}

TYPED_TEST(ListContract, NthCountsFromOneAndGivesNilOutsideTheList) {
    using N = TypeParam;
    // The node type is spelled out because it cannot be deduced from nullptr.
    EXPECT_EQ(At<N>(1, nullptr, nullptr), nullptr);
    auto nodes = this->Fill(1);
    EXPECT_EQ(At(1, this->head, this->tail), nodes[0]);
    EXPECT_EQ(At(2, this->head, this->tail), nullptr);
    // Extends the list to four nodes, so positions 2 to 4 are more[0] to more[2], and 5 is the
    // first position past the end.
    auto more = this->Fill(3);
    EXPECT_EQ(At(0, this->head, this->tail), nullptr);
    EXPECT_EQ(At(-1, this->head, this->tail), nullptr);
    EXPECT_EQ(At(1, this->head, this->tail), nodes[0]);
    EXPECT_EQ(At(2, this->head, this->tail), more[0]);
    EXPECT_EQ(At(4, this->head, this->tail), more[2]);
    EXPECT_EQ(At(5, this->head, this->tail), nullptr);
}

TYPED_TEST(ListContract, IndexOfByIdentityAndZeroWhenAbsent) {
    using N = TypeParam;
    N* foreign = NewNode<N>();
    // Linked into the second list only so that the teardown frees it; for the list under test it
    // stays a stranger.
    Append(foreign, this->otherHead, this->otherTail);
    EXPECT_EQ(IndexOf(foreign, this->head, this->tail), 0);  // empty list
    auto nodes = this->Fill(3);
    EXPECT_EQ(IndexOf(nodes[0], this->head, this->tail), 1);
    EXPECT_EQ(IndexOf(nodes[2], this->head, this->tail), 3);
    EXPECT_EQ(IndexOf(foreign, this->head, this->tail), 0);
    EXPECT_EQ(IndexOf<N>(nullptr, this->head, this->tail), 0);
    EXPECT_EQ(Length<N>(nullptr, nullptr), 0);
}

TYPED_TEST(ListContract, UnlinkRepairsHeadAndTail) {
    using N = TypeParam;
    struct Case {
        const char* name;
        int length;
        int removed;  // index into the list; -1 for a node of another list
        std::vector<int> remaining;
    };
    const Case cases[] = {
        {"head", 3, 0, {1, 2}},   {"middle", 3, 1, {0, 2}}, {"tail", 3, 2, {0, 1}},
        {"sole node", 1, 0, {}},  {"absent", 3, -1, {0, 1, 2}},
    };
    // Each round fills the lists anew and has to leave both empty, because Fill would otherwise
    // append to the nodes of the round before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto nodes = this->Fill(c.length);
        N* foreign = NewNode<N>();
        Append(foreign, this->otherHead, this->otherTail);
        N* victim = c.removed < 0 ? foreign : nodes[c.removed];

        // The return value tells whether the node was found. For the absent node it is false, and
        // the checks below then expect the list unchanged.
        EXPECT_EQ(Unlink(victim, this->head, this->tail), c.removed >= 0);

        std::vector<N*> expected;
        for (int i : c.remaining) expected.push_back(nodes[i]);
        EXPECT_EQ(this->Contents(), expected);
        EXPECT_EQ(this->head, expected.empty() ? nullptr : expected.front());
        EXPECT_EQ(this->tail, expected.empty() ? nullptr : expected.back());
        if (!expected.empty()) {
            EXPECT_EQ(this->tail->next, nullptr);
        }
        // An unlinked node belongs to the caller. The foreign node was not unlinked, and is freed
        // with its own list two lines further on.
        if (c.removed >= 0) FreeNode(victim);  // unlinking does not free
        FreeList(this->head, this->tail);
        FreeList(this->otherHead, this->otherTail);
    }
}

TYPED_TEST(ListContract, FreeEmptiesTheListAndLeavesAnEmptyOneEmpty) {
    using N = TypeParam;
    // Freeing an empty list must be harmless, and the list must be usable again afterwards, as the
    // next Fill shows.
    FreeList(this->head, this->tail);
    EXPECT_EQ(this->head, nullptr);
    this->Fill(5);
    FreeList(this->head, this->tail);
    EXPECT_EQ(this->head, nullptr);
    EXPECT_EQ(this->tail, nullptr);
    EXPECT_EQ(Length<N>(this->head, this->tail), 0);
}

// A stretch inside a longer chain: the walks stop at the stretch's tail and
// never read its link.
TYPED_TEST(ListContract, WalksOverAStretchStopAtItsTail) {
    using N = TypeParam;
    // The stretch runs from index 2 to index 5, four nodes, and the link of its last node still
    // leads to nodes[6]. A walk that looked for a null link instead of the tail would count six
    // nodes.
    auto nodes = this->Fill(8);
    N* first = nodes[2];
    N* last = nodes[5];
    std::vector<N*> seen;
    for (N* node : Walk(first, last)) seen.push_back(node);
    EXPECT_EQ(seen, (std::vector<N*>(nodes.begin() + 2, nodes.begin() + 6)));
    EXPECT_EQ(Length(first, last), 4);
    EXPECT_EQ(At(4, first, last), last);
    EXPECT_EQ(At(5, first, last), nullptr);
    EXPECT_EQ(IndexOf(nodes[6], first, last), 0);
    EXPECT_EQ(IndexOf(nodes[1], first, last), 0);
    // nodes[6] does have a predecessor in the whole chain, namely the tail of the stretch, but it
    // is not itself part of the stretch.
    EXPECT_EQ(Predecessor(nodes[6], first, last), nullptr);

    N* copyFirst = nullptr;
    N* copyLast = nullptr;
    // The copy has to end in a null link, although the link of the original last node is not null.
    CopyList(first, last, copyFirst, copyLast);
    EXPECT_EQ(Length(copyFirst, copyLast), 4);
    EXPECT_EQ(copyLast->next, nullptr);
    EXPECT_EQ(IndexOf(first, copyFirst, copyLast), 0);  // new nodes, not the old ones
    FreeList(copyFirst, copyLast);
}

// Random operations on a list and on a std::vector as the model: after every
// step both hold the same nodes in the same order.
TYPED_TEST(ListContract, BehavesLikeAVectorUnderRandomOperations) {
    using N = TypeParam;
    // A fixed seed, so a failure comes back with the same sequence on the next run and the step
    // number in the message can be used to find it.
    std::mt19937 random(20240611u);
    std::vector<N*> expected;
    N* foreign = NewNode<N>();
    Append(foreign, this->otherHead, this->otherTail);

    // Needs a size of at least one: size - 1 would wrap around for zero. The empty case is caught
    // by the first branch below.
    auto pick = [&](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    for (int step = 0; step < 600; ++step) {
        const int operation = std::uniform_int_distribution<int>(0, 4)(random);
        // An empty list always gets an append, whatever was drawn, so the other branches can count
        // on at least one node.
        if (operation == 0 || expected.empty()) {
            N* node = NewNode<N>();
            Append(node, this->head, this->tail);
            expected.push_back(node);
        } else if (operation == 1) {
            const std::size_t at = pick(expected.size());
            N* node = NewNode<N>();
            InsertAfter(node, expected[at], this->tail);
            // The vector inserts before a position, the list after a node, hence the + 1: after
            // index 2 the new node gets index 3 in both.
            expected.insert(expected.begin() + at + 1, node);
        } else if (operation == 2) {
            const std::size_t at = pick(expected.size());
            N* node = expected[at];
            // Unlinked from the list and erased from the model before it is freed, so neither side
            // keeps a pointer to a freed node.
            ASSERT_TRUE(Unlink(node, this->head, this->tail));
            expected.erase(expected.begin() + at);
            FreeNode(node);
        } else if (operation == 3) {
            // The foreign node stays in its own list, so this can be tried again and again; the
            // comparison below shows that the failed attempt changed nothing.
            ASSERT_FALSE(Unlink(foreign, this->head, this->tail));
        } else {
            // Reaches past both ends on purpose. With three nodes, n runs from -1 to 5: 1 to 3
            // give a node, while -1, 0, 4 and 5 give null.
            const long n = std::uniform_int_distribution<long>(-1, long(expected.size()) + 2)(random);
            N* want = (n >= 1 && n <= long(expected.size())) ? expected[n - 1] : nullptr;
            ASSERT_EQ(At(n, this->head, this->tail), want);
            if (want) {
                ASSERT_EQ(IndexOf(want, this->head, this->tail), n);
            }
        }
        ASSERT_EQ(this->Contents(), expected) << "after step " << step;
        ASSERT_EQ(Length(this->head, this->tail), long(expected.size()));
        ASSERT_EQ(this->head, expected.empty() ? nullptr : expected.front());
        ASSERT_EQ(this->tail, expected.empty() ? nullptr : expected.back());
        // An empty list has a null tail, which must not be followed.
        if (this->tail) {
            ASSERT_EQ(this->tail->next, nullptr);
        }
    }
}

// ----- the ends as one value, and the owning list

// Each case starts from a list of `length` nodes, appends one node when
// `appended`, then unlinks the node at `removed` (an index; -1 for none).
TYPED_TEST(ListContract, EndsFollowAppendAndUnlinkAtHeadAndTail) {
    using N = TypeParam;
    struct Case {
        const char* name;
        int length;
        bool appended;
        int removed;
        std::vector<int> remaining;
    };
    const Case cases[] = {
        {"append to empty", 0, true, -1, {0}}, {"append to one", 1, true, -1, {0, 1}},
        {"unlink head", 3, false, 0, {1, 2}},  {"unlink tail", 3, false, 2, {0, 1}},
        {"unlink sole", 1, false, 0, {}},      {"append, unlink it", 2, true, 2, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so what is left in it is freed when the round ends.
        OwnedList<N> list;
        std::vector<N*> nodes;
        // The appended node is simply one more turn of the loop. In the last case two nodes plus
        // one make three, and index 2 is the node just appended.
        for (int i = 0; i < c.length + (c.appended ? 1 : 0); ++i) {
            nodes.push_back(NewNode<N>());
            Append(nodes.back(), list.ends());
        }
        if (c.removed >= 0) {
            // ends() gives access to the list's own head and tail, so changes made through it must
            // show in head() and tail() below.
            ASSERT_TRUE(Unlink(nodes[c.removed], list.ends()));
            // Once unlinked, the node is no longer the list's to free.
            FreeNode(nodes[c.removed]);
        }
        std::vector<N*> expected, seen;
        for (int i : c.remaining) expected.push_back(nodes[i]);
        for (N* node : list) seen.push_back(node);
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(Length(list.ends()), long(expected.size()));
        EXPECT_EQ(list.head(), expected.empty() ? nullptr : expected.front());
        EXPECT_EQ(list.tail(), expected.empty() ? nullptr : expected.back());
        EXPECT_EQ(list.empty(), expected.empty());
        if (list.tail()) {
            EXPECT_EQ(list.tail()->next, nullptr);
        }
    }
}

// The ListEnds forms answer as the pair forms do, over a stretch too, and a
// list of const nodes is made from the same ends.
TYPED_TEST(ListContract, EndsAgreeWithThePairForms) {
    using N = TypeParam;
    auto nodes = this->Fill(6);
    // Indexes 1 to 4, four nodes inside a chain of six. ListEnds only points at the nodes; they
    // still belong to the fixture's list and are freed there.
    const ListEnds<N> stretch{nodes[1], nodes[4]};
    const ListEnds<const N> view = stretch;
    EXPECT_EQ(view.head, nodes[1]);
    EXPECT_EQ(Length(view), 4);
    EXPECT_EQ(At(2, stretch), nodes[2]);
    EXPECT_EQ(At(5, stretch), nullptr);
    EXPECT_EQ(IndexOf(nodes[4], view), 4);
    EXPECT_EQ(IndexOf(nodes[5], view), 0);
    EXPECT_EQ(Predecessor(nodes[3], stretch), nodes[2]);
    std::vector<const N*> seen;
    for (const N* node : view) seen.push_back(node);
    EXPECT_EQ(seen, (std::vector<const N*>(nodes.begin() + 1, nodes.begin() + 5)));
    EXPECT_TRUE(ListEnds<N>{}.empty());
    EXPECT_EQ(Length(ListEnds<N>{}), 0);

    // Copied from a view of const nodes, yet the result owns new nodes that can be changed, and
    // frees them when it goes out of scope.
    OwnedList<N> copy = CopyList(view);
    EXPECT_EQ(Length(copy.ends()), 4);
    EXPECT_EQ(IndexOf(nodes[1], copy.ends()), 0);  // new nodes
    EXPECT_EQ(copy.tail()->next, nullptr);
}

// Under AddressSanitizer a node left behind by any of these is a leak, and a
// node freed twice is a fault.
TYPED_TEST(ListContract, OwnedListFreesOnceWhenMovedAndWhenItGoes) {
    using N = TypeParam;
    // Hands each node over to the list and returns plain pointers, good for comparing as long as
    // the nodes live.
    auto fill = [](OwnedList<N>& list, int count) {
        std::vector<N*> nodes;
        for (int i = 0; i < count; ++i) {
            nodes.push_back(NewNode<N>());
            list.Append(nodes.back());
        }
        return nodes;
    };
    OwnedList<N> empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.begin(), empty.end());

    OwnedList<N> source;
    auto nodes = fill(source, 3);
    // The move takes over the nodes themselves, so the pointers stay the same. The source must
    // lose both head and tail, or both lists would free the same three nodes.
    OwnedList<N> moved(std::move(source));
    EXPECT_TRUE(source.empty());
    EXPECT_EQ(source.tail(), nullptr);
    EXPECT_EQ(moved.head(), nodes[0]);
    EXPECT_EQ(moved.tail(), nodes[2]);

    OwnedList<N> target;
    fill(target, 2);  // freed by the assignment
    // The target frees its own two nodes and takes over the three of the other list.
    target = std::move(moved);
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(target.head(), nodes[0]);
    EXPECT_EQ(Length(target.ends()), 3);

    // A second name for the same list. Assigning it to itself must keep the three nodes; freeing
    // the old content first would destroy the very nodes to be taken over.
    OwnedList<N>& same = target;
    target = std::move(same);
    EXPECT_EQ(Length(target.ends()), 3);

    // Gives up ownership without freeing anything. From here until the next list takes them over,
    // nobody would free these three nodes.
    ListEnds<N> released = target.Release();
    EXPECT_TRUE(target.empty());
    EXPECT_EQ(released.tail, nodes[2]);
    OwnedList<N> adopted(released);
    EXPECT_EQ(adopted.head(), nodes[0]);
    // Frees the three nodes, so the pointers in nodes must not be followed from here on.
    adopted.Clear();
    EXPECT_TRUE(adopted.empty());
    // A cleared list can be filled again.
    fill(adopted, 4);  // freed when the test ends
}

}  // namespace
}  // namespace kiv
