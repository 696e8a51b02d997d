#pragma once
// The standard VRML reader of the build's packages (tovrmlx3d from view3dscene)
// run on a file: what it wrote to its error output.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/command_output.h"

namespace kiv::test {

inline std::string VrmlReaderErrors(const std::string& path) {
    const std::string reader = "/usr/bin/tovrmlx3d";
    if (!std::filesystem::exists(reader)) {
        ADD_FAILURE() << reader << " is missing: tools/install-deps.sh installs view3dscene";
        return "reader missing";
    }
    const std::string command = reader + " '" + path + "' --encoding=classic 2>&1 >/dev/null";
    const CommandOutput output = RunCommand(command);
    return output.status == 0 ? output.out : output.out + "\nexit status not 0";
}

}  // namespace kiv::test
