#pragma once
// The waits of commands for a click, a pick key or a move in the drawing.
// Each wait is a session with an event loop of its own, so the window stays
// responsive without polling; a command that waits inside another command's
// wait stacks its session on top. Events go to the top session only.

#include <QPointer>
#include <functional>
#include <vector>

#include "platform/ui.h"

class QWidget;

namespace kiv {

class PickSessions {
public:
    // The drawing area's cursor is kept across every wait.
    explicit PickSessions(QWidget* drawingArea);
    PickSessions(const PickSessions&) = delete;
    PickSessions& operator=(const PickSessions&) = delete;

    // Blocks until an event is delivered to this session or it is cancelled.
    PickEvent wait(bool reportMoves);
    // Ends the top session with the event; a move only when it reports moves.
    // Nothing when none waits or the top has already ended.
    void deliver(const PickEvent& event);
    // Every waiting session ends with Esc.
    void cancel();
    bool waiting() const { return !stack_.empty(); }
    int depth() const { return static_cast<int>(stack_.size()); }

    // Called when the last session has returned.
    std::function<void()> unwound;
    // Called with a click that no session waits for.
    std::function<void(const PickEvent&)> idleClick;

private:
    struct Session;
    std::vector<Session*> stack_;
    QPointer<QWidget> area_;
};

}  // namespace kiv
