#pragma once
// The state of picking in the drawing: whether a command waits, what the last
// pick left behind, the snapping to edges and their crossings, and the flags
// of the commands that take the mouse for themselves. Qt-free, so that
// commands and their tests read and write it without a window. The events of
// a wait travel by value through Ui::waitForDrawingClick, not through here.

#include <array>
#include <cstdint>

#include "core/model_records.h"
#include "platform/ui.h"

namespace kiv {

struct PickState {
    uint8_t ReportMouseMoves = 0;  // while set, every pointer move ends a wait
    uint8_t WaitingForClick = 0;   // a picker waits; the pointer is recorded for rubber bands
    int32_t PointerX = 0, PointerY = 0;
    uint8_t PickActive = 0;        // a command waits for picks
    uint8_t CommandCancelled = 0;
    uint8_t MainWindowClosing = 0; // the window really closes; a command returns without drawing

    // Left behind by a pick.
    Objektdaten* PickedObject = nullptr;
    PointNode* PickedPoint = nullptr;
    EdgeNode* PickedEdge = nullptr;
    PickEvent LastClick;  // the last click PickVertexAtClick waited for

    // Snapping to edges and to the crossing of two edges.
    uint8_t SnapToEdges = 0;
    EdgeNode* SnapEdge = nullptr;  // the second edge of a crossing; nil: SnapPoint is not valid
    Vector3 SnapPoint;
    uint8_t UseSecondSnapNodes = 0;
    std::array<Vector3, 2> SegmentSnapPoints{};

    // The points from which the last plane was picked.
    std::array<Vector3, 4> PickedPlanePoints{};
    uint8_t PickedPlaneHasFourthPoint = 0;

    // The snap dialog.
    uint8_t SnapDialogConfirmed = 0;
    uint8_t SnapPointSkipped = 0;  // the last point pick of the dialog ended with Enter
    SnapDialogChoice LastSnapChoice;

    // Commands that take the clicks themselves.
    uint8_t FaceColouringActive = 0;
    uint8_t PolylineInputActive = 0;
};

PickState& pick();
void InitialisePickState();

// The picked object, vertex and edge forgotten and SelectionPreset cleared;
// every command that begins a new interaction calls it first.
void ResetPickState();

// Ends a command that waits for picks as if the user had pressed Esc, with a
// timed notice; with none waiting, forgets the command's marks. Either way the
// selection is cleared.
void CancelRunningCommand();
// The waiting pick alone ended so; the selection stays. False when none waits.
bool EndWaitingPick();

}  // namespace kiv
