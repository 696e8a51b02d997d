// Cutting one corner from picked edges, and every corner of a chosen solid.

#include "commands/corner_cut_commands.h"

#include <optional>
#include <string>

#include "commands/boolean_commands.h"
#include "commands/command_framework.h"
#include "commands/visible_objects.h"
#include "core/failure_message.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_lists.h"
#include "core/object_searches.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "core/text_case.h"
#include "dialogs/corner_edge_dialog.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "geometry/solid_predicates.h"
#include "kernel/boolean_engine.h"
#include "kernel/corner_cut_passes.h"
#include "picking/pick_wait.h"
#include "picking/pickers.h"
#include "platform/display_services.h"
#include "platform/failure_window.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"

namespace kiv {

namespace {

constexpr int NotASolidMessage = 25, NoCornerMessage = 36, NoEdgeMessage = 37, LockedMessage = 77,
              NothingPickedMessage = 78, EdgeTwiceMessage = 83, NonStandardMessage = 300;
constexpr int CancelSuffix = 10;  // ", cancel <esc>"

constexpr std::array<TextPair, 3> EdgePrompts{{
    {" CUT away CORNER: select 1. EDGE (a1=", " ECKE ABSCHNEIDEN: wähle 1.Kante (a1="},
    {" CUT away CORNER: select 2. EDGE (a2=", " ECKE ABSCHNEIDEN: wähle 2.Kante (a2="},
    {" CUT away CORNER: select 3. EDGE (a3=", " ECKE ABSCHNEIDEN: wähle 3.Kante (a3="},
}};
constexpr TextPair ObjectPrompt{"CUT away ALL CORNERS: select object...", "ALLE ECKEN ABSCHNEIDEN: wähle Objekt..."};
constexpr TextPair ShortDistanceWarning{"Distance is very short.\rNumeric problems are possible.",
                                        "Abstand ist sehr klein.\rNumerische Probleme sind wahrscheinlich."};
constexpr TextPair OneCornerStatus{"CUTTING away a CORNER...", "FASEN einer ECKE ..."};
constexpr TextPair AllCornersStatus{"CUTTING away all CORNERS ...", "FASEN aller ECKPUNKTE ..."};

bool Closing() { return pick().MainWindowClosing != 0; }

// Either flag is enough; objects with neither are refused for cutting.
bool IsSolid(const Objektdaten* object) { return object->convex || object->modelled; }

void Refuse(int message) { ShowNumberedMessageNear(message, 0, 60); }

Extended EdgeLength(const EdgeNode& edge) { return VecLength(edge.endPoint->position - edge.startPoint->position); }

// The message that refuses the k-th edge, or 0 when it fits.
int EdgeRefusal(int k, const EdgeNode* edge, CornerPick& p) {
    for (int i = 0; i < k; ++i)
        if (p.edges[i] == edge) return EdgeTwiceMessage;
    // The second edge fixes the corner: it is the end of the first edge that the second one
    // touches too. Edges AB and BC give B. If they share none, corner is null and the next attempt
    // works it out again.
    if (k == 1) {
        const EdgeNode& first = *p.edges[0];
        p.corner = EdgeTouches(*edge, first.startPoint) ? first.startPoint
                   : EdgeTouches(*edge, first.endPoint) ? first.endPoint
                                                    : nullptr;
        if (!p.corner) return NoCornerMessage;
    }
    // The third edge has no say in the corner and only has to meet it.
    if (k == 2 && !EdgeTouches(*edge, p.corner)) return NoCornerMessage;
    return 0;
}

enum class EdgePick { Taken, Again, Stop };

// Picks the k-th edge and checks the result from the general to the particular, so that each
// message names the first thing wrong. Again lets the caller ask for the same edge once more,
// while Stop ends the whole choice.
EdgePick PickOneEdge(int k, Extended distance, CornerPick& p) {
    PointNode *first = nullptr, *second = nullptr;
    EdgeNode* edge = nullptr;
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    // The prompt texts end in an open bracket with "a1=" and so on; the distance and the closing
    // bracket complete them.
    const std::string prompt = CurrentText(EdgePrompts[k]) + Trim(FormatNumberDefault(distance)) + ")" +
                               CurrentText(PromptTexts[CancelSuffix]);
    PickSegment(prompt, first, second, edge, object, ok, key);
    if (Closing() || key == PickEscKey) return EdgePick::Stop;
    // The comma expressions in these checks show the message first and then yield Again as the
    // result.
    if (!ok || !object) return Refuse(NothingPickedMessage), EdgePick::Again;
    if (object->group <= 0) return Refuse(LockedMessage), EdgePick::Again;  // as the operand choice refuses
    if (!IsSolid(object)) return Refuse(NotASolidMessage), EdgePick::Again;
    if (!edge) return Refuse(NoEdgeMessage), EdgePick::Again;
    if (const int message = EdgeRefusal(k, edge, p)) return Refuse(message), EdgePick::Again;
    // A cut may use up the whole edge but no more: an edge of 10 takes a distance of 10, not 11.
    // Picking again would not change the distance, which comes from the caller, so this stops
    // instead of repeating.
    if (distance > EdgeLength(*edge) + Epsilon) {
        ShowDistanceTooLong(k, EdgeLength(*edge));
        return EdgePick::Stop;
    }
    // Written only after all checks, so a refused edge leaves no entry that the test for a
    // repeated edge could find.
    p.object = object;
    p.edges[k] = edge;
    displayServices().drawEdgeInAllViews(edge->startPoint->position, edge->endPoint->position, 0, true);
    return EdgePick::Taken;
}

// Must be followed by NotBusy on success and failure alike, or the status text and the busy state
// remain.
void Busy(const TextPair& status) {
    SetStatusText(CurrentText(status));
    ui().setBusy(true);
}

void NotBusy() {
    SetStatusText("");
    ui().setBusy(false);
    ClearDisplayList();
}

void WarnIfNonStandard(const Objektdaten* object) {
    if (IsNonStandardSolid(object)) ShowMessageNear(MessageText(NonStandardMessage), 0, 100);
}

// The preselected object, the only visible one, or a picked one; nil on Esc.
Objektdaten* ChooseObject() {
    Preferences& prefsNow = prefs();
    // The preselection serves one call only. It is cleared here so that the next round of the
    // command asks for an object again.
    if (prefsNow.SelectionPreset && pick().PickedObject) {
        prefsNow.SelectionPreset = 0;
        return pick().PickedObject;
    }
    ModelState& m = model();
    // A single visible object needs no pick. Text objects do not qualify, and if none is found the
    // result is the same as for Esc.
    if (VisibleObjectCount() == 1) {
        for (Objektdaten* object = m.ObjectListHead; object; object = object->next)
            if (object->visible && !object->textData) return object;
        return nullptr;
    }
    BeginPickMode();
    while (!Closing()) {
        Objektdaten* object = nullptr;
        uint8_t ok = 0;
        uint16_t key = 0;
        PickObject(true, CurrentText(ObjectPrompt) + CurrentText(PromptTexts[CancelSuffix]), object, ok, key);
        // While the main window is closing the function leaves at once, without ending the pick
        // mode or redrawing; the block after the loop is guarded for the same reason.
        if (Closing()) return nullptr;
        if (key == PickEscKey) break;
        if (ok && object) {
            EndPickMode();
            return object;
        }
        Refuse(LockedMessage);
    }
    if (!Closing()) {
        EndPickMode();
        EndPickAndRedraw();
    }
    return nullptr;
}

// The dialog's distance, or none when it was cancelled.
std::optional<Extended> AskDistance(Extended shortest) {
    CornerEdgeDialogState& s = cornerEdgeDialog();
    // The field is preset with the largest distance allowed, written as a division: a shortest
    // edge of 10 is offered as 10 followed by "/2".
    std::string text = FormatFixed(12, 9, shortest) + "/2";
    // If no dialog is connected, the outcome is the same as for a cancelled one.
    if (!s.askAllCornersDistance || !s.askAllCornersDistance(text)) return std::nullopt;
    CornerEdgeTexts texts;
    texts.fields[0] = text;
    const CornerEdgeReading reading = ReadCornerEdgeEntries(CornerEdgeMode::AllCorners, texts, {});
    if (reading.refusal) return std::nullopt;
    return reading.values.a[0];
}

}  // namespace

bool PickCornerEdges(const std::array<Extended, 3>& distances, CornerPick& p) {
    // Cleared first, since the checks for repeated edges and for the corner read what this choice
    // has entered so far.
    p = {};
    for (int k = 0; k < 3;) {
        const EdgePick step = PickOneEdge(k, distances[k], p);
        if (step == EdgePick::Stop) {
            if (!Closing()) EndPickAndRedraw();
            return false;
        }
        // k moves on only after a taken edge, so a refused one is asked for again under the same
        // number.
        if (step == EdgePick::Taken) ++k;
    }
    return true;
}

void CutOneCorner(Extended a1, Extended a2, Extended a3) {
    CornerPick p;
    BeginPickMode();
    const bool picked = PickCornerEdges({a1, a2, a3}, p);
    // When the window closes, the pick mode and the scene are left as they are.
    if (Closing()) return;
    EndPickMode();
    if (picked) {
        WarnIfNonStandard(p.object);
        Busy(OneCornerStatus);
        const Outcome<Objektdaten*> cut =
            CutCorner(p.object, p.corner, p.edges, {a1, a2, a3}, BooleanWindowCalls(false));
        // A failure is reported but does not return early, so that NotBusy and the redraw still
        // follow.
        if (!cut) ShowFailureNear(cut.failure(), 0, 60);
        NotBusy();
    }
    RegenerateScene(nullptr);
}

// object is null whenever the result is Ended. DistanceTooLong leaves the chosen solid and the
// distance with the caller, and Cut replaces object by the solid that the cut produced.
AllCornersOutcome CutAwayAllCorners(Extended& distance, Objektdaten*& object) {
    object = ChooseObject();
    if (!object) return AllCornersOutcome::Ended;
    if (!IsSolid(object) || object->group <= 0) {
        Refuse(NotASolidMessage);
        object = nullptr;
        return AllCornersOutcome::Ended;
    }
    WarnIfNonStandard(object);
    const Extended shortest = ShortestEdgeLength(object, 0);
    // Half the shortest edge is the most that can be cut off, so very small solids are turned away
    // before the dialog appears: an edge of 0.08 gives 0.04 and ends here, one of 0.2 gives 0.1
    // and goes on.
    if (shortest / 2 < 0.05L) {
        ShowMessageNear(CurrentText(ShortDistanceWarning), 0, 100);
        object = nullptr;
        return AllCornersOutcome::Ended;
    }
    const std::optional<Extended> a = AskDistance(shortest);
    if (!a) {
        ClearDistanceTooLong();  // the next showing of the dialog starts clean
        object = nullptr;
        return AllCornersOutcome::Ended;
    }
    distance = *a;
    booleanEngine().BooleanCheckCode = 0;
    // Every edge is shortened from both ends, so twice the distance has to fit into the shortest
    // one. With an edge of 10 a distance of 5 passes, while 6 needs 12 and is refused with 5 as
    // the limit.
    if (shortest < 2 * distance - Epsilon) {
        ShowDistanceTooLong(0, shortest / 2);
        return AllCornersOutcome::DistanceTooLong;
    }
    ClearDistanceTooLong();
    Busy(AllCornersStatus);
    const Outcome<Objektdaten*> cut = CutAllCorners(object, distance, BooleanWindowCalls(false));
    if (!cut) ShowFailureNear(cut.failure(), 0, 60);
    // A failed cut leaves null, which becomes Ended below and so also ends the repeating command.
    object = cut ? cut.value() : nullptr;
    NotBusy();
    RegenerateScene(nullptr);
    ClearSelection();
    return object ? AllCornersOutcome::Cut : AllCornersOutcome::Ended;
}

void CmdCutAllCorners(Objektdaten*& object) {
    Extended distance = 0;
    // Goes round again after a cut and after a distance that was too long, each time from the
    // choice of the object. The loop ends only with Ended, so object is null on return.
    while (CutAwayAllCorners(distance, object) != AllCornersOutcome::Ended) {
    }
}

}  // namespace kiv
