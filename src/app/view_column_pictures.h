#pragma once
// The small pictures of the view column that no tool icon provides: the
// line-width samples and the side-view boxes. Drawn at a device pixel ratio.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdint>

#include "display/icon_shapes.h"

namespace kiv {

inline constexpr int LineWidthPictureWidth = 36;
inline constexpr int LineWidthPictureHeight = 22;
inline constexpr int SideViewPictureSide = 32;

// The Windows colour value of a colour index of the colour table.
int32_t ColourOfIndex(int32_t index);
// A Windows colour value as an icon pen colour.
IconRgb IconColour(int32_t windowsColour);

// A grey dashed frame around one diagonal line of the pen width, on the panel colour.
QImage LineWidthPicture(float penWidth, int devicePixelRatio);
// An edge or plane in black with a red arrow: along the edge (0), normal to
// the edge (1), normal to the plane (2).
QImage SideViewPicture(int32_t tag, int devicePixelRatio);

// The picture drawn at one and two device pixels per pixel.
template <typename Draw>
QIcon IconAtBothRatios(Draw draw) {
    QIcon icon;
    for (int ratio : {1, 2}) icon.addPixmap(QPixmap::fromImage(draw(ratio)));
    return icon;
}

}  // namespace kiv
