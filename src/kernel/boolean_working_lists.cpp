/*
 * Keeps the single set of lists that the phases of a Boolean run share, and picks the run's status
 * texts. Each caller of booleanLists gets the same object, built on the first call, so what one
 * phase appends the next one finds. Freeing empties that object but leaves it in place for the
 * next run.
 */
#include "kernel/boolean_working_lists.h"

#include <array>

#include "core/list.h"
#include "core/preferences.h"

namespace kiv {

namespace {

// English first, German second: indexed by CurrentLanguage (1 German).
constexpr std::array<std::array<const char*, 2>, 4> ModeTexts{{
    {"GENERAL INTERSECTION: ", "ALLE SCHNITTKANTEN: "},
    {"UNION: ", "VEREINIGUNG: "},
    {"INTERSECTION: ", "DURCHSCHNITT: "},
    {"DIFFERENCE: ", "DIFFERENZ: "},
}};

constexpr std::array<std::array<const char*, 2>, 3> PhaseTexts{{
    {"INTERSECTION LINES...", "SCHNITTSTRECKEN..."},
    {"INTERSECTIONPOINTS from EDGES... ", "DURCHSTOSSPUNKTE der KANTEN..."},
    {"REORGANISATION of DATA...", "REORGANISATION der DATEN..."},
}};

// Any value other than 1 falls back to English, which keeps the index within the two columns.
int Language() { return prefs().CurrentLanguage == 1 ? 1 : 0; }

}  // namespace

BooleanWorkingLists& booleanLists() {
    static BooleanWorkingLists lists;
    return lists;
}

void FreeBooleanWorkingLists() {
    BooleanWorkingLists& w = booleanLists();
    FreeList(w.FaceSwitchesHead, w.FaceSwitchesTail);
    FreeList(w.PendingPiecesHead, w.PendingPiecesTail);
    FreeList(w.DeferredEndPointsHead, w.DeferredEndPointsTail);
    FreeList(w.CoplanarFacePairsHead, w.CoplanarFacePairsTail);
    w.CoplanarFacePairCount = 0;
    FreeList(w.DeleteListHead, w.DeleteListTail);
    w.DeleteCount = 0;
    FreeList(w.PointsToCheckHead, w.PointsToCheckTail);
    FreeList(w.KeptPointsHead, w.KeptPointsTail);
}

const char* BooleanModeText(int32_t mode) {
    // Modes count from 1 and rows from 0: mode 4 reads row 3, the difference.
    if (mode < 1 || mode > 4) return "";
    return ModeTexts[mode - 1][Language()];
}

const char* BooleanPhaseText(int phase) {
    if (phase < 1 || phase > 3) return "";
    return PhaseTexts[phase - 1][Language()];
}

}  // namespace kiv
