/*
 * Turns a click in a dialog's objects radio group into a selection and a count label. Both Apply
 * routines empty the selection, let the clicked item fill it, and end in KeepChoice, which colours
 * the label, copies a non-empty selection to the made objects and gives the focus back to the
 * dialog. ShowPreselectedCount leaves the selection alone and reports whether the mode accepts it.
 * ObjectChoiceState brings in the clicked item and carries back what the dialog shows; the chosen
 * objects themselves are in the model.
 */
#include "commands/transform_object_choice.h"

#include <exception>

#include "commands/object_selection.h"
#include "commands/visible_objects.h"
#include "core/groups.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/selection_queries.h"
#include "core/status_texts.h"
#include "display/regenerate.h"
#include "picking/pickers.h"
#include "platform/display_services.h"
#include "platform/ui.h"

namespace kiv {

namespace {

constexpr int AllOrSomeSuffix = 7;  // " all <enter>, select some objects <enter>, cancel <esc>"
constexpr int SelectObjectSuffix = 6;
constexpr int CancelSuffix = 10;

ListEnds<SelectionEntry> Selection() { return {model().SelectionHead, model().SelectionTail}; }

int SelectionCount() { return static_cast<int>(Length(Selection())); }

void Call(const std::function<void()>& f) {
    if (f) f();
}

// Leaves the colour alone; KeepChoice and ShowPreselectedCount set it to lime.
void ShowCount(ObjectChoiceState& state, int count) { state.countText = IntToText(count); }

// With unmark the radio item loses its mark too, as after a cancelled pick; without it the clicked
// item stays marked beside the red label.
void ShowNothingChosen(ObjectChoiceState& state, bool unmark) {
    if (unmark) state.itemIndex = -1;
    state.countText = NothingChosenText;
    state.colour = CountColour::Red;
}

// The first visible object when it is the only one, else the last.
void SelectLastObject() { SelectEndObject(VisibleObjectCount() != 1); }

// Counts only what AppendSelectionEntry reports as added, so an object it turns down does not
// raise the number shown. Hidden objects are skipped whichever test is passed in.
int SelectWhere(bool (*chosen)(const Objektdaten*, int), int group) {
    ModelState& m = model();
    int count = 0;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (object->visible == 1 && chosen(object, group) &&
            AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail))
            ++count;
    return count;
}

// The unused second parameter gives both tests the one signature SelectWhere takes. A negative
// group number marks a locked group.
bool InUnlockedGroup(const Objektdaten* object, int) { return object->group >= 0; }
bool InGroup(const Objektdaten* object, int group) { return object->group == group; }

void ChooseByPicks(const ObjectChoiceWindow& window, ObjectChoiceState& state) {
    Call(window.focusMainWindow);
    uint8_t ok = 0;
    uint16_t key = 0;
    SelectObjects(window.caption + ":" + CurrentText(PromptTexts[AllOrSomeSuffix]), ok, key);
    // Picked objects win whatever key ended the picking; Enter means all only while nothing is
    // selected.
    if (model().SelectionHead) ShowCount(state, SelectionCount());
    else if (key == PickEnterKey) ShowCount(state, SelectWhere(InUnlockedGroup, 0));
    else ShowNothingChosen(state, true);
}

void ChooseGroup(const ObjectChoiceWindow& window, ObjectChoiceState& state) {
    const GroupChoice choice = ui().chooseGroup({window.caption, {}, GroupChoiceMode::Choose});
    // A cancelled dialog becomes -1 and so falls under the same test as the numbers below 1.
    const int group = choice.ok ? GroupNumber(choice.group) : -1;
    if (group < 1 || GroupLocked(group)) return ShowNothingChosen(state, false);
    ShowCount(state, SelectWhere(InGroup, group));
}

void ChooseByItem(const ObjectChoiceWindow& window, ObjectChoiceState& state) {
    switch (state.itemIndex) {
    case ObjectsLast: SelectLastObject(); return ShowCount(state, 1);
    case ObjectsAll: return ShowCount(state, SelectWhere(InUnlockedGroup, 0));
    case ObjectsSelect: return ChooseByPicks(window, state);
    case ObjectsGroup: return ChooseGroup(window, state);
    default: return;
    }
}

// The one object: the last one (in any mode, so that OK finds what the label
// shows), or the one picked.
void ChooseSingleByItem(const ObjectChoiceWindow& window, ObjectChoiceState& state) {
    ModelState& m = model();
    if (state.itemIndex == SingleObjectLast) {
        SelectLastObject();
        Objektdaten* object = m.SelectionHead ? m.SelectionHead->object : nullptr;
        // A text object is refused here, and the selection is freed as well, so that OK does not
        // find an object the label does not count.
        if (!object || object->textData) {
            FreeList(m.SelectionHead, m.SelectionTail);
            return ShowNothingChosen(state, false);
        }
        displayServices().highlightObject(object);
        return ShowCount(state, 1);
    }
    if (state.itemIndex != SingleObjectSelect) return;
    Call(window.focusMainWindow);
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    const std::string prompt = window.caption + ":" + CurrentText(PromptTexts[SelectObjectSuffix]) +
                               CurrentText(PromptTexts[CancelSuffix]);
    PickObject(true, prompt, object, ok, key);
    if (!ok || !object) return ShowNothingChosen(state, true);
    AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
    ShowCount(state, 1);
}

// A choice made stands for the next transformation too.
void KeepChoice(const ObjectChoiceWindow& window, ObjectChoiceState& state) {
    ModelState& m = model();
    // With nothing chosen, the made objects keep their earlier content and the label stays red.
    if (m.SelectionHead) {
        state.colour = CountColour::Lime;
        CopySelectionList(CopyAllObjects, m.SelectionHead, m.SelectionTail, m.MadeObjectsHead, m.MadeObjectsTail);
        HighlightSelection();
    }
    Call(window.focusDialog);
}

}  // namespace

