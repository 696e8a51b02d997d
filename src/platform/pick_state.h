#pragma once
// The mailbox between the drawing area's handlers and a command that waits for
// picks, the pick state a pick leaves behind, and the flags of the commands
// that take the mouse for themselves. Qt-free, so that commands and their
// tests read and write it without a window.

#include <cstdint>

#include "core/model_records.h"

namespace kiv {

struct PickState {
    // The mailbox, written by the drawing area's handlers.
    int32_t ClickX = 0, ClickY = 0;
    uint8_t ClickButton = 0;  // 0 left, 1 right, 2 middle
    uint8_t ClickDone = 0;
    uint8_t MouseMoved = 0;
    uint8_t KeyDone = 0;
    uint16_t KeyCode = 0;     // 27 Esc, 13 Enter, 32 Space
    uint8_t ReportMouseMoves = 0;
    uint8_t WaitingForClick = 0;
    int32_t PointerX = 0, PointerY = 0;  // recorded for rubber-band lines while WaitingForClick
    uint8_t PickActive = 0;   // a command waits for picks
    uint8_t CommandCancelled = 0;

    // Left behind by a pick.
    Objektdaten* PickedObject = nullptr;
    PointNode* PickedPoint = nullptr;
    EdgeNode* PickedEdge = nullptr;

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

}  // namespace kiv
