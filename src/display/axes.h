#pragma once
// The world coordinate axes over the model: their lines, the arrow at the x
// axis, the outline of the coordinate planes and the labels, in every view of
// an associated-view layout. What is drawn is computed here; the painter draws it.

#include <cstdint>
#include <string>
#include <vector>

#include "core/vectors.h"

namespace kiv {

// One of the associated-view layouts is shown.
bool IsMultiViewLayout();

struct AxesLabel {
    std::string text;       // "x", "y" or "z" and the view's primes
    Vector2 anchor;         // image point of the axis end, in the layout
    int32_t dx = 0, dy = 0; // pixels from the anchor's pixel to the text
};

struct AxesPicture {
    std::vector<std::vector<Vector2>> lines;  // polylines of image points, in the layout
    std::vector<AxesLabel> labels;
    int32_t colour = 0;    // of lines and labels
    int32_t fontSize = 0;  // points
};

// The picture that AxesMode asks for; empty without axes, in the perspective,
// and in a single central view where an axis point has no image. The view
// angles, the projection and ErrorCode are as they were afterwards.
AxesPicture CoordinateAxesGeometry();

}  // namespace kiv
