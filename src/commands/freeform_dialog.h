#pragma once
// The free-form surface dialog without its window: the support polygons chosen
// and brought to one point count, the surface written through them, and the
// work on a picked free-form surface (its support grid found, a parallel
// surface, its boundary curves).

#include <cstdint>
#include <string>

#include "core/model_records.h"

namespace kiv {

// More samples per support polygon than this are refused: the common multiple
// of coprime edge counts grows past any useful size.
inline constexpr int32_t MaxSupportSamples = 20000;

// The largest d below half the smaller count dividing both (1 at least).
int32_t GridStepGuess(int32_t n, int32_t m);

struct SupportChoice {
    int32_t pointsPerPolygon = 0;
    int32_t polygonCount = 0;
    bool modified = false;
};
struct ChoiceOutcome {
    bool ok = false;
    int message = 0;      // a catalogue message, shown modal
    std::string refusal;  // else a text shown beside the dialog; both empty: silent
};

// The objects of the selection become the support: one stored grid, or
// curves resampled to segmentsWanted segments when their point counts differ
// from segmentsWanted + 1. A refused choice empties the selection.
ChoiceOutcome TakeSupportChoice(int32_t segmentsWanted, SupportChoice& choice);
// The label's text: polygons, segments per polygon and the mark of a resampling.
std::string SupportChoiceText(const SupportChoice& choice);

struct FreeFormWriteOutcome {
    bool ok = false;
    std::string meshError;  // the support could not carry a surface
};
// OK: the support object from the selection, the header and its DEF line
// naming the stored support set, then the run. keepCurves leaves the chosen
// curves in the model.
FreeFormWriteOutcome WriteFreeFormSurface(bool keepCurves, int32_t subdivision, const std::string& subdivisionText);

// A picked surface and its support grid, found or rebuilt from its mesh as a
// new object at the end of the list. Without a grid, message 286 is set.
struct SupportGridOfSurface {
    Objektdaten* surface = nullptr;
    Objektdaten* grid = nullptr;
    int32_t step = 0;             // the subdivision of the surface's net
    std::string subdivisionText;  // for the subdivision field
    int32_t segments = 0;         // for the segments field; 0 leaves it
    int message = 0;
};
bool IsFreeFormObject(const Objektdaten* object);
// With storedSupport, a FREIFORM surface whose grid left the model takes its
// support set from the stored text it names, moved as the surface was.
SupportGridOfSurface FindSupportGrid(Objektdaten* surface, bool storedSupport = false);

// The parallel surface at the distance as a new FREIFORM object over a stored
// offset grid; the support grid leaves the model either way. False when it failed.
bool WriteOffsetSurface(SupportGridOfSurface& found, Extended distance, const std::string& subdivisionText);

// Polylines along the surface's four grid borders, or the two ends of a tube;
// the number made.
int MakeBoundaryCurves(Objektdaten* surface);
// One border (kind 1 first row, 2 last row, 3 first column, 4 last column) of a
// mesh with n + 1 grid points per row and m + 1 rows.
Objektdaten* MakeGridBoundaryCurve(Objektdaten* surface, int kind, int32_t n, int32_t m);

}  // namespace kiv
