#pragma once
// The animation of the first range variable: the variable steps from its start
// to its end (and back, and again, as chosen), and every frame re-runs the whole
// project with the frame's value. The stepping never waits: a driver calls
// nextFrame() from a timer, millisecondsBeforeNextFrame() apart, so the window
// stays responsive. Around the run the driver fades all objects in before
// start(), saves the view state after it, hides the variables window, and when
// the animation has ended shows the window again, restores the view state and
// updates the menus.

#include <cstdint>
#include <functional>
#include <string>

#include "core/vectors.h"

namespace kiv {

struct AnimationOptions {
    bool keepScale = true;      // every frame keeps the picture's extents of the previous one
    bool returnToStart = true;  // after the end run back to the start
    bool repeat = false;        // start again until Esc
    int32_t speed = 1;          // 1: as quick as possible; n: a frame every (n - 1) tenths of a second
};

struct AnimationHooks {
    // Clears the display list and the model, runs the whole protocol and draws
    // it; false when the run failed (its message is shown by the run).
    std::function<bool()> rerun;
    // Reads the view window of the view in use again, whose fields may use the
    // variables; false on an error. May be left empty.
    std::function<bool()> readView;
};

enum class AnimationStart {
    Started,
    DefinitionError,  // ErrorText holds the message and the line, to be shown beside the window
    NothingToAnimate  // no range variable, or an empty protocol
};

class ParameterAnimation {
public:
    explicit ParameterAnimation(AnimationHooks hooks);

    // Checks the definitions and sets up the first frame: the start of the range,
    // or the frame where an animation stopped by Esc was left.
    AnimationStart start(const AnimationOptions& options);
    // Draws one frame and steps on; false once the animation has ended. An Esc
    // seen after the frame ends it and remembers the frame.
    bool nextFrame();
    // Esc between frames: ends now and remembers the frame shown last.
    void stop();
    // The main window closes: ends without a resume position or any clean-up.
    void abandon();

    bool running() const { return running_; }
    int32_t millisecondsBeforeNextFrame() const;
    // The value of the frame that nextFrame() draws next.
    Extended frameValue() const { return v_; }
    const std::string& variableName() const { return name_; }

private:
    void step(bool wasEnd);
    void rememberResume(Extended value, bool backward);
    void restoreFirstValue();
    void finish();

    AnimationHooks hooks_;
    AnimationOptions options_;
    bool running_ = false;
    std::string name_;
    std::string startText_;  // the variable's own start text
    Extended start_ = 0, end_ = 0, step_ = 0;
    Extended v_ = 0, vFirst_ = 0;
    bool backward_ = false, atEnd_ = false, continueNow_ = false;
    bool shown_ = false, shownBackward_ = false;
    Extended shownValue_ = 0;
};

}  // namespace kiv
