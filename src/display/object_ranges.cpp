#include "display/object_ranges.h"

#include <algorithm>

#include "core/list.h"
#include "display/view_culling.h"

namespace kiv {

void ObjectDepthRange(const Objektdaten* object, Extended& min, Extended& max) {
    min = 1e32L;
    max = -1e32L;
    if (object && object->firstPoint)
        for (const PointNode* point : Walk(object->firstPoint, object->lastPoint)) {
            const Extended depth = PointDepth(point->position);
            min = std::min(min, depth);
            max = std::max(max, depth);
        }
    const Extended e = (max - min) * 0.1L;
    min -= e;
    max += e;
}

}  // namespace kiv
