#pragma once
// The modal window of the move-point choice: the nine ways a dragged point
// may move, an optional length and the box that keeps the choice.

class QWidget;

namespace kiv {

// Shows the window for the state of movePoint() and leaves the choice there;
// true when it closed with OK.
bool ShowMovePointWindow(QWidget* parent);

}  // namespace kiv
