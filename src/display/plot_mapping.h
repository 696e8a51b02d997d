#pragma once
// Plot coordinates (y up) to device pixels (y down): fitting a plot window into
// a device, the mapping with zoom and pan, and the zoom state of the drawing
// area. The state lives in view().

#include <cstdint>

#include "core/vectors.h"

namespace kiv {

// Sheet size := the device size; paper, margin and sheet offset to their defaults.
void InitPlotWindow(int32_t width, int32_t height);

// Fits the window (left, top, right, bottom) into the device, centred along the
// direction with room to spare. left = right = 0 asks for the largest sheet
// less its margin. The callers never pass a window of zero width or height.
void SetPlotWindow(int32_t deviceWidth, int32_t deviceHeight, Extended offsetX, Extended offsetY,
                   Extended left, Extended top, Extended right, Extended bottom);

// Device pixels of plot coordinates, rounded halves to even. A pixel beyond the
// 32-bit range is held at its end.
int32_t WorldToDeviceX(Extended x);
int32_t WorldToDeviceY(Extended y);
// The same without rounding, for antialiased lines.
Extended WorldToDeviceXF(Extended x);
Extended WorldToDeviceYF(Extended y);
// The plot coordinates of a device position: the inverse of the unrounded mapping.
Extended DeviceToWorldX(Extended px);
Extended DeviceToWorldY(Extended py);

// Zoom 1, no pan, no zoom offsets. The window then shows UpdateZoomButtons.
void ResetZoom();

// Which zoom buttons the main window shows: one more zoom step must stay within
// the limits.
struct ZoomButtons {
    bool zoomIn = false;   // zplus
    bool zoomOut = false;  // zminus
};
ZoomButtons UpdateZoomButtons();

// The zoom factor, the flag and the four offsets, kept around the slide show.
void SaveZoomState();
void RestoreZoomState();

// The zoomed device size of a drawing and the offsets that keep the zoomed
// drawing centred; sets ZoomOffsetX and ZoomOffsetY. False, with nothing
// changed, when the zoomed size does not fit 32 bits.
bool ZoomDevice(int32_t width, int32_t height, int32_t& zoomedWidth, int32_t& zoomedHeight);

}  // namespace kiv
