#pragma once
// What a modelling operation hands back: its result, or the failure that
// stopped it. The operation itself never shows a message; the command that
// called it turns a failure into the message its number names.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>

namespace kiv {

enum class Fault : uint8_t {
    Cancelled,    // Esc was pressed; the operands are as they were
    OutOfMemory,
    BadOperands,  // the operands are not of a kind the operation takes
    NoResult,     // the operation ran and left nothing worth keeping
    Inconsistent  // the operation lost its way in the operands' topology
};

struct Failure {
    Fault fault = Fault::Inconsistent;
    int32_t message = 0;  // number in the message catalogue; 0: none to show
    std::string text;     // the message already formed, where it names things
    int32_t y = 0;        // the height of its modal window on the main window (ShowMessageNear's y)
};

template <class T>
class [[nodiscard]] Outcome {
public:
    Outcome(T value) : state_(std::move(value)) {}           // NOLINT: a result is an outcome
    Outcome(Failure failure) : state_(std::move(failure)) {}  // NOLINT: so is a failure

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(state_); }
    const T& value() const { return std::get<0>(state_); }
    const Failure& failure() const { return std::get<1>(state_); }

private:
    std::variant<T, Failure> state_;
};

struct Done {};
// The outcome of an operation whose result is what it did to its operands.
using Status = Outcome<Done>;

inline Failure Fail(Fault fault, int32_t message = 0, std::string text = {}) {
    return Failure{fault, message, std::move(text), 0};
}

// What the user is to be told at once while an operation goes on, handed to
// the caller that shows it.
using Tell = std::function<void(const Failure&)>;

inline void TellIfFailed(const Status& status, const Tell& tell) {
    if (!status && tell) tell(status.failure());
}

// How a long operation learns of Esc and reports how far it is: the step it
// has begun (numbered by the operation; 0 between steps) and the share done
// of the current one; and what it has to tell on the way. All optional: an
// empty control runs to the end in silence, as a test wants.
struct RunControl {
    std::function<bool()> cancelRequested;
    std::function<void(int percent)> progress;
    std::function<void(int step)> stepBegun;
    Tell tell;

    bool cancelled() const { return cancelRequested && cancelRequested(); }
    void report(int percent) const {
        if (progress) progress(percent);
    }
    void begin(int step) const {
        if (stepBegun) stepBegun(step);
    }
};

}  // namespace kiv
