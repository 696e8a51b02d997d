#pragma once
// Display-list entries come by the tens of thousands, are walked in order and
// go all together: they are carved one after another from large blocks, so that
// a list lies in memory as it is walked, and a block is taken back once its
// last entry is freed. The list library alone calls these; the model's lists
// are built and freed on one thread.

#include <cstddef>

#include "core/model_records.h"

namespace kiv {

// A fresh entry with its start values.
DisplayListEntry* NewDisplayListEntry();

// Frees an entry made by NewDisplayListEntry.
void FreeDisplayListEntry(DisplayListEntry* entry);

// The blocks that hold entries or wait to be used again, for tests.
size_t DisplayEntryBlocksHeld();

}  // namespace kiv