void ShowPreselectedCount(int mode, ObjectChoiceState& state) {
    const int n = SelectionCount();
    // With PresetOneObject a selection of 1 gives "1" in lime, while a selection of 3 gives "0 !"
    // in red although the three objects stay selected.
    const bool ok = (mode == PresetAnyCount && n > 0) || (mode == PresetOneObject && n == 1);
    if (!ok) return ShowNothingChosen(state, true);
    state.itemIndex = -1;
    state.colour = CountColour::Lime;
    ShowCount(state, n);
    HighlightObjects(Selection());
}

void ApplyObjectChoice(const ObjectChoiceWindow& window, ObjectChoiceState& state) {
    ModelState& m = model();
    Preferences& p = prefs();
    // Texts can be picked here whatever the preference says. The old value is put back after the
    // catch, so a std::exception from a pick does not leave the preference changed.
    const uint8_t textsWere = p.TextObjectsPickable;
    p.TextObjectsPickable = 1;
    try {
        FreeList(m.SelectionHead, m.SelectionTail);
        if (m.MarkedSegmentsHead) {
            RegenerateScene(nullptr);
            ClearSelection();
        }
        ChooseByItem(window, state);
        KeepChoice(window, state);
    } catch (const std::exception&) {  // what was chosen so far stays
    }
    p.TextObjectsPickable = textsWere;
}

// Unlike ApplyObjectChoice, this leaves the preference for picking texts as it is and redraws
// every time, not only when segments are marked.
void ApplySingleObjectChoice(const ObjectChoiceWindow& window, ObjectChoiceState& state) {
    try {
        RegenerateScene(nullptr);
        ClearSelection();
        ChooseSingleByItem(window, state);
        KeepChoice(window, state);
    } catch (const std::exception&) {  // what was chosen so far stays
    }
}

}  // namespace kiv
