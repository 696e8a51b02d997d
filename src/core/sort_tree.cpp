#include "core/sort_tree.h"

#include <vector>

#include "core/list.h"
#include "core/model_state.h"

namespace kiv {

void SortTreeInsert(SortTreeNode*& root, const SortTreeEntry& entry) {
    SortTreeNode** place = &root;
    while (*place) {
        SortTreeNode* node = *place;
        if (entry.key < node->entry.key) place = &node->left;
        else if (entry.key > node->entry.key) place = &node->right;
        else return;  // equal keys keep the first entry
    }
    SortTreeNode* node = NewNode<SortTreeNode>();
    node->entry = entry;
    *place = node;
}

// In-order walk with an explicit stack: a degenerate tree (sorted input) is a
// long chain, and recursion over it would exhaust the stack.
SortTreeNode* SortTreeNth(SortTreeNode* root, int n) {
    ModelState& m = model();
    m.SortTreeCounter = 0;
    m.SortTreeFound = nullptr;
    std::vector<SortTreeNode*> stack;
    SortTreeNode* node = root;
    while (node || !stack.empty()) {
        while (node) {
            stack.push_back(node);
            node = node->left;
        }
        node = stack.back();
        stack.pop_back();
        if (++m.SortTreeCounter == n) {
            m.SortTreeFound = node;
            return node;
        }
        node = node->right;
    }
    return nullptr;
}

// Both children are taken before the node is freed, so no freed node is read.
void FreeSortTree(SortTreeNode*& root) {
    std::vector<SortTreeNode*> pending;
    if (root) pending.push_back(root);
    while (!pending.empty()) {
        SortTreeNode* node = pending.back();
        pending.pop_back();
        if (node->left) pending.push_back(node->left);
        if (node->right) pending.push_back(node->right);
        FreeNode(node);
    }
    root = nullptr;
}

}  // namespace kiv
