/*
 * Maps plot coordinates to device pixels and back with the scales, origin and offsets held in
 * view(). SetPlotWindow has to run first, since it computes the scales and the device origin that
 * the mapping functions read. Zoom and pan enter the mapping only as offsets; the functions never
 * read ZoomFactor, so a zoomed scale has to come from the device size given to SetPlotWindow.
 * ZoomDevice supplies such a size together with the matching offsets.
 */
#include "display/plot_mapping.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "display/view_state.h"

namespace kiv {

namespace {

constexpr int64_t Int32Low = std::numeric_limits<int32_t>::min();
constexpr int64_t Int32High = std::numeric_limits<int32_t>::max();
// The zoom steps land on the grid of the step, but in floating point: a step
// that reaches a limit exactly must still count as within it.
constexpr Extended ZoomTolerance = 1e-9L;
// Far beyond any pixel, yet small enough that adding offsets cannot overflow.
constexpr int64_t PixelLimit = int64_t{1} << 40;

int64_t Clamp(int64_t value, int64_t low, int64_t high) { return value < low ? low : (value > high ? high : value); }

int64_t RoundedPixel(Extended value) { return Clamp(RoundHalfEven(value), -PixelLimit, PixelLimit); }

int32_t ToInt32(int64_t value) { return static_cast<int32_t>(Clamp(value, Int32Low, Int32High)); }

// Infinities and NaN are refused too, so a value that passes can be cast to int32_t without
// undefined behaviour.
bool FitsInt32(Extended value) {
    return std::isfinite(value) && value >= static_cast<Extended>(Int32Low) &&
           value <= static_cast<Extended>(Int32High);
}

Extended Ratio(Extended device, Extended sheet) { return sheet != 0 ? device / sheet : 1; }

// The window is scaled to the sheet's width or height, whichever limits it, and
// centred along the other direction.
void FitWindow(ViewState& v, Extended left, Extended top, Extended right, Extended bottom) {
    const Extended dx = right - left;
    const Extended dy = top - bottom;
    // Compares dx / dy with the sheet's width / height without dividing. On an 800 by 600 sheet a
    // window of 20 by 10 gives 12000 >= 8000, so the width limits and the scale is 40. The sheet
    // is then 600 / 40 = 15 units high, and half of the spare 5 goes above the window: PlotOriginY
    // = top + 2.5.
    if (v.SheetHeight * dx >= dy * v.SheetWidth) {
        v.PlotScale = v.SheetWidth / dx;
        v.PlotOriginX = -left;
        v.PlotOriginY = v.PlotScale != 0 ? (v.SheetHeight / v.PlotScale - dy) / 2 + top : top;
    } else {
        v.PlotScale = v.SheetHeight / dy;
        v.PlotOriginX = v.PlotScale != 0 ? (v.SheetWidth / v.PlotScale - dx) / 2 - left : -left;
        v.PlotOriginY = top;
    }
}

}  // namespace

void InitPlotWindow(int32_t width, int32_t height) {
    ViewState& v = view();
    v.SheetWidth = width;
    v.SheetHeight = height;
    v.PaperWidth = 38;
    v.PaperHeight = 28;
    v.PaperMargin = 1;
    v.SheetOffsetX = 19;
    v.SheetOffsetY = 14;
}

void SetPlotWindow(int32_t deviceWidth, int32_t deviceHeight, Extended offsetX, Extended offsetY,
                   Extended left, Extended top, Extended right, Extended bottom) {
    // Must come before the offsets are stored, because it sets them back to 19 and 14.
    InitPlotWindow(deviceWidth, deviceHeight);
    ViewState& v = view();
    v.SheetOffsetX = offsetX;
    v.SheetOffsetY = offsetY;
    // Only left and right are tested; top and bottom are then replaced whatever they hold. With
    // the offsets 19 and 14 the window becomes -18, 13, 18, -13.
    if (left == 0 && right == 0) {
        left = v.PaperMargin - offsetX;
        top = v.PaperHeight - offsetY - v.PaperMargin;
        right = v.PaperWidth - offsetX - v.PaperMargin;
        bottom = v.PaperMargin - offsetY;
    }
    v.PlotWindow = {left, top, right, bottom};
    v.DeviceWidth = deviceWidth;
    v.DeviceHeight = deviceHeight;
    v.PixelRatioX = Ratio(deviceWidth, v.SheetWidth);
    v.PixelRatioY = Ratio(deviceHeight, v.SheetHeight);
    FitWindow(v, left, top, right, bottom);
    v.PlotScaleX = v.PixelRatioX * v.PlotScale;
    v.PlotScaleY = v.PixelRatioY * v.PlotScale;
    // The origin is rounded once, here, and the unrounded mappings use the same whole pixel, so
    // that antialiased and plain lines stay in register.
    v.DeviceOriginX = ToInt32(RoundedPixel(v.PlotOriginX * v.PlotScaleX));
    v.DeviceOriginY = ToInt32(RoundedPixel(v.PlotOriginY * v.PlotScaleY));
}

int32_t WorldToDeviceX(Extended x) {
    const ViewState& v = view();
    // The rounded pixel is a 64-bit number and stands first, so the whole sum is formed in 64 bits
    // and only the result is held to 32.
    return ToInt32(RoundedPixel(x * v.PlotScaleX) + v.DeviceOriginX + v.ZoomOffsetX + v.PanOffsetX);
}

int32_t WorldToDeviceY(Extended y) {
    const ViewState& v = view();
    // The plot's y is subtracted because it grows upwards while device rows grow downwards.
    return ToInt32(v.DeviceOriginY - RoundedPixel(y * v.PlotScaleY) + v.ZoomOffsetY + v.PanOffsetY);
}

Extended WorldToDeviceXF(Extended x) {
    const ViewState& v = view();
    return x * v.PlotScaleX + v.DeviceOriginX + v.ZoomOffsetX + v.PanOffsetX;
}

Extended WorldToDeviceYF(Extended y) {
    const ViewState& v = view();
    return v.DeviceOriginY - y * v.PlotScaleY + v.ZoomOffsetY + v.PanOffsetY;
}

Extended DeviceToWorldX(Extended px) {
    const ViewState& v = view();
    // A scale of zero cannot be inverted; 0 is returned instead of dividing by it.
    if (v.PlotScaleX == 0) return 0;
    return (px - v.DeviceOriginX - v.ZoomOffsetX - v.PanOffsetX) / v.PlotScaleX;
}

Extended DeviceToWorldY(Extended py) {
    const ViewState& v = view();
    if (v.PlotScaleY == 0) return 0;
    return (v.DeviceOriginY + v.ZoomOffsetY + v.PanOffsetY - py) / v.PlotScaleY;
}

void ResetZoom() {
    ViewState& v = view();
    v.ZoomFactor = 1;
    v.ZoomOrPanActive = 0;
    v.PanOffsetX = v.PanOffsetY = 0;
    v.ZoomOffsetX = v.ZoomOffsetY = 0;
}

ZoomButtons UpdateZoomButtons() {
    const ViewState& v = view();
    // Steps are added, not multiplied: with a limit of 4 and a step of 0.5, a factor of 3.5 still
    // allows zooming in and 4 does not.
    return {v.ZoomMax + ZoomTolerance >= v.ZoomFactor + v.ZoomStep,
            v.ZoomMin - ZoomTolerance <= v.ZoomFactor - v.ZoomStep};
}

void SaveZoomState() {
    ViewState& v = view();
    // There is a single slot, so a second save overwrites the first. The values must stand in the
    // order of ZoomState's fields.
    v.SavedZoomState = {v.ZoomFactor, v.ZoomOrPanActive, v.PanOffsetX, v.PanOffsetY, v.ZoomOffsetX, v.ZoomOffsetY};
}

void RestoreZoomState() {
    ViewState& v = view();
    const ViewState::ZoomState& s = v.SavedZoomState;
    v.ZoomFactor = s.factor;
    v.ZoomOrPanActive = s.active;
    v.PanOffsetX = s.panX;
    v.PanOffsetY = s.panY;
    v.ZoomOffsetX = s.zoomX;
    v.ZoomOffsetY = s.zoomY;
}

bool ZoomDevice(int32_t width, int32_t height, int32_t& zoomedWidth, int32_t& zoomedHeight) {
    ViewState& v = view();
    const Extended w = nearbyintl(width * v.ZoomFactor);
    const Extended h = nearbyintl(height * v.ZoomFactor);
    // Half of the growth goes to each side: 800 pixels at a factor of 1.5 become 1200, with an
    // offset of -200. Below 1 the offset turns positive.
    const Extended offsetX = -nearbyintl((v.ZoomFactor - 1) * width / 2);
    const Extended offsetY = -nearbyintl((v.ZoomFactor - 1) * height / 2);
    // All four values are checked before the first one is stored, so a failure leaves the outputs
    // and the view as they were.
    if (!FitsInt32(w) || !FitsInt32(h) || !FitsInt32(offsetX) || !FitsInt32(offsetY)) return false;
    zoomedWidth = static_cast<int32_t>(w);
    zoomedHeight = static_cast<int32_t>(h);
    v.ZoomOffsetX = static_cast<int32_t>(offsetX);
    v.ZoomOffsetY = static_cast<int32_t>(offsetY);
    return true;
}

}  // namespace kiv
