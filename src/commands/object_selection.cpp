/*
 * Runs the user's choice of objects and keeps the shared selection list in step with the
 * highlighting. Clicks toggle objects until Enter or Esc, unless a lone visible object makes
 * picking needless. Afterwards the key and the state of the list decide between success, taking
 * everything choosable and cancelling. Commands may also arrive with a preset selection, and
 * operands for two-object operations can be gathered without a click.
 */
#include "commands/object_selection.h"

#include "commands/command_framework.h"
#include "commands/visible_objects.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "core/text_object_flags.h"
#include "display/regenerate.h"
#include "geometry/object_kinds.h"
#include "kernel/boolean_operation.h"
#include "picking/pick_wait.h"
#include "picking/pickers.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr TextPair NoPlaneObjectText = {"no plane object", "keine ebenes Objekt"};
constexpr int ChooseSomeSuffix = 8;  // " select some objects <enter>, cancel <esc>"

ListEnds<SelectionEntry> Selection() { return {model().SelectionHead, model().SelectionTail}; }
ListEnds<Objektdaten> Objects() { return {model().ObjectListHead, model().ObjectListTail}; }

// Cuts after the first colon, so "Copy: pick one" becomes "Copy:"; a prompt without a colon is
// used whole.
std::string CommandPart(const std::string& prompt) {
    const size_t colon = prompt.find(':');
    return colon == std::string::npos ? prompt : prompt.substr(0, colon + 1);
}

// The command is recognised by its prompt in capitals, in either language. Rewording those prompts
// changes what Enter does on an empty choice in SelectObjects.
bool IsFadeOutPrompt(const std::string& prompt) {
    return prompt.find("AUSBLENDEN") != std::string::npos || prompt.find("FADE OUT") != std::string::npos;
}

bool PassesPlaneFilter(const Objektdaten* object) { return !prefs().PickPlaneObjectsOnly || IsPlaneFigure(object); }

void TogglePicked(Objektdaten* object, const std::string& prompt) {
    ModelState& m = model();
    // Tested before the plane filter, so a second click takes an object out whether or not the
    // filter would admit it.
    if (SelectionListContains(object, Selection())) {
        DeselectObject(object);
        SetStatusText(prompt);
    } else if (!PassesPlaneFilter(object)) {
        ShowMessageNear(CurrentText(NoPlaneObjectText), 0, 0);
    } else {
        AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
        displayServices().highlightObject(object);
    }
    SetStatusText(m.SelectionHead ? CommandPart(prompt) + CurrentText(PromptTexts[ChooseSomeSuffix]) : prompt);
}

void PickUntilEnterOrEsc(const std::string& prompt, uint16_t& key) {
    SetStatusText(prompt);
    BeginPickMode();
    do {
        Objektdaten* object = nullptr;
        // A click that hits nothing leaves object nil, and the loop waits for the next one.
        if (PickObjectAtClick(true, object, key) && object) TogglePicked(object, prompt);
    } while (key != PickEnterKey && key != PickEscKey);
}

// The lone visible object, unless the plane filter refuses it.
void TakeLoneObject() {
    ModelState& m = model();
    Objektdaten* object = FirstObjectWithState(1, Objects());
    if (!object || !PassesPlaneFilter(object)) {
        prefs().PickPlaneObjectsOnly = 0;
        return;
    }
    AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
}

bool ChoosableWhenAll(const Objektdaten* object) {
    const Preferences& p = prefs();
    if (object->visible != 1 || (object->textData && !p.TextObjectsPickable)) return false;
    // Group 0 is treated like the negative groups here: it needs NegativeGroupsPickable.
    return PassesPlaneFilter(object) && (object->group > 0 || p.NegativeGroupsPickable);
}

void SelectAllChoosable() {
    ModelState& m = model();
    for (Objektdaten* object : Objects())
        if (ChoosableWhenAll(object) && AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail))
            displayServices().highlightObject(object);
}

bool IsPointObject(const Objektdaten* object) {
    return object->firstLine && object->firstLine->line.find("PUNKT") != std::string::npos;
}

