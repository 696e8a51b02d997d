/*
 * Runs a shell line through popen and reads its output to the end before pclose waits for the
 * status.
 */
#include "support/command_output.h"

#include <sys/wait.h>

#include <cstdio>

namespace kiv::test {

CommandOutput RunCommand(const std::string& command) {
    CommandOutput result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
    const int raw = pclose(pipe);
    // A process ended by a signal gives -1.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

}  // namespace kiv::test
