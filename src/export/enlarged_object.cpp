#include "export/enlarged_object.h"

#include "core/list.h"

namespace kiv {

namespace {

// The shortest edge longer than Epsilon (an edge of no length says nothing
// about the object's size); 0 when there is none.
Extended ShortestExportEdge(const Objektdaten* object) {
    Extended shortest = 0;
    if (!object->firstEdge) return shortest;
    for (const EdgeNode* e : Walk(object->firstEdge, object->lastEdge)) {
        const Extended length = PointDistance(e->startPoint->position, e->endPoint->position);
        if (length > Epsilon && (shortest == 0 || length < shortest)) shortest = length;
    }
    return shortest;
}

}  // namespace

EnlargedObject::EnlargedObject(Objektdaten* object) : saved_(object) {
    const Extended shortest = ShortestExportEdge(object);
    if (shortest <= 0 || shortest >= MinExportEdgeLength) return;
    factor_ = MinExportEdgeLength / shortest;
    ScaleObjectInPlace(object, factor_);
}

}  // namespace kiv
