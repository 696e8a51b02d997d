/*
 * Runs parameter animations against a headless user interface and checks which value of w the
 * re-run sees at each frame. Define supplies the ranges, Make builds an animation whose hook
 * records into the fixture, and Run starts it and draws until nextFrame returns false. The resume
 * fields in variableDefinitions() outlive a run, so a second Run in the same test continues where
 * Esc stopped the first. Esc itself has to be cleared with resetEscape in between.
 */
#include "protocol/animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/status_texts.h"
#include "core/text_lines.h"
#include "core/variables.h"
#include "display/view_state.h"
#include "platform/headless_ui.h"
#include "protocol/variable_definitions.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

using Frames = std::vector<Extended>;

class AnimationTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ResetVariableDefinitions();
        setUi(&headless_);
        // start() answers NothingToAnimate for an empty protocol, so one line must be there, with
        // the line count set by hand to match.
        AppendTextLine("EW rot,1,Projekt", model().ProtocolHead, model().ProtocolTail);
        model().ProtocolLineCount = 1;
    }
    void TearDown() override {
        // headless_ dies with the fixture, so the pointer handed to setUi has to be withdrawn
        // first.
        setUi(nullptr);
        ResetVariableDefinitions();
        ModelTest::TearDown();
    }

    static Extended Seen(const std::string& name) {
        Extended value = 0;
        std::string text;
        EXPECT_GE(FindVariable(name, variables().UserVariableList, value, text), 0);
        return value;
    }

    // An animation whose re-run records the animated value it sees, and fails
    // at the frame numbered failAt (from 1).
    ParameterAnimation Make(int failAt = 0) {
        AnimationHooks hooks;
        hooks.rerun = [this, failAt] {
            frames_.push_back(Seen("w"));
            others_.push_back(Seen("z"));
            running_.push_back(model().AnimationRunning);
            // The frame is recorded before the result is decided, so a failing frame counts too:
            // failAt 3 leaves three entries. With failAt 0 no frame fails, as the size is at least
            // 1 here.
            return static_cast<int>(frames_.size()) != failAt;
        };
        return ParameterAnimation(hooks);
    }

    // Starts and draws every frame, as a timer would.
    Frames Run(ParameterAnimation& animation, const AnimationOptions& options, int escapeAfterPolls = -1) {
        // The hook numbers frames by the size of frames_, so clearing it makes failAt count from 1
        // in each run.
        frames_.clear();
        EXPECT_EQ(animation.start(options), AnimationStart::Started);
        // The frame after the last poll is still drawn: 8 polls give nine frames and 6 give seven
        // in the tests below.
        if (escapeAfterPolls >= 0) headless_.pressEscapeAfterPolls(escapeAfterPolls);
        // Caps a repeating animation that does not stop; the check on running() then fails instead
        // of the test hanging.
        for (int guard = 0; guard < 1000 && animation.nextFrame(); ++guard) {
        }
        EXPECT_FALSE(animation.running());
        return frames_;
    }

    static void Define(std::vector<std::string> lines) {
        // z comes after the test's own ranges and has to keep its start value 5 while w moves.
        lines.push_back("z = 5..10,1");
        variableDefinitions().DefinitionLines = std::move(lines);
    }

    static AnimationOptions Once() {
        AnimationOptions options;
        options.returnToStart = false;
        return options;
    }

    HeadlessUi headless_;
    Frames frames_;
    Frames others_;
    std::vector<int> running_;
};

TEST_F(AnimationTest, OneRunDrawsEveryStepAndTheEndOnceMore) {
    // 20 to 40 in steps of 2 gives 11 values; the end is drawn once more, which makes 12 frames.
    Define({"w = 20..40,2"});
    ParameterAnimation animation = Make();
    const Frames frames = Run(animation, Once());
    EXPECT_EQ(frames, (Frames{20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 40}));
    // One re-run per frame, each inside the animation, and the other range keeps its start.
    EXPECT_EQ(running_, std::vector<int>(frames.size(), 1));
    EXPECT_EQ(others_, Frames(frames.size(), 5));
    EXPECT_EQ(model().AnimationRunning, 0);
    EXPECT_EQ(Seen("w"), 40);
    EXPECT_EQ(variableDefinitions().AnimationResumeFlag, 0);
    EXPECT_EQ(headless_.statusHistory().front(), "abbrechen mit <Esc>");
    EXPECT_EQ(headless_.status(), ModelStatusText());
}

