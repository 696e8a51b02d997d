#include "app/boolean_commands.h"

#include <functional>
#include <initializer_list>
#include <string>

#include "app/main_window.h"
#include "commands/last_command.h"
#include "commands/visible_objects.h"
#include "modelling/boolean_commands.h"
#include "modelling/boolean_engine.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

// The repeat runs the main menu's item, also after a pop-up item.
void RunAndRemember(const std::function<void()>& command, const std::string& menuItem) {
    command();
    if (VisibleObjectCount() > 1) lastCommand().LastMenuItem = menuItem;
    ResetPickState();
}

void ConnectItems(MainWindow& window, std::initializer_list<const char*> items, const std::string& menuItem,
                  const std::function<void()>& command) {
    for (const char* item : items)
        window.connectCommand(std::string(item), [command, menuItem] { RunAndRemember(command, menuItem); });
}

void MergeAll() {
    int result = 0;
    CmdMergeAllIntersections(result);
}

}  // namespace

void ConnectBooleanCommands(MainWindow& window) {
    ConnectItems(window, {"Ver", "vereinigen1"}, "Ver", [] { BooleanOperationCommand(BooleanUnion); });
    ConnectItems(window, {"Dur", "Durchschnittmit1"}, "Dur", [] { BooleanOperationCommand(BooleanIntersection); });
    ConnectItems(window, {"Dif", "Differenzmit1"}, "Dif", [] { BooleanOperationCommand(BooleanDifference); });
    ConnectItems(window,
                 {"all", "zusammenfassenmit1", "zusammenfassenmit2", "zusammenfassenalleSchnittelementemit1",
                  "zusammenfassenalleSchnittelementemit2"},
                 "all", MergeAll);
}

}  // namespace kiv
