#pragma once
// Running an outside program from a test: what it printed on standard output
// and its exit status.

#include <string>

namespace kiv::test {

struct CommandOutput {
    int status = -1;  // the exit status; -1 when it could not run or did not exit
    std::string out;
};

// The command as a shell line; the caller quotes its paths.
CommandOutput RunCommand(const std::string& command);

}  // namespace kiv::test
