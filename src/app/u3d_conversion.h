#pragma once
// The outside converter from VRML to U3D (meshlabserver), run directly with
// its arguments, never through a shell. Its input and output stay in a private
// folder; only the finished U3D file is put in place.

#include <string>

namespace kiv {

// The converter's full path; empty when it is not installed.
std::string FindU3dConverter();

// Converts the VRML file into the U3D file, replacing that only when the
// conversion succeeded. An empty text on success, else what went wrong.
std::string ConvertVrmlToU3d(const std::string& converter, const std::string& vrmlFile, const std::string& u3dFile);

}  // namespace kiv
