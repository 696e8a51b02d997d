/*
 * Connects the tangent and normal items from one table that pairs each id with its construction,
 * so a new item needs just a row.
 */
#include "app/tangent_commands.h"

#include <string>


#include "app/main_window.h"
#include "commands/command_id.h"
#include "commands/tangent_commands.h"

namespace kiv {

void ConnectTangentCommands(MainWindow& window) {
    const struct {
        CommandId item;
        void (*command)();
    } items[] = {
        {CommandId::TangentAtPoint, CmdTangentAtPoint},
        {CommandId::NormalAtPoint, CmdNormalAtPoint},
        {CommandId::TangentFromPoint, CmdTangentFromPoint},
        {CommandId::NormalFromPoint, CmdNormalFromPoint},
        {CommandId::TangentParallelToLine, CmdTangentParallelToLine},
        {CommandId::CommonTangent, CmdCommonTangent},
    };
    // The functions pointed to live as long as the program, unlike the local table.
    for (const auto& i : items) window.connectCommand(i.item, i.command);
}

}  // namespace kiv
