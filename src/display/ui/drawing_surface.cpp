/*
 * Clears the drawing image to the preferred background colour, converted from its Windows value.
 */
#include "display/ui/drawing_surface.h"

#include "core/preferences.h"
#include "display/ui/windows_colour.h"

namespace kiv {

void ClearToBackground(DrawingSurface& surface) {
    surface.clearDrawingImage(ColourFromWindowsValue(prefs().BackgroundColour));
}

}  // namespace kiv
