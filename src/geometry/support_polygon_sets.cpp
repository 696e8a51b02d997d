/*
 * Recovers the grid shape of a support polygon set from its edge list and copies a chain of points
 * into flat coordinate arrays. The edge list supplies the segments per polygon, and the point
 * count then supplies the number of polygons.
 */
#include "geometry/support_polygon_sets.h"

#include "core/list.h"
#include "core/preferences.h"
#include "core/vectors.h"

namespace kiv {

std::string SupportPolygonSetStructureText() {
    return prefs().CurrentLanguage == 0 ? "structure of master polygon set is not okay"
                                        : "Struktur der Stützpolygonsammlung ungültig";
}

Outcome<SupportGridSize> SupportPolygonSetSize(const Objektdaten* object) {
    int32_t run = 0;
    const EdgeNode* previous = nullptr;
    for (const EdgeNode* e : Walk<const EdgeNode>(object->firstEdge, object->lastEdge)) {
        // The first gap in the chain ends the first polygon. With 12 points and a gap after 3
        // edges, a polygon has 4 points, so there are 12 / 4 = 3 polygons and the result is m = 3,
        // n = 2.
        if (previous && e->startPoint != previous->endPoint) {
            const Extended polygons = static_cast<Extended>(object->pointCount) / (run + 1);
            return SupportGridSize{run, static_cast<int32_t>(RoundHalfEven(polygons)) - 1};
        }
        ++run;
        previous = e;
    }
    return Fail(Fault::BadOperands);
}

void GridToCoordinateArrays(int32_t m, int32_t n, ListEnds<const PointNode> chain, matrix& x,
                            matrix& y, matrix& z) {
    // Both factors are widened before multiplying, so the product is not formed in 32 bits. For m
    // = 3 and n = 2 the size is 12.
    const size_t size = static_cast<size_t>(m + 1) * static_cast<size_t>(n + 1);
    x.assign(size, 0);
    y.assign(size, 0);
    z.assign(size, 0);
    size_t i = 0;
    for (const PointNode* p : Walk<const PointNode>(chain.head, chain.tail)) {
        if (i == size) break;
        x[i] = p->position.x;
        y[i] = p->position.y;
        z[i] = p->position.z;
        ++i;
    }
}

}  // namespace kiv
