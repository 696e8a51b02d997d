#pragma once
// The working records of one Boolean run, handed from the phase that splits
// and classifies the operands' edges to the phase that reorganises the result.
// Every list is emptied when a run starts and freed when it ends.

#include <cstdint>

#include "core/model_records.h"
#include "core/outcome.h"

namespace kiv {

struct BooleanRun;

// An edge that leaves one face for another, applied at the start of the
// reorganisation.
struct FaceSwitch {
    EdgeNode* edge = nullptr;
    FaceNode* leaving = nullptr;
    FaceNode* joining = nullptr;
    FaceSwitch* next = nullptr;
};

// A piece of a split edge whose classification waits because a crossing
// touched a face boundary.
struct PendingPiece {
    PointNode* start = nullptr;
    PointNode* end = nullptr;
    EdgeNode* edge = nullptr;
    Vector3 midpoint;
    PendingPiece* next = nullptr;
};

// All intersection edges: a split edge's new end point, set after the splitting.
struct DeferredEndPoint {
    EdgeNode* edge = nullptr;
    PointNode* point = nullptr;
    DeferredEndPoint* next = nullptr;
};

struct BooleanWorkingLists {
    FaceSwitch* FaceSwitchesHead = nullptr;
    FaceSwitch* FaceSwitchesTail = nullptr;
    PendingPiece* PendingPiecesHead = nullptr;
    PendingPiece* PendingPiecesTail = nullptr;
    DeferredEndPoint* DeferredEndPointsHead = nullptr;
    DeferredEndPoint* DeferredEndPointsTail = nullptr;
    // Coincident faces as consecutive pairs, the first operand's face first.
    FaceRefEntry* CoplanarFacePairsHead = nullptr;
    FaceRefEntry* CoplanarFacePairsTail = nullptr;
    int32_t CoplanarFacePairCount = 0;  // entries, two per pair
    // Edges the operation discards.
    EdgeRefEntry* DeleteListHead = nullptr;
    EdgeRefEntry* DeleteListTail = nullptr;
    int32_t DeleteCount = 0;
    // End points of discarded pieces (each once), and end points of kept
    // pieces on the other operand's surface.
    PointRefEntry* PointsToCheckHead = nullptr;
    PointRefEntry* PointsToCheckTail = nullptr;
    PointRefEntry* KeptPointsHead = nullptr;
    PointRefEntry* KeptPointsTail = nullptr;
};

BooleanWorkingLists& booleanLists();
// Frees every working list (not the section lists) and zeroes the counts.
void FreeBooleanWorkingLists();

// The status texts of a run, in the current language: the mode text
// ("VEREINIGUNG: " / "UNION: " ...) and the text of phase 1, 2 or 3.
const char* BooleanModeText(int32_t mode);
const char* BooleanPhaseText(int phase);

// Phase three for the union, intersection and difference of the run's mode:
// face switches, deletions, coincident faces, clean-up of flush contacts
// (when the run met them), joining of collinear edges, then
// CheckBooleanResult. Cancelled when Esc stopped the joining; the check's
// failure when it failed, with every working list freed.
Status ReorganiseBooleanResult(BooleanRun& run);
// Phase three for all intersection edges: the deferred end points are set and
// the run's intersection edges become lines drawn on their faces.
void SettleAllIntersections();
// The check of the result in the global lists: NoResult naming the message
// (62 to 67; 166 and 167 with the text formed) when it fails; 67 too when the
// faces do not close around a solid (ResultBoundaryCloses). A face is flat
// when no corner lies farther than planeTolerance from its plane; where given,
// `largestBend` gets the farthest any corner lies from its face's plane.
Status CheckBooleanResult(Extended planeTolerance = Epsilon, Extended* largestBend = nullptr);

// Removes every use of the edge from every face of the global face list.
void RemoveEdgeFromAllFaces(EdgeNode* edge);

}  // namespace kiv
