/*
 * Changes the membership, lock and visibility of groups on the model's object list and keeps three
 * places in step: the number in the object, the group name in its protocol header line and the
 * names in the group list. A group number is the 1-based position in that list, and a negative
 * number on an object means its group is locked. The fading and deleting commands hand their
 * objects on through the model's shared selection list, so they empty it first and clear it when
 * done. Where an undo snapshot is taken, it follows the model change and the refilled counts.
 */
#include "commands/group_commands.h"

#include <cstdlib>
#include <vector>

#include "commands/group_list_box.h"
#include "commands/group_states.h"
#include "commands/object_fading.h"
#include "commands/object_selection.h"
#include "core/groups.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "core/text_utils.h"
#include "display/regenerate.h"
#include "display/undo_history.h"
#include "platform/pick_state.h"
#include "platform/ui.h"
#include "protocol/definition_lines.h"
#include "protocol/group_lock_lines.h"
#include "protocol/object_store.h"

namespace kiv {

namespace {

constexpr TextPair ChangeLayerPrompt = {"Change layer:", "Gruppe wechseln:"};
constexpr TextPair ChangeLayerTitle = {"change layer", "Gruppe wechseln"};
constexpr size_t AllOrSomeObjects = 7;  // " all <enter>, select some objects <enter>, cancel <esc>"

ListEnds<Objektdaten> Objects() { return {model().ObjectListHead, model().ObjectListTail}; }

void FreeSelection() { FreeList(model().SelectionHead, model().SelectionTail); }

// The header rebuilt from its fields, so that a header without a group field
// gets one instead of losing its name and colour.
void WriteGroupIntoHeader(Objektdaten* object, const std::string& group) {
    // An object without protocol lines has no header to rewrite; for it the number alone changes.
    if (!object->firstLine) return;
    std::string& line = object->firstLine->line;
    // The leading quote has to come off before parsing, or it would become part of the name; it is
    // put back below so that the header stays marked.
    const bool faded = line.starts_with('"');
    std::string name, colour, oldGroup;
    int width = 1;
    ParseObjectLineWithGroup(faded ? line.substr(1) : line, name, colour, oldGroup, width);
    // Name "Dach", colour "rot", width 2 and group "Wand" give "Dach rot,2,Wand"; without a colour
    // it is "Dach,2,Wand".
    line = (faded ? "\"" : "") + name + (colour.empty() ? "" : " " + colour) + "," + IntToText(width) + "," + group;
}

// Fills the selection afresh with visible, unlocked objects. With n = 2 and objects in groups 2, 3
// and -4, it takes the first, or with othersInstead the second; the locked one is passed over
// either way.
void SelectVisibleMembers(int n, bool othersInstead) {
    ModelState& m = model();
    FreeSelection();
    for (Objektdaten* object : Walk(Objects())) {
        if (object->visible != 1 || object->group < 0) continue;
        if ((object->group == n) != othersInstead) AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
    }
}

// Members of a locked group carry its number negated, newcomers too.
bool MoveIntoGroup(const std::vector<Objektdaten*>& objects, const std::string& to) {
    const int target = GroupNumber(to);
    // Leaving here, before anything is touched, avoids an undo step that would record no change.
    if (target < 1 || objects.empty()) return false;
    const int number = GroupLocked(target) ? -target : target;
    for (Objektdaten* object : objects) {
        object->group = number;
        WriteGroupIntoHeader(object, to);
    }
    FillGroupCountsList();
    SaveUndoSnapshot();
    return true;
}

// Ends a command that worked on the selection. The counts are taken last, so they already show
// what the command did.
void FinishSelectionCommand() {
    if (prefs().SelectionPreset) ResetPickState();
    ClearSelection();
    FillGroupCountsList();
}

// Closes the gap that a deleted group leaves in the numbering. With n = 2, an object in group 3
// goes to 2 and one in -4 to -3, while group 1 stays. The caller must pass a listed number,
// because the erase does not check it.
void RemoveFromList(int n) {
    GroupList& list = groups();
    list.names.erase(list.names.begin() + (n - 1));
    if (n <= static_cast<int>(list.statusLines.size())) list.statusLines.erase(list.statusLines.begin() + (n - 1));
    for (Objektdaten* object : Walk(Objects())) {
        const int magnitude = std::abs(object->group);
        if (magnitude > n) object->group += object->group > 0 ? -1 : 1;  // the sign of a lock stays
    }
    Preferences& p = prefs();
    if (p.ActiveGroup > n) --p.ActiveGroup;
}

}  // namespace

// The name becomes the last comma-separated field of the header lines, so separators must be gone
// before it is stored or compared.
std::string CleanGroupName(const std::string& typed) { return RemoveSeparators(RemoveBlanks(typed)); }

bool NewGroup(const std::string& typed) {
    const std::string name = CleanGroupName(typed);
    // The cleaned name is compared, so typing "Dach 1" is refused when "Dach1" is listed.
    if (name.empty() || GroupNumber(name) >= 1) return false;
    AddGroup(name);
    FillGroupCountsList();
    return true;
}

bool RenameGroup(int n, const std::string& typed) {
    const std::string name = CleanGroupName(typed);
    if (n < 1 || n > static_cast<int>(groups().names.size()) || name.empty() || GroupNumber(name) >= 1) return false;
    groups().names[static_cast<size_t>(n - 1)] = name;
    // The magnitude decides, so the headers of a locked group's members are renamed too.
    for (Objektdaten* object : Walk(Objects()))
        if (std::abs(object->group) == n) WriteGroupIntoHeader(object, name);
    Preferences& p = prefs();
    if (p.ActiveGroup == n) p.ActiveGroupName = name;
    FillGroupCountsList();
    SaveUndoSnapshot();
    return true;
}

void SetGroupLock(int n, bool locked) {
    if (n < 1) return;
    for (Objektdaten* object : Walk(Objects()))
        if (std::abs(object->group) == n) object->group = locked ? -n : n;
    FillGroupCountsList();
    // A lock line read from a file would lock the group again on the next run.
    if (!locked && RemoveGroupLockLines(GroupName(n))) SaveUndoSnapshot();
}

void FadeOutGroup(int mode, const std::string& name) {
    FreeSelection();
    const int n = GroupNumber(name);
    if (n < 1) return;
    SelectVisibleMembers(n, mode == FadeOutTheOthers);
    if (mode == FadeOutTheOthers) {
        prefs().ActiveGroup = n;
        prefs().ActiveGroupName = name;
    }
    // The preset flag marks the list filled above as already chosen, and it makes
    // FinishSelectionCommand reset the pick state.
    prefs().SelectionPreset = 1;
    FadeOutSelection();
    FinishSelectionCommand();
}

void FadeInGroup(const std::string& name) {
    const int n = GroupNumber(name);
    if (n < 1) return;
    for (Objektdaten* object : Walk(Objects()))
        if (object->visible == 0 && std::abs(object->group) == n) FadeInObject(object);
    prefs().ActiveGroup = n;
    prefs().ActiveGroupName = name;
    FillGroupCountsList();
}

bool MoveGroupObjects(int from, const std::string& to) {
    // Moving a group into itself is refused here, before it could rewrite headers and cost an undo
    // step.
    if (from < 1 || GroupNumber(to) == from) return false;
    std::vector<Objektdaten*> members;
    for (Objektdaten* object : Walk(Objects()))
        if (object->visible == 1 && std::abs(object->group) == from) members.push_back(object);
    return MoveIntoGroup(members, to);
}

bool MoveSelectionIntoGroup(const std::string& to) {
    std::vector<Objektdaten*> chosen;
    for (SelectionEntry* entry : Walk(model().SelectionHead, model().SelectionTail))
        if (entry->object) chosen.push_back(entry->object);
    return MoveIntoGroup(chosen, to);
}

void ChangeGroupOfObjects() {
    if (!prefs().SelectionPreset) {
        uint8_t ok = 0;
        uint16_t key = 0;
        SelectObjects(CurrentText(ChangeLayerPrompt) + CurrentText(PromptTexts[AllOrSomeObjects]), ok, key);
        if (!ok) return;
    }
    // With nothing selected the dialog is not opened. Once it has been shown, the scene is redrawn
    // whether or not a group was chosen.
    if (!model().SelectionHead) return;
    const GroupChoice choice = ui().chooseGroup({CurrentText(ChangeLayerTitle), "", GroupChoiceMode::Choose});
    if (choice.ok) MoveSelectionIntoGroup(choice.group);
    RegenerateScene(nullptr);
}

bool DeleteGroupWithObjects(const std::string& name) {
    const int n = GroupNumber(name);
    if (n < 1) return false;
    ModelState& m = model();
    FreeSelection();
    int geometric = 0;
    for (Objektdaten* object : Walk(Objects()))
        if (object->group == n && AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail) && !object->textData)
            ++geometric;
    // Taken before the deletions. With 10 objects, 4 of them hidden, a group of 6 keeps its list
    // entry. The test for a selection lets an empty group go even when nothing is visible, where 0
    // >= 0 would hold.
    const bool keepLine = m.SelectionHead && geometric >= m.ObjectCount - m.HiddenObjectCount;
    // The objects are copied out because the selection is cleared before the first deletion, so
    // that no entry is left pointing at a deleted object.
    std::vector<Objektdaten*> doomed;
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail)) doomed.push_back(entry->object);
    ClearSelection();
    for (Objektdaten* object : doomed) DeleteObject(1, object);
    // "Projekt" stays: a header without a group field names it.
    if (!keepLine && n > 1) RemoveFromList(n);
    FillGroupCountsList();
    if (!doomed.empty()) SaveUndoSnapshot();
    return true;
}

bool ActivateGroup(int n) {
    if (!ActivateListedGroup(n)) return false;
    FillGroupCountsList();
    return true;
}

}  // namespace kiv
