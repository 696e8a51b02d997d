/*
 * Moves or copies the chosen objects by a motion given through picked points. PickPairs collects
 * one or three pairs and remembers each completed pair it goes on from as a marked segment;
 * MotionFromPairs turns them into a translation and a rotation, and ApplyTransformLines writes the
 * resulting lines. The marked segments are freed after that, before the scene is regenerated.
 */
#include "commands/rigid_motion.h"

#include "commands/command_framework.h"
#include "commands/command_prompts.h"
#include "commands/copy_recolouring.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/status_texts.h"
#include "dialogs/rotation_lines.h"
#include "display/highlight_segments.h"
#include "display/regenerate.h"
#include "picking/pick_wait.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"

namespace kiv {

namespace {

constexpr int InvalidPointMessage = 76;
constexpr int FirstPrompt = 10;  // P1, then Q1, P2, Q2, P3, Q3

// Stop stands for both Esc and a closing main window.
enum class PickEnd { Point, Enter, Stop };

// One point of the motion; a click beside every point asks again.
PickEnd PickMotionPoint(int index, bool enterEnds, Vector3& result) {
    // The index runs from 0 to 5 in the order of the prompts: Q2 has index 3 and so takes prompt
    // 13.
    const std::string prompt = CurrentText(CommandPromptsA[static_cast<size_t>(FirstPrompt + index)]);
    for (;;) {
        uint16_t key = 0;
        const bool taken = PickConstructionPosition(prompt, result, key);
        if (pick().MainWindowClosing || key == PickEscKey) return PickEnd::Stop;
        if (taken) return PickEnd::Point;
        // Where Enter is not allowed it is ignored, and the same point is asked for again without
        // a message.
        if (key == PickEnterKey && enterEnds) return PickEnd::Enter;
        if (key == 0) ShowNumberedMessageNear(InvalidPointMessage, 0, 0);
    }
}

// The pairs picked, 1 or 3; 0 when the user stopped.
int PickPairs(Vector3 sources[3], Vector3 images[3]) {
    for (int pair = 0; pair < 3; ++pair) {
        BeginPickMode();
        // Enter is accepted only for the source of the second pair, which is why the count can be
        // 1 or 3 but not 2.
        const PickEnd source = PickMotionPoint(2 * pair, pair == 1, sources[pair]);
        // Leaves with the pick mode still on; ApplyRigidMotion ends it.
        if (source == PickEnd::Enter) return 1;
        if (source == PickEnd::Stop) return 0;
        if (PickMotionPoint(2 * pair + 1, false, images[pair]) != PickEnd::Point) return 0;
        EndPickMode();
        RememberMarkedSegment(sources[pair], images[pair]);
    }
    return 3;
}

}  // namespace

bool ApplyRigidMotion(bool copying, const CopyStyle& style, bool animated) {
    Vector3 sources[3], images[3];
    const int pairs = PickPairs(sources, images);
    if (pairs == 0) {
        if (!pick().MainWindowClosing) EndPickAndRedraw();
        return false;
    }
    EndPickMode();
    std::string translation, rotation, error;
    // Points that allow no motion end here, before any line is written.
    if (!MotionFromPairs(sources, images, pairs, translation, rotation, error)) {
        ShowMessageNear(error, 0, 0);
        EndPickAndRedraw();
        return false;
    }
    const TransformLines lines = RigidMotionLines(translation, rotation, animated ? AnimationVariableName() : "");
    ModelState& m = model();
    // Remembered before the lines are applied, as the mark for telling the copies from the objects
    // that were there already.
    const Objektdaten* lastBefore = m.ObjectListTail;
    Texte* firstCopy = ApplyTransformLines(lines, copying ? 1 : 0, style);
    FreePointList(m.MarkedSegmentsHead, m.MarkedSegmentsTail);
    RegenerateScene(nullptr);
    // Only copies with a colour of their own are recoloured, and only after the regeneration.
    if (copying && firstCopy && !style.colour.empty()) RecolourTransformCopies(lastBefore);
    return !lines.code.empty();
}

}  // namespace kiv
