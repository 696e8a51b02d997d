// Union, intersection and difference of chosen solids: the choice of the
// operands and their pairwise combination.

#include "commands/boolean_commands.h"

#include <string>
#include <vector>

#include "commands/command_framework.h"
#include "commands/object_selection.h"
#include "commands/visible_objects.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/regenerate.h"
#include "geometry/solid_predicates.h"
#include "kernel/boolean_engine.h"
#include "kernel/intersection_edges_object.h"
#include "picking/pick_wait.h"
#include "picking/pickers.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"

namespace kiv {

namespace {

constexpr TextPair UnionTitle = {"UNION:", "VEREINIGUNG:"};
constexpr TextPair IntersectionTitle = {"INTERSECTION:", "DURCHSCHNITT:"};
constexpr TextPair DifferenceTitle = {"DIFFERENCE:", "DIFFERENZ:"};
constexpr TextPair FirstObjectText = {"  select the 1st object", "  wähle 1. Objekt"};
constexpr TextPair FurtherObjectsText = {" select object(s):", " wähle Objekt(e):"};
// These three are rows of PromptTexts. The one offering "all" is shown while exactly one operand
// is chosen.
constexpr int AllOrSomeSuffix = 7;  // " all <enter>, select some objects <enter>, cancel <esc>"
constexpr int SomeSuffix = 8;       // " select some objects <enter>, cancel <esc>"
constexpr int CancelSuffix = 10;    // ", cancel <esc>"

// Whatever is neither union nor difference gets the intersection's title.
std::string Title(int operation) {
    if (operation == BooleanUnion) return CurrentText(UnionTitle);
    if (operation == BooleanDifference) return CurrentText(DifferenceTitle);
    return CurrentText(IntersectionTitle);
}

// Built anew at each call, because the ends of the list change as operands come and go.
ListEnds<SelectionEntry> Selection() { return {model().SelectionHead, model().SelectionTail}; }

int SelectedCount() { return static_cast<int>(Length(model().SelectionHead, model().SelectionTail)); }

// The way out of a cancelled choice. A completed one leaves BooleanMode to
// BooleanOperationCommand, which clears it after combining.
void EndChoice() {
    EndPickAndRedraw();
    model().BooleanMode = 0;
    prefs().PickSolidsOnly = 0;
}

// Only an object that AddOperandToSelection accepts is highlighted.
void AddOperand(Objektdaten* object, int operation) {
    if (AddOperandToSelection(object, static_cast<uint8_t>(operation))) displayServices().highlightObject(object);
}

// The first operand; false when Esc ended the command.
bool ChooseFirst(int operation, const std::string& title) {
    PickState& p = pick();
    if (prefs().SelectionPreset && p.PickedObject) {
        // The preset counts once: with the flag cleared, a later call asks for a pick.
        prefs().SelectionPreset = 0;
        AddOperand(p.PickedObject, operation);
        return true;
    }
    if (VisibleObjectCount() <= 0) return false;  // nothing could ever be picked
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    PickObject(true, title + CurrentText(FirstObjectText) + CurrentText(PromptTexts[CancelSuffix]), object, ok, key);
    if (key == PickEscKey) return false;
    // A miss is no cancel: true is returned, and ChooseFurther, finding the list still empty, asks
    // for the first object again.
    if (!ok || !object) ShowNumberedMessageNear(77, 0, 0);
    else AddOperand(object, operation);
    return true;
}

// A chosen object picked again leaves the choice; the first one alone starts it over.
void TakeOut(Objektdaten* object) {
    if (SelectedCount() == 1) {
        ClearSelection();
        RegenerateScene(nullptr);
        return;
    }
    DeselectObject(object);
}

// Further operands until Enter or Esc; the key that ended the choice.
uint16_t ChooseFurther(int operation, const std::string& title) {
    while (true) {
        // The list is empty at the start, after a missed first pick and after the only operand was
        // taken out; each time the first object is asked for.
        if (!model().SelectionHead) {
            if (!ChooseFirst(operation, title)) return PickEscKey;
            continue;
        }
        const int suffix = SelectedCount() == 1 ? AllOrSomeSuffix : SomeSuffix;
        const std::string prompt = title + CurrentText(FurtherObjectsText) + CurrentText(PromptTexts[suffix]);
        Objektdaten* object = nullptr;
        uint8_t ok = 0;
        uint16_t key = 0;
        PickObject(true, prompt, object, ok, key);
        // The keys are tested before ok, so that Enter or Esc without an object ends the choice
        // instead of counting as a miss.
        if (key == PickEnterKey || key == PickEscKey) return key;
        if (!ok || !object) continue;
        if (SelectionListContains(object, Selection())) TakeOut(object);
        else AddOperand(object, operation);
    }
}

// The answer "all": every other visible solid that may be an operand.
void AddAllOtherSolids() {
    ModelState& m = model();
    // Appends in the order of the object list, behind the solid already picked, which therefore
    // stays the first operand.
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (object->visible == 1 && object->group > 0 && (object->convex || object->modelled))
            AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
}

// The operands, in the order chosen; empty when the command was cancelled.
std::vector<Objektdaten*> ChooseOperands(int operation) {
    ModelState& m = model();
    const bool preset = prefs().SelectionPreset != 0;
    // With a preset the automatic choice is not even tried. When it succeeds, picking is skipped
    // and the selection it made is read below.
    if (preset || !AutoSelectTwoObjects(static_cast<uint8_t>(operation))) {
        ClearSelection();
        const std::string title = Title(operation);
        BeginPickMode();
        const uint16_t key = ChooseFurther(operation, title);
        EndPickMode();
        // While the main window closes, EndChoice and its redraw are passed over; the caller
        // resets both flags when it gets the empty result.
        if (pick().MainWindowClosing) return {};
        prefs().PickSolidsOnly = 0;
        if (key == PickEnterKey && SelectedCount() == 1) AddAllOtherSolids();
        // Counted after "all" has added its solids: one solid with no partner ends the command
        // just as Esc does.
        if (key == PickEscKey || SelectedCount() < 2) {
            EndChoice();
            return {};
        }
    }
    prefs().PickSolidsOnly = 0;
    std::vector<Objektdaten*> operands;
    // Copied out of the selection because SelectPair frees that list at every step.
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail)) operands.push_back(entry->object);
    return operands;
}

