#pragma once
// The object under a pixel of the drawing area, found on the projected edges
// of the shown single view: a vertex within the tolerance first (the first in
// list order), else the edge nearest to the pixel whose foot of the
// perpendicular lies between its ends.

#include <cstdint>

#include "core/model_records.h"

namespace kiv {

struct PixelPick {
    Objektdaten* object = nullptr;
    PointNode* point = nullptr;  // the vertex hit, or nil
    EdgeNode* edge = nullptr;    // the edge hit when no vertex was, or nil
};

// Visible geometric objects of unlocked groups (locked ones too while
// NegativeGroupsPickable); nothing in the layouts of associated views.
PixelPick NearestObjectAtPixel(int32_t x, int32_t y, int32_t tolerance);

}  // namespace kiv