TEST_F(AnimationTest, FramesFollowTheChosenCourse) {
    struct Case {
        std::string line;
        bool back;
        Frames frames;
    };
    // There and back over 0..1 by 0.25 takes 5 frames up, the end again, 4 down and the start
    // again: 11. With step 0.3 the value after 0.9 would be 1.2, so the last frame shows 1
    // instead, once.
    const std::vector<Case> cases = {
        {"w = 0..1,0.25", false, {0, 0.25L, 0.5L, 0.75L, 1, 1}},
        {"w = 0..1,0.25", true, {0, 0.25L, 0.5L, 0.75L, 1, 1, 0.75L, 0.5L, 0.25L, 0, 0}},
        {"w = 0..1,0.3", false, {0, 0.3L, 0.6L, 0.9L, 1}},
        {"w = 1..0,-0.25", false, {1, 0.75L, 0.5L, 0.25L, 0, 0}},
    };
    for (const Case& c : cases) {
        Define({c.line});
        AnimationOptions options;
        options.returnToStart = c.back;
        ParameterAnimation animation = Make();
        const Frames frames = Run(animation, options);
        ASSERT_EQ(frames.size(), c.frames.size()) << c.line << " back " << c.back;
        // 0.3 has no exact binary form, hence the tolerance; multiples of 0.25 are exact, so other
        // tests compare whole lists.
        for (size_t i = 0; i < frames.size(); ++i) EXPECT_NEAR(frames[i], c.frames[i], 1e-9L) << c.line << i;
    }
}

TEST_F(AnimationTest, EndingAtTheStartShowsTheVariablesOwnStart) {
    Define({"w = 0..1,0.25"});
    ParameterAnimation animation = Make();
    Run(animation, AnimationOptions{});
    Extended value = 0, end = 0, step = 0;
    std::string text;
    ASSERT_GE(FindRangeVariable(variables().UserVariableList, text, value, end, step), 0);
    EXPECT_EQ(text, "0");
    EXPECT_EQ(value, 0);
    EXPECT_EQ(variableDefinitions().AnimationResumeBackward, 0);
}

TEST_F(AnimationTest, RepeatRunsUntilEscAndTheNextRunContinuesThere) {
    Define({"w = 0..1,0.25"});
    AnimationOptions options = Once();
    options.repeat = true;
    ParameterAnimation animation = Make();
    // A one-way repeat jumps from the second 1 straight to 0. The ninth frame, 0.5, is the last
    // and becomes the resume value.
    EXPECT_EQ(Run(animation, options, 8), (Frames{0, 0.25L, 0.5L, 0.75L, 1, 1, 0, 0.25L, 0.5L}));
    const VariableDefinitionState& d = variableDefinitions();
    EXPECT_EQ(d.AnimationResumeFlag, 1);
    EXPECT_EQ(d.AnimationResumeValue, 0.5L);

    headless_.resetEscape();
    // The resumed run draws 0.5 again before moving on, and reaching the end clears the resume
    // flag.
    EXPECT_EQ(Run(animation, Once()), (Frames{0.5L, 0.75L, 1, 1}));
    EXPECT_EQ(d.AnimationResumeFlag, 0);
}

TEST_F(AnimationTest, EscOnTheWayBackResumesBackwards) {
    Define({"w = 0..1,0.25"});
    ParameterAnimation animation = Make();
    // The default options run back to the start. Esc falls on the seventh frame, 0.75 on the way
    // down, so the direction must be remembered along with the value.
    EXPECT_EQ(Run(animation, AnimationOptions{}, 6), (Frames{0, 0.25L, 0.5L, 0.75L, 1, 1, 0.75L}));
    EXPECT_EQ(variableDefinitions().AnimationResumeBackward, 1);
    headless_.resetEscape();
    EXPECT_EQ(Run(animation, AnimationOptions{}), (Frames{0.75L, 0.5L, 0.25L, 0, 0}));
}

