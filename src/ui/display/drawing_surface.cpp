/*
 * Converts the stored preference at each call, so a changed background applies from the next
 * clear.
 */
#include "ui/display/drawing_surface.h"

#include "core/preferences.h"
#include "ui/display/windows_colour.h"

namespace kiv {

void ClearToBackground(DrawingSurface& surface) {
    surface.clearDrawingImage(ColourFromWindowsValue(prefs().BackgroundColour));
}

}  // namespace kiv
