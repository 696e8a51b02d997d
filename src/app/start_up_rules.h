#pragma once
// The rules of start-up that need no window: the pick tolerance of a screen,
// the message the first activation makes of the start-up log, the font
// warning, and the test for a project file's name.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kiv {

// Put in front of the start-up log when a step of the start failed.
inline constexpr std::string_view StartUpFailureMark = "Fehler";

// max(4, screen width x 4 / 1024 rounded halves to even) pixels.
int32_t PickToleranceForScreen(int32_t screenWidth);

// The log without its failure mark when a step failed; nothing otherwise.
std::optional<std::string> StartUpLogMessage(const std::string& log);

// The warning when the user's font is not installed.
std::string FontMissingText(const std::string& fontName, int32_t language);

// The extension is "kvp" in any case.
bool IsProjectFileName(const std::string& fileName);

}  // namespace kiv
