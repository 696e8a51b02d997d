/*
 * Steps a range variable through its values and re-runs the project for each frame. start() reads
 * the range and must return Started before nextFrame() does any work; nextFrame() then parses the
 * definitions with the current value, calls the hooks and moves on through step(). Esc and stop()
 * store a frame's value in the shared variable definition state, where the next start() picks it
 * up. Endings other than abandon() go through finish(), which resets the shared model flags.
 */
#include "protocol/animation.h"

#include <cmath>
#include <utility>

#include "core/model_state.h"
#include "core/number_format.h"
#include "core/status_texts.h"
#include "core/text_case.h"
#include "core/variables.h"
#include "platform/message_window.h"
#include "platform/ui.h"
#include "platform/view_services.h"
#include "protocol/variable_definitions.h"

namespace kiv {

namespace {

inline constexpr TextPair CancelByEscText = {"Cancel by hitting <Esc>", "abbrechen mit <Esc>"};

bool Near(Extended a, Extended b) { return fabsl(a - b) < Epsilon; }

bool EscapeRequested() { return ui().escapePressed() || model().LastKey == EscKey; }

Tvarliste* FindUserRangeVariable(const std::string& name) {
    auto& list = variables().UserVariableList;
    for (size_t i = static_cast<size_t>(model().BuiltinVariableCount); i < list.size(); ++i)
        if (EqualsIgnoreCase(list[i].Name, name)) return &list[i];
    return nullptr;
}

}  // namespace

ParameterAnimation::ParameterAnimation(AnimationHooks hooks) : hooks_(std::move(hooks)) {}

AnimationStart ParameterAnimation::start(const AnimationOptions& options) {
    running_ = false;
    if (!ParseVariableDefinitions()) return AnimationStart::DefinitionError;
    if (!model().ProtocolHead) return AnimationStart::NothingToAnimate;
    const int32_t index =
        FindRangeVariable(variables().UserVariableList, startText_, start_, end_, step_);
    if (index < 0) return AnimationStart::NothingToAnimate;

    VariableDefinitionState& d = variableDefinitions();
    options_ = options;
    name_ = variables().UserVariableList[static_cast<size_t>(index)].Name;
    d.AnimationStartValue = start_;
    // A resumed run begins at the remembered value; the flag is cleared below, so one Esc serves
    // one resume.
    v_ = d.AnimationResumeFlag ? d.AnimationResumeValue : start_;
    vFirst_ = v_;
    backward_ = d.AnimationResumeBackward != 0;
    atEnd_ = false;
    shown_ = false;

    viewServices().keepAnimationScale(options.keepScale);
    model().AnimationRunning = 1;
    d.VariablesRedrawRunning = 0;
    SetStatusText(CurrentText(CancelByEscText));
    model().LastKey = 0;
    ui().resetEscape();
    d.AnimationResumeFlag = 0;
    running_ = true;
    return AnimationStart::Started;
}

bool ParameterAnimation::nextFrame() {
    if (!running_) return false;
    const bool wasEnd = atEnd_;
    // The frame's value goes in as text for the named variable. On failure the message is shown
    // before finish(), which clears ErrorText.
    if (!ParseVariableDefinitions(FormatNumberDefault(v_), name_)) {
        ShowMessageNear(model().ErrorText, 0, 100);
        finish();
        return false;
    }
    variableDefinitions().VariablesChecked = 1;
    model().UndoSnapshotPending = 1;
    if (hooks_.readView && !hooks_.readView()) {
        restoreFirstValue();
        finish();
        return false;
    }
    const bool ran = hooks_.rerun ? hooks_.rerun() : true;
    shown_ = true;
    shownValue_ = v_;
    shownBackward_ = backward_;
    if (EscapeRequested()) {
        // v_ has not been stepped yet, so a resume draws this same frame again.
        rememberResume(v_, backward_);
        finish();
        return false;
    }
    // Stepping comes before the checks because step() sets continueNow_, which decides whether a
    // frame drawn at the end is the last.
    step(wasEnd);
    if (!ran || !model().ErrorText.empty() || (wasEnd && !continueNow_)) {
        finish();
        return false;
    }
    return true;
}

void ParameterAnimation::stop() {
    if (!running_) return;
    // nextFrame() has already stepped v_ past the frame on the screen, so the shown value and
    // direction are put back before they are stored.
    if (shown_) {
        v_ = shownValue_;
        backward_ = shownBackward_;
    }
    rememberResume(v_, backward_);
    finish();
}

void ParameterAnimation::abandon() {
    running_ = false;
    model().AnimationRunning = 0;
}

int32_t ParameterAnimation::millisecondsBeforeNextFrame() const {
    return options_.speed > 1 ? (options_.speed - 1) * 100 : 0;
}

// One step on from the frame just drawn; at the end it turns back, starts
// again or lets the animation end. A failed frame ends it, whatever the step.
void ParameterAnimation::step(bool wasEnd) {
    continueNow_ = false;
    const Extended h = step_;
    if (!backward_) {
        v_ += h;
        // Overshoot is cut to the end value: from 0 to 1 by 0.4 the frames are 0, 0.4, 0.8 and 1,
        // as 1.2 becomes 1. The second half of the test serves ranges that run downwards.
        if ((h > 0 && v_ > end_) || (h < -Epsilon && v_ < end_)) {
            v_ = end_;
            atEnd_ = true;
        }
    } else {
        v_ -= h;
        if ((h > 0 && v_ < start_) || (h < -Epsilon && v_ > start_)) {
            v_ = start_;
            atEnd_ = true;
        }
    }
    // Acts only once the end frame itself has been drawn. In a range from 0 to 1 by 0.4, v_ goes
    // from 1 to 0.6 and runs back; after the frame at 0 backward_ is false again, and the
    // animation ends unless repeat restarts it.
    if (wasEnd && options_.returnToStart) {
        backward_ = true;
        if (Near(v_, end_)) {
            v_ -= h;
            atEnd_ = false;
            continueNow_ = true;
            return;
        }
        if (Near(v_, start_)) {
            atEnd_ = true;
            backward_ = false;
        }
    }
    if (wasEnd && options_.repeat) {
        v_ = start_;
        atEnd_ = false;
        continueNow_ = true;
    }
}

void ParameterAnimation::rememberResume(Extended value, bool backward) {
    VariableDefinitionState& d = variableDefinitions();
    d.AnimationResumeValue = value;
    d.AnimationResumeFlag = 1;
    d.AnimationResumeBackward = backward ? 1 : 0;
}

void ParameterAnimation::restoreFirstValue() {
    Tvarliste* variable = FindUserRangeVariable(name_);
    if (!variable) return;
    variable->Value = vFirst_;
    variable->ValueText = startText_;
}

void ParameterAnimation::finish() {
    running_ = false;
    ModelState& m = model();
    SetStatusText(ModelStatusText());
    m.ErrorText.clear();
    m.AnimationRunning = 0;
    viewServices().keepAnimationScale(false);
    m.UndoSnapshotPending = 0;
    m.LastKey = 0;
    // When the value lies at the start, the definitions are parsed again with the range's own
    // start text, replacing the number put in for the last frame.
    if (Near(v_, start_)) {
        variableDefinitions().AnimationResumeBackward = 0;
        ParseVariableDefinitions(startText_, name_);
    }
}

}  // namespace kiv
