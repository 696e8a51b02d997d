#include "app/plane_cut_commands.h"

#include <functional>
#include <utility>

#include "app/command_runner.h"
#include "app/dialog_items.h"
#include "app/plane_cut_window.h"

namespace kiv {

void ConnectPlaneCutCommands(MainWindow& window) {
    // Made once, hidden, and shown again by every use of its items.
    auto* dialog = new PlaneCutWindow(&window);
    MarkDialogItem(dialog, "trennenebenerSchnitt1");
    dialog->runCommand = [&window](std::function<void()> command) { window.commands().run(std::move(command)); };
    OpenDialogFromItems(window, dialog,
                        {"trennenebenerSchnitt1", "trennenebenerSchnitt2", "trennen1", "trennenebenerSchnitt3",
                         "trennenebenerSchnitt4"});
}

}  // namespace kiv
