#pragma once
// Fading objects out and in on the model alone: a faded object keeps its
// records but is not drawn, and its protocol lines carry a leading double
// quote, so a re-run skips them.

#include "core/list.h"
#include "core/model_records.h"

namespace kiv {

// A double quote in front of each of the object's definition lines that has
// none yet; nothing else changes.
void MarkObjectFadedOut(Objektdaten* object);

void FadeOutObject(Objektdaten* object);
void FadeInObject(Objektdaten* object);

// Hides the visible objects in the list (inList) or those not in it, counting
// them, but leaves their protocol lines alone: a hiding that no save keeps.
void FadeOutBySelection(bool inList, ListEnds<SelectionEntry> selection);

// Every protocol line loses its fade mark, every object is shown, both
// faded-out counters are 0.
void ShowAllObjects();
// Every faded text object is shown and its lines lose the mark; faded
// geometric objects stay as they are.
void ShowAllTextObjects();

}  // namespace kiv
