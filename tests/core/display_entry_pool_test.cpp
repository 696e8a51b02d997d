// Display-list entries come from blocks of their own: lists built and freed
// over and over, lists kept while others come and go, and entries freed one by
// one must all keep their order and values.

#include "core/display_entry_pool.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/list.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

struct EntryList {
    DisplayListEntry* head = nullptr;
    DisplayListEntry* tail = nullptr;
};

// The values of entry i of the list numbered `list`.
DisplayListEntry Expected(int list, int i) {
    DisplayListEntry e;
    e.x = list * 1e6L + i;
    e.y = -0.5L * i;
    e.penDown = static_cast<uint8_t>(i % 2);
    e.lineWidth = 1 + i % 5;
    e.style = static_cast<uint8_t>(i % 4);
    e.colour = list - i;
    return e;
}

EntryList Build(int list, int count) {
    EntryList l;
    for (int i = 0; i < count; ++i) {
        DisplayListEntry* e = NewNode<DisplayListEntry>();
        EXPECT_EQ(e->x, 0);
        EXPECT_EQ(e->next, nullptr);
        *e = Expected(list, i);
        Append(e, l.head, l.tail);
    }
    return l;
}

void ExpectIntact(const EntryList& l, int list, int count) {
    int i = 0;
    for (const DisplayListEntry* e : Walk(l.head, l.tail)) {
        const DisplayListEntry want = Expected(list, i);
        ASSERT_EQ(e->x, want.x) << "list " << list << " entry " << i;
        ASSERT_EQ(e->y, want.y);
        ASSERT_EQ(e->penDown, want.penDown);
        ASSERT_EQ(e->lineWidth, want.lineWidth);
        ASSERT_EQ(e->style, want.style);
        ASSERT_EQ(e->colour, want.colour);
        ++i;
    }
    EXPECT_EQ(i, count) << "list " << list;
}

class DisplayEntryPoolTest : public test::ModelTest {};

// Sizes on both sides of a block's worth (a little over 4,000 entries) and far beyond.
TEST_F(DisplayEntryPoolTest, ListsBuiltAndFreedOverAndOverKeepOrderAndValues) {
    const int sizes[] = {0, 1, 4095, 4096, 4097, 70000, 3, 12000, 70000};
    size_t blocksAfterFirstRound = 0;
    for (int round = 0; round < 20; ++round) {
        for (int k = 0; k < static_cast<int>(std::size(sizes)); ++k) {
            EntryList l = Build(k, sizes[k]);
            ExpectIntact(l, k, sizes[k]);
            FreeList(l.head, l.tail);
            EXPECT_EQ(l.head, nullptr);
        }
        // Building again reuses the blocks instead of taking new ones.
        if (round == 0) blocksAfterFirstRound = DisplayEntryBlocksHeld();
        EXPECT_LE(DisplayEntryBlocksHeld(), blocksAfterFirstRound) << "round " << round;
    }
}

// A list kept aside (a view of a layout, a slide's drawing) while the lists
// around it are built and freed, and one freed entry by entry in any order.
TEST_F(DisplayEntryPoolTest, KeptListsOutliveTheListsAroundThem) {
    EntryList kept = Build(1, 5000);
    for (int round = 0; round < 30; ++round) {
        EntryList passing = Build(2, 9000);
        EntryList alsoKept = Build(3, 10);
        ExpectIntact(passing, 2, 9000);
        FreeList(passing.head, passing.tail);
        ExpectIntact(kept, 1, 5000);
        ExpectIntact(alsoKept, 3, 10);
        FreeList(alsoKept.head, alsoKept.tail);
    }
    // Every other entry first, then the rest: the blocks go once empty.
    std::vector<DisplayListEntry*> entries;
    for (DisplayListEntry* e : Walk(kept.head, kept.tail)) entries.push_back(e);
    for (size_t i = 0; i < entries.size(); i += 2) FreeNode(entries[i]);
    for (size_t i = 1; i < entries.size(); i += 2) EXPECT_EQ(entries[i]->x, Expected(1, static_cast<int>(i)).x);
    for (size_t i = 1; i < entries.size(); i += 2) FreeNode(entries[i]);
    EntryList after = Build(4, 100);
    ExpectIntact(after, 4, 100);
    FreeList(after.head, after.tail);
}

// A copy has its own entries: freeing the original leaves it whole.
TEST_F(DisplayEntryPoolTest, CopiedListIsIndependent) {
    EntryList original = Build(5, 6000);
    EntryList copy;
    CopyList(original.head, original.tail, copy.head, copy.tail);
    FreeList(original.head, original.tail);
    EntryList next = Build(6, 6000);
    ExpectIntact(copy, 5, 6000);
    FreeList(copy.head, copy.tail);
    FreeList(next.head, next.tail);
}

#if defined(__SANITIZE_ADDRESS__)
// Reading a freed entry is caught, whether its block still holds others or not.
TEST_F(DisplayEntryPoolTest, UseAfterFreeIsCaught) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EntryList kept = Build(7, 3);
    EntryList freed = Build(8, 3);
    const volatile DisplayListEntry* neighbour = freed.head->next;
    FreeList(freed.head, freed.tail);
    EXPECT_DEATH((void)neighbour->x, "use-after-poison");
    const volatile DisplayListEntry* last = kept.tail;
    FreeList(kept.head, kept.tail);
    EXPECT_DEATH((void)last->x, "use-after-poison|heap-use-after-free");
}
#endif

}  // namespace
}  // namespace kiv
