#pragma once
// The standard VRML reader of the build's packages (tovrmlx3d from view3dscene)
// run on a file: what it wrote to its error output.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace kiv::test {

inline std::string VrmlReaderErrors(const std::string& path) {
    const std::string reader = "/usr/bin/tovrmlx3d";
    if (!std::filesystem::exists(reader)) {
        ADD_FAILURE() << reader << " is missing: tools/install-deps.sh installs view3dscene";
        return "reader missing";
    }
    const std::string command = reader + " '" + path + "' --encoding=classic 2>&1 >/dev/null";
    std::string errors;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "cannot run " + reader;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) errors.append(buffer, n);
    if (pclose(pipe) != 0) errors += "\nexit status not 0";
    return errors;
}

}  // namespace kiv::test
