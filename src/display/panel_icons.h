#pragma once
// The 32 x 32 tool icons of the flyout panels, the construction bar, the
// edge-display panel and the groups panel, by the names the panels give them.

#include <optional>
#include <string>
#include <vector>

#include "display/icon_shapes.h"

namespace kiv {

// Empty for a name without a picture. The function-values icon is worded in
// the language.
std::optional<IconShape> PanelIconShape(const std::string& name, bool english = false);
std::vector<std::string> PanelIconNames();

// The small fixed pictures of the object and project panels.
void DrawObjectPanelIcon1(IconSketch& sketch);
void DrawObjectPanelIcon2(IconSketch& sketch);
void DrawProjectPanelIcon(IconSketch& sketch);

}  // namespace kiv
