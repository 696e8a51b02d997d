#include "app/hiding_commands.h"

#include <string>

#include "app/main_window.h"
#include "commands/command_envelopes.h"
#include "commands/hiding_commands.h"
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

constexpr const char* HideItems[] = {"aus", "lschen2", "ausblenden4", "ausblenden5", "ausblenden6", "ausblenden7"};
constexpr const char* HideRestItems[] = {"denRestausblenden1", "denRestausblenden2", "denRestausblenden3",
                                         "denRestausblenden4"};
constexpr const char* ShowAllItems[] = {"ein", "alleObjekteeinblenden1", "aleObjekteeinblenden1",
                                        "allObjekteeinblenden1", "alleObjekteeinblenden2"};
constexpr const char* FadeOutTextItems[] = {"ausblenden1", "ausblenden3"};
constexpr const char* FadeOutAllTextsItem = "alleausblenden1";
constexpr const char* DeleteTextItems[] = {"ausblenden2", "lschen1"};
constexpr const char* ShowTextsItem = "alleeinblenden1";
constexpr const char* ShowTextsPopupItem = "alleeinblenden2";
constexpr const char* DeleteAllTextsItem = "alleTextobjektelschen1";
constexpr const char* HidePointItems[] = {"allePUNKTObjekteausblenden1", "allePunkteausblenden1"};
constexpr const char* DeletePointItems[] = {"allePUNKTObektelschen1", "allePPunktelschen1"};

void HideAllPoints() {
    if (!AllVisibleObjectsArePoints()) CmdHideAllPointObjects();
}

void DeleteAllPoints() {
    if (AllVisibleObjectsArePoints()) return;
    CmdDeleteAllPointObjects();
    ResetPickState();
}

// From a pop-up, asked first whether the object's whole group is meant.
void HideRest() {
    if (prefs().SelectionPreset && ConfirmWholeGroup(nullptr) == Answer::Cancel) RegenerateScene(nullptr);
    else CmdHideOtherObjects();
    ResetPickState();
    FreeMarkedSegments();
}

void ShowAll() {
    ClearSelection();
    CmdShowAllObjects();
    ResetPickState();
}

template <class Command> void ConnectEach(MainWindow& window, const auto& items, Command command) {
    for (const char* item : items) {
        const std::string sender = item;
        window.connectCommand(sender, [command, sender] { command(sender); });
    }
}

}  // namespace

void ConnectHidingCommands(MainWindow& window) {
    ConnectEach(window, HideItems, [](const std::string& s) { RunOnObjectSet(CmdHideObjects, s, true); });
    ConnectEach(window, HideRestItems, [](const std::string& s) { RunRemembered(HideRest, s); });
    ConnectEach(window, ShowAllItems, [](const std::string& s) { RunRemembered(ShowAll, s); });
    ConnectEach(window, FadeOutTextItems,
                [](const std::string& s) { RunRemembered([] { FadeOutTextObjectsCommand(false); }, s); });
    window.connectCommand(FadeOutAllTextsItem, [] {
        RunRemembered([] { FadeOutTextObjectsCommand(true); }, FadeOutAllTextsItem);
    });
    ConnectEach(window, DeleteTextItems, [](const std::string& s) { RunRemembered(DeleteTextObjectsCommand, s); });
    window.connectCommand(ShowTextsItem, [] { ShowAllTextObjectsCommand(false); });
    window.connectCommand(ShowTextsPopupItem, [] { ShowAllTextObjectsCommand(true); });
    window.connectCommand(DeleteAllTextsItem, [] {
        CmdDeleteAllTextObjects();
        ResetPickState();
    });
    // Neither point command may empty the drawing.
    ConnectEach(window, HidePointItems, [](const std::string&) { HideAllPoints(); });
    ConnectEach(window, DeletePointItems, [](const std::string&) { DeleteAllPoints(); });
}

std::optional<bool> PointIconDeletes(std::string_view icon) {
    if (icon == "PPaus") return false;
    if (icon == "PPloe") return true;
    return std::nullopt;
}

void RunPointIcon(bool deleting) {
    if (!PointIconAllowed(deleting)) return;
    if (deleting) DeleteAllPoints();
    else HideAllPoints();
}

}  // namespace kiv
