#pragma once
// A click of the polygon loops taken to the model: to a vertex or an edge
// crossing near it, else to the point of the image plane under the pixel.

#include <cstdint>

#include "core/vectors.h"

namespace kiv {

struct SnappedClick {
    Vector3 point;
    int32_t x = 0, y = 0;  // the pixel of the point when it snapped, else the click
    bool snapped = false;
};

// toCurveEnd lets a click near the free end of an open curve take that end.
SnappedClick SnapClickToModel(int32_t x, int32_t y, bool toCurveEnd);

// A snapped point moved along the view onto the image plane, and its pixel
// taken again; an unsnapped one lies there already.
void MoveOntoImagePlane(SnappedClick& click);

// The image point of a space point; the old one when it has none.
Vector2 ImageOf(const Vector3& point);

}  // namespace kiv