// Kind 1 takes anything visible except text and point objects; the other kinds need a modelled or
// convex solid.
bool IsOperandCandidate(const Objektdaten* object, uint8_t kind) {
    if (object->visible != 1 || object->group < 0) return false;
    if (kind == 1) return !object->textData && !IsPointObject(object);
    return object->modelled || object->convex;
}

void Cancel() {
    ClearSelection();
    EndPickAndRedraw();
    prefs().PickPlaneObjectsOnly = 0;
}

}  // namespace

// The object must be in the selection, as TogglePicked makes sure. Removing one highlight means
// redrawing the scene, so the remaining entries are highlighted again afterwards.
void DeselectObject(Objektdaten* object) {
    ModelState& m = model();
    SelectionEntry* entry = FindSelectionEntry(object, Selection());
    Unlink(entry, m.SelectionHead, m.SelectionTail);
    FreeNode(entry);
    FreePointList(m.MarkedSegmentsHead, m.MarkedSegmentsTail);
    RegenerateScene(nullptr);
    HighlightObjects(Selection());
}

void SelectObjects(const std::string& prompt, uint8_t& ok, uint16_t& key) {
    ModelState& m = model();
    ClearSelection();
    const std::string saved = GetStatusText();
    UpdateTextObjectFlags();
    ok = 0;
    key = 0;
    // The lone object is taken without a key, so key stays 0 and the tests on Enter below are
    // passed over. A visible text object forces picking even beside a single object.
    if (VisibleObjectCount() > 1 || m.VisibleTextObjectExists) PickUntilEnterOrEsc(prompt, key);
    else if (VisibleObjectCount() == 1) TakeLoneObject();
    EndPickMode();
    // While the window closes the list is just freed; Cancel would redraw.
    if (pick().MainWindowClosing) {
        FreeList(m.SelectionHead, m.SelectionTail);
        prefs().PickPlaneObjectsOnly = 0;
        return;
    }
    // The order matters: Enter on an empty choice means everything choosable, but for fading out
    // it is first turned into Esc, so that not everything vanishes. If nothing was choosable, the
    // empty list still cancels.
    if (key == PickEnterKey && !m.SelectionHead && IsFadeOutPrompt(prompt)) key = PickEscKey;
    if (key == PickEnterKey && !m.SelectionHead) SelectAllChoosable();
    if (key == PickEscKey || !m.SelectionHead) return Cancel();
    ok = 1;
    SetStatusText(saved);
}

void SelectObjectsUnlessPreset(const std::string& prompt, uint8_t& ok, uint16_t& key) {
    // The flag alone is not enough: with an empty selection the user is asked after all.
    if (prefs().SelectionPreset && model().SelectionHead) {
        ok = 1;
        key = 0;
        return;
    }
    SelectObjects(prompt, ok, key);
}

bool AutoSelectTwoObjects(uint8_t kind) {
    if (kind < 1 || kind > 3) return false;
    ModelState& m = model();
    int found = 0;
    for (Objektdaten* object : Objects()) {
        if (!IsOperandCandidate(object, kind)) continue;
        AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
        // A third candidate already settles that the pair is not unique, so the search stops. The
        // entries added stay in the selection even when the result is false.
        if (++found == 3) break;
    }
    return found == 2;
}

uint8_t AddOperandToSelection(Objektdaten* object, uint8_t kind) {
    // The refusal code doubles as the number of the message to show; 0 means the operand was
    // accepted.
    const int32_t refusal = AppendOperand(object, kind);
    if (refusal) ShowNumberedMessageNear(refusal, 0, 0);
    return refusal ? 0 : 1;
}

bool AllSelectedAreChains() {
    if (!model().SelectionHead) return false;
    for (const SelectionEntry* entry : Selection()) {
        const Objektdaten* o = entry->object;
        // A single segment counts as a chain without being tested for sorted order.
        const bool segment = o && o->pointCount == 2 && o->edgeCount == 1;
        if (!segment && !IsSortedPolyline(o)) return false;
    }
    return true;
}

}  // namespace kiv
