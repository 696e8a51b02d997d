#pragma once
// The hints of the main window's view column and tool column, chosen by each
// control's tag, in English (0) and German (1). Hints of the controls that
// open a panel on hover are left alone while the panels open that way.

#include <cstdint>
#include <optional>
#include <string>

namespace kiv {

enum class HintColumn { View, Tool };

struct HintContext {
    int32_t language = 1;
    bool flyoutsOnHover = false;
    int32_t lineWidth = 1;         // named in the line-width button's hint
    std::string activeGroupName;   // named in the active-group button's hint
};

// The hint of the control with the tag; none when the tag has no hint or the
// control opens its panel on hover.
std::optional<std::string> MainHint(HintColumn column, int32_t tag, const HintContext& context);

// The hint of the line-width icon n (1 to 5).
std::string LineWidthIconHint(int32_t n, int32_t language);

inline constexpr int32_t ViewColumnTags = 23;  // tags 0 to 22
inline constexpr int32_t ToolColumnTags = 21;  // tags 0 to 20

}  // namespace kiv
