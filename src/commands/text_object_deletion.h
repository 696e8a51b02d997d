#pragma once
// Deleting text objects with their protocol lines: the chosen ones, or all.

namespace kiv {

// Without a selection every visible text object goes, as long as the model
// holds geometric objects; with one, the selected visible text objects go,
// as long as a geometric object is visible. The selection is freed.
void DeleteTextObjects();

// The selection becomes every visible text object; an object file whose name
// holds TEXT is no text object.
void SelectAllTextObjects();

// Shows everything, then deletes every text object and redraws.
void CmdDeleteAllTextObjects();

}  // namespace kiv
