#pragma once
// A face's edge uses listed in other orders, as another operation or an older
// file may list them: what is traced from the face must not depend on it.

#include <cstddef>
#include <vector>

#include "core/model_records.h"

namespace kiv::test {

std::vector<EdgeUseNode*> ListedUses(const FaceNode* face);

// The face lists the uses turned order / 2 places along and reversed where
// order is odd: 2n orders for n uses.
void ListUsesInOrder(FaceNode* face, std::vector<EdgeUseNode*> uses, size_t order);

}  // namespace kiv::test
