/*
 * Blocks a command in a nested event loop until an event ends its session. Each session lives on
 * the stack frame of its wait call, so the pointer in the vector holds only until that call pops
 * it.
 */
#include "app/pick_sessions.h"

#include <QCursor>
#include <QEventLoop>
#include <QWidget>

namespace kiv {

struct PickSessions::Session {
    QEventLoop loop;
    bool reportMoves = false;
    bool ended = false;
    PickEvent event;

    void end(const PickEvent& with) {
        event = with;
        ended = true;
        loop.quit();
    }
};

PickSessions::PickSessions(QWidget* drawingArea) : area_(drawingArea) {}

PickEvent PickSessions::wait(bool reportMoves) {
    Session session;
    session.reportMoves = reportMoves;
    const QCursor cursor = area_ ? area_->cursor() : QCursor();
    stack_.push_back(&session);
    session.loop.exec();
    stack_.pop_back();
    // Whatever the handlers set meanwhile, the caller keeps its cursor.
    if (area_) area_->setCursor(cursor);
    if (stack_.empty() && unwound) unwound();
    return session.event;
}

void PickSessions::deliver(const PickEvent& event) {
    if (stack_.empty()) {
        if (idleClick && !event.moved && event.key == 0 && event.button != NoButton) idleClick(event);
        return;
    }
    Session& top = *stack_.back();
    // The loop returns some time after quit, so an event arriving meanwhile must not replace the
    // first one.
    if (top.ended || (event.moved && !top.reportMoves)) return;
    top.end(event);
}

void PickSessions::cancel() {
    // Ended sessions keep their event; inner waits return before outer ones.
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        if (!(*it)->ended) (*it)->end({0, 0, NoButton, PickEscKey, false});
}

}  // namespace kiv
