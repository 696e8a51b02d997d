#pragma once
// The snap dialog's own texts in English and German, keyed by control name;
// the texts of its six modes come from the modes themselves.

#include <cstdint>
#include <string>
#include <string_view>

namespace kiv {

inline constexpr std::string_view SnapDialogName = "TFpunktfang";

// The control's text in the language (0 English, 1 German); empty when it has none.
std::string SnapDialogText(std::string_view control, int32_t language);

}  // namespace kiv
