#pragma once
// Running kivdump from a test: its exit status, what it printed, and what it
// wrote to standard error.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/paths.h"

namespace kiv::test {

struct KivdumpRun {
    int status = -1;
    std::string out, errors;
};

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The arguments as a shell would split them; paths in them quoted by the caller.
inline KivdumpRun RunKivdumpWith(const std::string& arguments) {
    // Tests may run side by side: one file for each process and run.
    static int runs = 0;
    const std::string errorFile = ::testing::TempDir() + "kivdump_run_errors_" + std::to_string(getpid()) + "_" +
                                  std::to_string(++runs) + ".txt";
    const std::string command = "'" + KivdumpPath() + "' " + arguments + " 2>'" + errorFile + "'";
    KivdumpRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.errors = ReadWholeFile(errorFile);
    std::remove(errorFile.c_str());
    return run;
}

// kivdump on a fixture, then the arguments.
inline KivdumpRun RunKivdumpOn(const std::string& fixture, const std::string& arguments) {
    return RunKivdumpWith("'" + FixturePath(fixture) + "' " + arguments);
}

}  // namespace kiv::test
