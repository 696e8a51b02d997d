/*
 * Connects the menu and pop-up items that hide, show and delete objects, texts and points. Items
 * with the same effect share an array, and ConnectEach gives each its own handler, which passes on
 * the item that was used. Object commands and some text commands run through RunOnObjectSet or
 * RunRemembered with that item. The point commands run directly, behind a check that the visible
 * objects are not all points, and the panel's point icons join them after a rule of their own.
 */
#include "app/hiding_commands.h"

#include <string>

#include "app/main_window.h"
#include "commands/command_envelopes.h"
#include "commands/hiding_commands.h"
#include "commands/command_id.h"
#include "commands/point_object_commands.h"
#include "commands/text_object_commands.h"
#include "commands/text_object_deletion.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "dialogs/form_services.h"
#include "display/regenerate.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr CommandId HideItems[] = {CommandId::FadeOutObjects,       CommandId::SolidPopupFadeOut,
                                   CommandId::SegmentPopupFadeOut,  CommandId::FacedObjectPopupFadeOut,
                                   CommandId::PolylinePopupFadeOut, CommandId::PointPopupFadeOut};
constexpr CommandId HideRestItems[] = {CommandId::FadeOutTheRest, CommandId::SolidPopupFadeOutTheRest,
                                       CommandId::FacedObjectPopupFadeOutTheRest,
                                       CommandId::PolylinePopupFadeOutTheRest};
constexpr CommandId ShowAllItems[] = {
    CommandId::FadeInAllObjects, CommandId::SolidPopupFadeInAllObjects, CommandId::SegmentPopupFadeInAllObjects,
    CommandId::FacedObjectPopupFadeInAllObjects, CommandId::PolylinePopupFadeInAllObjects};
constexpr CommandId FadeOutTextItems[] = {CommandId::FadeOutTextObjects, CommandId::TextPopupFadeOut};
constexpr CommandId FadeOutAllTextsItem = CommandId::TextPopupFadeOutAll;
constexpr CommandId DeleteTextItems[] = {CommandId::DeleteTextObjects, CommandId::TextPopupDelete};
constexpr CommandId ShowTextsItem = CommandId::FadeInAllTextObjects;
constexpr CommandId ShowTextsPopupItem = CommandId::TextPopupFadeInAll;
constexpr CommandId DeleteAllTextsItem = CommandId::TextPopupDeleteAllTextObjects;
constexpr CommandId HidePointItems[] = {CommandId::FadeOutAllPoints, CommandId::PointPopupFadeOutAllPoints};
constexpr CommandId DeletePointItems[] = {CommandId::DeleteAllPoints, CommandId::PointPopupDeleteAllPoints};

void HideAllPoints() {
    if (!AllVisibleObjectsArePoints()) CmdHideAllPointObjects();
}

void DeleteAllPoints() {
    if (AllVisibleObjectsArePoints()) return;
    CmdDeleteAllPointObjects();
    // The pick state is reset after the deletion, so that it does not carry over to points that
    // are gone.
    ResetPickState();
}

// From a pop-up, asked first whether the object's whole group is meant.
void HideRest() {
    // The question is asked only while SelectionPreset is set; otherwise the other objects are
    // hidden at once. Cancel hides nothing and just redraws the scene. Both ways go on to the two
    // clean-up steps below.
    if (prefs().SelectionPreset && ConfirmWholeGroup(nullptr) == Answer::Cancel) RegenerateScene(nullptr);
    else CmdHideOtherObjects();
    ResetPickState();
    FreeMarkedSegments();
}

void ShowAll() {
    // The selection is dropped before the objects come back, and the pick state after it.
    ClearSelection();
    CmdShowAllObjects();
    ResetPickState();
}

// Command must be callable with a CommandId. Each connection stores its own copy of it and of the
// item, so nothing refers to the loop or to the caller's lambda later.
template <class Command> void ConnectEach(MainWindow& window, const auto& items, Command command) {
    for (CommandId item : items) {
        const CommandId sender = item;
        window.connectCommand(sender, [command, sender] { command(sender); });
    }
}

}  // namespace

void ConnectHidingCommands(MainWindow& window) {
    ConnectEach(window, HideItems, [](CommandId s) { RunOnObjectSet(CmdHideObjects, s, true); });
    ConnectEach(window, HideRestItems, [](CommandId s) { RunRemembered(HideRest, s); });
    ConnectEach(window, ShowAllItems, [](CommandId s) { RunRemembered(ShowAll, s); });
    ConnectEach(window, FadeOutTextItems,
                [](CommandId s) { RunRemembered([] { FadeOutTextObjectsCommand(false); }, s); });
    // Differs from the items above only in the flag: true fades out all text objects, false those
    // the command works on.
    window.connectCommand(FadeOutAllTextsItem, [] {
        RunRemembered([] { FadeOutTextObjectsCommand(true); }, FadeOutAllTextsItem);
    });
    ConnectEach(window, DeleteTextItems, [](CommandId s) { RunRemembered(DeleteTextObjectsCommand, s); });
    // The menu's item and the pop-up's item run the same command directly, without RunRemembered;
    // the flag tells them apart.
    window.connectCommand(ShowTextsItem, [] { ShowAllTextObjectsCommand(false); });
    window.connectCommand(ShowTextsPopupItem, [] { ShowAllTextObjectsCommand(true); });
    window.connectCommand(DeleteAllTextsItem, [] {
        CmdDeleteAllTextObjects();
        ResetPickState();
    });
    // Neither point command may empty the drawing.
    ConnectEach(window, HidePointItems, [](CommandId) { HideAllPoints(); });
    ConnectEach(window, DeletePointItems, [](CommandId) { DeleteAllPoints(); });
}

// Three answers: "PPaus" gives false for hiding, "PPloe" gives true for deleting, and another name
// gives no value. Test for a value first, since false is a valid command.
std::optional<bool> PointIconDeletes(std::string_view icon) {
    if (icon == "PPaus") return false;
    if (icon == "PPloe") return true;
    return std::nullopt;
}

void RunPointIcon(bool deleting) {
    // Passing the panel's rule is not enough: both functions below still do nothing while all
    // visible objects are points.
    if (!PointIconAllowed(deleting)) return;
    if (deleting) DeleteAllPoints();
    else HideAllPoints();
}

}  // namespace kiv
