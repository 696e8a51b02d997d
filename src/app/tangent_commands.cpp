#include "app/tangent_commands.h"

#include <string>


#include "app/main_window.h"
#include "constructions/tangent_commands.h"

namespace kiv {

void ConnectTangentCommands(MainWindow& window) {
    const struct {
        const char* item;
        void (*command)();
    } items[] = {
        {"angente1", CmdTangentAtPoint},           {"Normale1", CmdNormalAtPoint},
        {"angenteausP1", CmdTangentFromPoint},     {"NormaleausP1", CmdNormalFromPoint},
        {"angenteparallelg1", CmdTangentParallelToLine}, {"gemeinsameTangente1", CmdCommonTangent},
    };
    for (const auto& i : items) window.connectCommand(std::string(i.item), i.command);
}

}  // namespace kiv
