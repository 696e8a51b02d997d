/*
 * Collects a face's edge uses and links the same nodes back into its list in a chosen order.
 */
#include "support/edge_use_orders.h"

#include <algorithm>

#include "core/list.h"

namespace kiv::test {

std::vector<EdgeUseNode*> ListedUses(const FaceNode* face) {
    std::vector<EdgeUseNode*> uses;
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) uses.push_back(use);
    return uses;
}

void ListUsesInOrder(FaceNode* face, std::vector<EdgeUseNode*> uses, size_t order) {
    if (uses.empty()) return;
    // For uses A B C D, order 5 turns by 2 to C D A B, then reverses to B A D C.
    std::rotate(uses.begin(), uses.begin() + static_cast<long>(order / 2 % uses.size()), uses.end());
    if (order % 2 == 1) std::reverse(uses.begin(), uses.end());
    face->firstEdgeUse = face->lastEdgeUse = nullptr;
    for (EdgeUseNode* use : uses) Append(use, face->firstEdgeUse, face->lastEdgeUse);
}

}  // namespace kiv::test
