/*
 * Derives from a group's object counts, its lock and the active group which commands are possible,
 * and formats the same counts for the list and the info window. Geometric objects and texts are
 * counted apart and added up where both matter. The stored status lines are copies, so
 * FillGroupCountsList has to run again after objects or names change.
 */
#include "commands/group_states.h"

#include "core/groups.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/status_texts.h"

namespace kiv {

namespace {

constexpr TextPair ObjectsText = {" objects", " Objekte"};
constexpr TextPair ObjectText = {" object", " Objekt"};
constexpr TextPair FadedText = {" faded out", " ausgeblendet"};
constexpr TextPair TextObjectsText = {" text objects", " Textobjekte"};
constexpr TextPair TextObjectText = {" text object", " Textobjekt"};
constexpr TextPair LockedText = {"blocked", "gesperrt"};

constexpr int ManyObjects = 100;

bool NamesGroup(const std::string& name) { return !name.empty() && GroupNumber(name) >= 1; }

// Texts have no say in the faded mark. All marks are two characters wide, which keeps the columns
// in line.
std::string Mark(const GroupCounts& c) {
    if (c.locked) return "x ";
    return c.objects > 0 && c.fadedObjects == c.objects ? "- " : "  ";
}

std::string PadRight(std::string text, size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

}  // namespace

GroupFlags GroupMenuStates(int which, int n, int g, const std::string& chosen, const std::string& typed) {
    const GroupCounts c = GroupObjectCounts(n);
    // With 5 objects, 2 of them faded, and 3 texts, 1 of them faded, v is 3 + 2 = 5 and f is 2 + 1
    // = 3.
    const int v = (c.objects - c.fadedObjects) + (c.texts - c.fadedTexts);
    const int f = c.fadedObjects + c.fadedTexts;
    const bool one = g < 2;
    // With four groups this holds from a count of 3 on. It then bars fading out and locking, and
    // deleting too unless everything in the model is faded.
    const bool most = CountGroupsWithHiddenObjects(0) + 1 >= g;
    const bool locked = c.locked;
    const Preferences& p = prefs();
    const ModelState& m = model();
    const bool allFaded = m.ObjectCount == m.HiddenObjectCount && m.TextObjectCount == m.HiddenTextObjectCount;
    const bool typedIsNew = !typed.empty() && !NamesGroup(typed);
    GroupFlags all{};
    all[GroupNew] = typedIsNew;
    all[GroupFadeIn] = !one && f > 0;
    all[GroupFadeOut] = !one && v > 0 && !most && !locked;
    all[GroupFadeOutRest] = !one && c.objects - c.fadedObjects > 0 && !most && !locked;
    all[GroupRename] = typedIsNew && !locked;
    all[GroupActivate] = chosen != p.ActiveGroupName && !locked;
    all[GroupDelete] = !one && !locked && chosen != p.ActiveGroupName && (!most || allFaded);
    all[GroupMove] = v > 0 && NamesGroup(typed) && typed != chosen && !locked;
    // Needs at least one visible geometric object; for a group of texts alone the test is 0 < 0
    // and fails.
    all[GroupSaveOrRestyle] = c.fadedObjects < c.objects && !locked;
    // The active group cannot be locked, and n is below 1 when the name is not listed.
    all[GroupLock] = n > 0 && n != p.ActiveGroup && !most && !locked && c.fadedObjects < c.objects;
    all[GroupUnlock] = n > 0 && c.objects > 0 && locked;
    if (all[GroupUnlock])
        for (GroupCommand k : {GroupFadeOutRest, GroupActivate, GroupDelete, GroupMove, GroupSaveOrRestyle}) all[k] = false;
    if (which == 0) return all;
    GroupFlags one_{};
    // A number beyond the last command leaves all flags false, so it permits nothing.
    if (which >= 1 && which <= GroupCommandCount) one_[which - 1] = all[which - 1];
    return one_;
}

std::string GroupCountsLine(int group) {
    const GroupCounts c = GroupObjectCounts(group);
    const ModelState& m = model();
    // Five objects and two texts, three of them faded, give "7,3" padded to six characters; larger
    // models get eight, enough for "120,115" and a blank.
    const size_t width = m.ObjectCount + m.TextObjectCount > ManyObjects ? 8 : 6;
    const std::string counts = IntToText(c.objects + c.texts) + "," + IntToText(c.fadedObjects + c.fadedTexts);
    return Mark(c) + PadRight(counts, width) + GroupName(group);
}

void FillGroupCountsList() {
    GroupList& list = groups();
    // Matching the size to the names first drops surplus lines and makes room for new groups.
    list.statusLines.resize(list.names.size());
    for (size_t i = 0; i < list.names.size(); ++i) list.statusLines[i] = GroupCountsLine(static_cast<int>(i + 1));
}

std::string GroupInfoText(int group) {
    const GroupCounts c = GroupObjectCounts(group);
    std::string text = GroupName(group) + "\n" + IntToText(c.objects) + CurrentText(c.objects == 1 ? ObjectText : ObjectsText);
    if (c.objects >= 1) text += "\n" + IntToText(c.fadedObjects) + CurrentText(FadedText);
    if (c.texts > 0)
        text += "\n" + IntToText(c.texts) + CurrentText(c.texts == 1 ? TextObjectText : TextObjectsText) + "\n" +
                IntToText(c.fadedTexts) + CurrentText(FadedText);
    if (c.locked) text += "\n" + CurrentText(LockedText);
    return text;
}

}  // namespace kiv