TEST_F(AnimationTest, StopBetweenFramesRemembersTheFrameShownLast) {
    Define({"w = 0..1,0.25"});
    ParameterAnimation animation = Make();
    ASSERT_EQ(animation.start(Once()), AnimationStart::Started);
    EXPECT_EQ(model().AnimationRunning, 1);
    ASSERT_TRUE(animation.nextFrame());
    ASSERT_TRUE(animation.nextFrame());
    animation.stop();
    EXPECT_FALSE(animation.running());
    EXPECT_FALSE(animation.nextFrame());
    EXPECT_EQ(frames_.size(), 2u);
    EXPECT_EQ(model().AnimationRunning, 0);
    EXPECT_EQ(variableDefinitions().AnimationResumeFlag, 1);
    // The two frames showed 0 and 0.25; the value kept is the one shown, not the 0.5 that would
    // follow.
    EXPECT_EQ(variableDefinitions().AnimationResumeValue, 0.25L);
}

TEST_F(AnimationTest, AClosingWindowLeavesNoResumePosition) {
    Define({"w = 0..1,0.25"});
    ParameterAnimation animation = Make();
    ASSERT_EQ(animation.start(Once()), AnimationStart::Started);
    ASSERT_TRUE(animation.nextFrame());
    // Unlike stop(), abandon() leaves the resume flag at 0 although a frame has been drawn.
    animation.abandon();
    EXPECT_FALSE(animation.running());
    EXPECT_EQ(model().AnimationRunning, 0);
    EXPECT_EQ(variableDefinitions().AnimationResumeFlag, 0);
}

TEST_F(AnimationTest, AFailedFrameEndsTheAnimation) {
    Define({"w = 0..1,0.25"});
    // Also the frame at the end, where the course would turn back or start again.
    for (int failAt : {1, 3, 5, 6}) {
        // Returning to the start stays on by default, so frame 5 is the first at the end value 1
        // and frame 6 its repeat.
        AnimationOptions options;
        options.repeat = true;
        ParameterAnimation animation = Make(failAt);
        EXPECT_EQ(Run(animation, options).size(), static_cast<size_t>(failAt)) << failAt;
        EXPECT_EQ(model().AnimationRunning, 0);
        EXPECT_TRUE(model().ErrorText.empty());
    }

    AnimationHooks hooks;
    int reruns = 0;
    hooks.rerun = [&reruns] { return ++reruns > 0; };
    // The view is read before the re-run, so a failure here ends the frame with reruns still at 0.
    hooks.readView = [] { return false; };
    ParameterAnimation failingView(hooks);
    ASSERT_EQ(failingView.start(Once()), AnimationStart::Started);
    EXPECT_FALSE(failingView.nextFrame());
    EXPECT_EQ(reruns, 0);
}

TEST_F(AnimationTest, NothingStartsWithoutARangeAProtocolOrSoundDefinitions) {
    ParameterAnimation animation = Make();
    variableDefinitions().DefinitionLines = {"a = 2"};
    EXPECT_EQ(animation.start(Once()), AnimationStart::NothingToAnimate);

    // Only the name differs from w = 20..40,2, which runs in another test, so the name v causes
    // the error.
    variableDefinitions().DefinitionLines = {"v = 20..40,2"};
    EXPECT_EQ(animation.start(Once()), AnimationStart::DefinitionError);
    EXPECT_EQ(model().ErrorText, MessageText(156) + "\nv = 20..40,2");

    // The range is valid again, which leaves the emptied protocol as the one reason for refusal.
    Define({"w = 0..1,0.25"});
    FreeList(model().ProtocolHead, model().ProtocolTail);
    EXPECT_EQ(animation.start(Once()), AnimationStart::NothingToAnimate);
    EXPECT_FALSE(animation.running());
    EXPECT_EQ(model().AnimationRunning, 0);
}

TEST_F(AnimationTest, TheSpeedSetsTheTimeBetweenFramesAndKeepScaleLastsTheRun) {
    Define({"w = 0..1,0.25"});
    ParameterAnimation animation = Make();
    AnimationOptions options = Once();
    options.speed = 6;
    ASSERT_EQ(animation.start(options), AnimationStart::Started);
    EXPECT_EQ(animation.millisecondsBeforeNextFrame(), 500);
    EXPECT_EQ(view().KeepAnimationScale, 1);
    animation.stop();
    EXPECT_EQ(view().KeepAnimationScale, 0);
    options.speed = 1;
    ASSERT_EQ(animation.start(options), AnimationStart::Started);
    EXPECT_EQ(animation.millisecondsBeforeNextFrame(), 0);
    animation.stop();
}

}  // namespace
}  // namespace kiv
