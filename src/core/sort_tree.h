#pragma once
// An unbalanced binary search tree that orders intersection parameters,
// hidden-line pieces and slide numbers by their key.

#include "core/model_records.h"

namespace kiv {

// Inserts a copy of the entry; an entry whose key is already present is dropped.
void SortTreeInsert(SortTreeNode*& root, const SortTreeEntry& entry);
// The n-th node in key order (counting from 1), nil when the tree is smaller.
// Also leaves the walk's state in model().SortTreeCounter and SortTreeFound.
SortTreeNode* SortTreeNth(SortTreeNode* root, int n);
// Frees the whole tree and sets the root nil.
void FreeSortTree(SortTreeNode*& root);

}  // namespace kiv
