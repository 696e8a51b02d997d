#pragma once
// Where users reach the program's maker: shown and offered by the about window.

namespace kiv {

inline constexpr const char* MakerMailAddress = "kiv@example.org";
inline constexpr const char* MakerHomePage = "https://www.example.org/kiv/";

}  // namespace kiv