// Warns once, however many operands are concerned, and does not stop the command.
void WarnOfNonStandardSolids(const std::vector<Objektdaten*>& operands) {
    for (const Objektdaten* object : operands) {
        if (!IsNonStandardSolid(object)) continue;
        ShowNumberedMessageNear(299, 0, 0);
        return;
    }
}

// The selection carries the operands to ApplyBooleanOperation, which is passed only the operation
// and the attributes. The order a, b counts for a difference.
void SelectPair(Objektdaten* a, Objektdaten* b) {
    ModelState& m = model();
    FreeList(m.SelectionHead, m.SelectionTail);
    AppendSelectionEntry(a, m.SelectionHead, m.SelectionTail);
    AppendSelectionEntry(b, m.SelectionHead, m.SelectionTail);
}

// Pairwise, each step combining the last result with the next operand; the
// first failure ends the chain, since the restore freed the operands to come.
void CombinePairwise(int operation, const std::vector<Objektdaten*>& operands) {
    ModelState& m = model();
    const Objektdaten* first = operands.front();
    // Colour, width and group are copied before the first step: all steps use those of the first
    // operand, which is not read again once it has been combined.
    const std::string colour = first->colourName;
    const int32_t width = first->lineWidth, group = first->group;
    BooleanCommandState& state = booleanCommands();
    // Four operands take three steps, yet the protocol is replayed here at most once, after the
    // loop. Two operands take a single step, with nothing to defer.
    state.DeferReplay = operands.size() > 2 ? 1 : 0;
    state.ReplayPending = 0;
    for (size_t k = 1; k < operands.size(); ++k) {
        // Relies on each result standing last in the object list: A, B, C are combined as A with
        // B, then that result with C.
        SelectPair(k == 1 ? operands[0] : m.ObjectListTail, operands[k]);
        const bool done = ApplyBooleanOperation({operation, colour, width, group}, true).ok();
        if (!done || m.ErrorCode != 0) break;
    }
    // Reached after a failed step too, since the loop is left by break; otherwise the deferral
    // would stay on for the next command.
    state.DeferReplay = 0;
    if (state.ReplayPending) ReplayWholeProtocol();
    state.ReplayPending = 0;
}

void OfferSectionEdges() {
    if (!booleanEngine().SectionEdgesHead) return;
    // A refusal frees the section lists here; after a yes they are freed by the caller.
    if (ConfirmYesNo(MessageText(201)) != ConfirmYes) return FreeSectionLists();
    ui().setBusy(true);
    IntersectionEdgesAsObject(CopyOfLastResult);
    ui().setBusy(false);
    RegenerateScene(nullptr);
}

}  // namespace

void BooleanOperationCommand(int operation) {
    ModelState& m = model();
    m.LastKey = 0;
    prefs().PickSolidsOnly = 1;
    const std::vector<Objektdaten*> operands = ChooseOperands(operation);
    if (operands.empty()) {
        // ChooseOperands can come back empty without having reset these, so both are cleared here.
        prefs().PickSolidsOnly = 0;
        m.BooleanMode = 0;
        return;
    }
    WarnOfNonStandardSolids(operands);
    SetStatusText("");
    FreePointList(m.MarkedSegmentsHead, m.MarkedSegmentsTail);
    ui().setBusy(true);
    CombinePairwise(operation, operands);
    ui().setBusy(false);
    // Asked only after a single combination without error; with three or more operands the section
    // lists are freed unasked.
    if (operands.size() == 2 && m.ErrorCode == 0) OfferSectionEdges();
    FreeSectionLists();
    ClearSelection();
    m.BooleanMode = 0;
}

}  // namespace kiv
