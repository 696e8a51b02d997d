#pragma once
// The outside converter from VRML to U3D (meshlabserver), run directly with
// its arguments, never through a shell. Its input and output stay in a private
// folder; only the finished U3D file is put in place.

#include <string>

class QWidget;

namespace kiv {

// The full path of the converter the settings name; empty when it is not
// installed. A bare name is looked up on the PATH, a name with a folder must be
// an executable file.
std::string FindU3dConverter();
std::string FindU3dConverter(const std::string& program);

enum class ConversionEnd { Written, Cancelled, Failed };

struct ConversionResult {
    ConversionEnd end = ConversionEnd::Failed;
    std::string failure;  // what went wrong, for Failed
};

// Converts the VRML file into the U3D file, replacing that only when the
// conversion succeeded. While the converter runs, a progress window modal to
// the given window lets the user stop it (its button or Esc); the converter is
// then killed and nothing is written.
ConversionResult ConvertVrmlToU3d(const std::string& converter, const std::string& vrmlFile,
                                  const std::string& u3dFile, QWidget* window);

}  // namespace kiv
