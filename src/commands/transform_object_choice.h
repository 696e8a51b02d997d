#pragma once
// Which objects a transformation or cutting dialog acts on: its objects radio
// group and the count label beside it, as a model without windows. The routines
// leave the chosen objects in the selection, which the dialog's OK walks, and
// copy a choice to the made objects for the next command.
//
// A dialog calls ShowPreselectedCount when it is shown, ApplyObjectChoice (four
// items) or ApplySingleObjectChoice (two items) when an item is clicked, and
// shows the state they leave.

#include <functional>
#include <string>

namespace kiv {

enum ObjectsItem { ObjectsLast = 0, ObjectsAll = 1, ObjectsSelect = 2, ObjectsGroup = 3 };
enum SingleObjectItem { SingleObjectLast = 0, SingleObjectSelect = 1 };
// The preset a dialog accepts: any number of objects, or exactly one.
enum PresetMode { PresetAnyCount = 1, PresetOneObject = 2 };

enum class CountColour { Lime, Red };
inline constexpr const char* NothingChosenText = "0 !";

// What the radio group and the count label show.
struct ObjectChoiceState {
    int itemIndex = -1;  // -1: no item marked
    std::string countText;
    CountColour colour = CountColour::Lime;
};

// What the dialog does for the choice; empty functions do nothing.
struct ObjectChoiceWindow {
    std::string caption;  // begins the status prompts of the picks
    std::function<void()> focusMainWindow;
    std::function<void()> focusDialog;  // called only while the dialog is shown
};

// The count of the preset selection in lime when the mode accepts it, else
// "0 !" in red; no item is marked and the selection stays as it is.
void ShowPreselectedCount(int mode, ObjectChoiceState& state);
// The clicked item of the four: the last object, all visible objects of unlocked
// groups (text objects included), the objects picked, or the visible objects of
// the group chosen in the group-choice dialog (ui().chooseGroup).
void ApplyObjectChoice(const ObjectChoiceWindow& window, ObjectChoiceState& state);
// The clicked item of the two: the last visible object (no text object), or one
// picked object.
void ApplySingleObjectChoice(const ObjectChoiceWindow& window, ObjectChoiceState& state);

}  // namespace kiv
