/*
 * Builds the shape for each option icon or dialog sketch and hands it to RenderIcon with the
 * device pixel ratio. Nothing is kept here, so each call draws anew.
 */
#include "ui/display/option_icon_images.h"

#include "display/dialog_sketches.h"
#include "display/option_icons.h"
#include "ui/display/icon_painter.h"

namespace kiv {

QImage DrawHiddenLineModeIcon(int32_t hiddenLineMode, int devicePixelRatio) {
    return RenderIcon(HiddenLineModeIcon(hiddenLineMode), devicePixelRatio);
}

QImage DrawOutlineModeIcon(int32_t hiddenLineMode, int devicePixelRatio) {
    return RenderIcon(OutlineModeIcon(hiddenLineMode), devicePixelRatio);
}

QImage DrawAxesOptionIcon(int optionIndex, bool keep, IconRgb penColour, int32_t& axesMode, int devicePixelRatio) {
    // The new mode is worked out from the picture's kind and the old mode, so axesMode must hold a
    // valid value on entry. With keep set it stays untouched and the call just draws.
    if (!keep) axesMode = AxesModeForIconKind(AxesIconKind(optionIndex), axesMode);
    return RenderIcon(AxesOptionIcon(optionIndex, penColour), devicePixelRatio);
}

QImage DrawViewDirectionSketch(char letter, IconRgb background, int devicePixelRatio) {
    return RenderIcon(ViewDirectionSketch(letter, background), devicePixelRatio);
}

QImage DrawAxisAnglesSketch(IconRgb background, int devicePixelRatio) {
    return RenderIcon(AxisAnglesSketch(background), devicePixelRatio);
}

}  // namespace kiv
