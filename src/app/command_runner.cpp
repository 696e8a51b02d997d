#include "app/command_runner.h"

#include <QMetaObject>
#include <QTimer>
#include <utility>

#include "app/pick_sessions.h"
#include "core/model_state.h"
#include "core/status_texts.h"
#include "display/regenerate.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {
// How soon a start is tried again while a run of the protocol still draws.
constexpr int RetryMilliseconds = 20;
}  // namespace

CommandRunner::CommandRunner(PickSessions& sessions, QObject* parent) : QObject(parent), sessions_(sessions) {
    sessions_.unwound = [this] { scheduleWhenIdle(); };
}

bool CommandRunner::busy() const { return depth_ > 0 || sessions_.waiting(); }

void CommandRunner::run(Command command) { request(std::move(command), false); }

void CommandRunner::runDialogStep(Command command) { request(std::move(command), true); }

void CommandRunner::request(Command command, bool keepChoice) {
    if (!busy() && !unwinding()) return execute(command);
    if (!last_) pending_ = std::move(command);
    endWaitingPick(keepChoice);
    scheduleWhenIdle();
}

void CommandRunner::runLast(Command step) {
    last_ = std::move(step);
    pending_ = nullptr;
    cancelWaitingPick();
    scheduleWhenIdle();
}

void CommandRunner::cancelWaitingPick() { endWaitingPick(false); }

void CommandRunner::endWaitingPick(bool keepChoice) {
    if (keepChoice) EndWaitingPick();  // the notice, Esc as the last key
    else if (pick().PickActive) CancelRunningCommand();  // and the selection cleared
    sessions_.cancel();
}

void CommandRunner::execute(const Command& command) {
    // The Esc that ended the command before (its last pick) must not stop
    // or cut short the steps of this one.
    if (depth_ == 0 && model().LastKey == EscKey) model().LastKey = 0;
    ++depth_;
    command();
    --depth_;
    if (depth_ > 0) return;
    // Nor anything after it outside the commands: a dialog's OK after a pick
    // that Esc cancelled would find its runs stopped before they began.
    if (model().LastKey == EscKey) model().LastKey = 0;
    scheduleWhenIdle();
}

// From the event loop, so that the caller's frame has gone when it starts.
void CommandRunner::scheduleWhenIdle() {
    if (scheduled_ || !unwinding()) return;
    scheduled_ = true;
    QMetaObject::invokeMethod(this, &CommandRunner::startWhenIdle, Qt::QueuedConnection);
}

void CommandRunner::startWhenIdle() {
    scheduled_ = false;
    if (busy()) return;  // the end of the running command or of the last wait asks again
    if (RunUnderWay()) {
        scheduled_ = true;
        QTimer::singleShot(RetryMilliseconds, this, &CommandRunner::startWhenIdle);
        return;
    }
    if (last_) {
        const Command step = std::exchange(last_, nullptr);
        return step();
    }
    if (pending_) execute(std::exchange(pending_, nullptr));
}

}  // namespace kiv
