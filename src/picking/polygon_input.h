#pragma once
// Polylines drawn and edited with the mouse in the drawing: a new polygon or
// regular polygon with rubber bands, one point of a polygon dragged, one
// control point of a free-form surface's grid dragged. Rubber bands are drawn
// in the overlay; a final click snaps to a vertex or an edge crossing.

#include <cstdint>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// planeMode 0 puts every point into the image plane, 1 leaves snapped points
// where they are. kind -1 or 1 a free polygon, 2 or 3 a regular one with
// count vertices. The new nodes go to head and tail; convex starts set.
void DrawPolygonByMouse(uint8_t planeMode, int32_t kind, int32_t colour, PointNode*& head, PointNode*& tail,
                        int32_t& count, uint8_t& convex);

// The dragged position of the index-th point (1-based). mode 1 free, else
// along the image of direction. snapped tells that newPoint is a vertex or
// crossing that the click snapped to; x, y are the release pixel.
struct DragResult {
    bool ok = false;
    bool snapped = false;
    int32_t x = 0, y = 0;
    Vector3 newPoint;
};
DragResult DragPolygonPoint(Objektdaten* polygon, int32_t index, int32_t mode, PointNode* point,
                            const Vector3& direction);
// Modes 4 to 7 constrain the pointer to the direction in plane's first three
// values; mode 0 returns in plane the plane of the point's neighbours.
DragResult DragFreeformControlPoint(Objektdaten* grid, int32_t columns, int32_t rows, int32_t index, int32_t mode,
                                    PointNode* point, Plane& plane);

void PolygonPointNeighbours(Objektdaten* polygon, int32_t index, PointNode*& previous, PointNode*& next);

}  // namespace kiv
