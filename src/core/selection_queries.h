#pragma once
// Tests of the selection and of object stretches, and the two ways of filling
// the selection with visible objects.

#include "core/list.h"
#include "core/model_records.h"

namespace kiv {

// The object lies in the given stretch of the object list and is visible.
bool ObjectInListAndActive(const Objektdaten* object, ListEnds<Objektdaten> objects);
// Selects every visible object not yet selected; text objects only with includeTexts.
void SelectAllActiveObjects(bool includeTexts);
// Selects the last (or first) visible object, when there is one.
void SelectEndObject(bool last);
// The listed objects that are visible and not text objects.
int CountActiveSelectedObjects(ListEnds<SelectionEntry> selection);
// Some selected object is a convex or closed solid.
bool SelectionHasSolid();
// Every selected object has exactly one face; false for an empty selection.
bool SelectionAllSingleFaced();
// Every selected object is a text object; false for an empty selection.
bool SelectionAllTextObjects();

}  // namespace kiv
