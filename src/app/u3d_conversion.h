#pragma once
// The outside converter from VRML to U3D (meshlabserver), run directly with
// its arguments, never through a shell. Its input and output stay in a private
// folder; only the finished U3D file is put in place.

#include <string>

class QWidget;

namespace kiv {

// The full path of the converter the settings name; empty when it is not
// installed. A bare name is looked up on the PATH, an absolute path must be an
// executable file; any other path (relative, "~/...") finds nothing.
std::string FindU3dConverter();
std::string FindU3dConverter(const std::string& program);

// How long a conversion may run before it is stopped; large models take a while.
inline constexpr int U3dConversionTimeoutMs = 120000;

enum class ConversionEnd { Written, Cancelled, Failed };

struct ConversionResult {
    ConversionEnd end = ConversionEnd::Failed;
    std::string failure;  // what went wrong, for Failed
};

// Converts the VRML file into the U3D file, replacing that only when the
// conversion succeeded. While the converter runs, a progress window modal to
// the given window lets the user stop it (its button or Esc); the converter is
// then killed with every process it started, and nothing is written; so it is
// when the time limit runs out.
ConversionResult ConvertVrmlToU3d(const std::string& converter, const std::string& vrmlFile,
                                  const std::string& u3dFile, QWidget* window,
                                  int timeoutMs = U3dConversionTimeoutMs);

}  // namespace kiv
