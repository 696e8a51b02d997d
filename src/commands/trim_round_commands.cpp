/*
 * Replaces two picked segments by new ones that end at their crossing, or at the two ends of a
 * rounding arc. Each command hands a step to RunRepeatingCommand, and the step's result tells the
 * loop whether to stop, ask again or run the appended protocol lines. A step picks and computes
 * first and deletes only when nothing can be cancelled any more, so Esc, a missing crossing or an
 * arc that does not fit leaves the model's objects as they were.
 */
#include "commands/trim_round_commands.h"

#include <optional>
#include <string>

#include "commands/command_framework.h"
#include "commands/command_loop.h"
#include "commands/command_prompts.h"
#include "commands/polygon_face_question.h"
#include "core/groups.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "dialogs/radius_question.h"
#include "geometry/line_rounding.h"
#include "kernel/polyline_objects.h"
#include "picking/pickers.h"
#include "platform/display_services.h"
#include "platform/failure_window.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "protocol/object_store.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

// Each command uses three entries in a row: trimming 30 and 31 for the picks and 32 for the
// message, rounding 33, 34 and 35.
constexpr size_t TrimPrompts = 30, RoundPrompts = 33;  // line 1, line 2, then the crossing message
constexpr int InvalidObject = 77;
constexpr int MessageY = 100;
constexpr uint8_t Highlighted = 2;

// Colour, width and group are copied out of the object because Replace deletes it before the new
// segment is appended.
struct PickedLine {
    Vector3 a, b;  // a: the end nearer the click
    Objektdaten* object = nullptr;
    std::string colour;
    int32_t width = 1, group = 1;
};

// Taken: a segment object picked by its edge. Esc stops; a locked line gets
// message 77; anything else ends the cycle quietly.
CommandStep PickLine(size_t entry, PickedLine& line) {
    PointNode *p1 = nullptr, *p2 = nullptr;
    EdgeNode* edge = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    PickSegment(CommandPrompt(CommandPromptsB[entry]), p1, p2, edge, line.object, ok, key);
    // Esc is tested before ok, since a pick that took nothing would otherwise count as Again and
    // the command would go on.
    if (key == PickEscKey) return CommandStep::Stop;
    if (!ok || !line.object || !p1 || !p2) return CommandStep::Again;
    if (line.object->group < 0) {
        ShowNumberedMessageNear(InvalidObject, 0, 0);
        return CommandStep::Again;
    }
    // Only a plain segment passes: two points and no face. An edge of a larger object is turned
    // away, because replacing it would delete the whole object.
    if (!edge || line.object->pointCount != 2 || line.object->faceCount != 0) return CommandStep::Again;
    line.a = p1->position;
    line.b = p2->position;
    line.colour = line.object->colourName;
    line.width = line.object->lineWidth;
    line.group = line.object->group;
    displayServices().drawEdgeInAllViews(line.a, line.b, Highlighted, true);
    return CommandStep::Appended;
}

struct PickedPair {
    PickedLine line1, line2;
    LineCrossing crossing;
};

// Appended means here that both lines are taken and cross; nothing has been written to the
// protocol yet. Any other step is for the caller to return unchanged.
CommandStep PickPair(size_t prompts, PickedPair& pair) {
    CommandStep step = PickLine(prompts, pair.line1);
    if (step != CommandStep::Appended) return step;
    step = PickLine(prompts + 1, pair.line2);
    if (step != CommandStep::Appended) return step;
    pair.crossing = CrossingOfLines(pair.line1.a, pair.line1.b, pair.line2.a, pair.line2.b);
    if (pair.crossing.found) return CommandStep::Appended;
    ShowMessageNear(CurrentText(CommandPromptsB[prompts + 2]), 0, MessageY);
    return CommandStep::Again;
}

// The line's object and protocol lines go; a segment in its place is appended.
Texte* Replace(const PickedLine& line, const Vector3& from, const Vector3& to, const std::string& colour,
               int32_t group, int32_t width) {
    DeleteObject(1, line.object);
    AppendSegmentObject(from, to, colour, group, width);
    return protocolComposition().NewObjectFirstLine;
}

// The loop runs the appended lines from the first new segment's header.
CommandStep RunFrom(Texte* first) {
    protocolComposition().NewObjectFirstLine = first;
    model().UndoSnapshotPending = 1;
    return CommandStep::Appended;
}

CommandStep TrimStep() {
    PickedPair pair;
    const CommandStep picked = PickPair(TrimPrompts, pair);
    if (picked != CommandStep::Appended) return picked;
    const PickedLine &l1 = pair.line1, &l2 = pair.line2;
    const Vector3 x = pair.crossing.x;
    const Vector3 e1 = KeptEnd(l1.a, l1.b, x, pair.crossing.s), e2 = KeptEnd(l2.a, l2.b, x, pair.crossing.t);
    // The start of the first segment is kept because the second Replace moves NewObjectFirstLine
    // on; running from there would leave out the first segment.
    Texte* first = Replace(l1, e1, x, l1.colour, l1.group, l1.width);
    Replace(l2, e2, x, l2.colour, l2.group, l2.width);
    return RunFrom(first);
}

// The chain is a temporary list owned here: CreatePolylineObject reads it, and it is freed
// afterwards. Width comes before group in this parameter list but after it in Replace; both are
// int32_t, so a swap would compile unnoticed.
Objektdaten* ArcObject(const RoundingArc& arc, const PickedLine& l1, int32_t width, int32_t group) {
    ListEnds<PointNode> chain;
    for (const Vector3& p : arc.points) {
        PointNode* node = NewNode<PointNode>();
        node->position = p;
        Append(node, chain);
    }
    const matrix none;
    Objektdaten* made =
        CreatePolylineObject(1, l1.colour, width, GroupName(group), false, chain.head, chain.tail, none, none, none,
                             PolygonFaceWanted, TellAtOnce);
    FreeList(chain);
    return made;
}

CommandStep RoundStep() {
    PickedPair pair;
    const CommandStep picked = PickPair(RoundPrompts, pair);
    if (picked != CommandStep::Appended) return picked;
    const PickedLine &l1 = pair.line1, &l2 = pair.line2;
    const Vector3 x = pair.crossing.x;
    const Vector3 e1 = KeptEnd(l1.a, l1.b, x, pair.crossing.s), e2 = KeptEnd(l2.a, l2.b, x, pair.crossing.t);
    // The largest radius that the corner allows goes to the question as its limit. Closing the
    // question without a radius ends the command, not just this round.
    const std::optional<Extended> r = AskRoundingRadius(CornerOfRounding(x, e1, e2).maxRadius);
    if (!r) return CommandStep::Stop;
    const RoundingArc arc = ArcOfRounding(x, e1, e2, *r);
    if (!arc.fits) return CommandStep::Again;
    // The arc and both new segments share one width and group. Widths 2 and 2 give 2, but 2 and 3
    // give 1; differing groups give the active group. Only the colours stay separate, and the arc
    // takes that of the first line.
    const int32_t width = l1.width == l2.width ? l1.width : 1;
    const int32_t group = l1.group == l2.group ? l1.group : prefs().ActiveGroup;
    ArcObject(arc, l1, width, group);
    Texte* first = Replace(l1, e1, arc.t1, l1.colour, group, width);
    Replace(l2, e2, arc.t2, l2.colour, group, width);
    return RunFrom(first);
}

}  // namespace

void CmdTrimLines() { RunRepeatingCommand(TrimStep); }

void CmdRoundLines() { RunRepeatingCommand(RoundStep); }

}  // namespace kiv
