#pragma once
// Running kivdump from a test: its exit status, what it printed, and what it
// wrote to standard error.

#include <unistd.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "support/command_output.h"
#include "support/file_bytes.h"
#include "support/paths.h"

namespace kiv::test {

struct KivdumpRun {
    int status = -1;
    std::string out, errors;
};

// The arguments as a shell would split them; paths in them quoted by the caller.
// A run that has not ended after ten minutes, far beyond what the sanitizer
// build needs on a busy machine, is stopped as hung (status 124).
inline KivdumpRun RunKivdumpWith(const std::string& arguments) {
    // Tests may run side by side: one file for each process and run.
    static int runs = 0;
    const std::string errorFile = ::testing::TempDir() + "kivdump_run_errors_" + std::to_string(getpid()) + "_" +
                                  std::to_string(++runs) + ".txt";
    const std::string command =
        "timeout -k 10 600 '" + KivdumpPath() + "' " + arguments + " 2>'" + errorFile + "'";
    const CommandOutput output = RunCommand(command);
    KivdumpRun run{output.status, output.out, FileBytes(errorFile)};
    std::remove(errorFile.c_str());
    return run;
}

// kivdump on a fixture, then the arguments.
inline KivdumpRun RunKivdumpOn(const std::string& fixture, const std::string& arguments) {
    return RunKivdumpWith("'" + FixturePath(fixture) + "' " + arguments);
}

}  // namespace kiv::test
