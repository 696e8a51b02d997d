#pragma once
// The display list: the two-dimensional drawing of the model as a stream of
// image points with pen moves, line widths, styles and colours, built by the
// hidden-line removal and read by every drawing, export and slide.

#include <cmath>
#include <cstdint>

#include "core/model_records.h"

namespace kiv {

// The count of the list being built, and the redraw flags that the build reads.
struct DisplayBuildState {
    int32_t DisplayEntriesAdded = 0;
    uint8_t RedrawFeedback = 1;         // the build shows its progress
    // The variables window redraws the scene; its own flag
    // (variableDefinitions().VariablesRedrawRunning) counts alike.
    uint8_t VariableRedrawRunning = 0;
};

DisplayBuildState& displayBuild();
void ResetDisplayBuildState();

// Appends the entry at the tail of the list. Coordinates beyond the limits of
// the view state are brought within them: larger values to the largest,
// values nearer to 0 than the smallest (and values that are not numbers) to 0.
void AppendDisplayListEntry(DisplayListEntry* entry, DisplayListEntry*& head, DisplayListEntry*& tail);

// A coordinate brought within the limits as AppendDisplayListEntry does.
Extended LimitDisplayCoordinate(Extended value);

// The same with the view state's limits given.
inline Extended LimitCoordinate(Extended value, Extended largest, Extended least) {
    if (std::isnan(value)) return 0;
    const Extended size = fabsl(value);
    if (size > largest) return value > 0 ? largest : -largest;
    if (size < least) return 0;
    return value;
}

// Frees every entry from head to tail and leaves both nil.
void FreeDisplayList(DisplayListEntry*& head, DisplayListEntry*& tail);

// Frees the model's display list, zeroes its counts when it held entries, and
// discards the shading fill points in every case.
void ClearDisplayList();

}  // namespace kiv
