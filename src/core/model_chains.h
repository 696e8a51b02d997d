#pragma once
// Surgery on the chains of the model's point, edge and face lists that the
// modelling operations do before and after a choice: putting the second of
// two objects first, and splitting the model into a chain of visible and a
// chain of faded-out objects.

#include <cstdint>

#include "core/model_records.h"

namespace kiv {

// For a model of exactly two objects, a first and b last, each owning at least
// one point, edge and face: b and its stretches come first, a's last.
void SwapObjectOrder(Objektdaten* a, Objektdaten* b);

struct ChainTotals {
    Objektdaten* first = nullptr;
    Objektdaten* last = nullptr;
    int32_t objects = 0;
    int32_t points = 0, edges = 0, faces = 0;
};
struct VisibilitySplit {
    ChainTotals visible;
    ChainTotals faded;
};
// Relinks the objects' stretches into one chain of the visible and one of the
// faded-out objects, each ending in nil. The objects stay linked in the object
// list and the list's ends are not changed; the caller relinks the whole
// afterwards.
VisibilitySplit SplitModelListsByVisibility();

}  // namespace kiv
