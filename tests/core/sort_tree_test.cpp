// The sort tree orders entries by key, keeps the first of equal keys and
// survives the degenerate shape that sorted input gives.

#include "core/sort_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

using SortTreeTest = test::ModelTest;

SortTreeEntry Entry(Extended key, int32_t value) {
    SortTreeEntry e;
    e.key = key;
    e.value = value;
    return e;
}

TEST_F(SortTreeTest, EqualKeysKeepTheFirstEntry) {
    SortTreeNode*& root = model().SortTreeRoot;
    SortTreeInsert(root, Entry(2, 1));
    SortTreeInsert(root, Entry(1, 2));
    SortTreeInsert(root, Entry(2, 3));
    EXPECT_EQ(SortTreeNth(root, 2)->entry.value, 1);
    EXPECT_EQ(SortTreeNth(root, 3), nullptr);
    FreeSortTree(root);
    EXPECT_EQ(root, nullptr);
}

TEST_F(SortTreeTest, NthFollowsKeyOrder) {
    ModelState& m = model();
    std::mt19937 random(7u);
    std::vector<int> keys;
    for (int i = 0; i < 500; ++i) keys.push_back(std::uniform_int_distribution<int>(0, 300)(random));
    for (std::size_t i = 0; i < keys.size(); ++i) SortTreeInsert(m.SortTreeRoot, Entry(keys[i], int32_t(i)));
    std::vector<int> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (std::size_t n = 1; n <= sorted.size(); ++n) {
        SortTreeNode* node = SortTreeNth(m.SortTreeRoot, int(n));
        ASSERT_NE(node, nullptr);
        ASSERT_EQ(node->entry.key, sorted[n - 1]);
        // The first entry with that key is the one kept.
        ASSERT_EQ(keys[node->entry.value], sorted[n - 1]);
        ASSERT_EQ(std::find(keys.begin(), keys.end(), sorted[n - 1]) - keys.begin(), node->entry.value);
        ASSERT_EQ(m.SortTreeFound, node);
    }
    EXPECT_EQ(SortTreeNth(m.SortTreeRoot, int(sorted.size()) + 1), nullptr);
    EXPECT_EQ(SortTreeNth(m.SortTreeRoot, 0), nullptr);
}

// Sorted input makes every node the left child of the one before. Inserting
// that many costs quadratic time, so the long chain is linked directly.
TEST_F(SortTreeTest, ADegenerateChainIsWalkedAndFreed) {
    ModelState& m = model();
    for (int i = 0; i < 1000; ++i) SortTreeInsert(m.SortTreeRoot, Entry(-i, i));
    EXPECT_EQ(SortTreeNth(m.SortTreeRoot, 1)->entry.value, 999);
    FreeSortTree(m.SortTreeRoot);

    const int count = 100000;
    SortTreeNode** place = &m.SortTreeRoot;
    for (int i = 0; i < count; ++i) {
        *place = NewNode<SortTreeNode>();
        (*place)->entry = Entry(-i, i);
        place = &(*place)->left;
    }
    SortTreeNode* smallest = SortTreeNth(m.SortTreeRoot, 1);
    ASSERT_NE(smallest, nullptr);
    EXPECT_EQ(smallest->entry.value, count - 1);
    EXPECT_EQ(SortTreeNth(m.SortTreeRoot, count)->entry.value, 0);
    FreeSortTree(m.SortTreeRoot);
    EXPECT_EQ(m.SortTreeRoot, nullptr);
}

}  // namespace
}  // namespace kiv
