#include "app/object_commands.h"

#include <string>

#include "app/command_runner.h"
#include "app/main_window.h"
#include "commands/command_envelopes.h"
#include "commands/object_deletion.h"
#include "constructions/line_width_command.h"
#include "core/point_lists.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr const char* DeleteItems[] = {"Objloeschen", "lschen3", "lschen4", "lschen5", "lschen6", "lschen7"};
constexpr const char* LineWidthItems[] = {"Linienstrke1", "Linienstrkendern1", "Linienstrkendern2",
                                          "Linienstrkendern3", "linienstrkendern4"};

void DeleteObjects(const std::string& sender) {
    RunOnObjectSet(CmdDeleteObjects, sender, true);
    FreeMarkedSegments();
}

}  // namespace

void DeleteChosenObjects() { DeleteObjects("Objloeschen"); }

void ConnectObjectCommands(MainWindow& window) {
    for (const char* item : DeleteItems) {
        const std::string sender = item;
        window.connectCommand(sender, [sender] { DeleteObjects(sender); });
    }
    for (const char* item : LineWidthItems) {
        const std::string sender = item;
        window.connectCommand(sender, [sender] { RunOnObjectSet(CmdChangeLineThickness, sender, false); });
    }
}

}  // namespace kiv
