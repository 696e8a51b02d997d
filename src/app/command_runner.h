#pragma once
// The one door through which the main window starts commands. A command never
// starts inside another: asked for while one runs or waits for picks, it
// cancels the waiting pick, lets the running command unwind and return, and
// only then starts, from the event loop.

#include <QObject>
#include <functional>

namespace kiv {

class PickSessions;

class CommandRunner : public QObject {
    Q_OBJECT
public:
    using Command = std::function<void()>;

    CommandRunner(PickSessions& sessions, QObject* parent);

    // At once when nothing runs or waits; otherwise after the unwinding. Of the
    // commands asked for meanwhile only the last starts.
    void run(Command command);
    // A step of the open tool dialog (a pick, its OK): as run, but a waiting
    // pick that it ends keeps what the dialog has chosen.
    void runDialogStep(Command command);
    // The last step of the program (the close): runs after the unwinding, and
    // nothing asked for later replaces it.
    void runLast(Command step);
    // A menu opens: a waiting pick ends with Esc, so that its command returns.
    void cancelWaitingPick();

    // A command runs or a pick waits.
    bool busy() const;
    // Something waits for the running command to return; new picks are refused.
    bool unwinding() const { return static_cast<bool>(pending_) || static_cast<bool>(last_); }

private:
    void request(Command command, bool keepChoice);
    void endWaitingPick(bool keepChoice);
    void execute(const Command& command);
    void scheduleWhenIdle();
    void startWhenIdle();

    PickSessions& sessions_;
    int depth_ = 0;
    bool scheduled_ = false;
    Command pending_;
    Command last_;
};

}  // namespace kiv
