#pragma once
// The surfaces over a guide curve: the surface of revolution, the helical
// surface, the tangent developable, the general cylinder and cone and the
// translational surface. Each curve is typed as formulas in t or picked.

#include <optional>
#include <string>

#include "dialogs/dialog_description.h"

namespace kiv {

const DialogDescription& RevolutionSurfaceDialog();
const DialogDescription& HelicalSurfaceDialog();
const DialogDescription& TorseDialog();
const DialogDescription& CylinderSurfaceDialog();
const DialogDescription& ConeSurfaceDialog();
const DialogDescription& TranslationSurfaceDialog();

// A count negated for a DEF line: "-40", or "-(a+2)" for a formula.
std::string NegatedText(const std::string& text);

// The cylinder's direction (x, y, z texts) scaled to the length text; a
// direction of no length or a length not above zero refuses and leaves them.
std::optional<CheckFailure> ScaleDirectionToLength(std::string& x, std::string& y, std::string& z,
                                                   const std::string& length);

}  // namespace kiv
