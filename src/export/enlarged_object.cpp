#include "export/enlarged_object.h"

#include "core/list.h"
#include "core/model_bounds.h"

namespace kiv {

Extended ShortestExportEdge(const Objektdaten* object) {
    Extended shortest = 0;
    if (!object->firstEdge) return shortest;
    for (const EdgeNode* e : Walk(object->firstEdge, object->lastEdge)) {
        const Extended length = PointDistance(e->startPoint->position, e->endPoint->position);
        if (length > Epsilon && (shortest == 0 || length < shortest)) shortest = length;
    }
    return shortest;
}

EnlargedObject::EnlargedObject(Objektdaten* object) : object_(object) {
    const Extended shortest = ShortestExportEdge(object);
    if (shortest <= 0 || shortest >= MinExportEdgeLength) return;
    factor_ = MinExportEdgeLength / shortest;
    // Scaling back by 1 / factor would not give the same numbers: keep them.
    if (object->firstPoint)
        for (PointNode* p : Walk(object->firstPoint, object->lastPoint)) {
            positions_.push_back(p->position);
            p->position = factor_ * p->position;
        }
    if (object->firstFace)
        for (FaceNode* f : Walk(object->firstFace, object->lastFace)) {
            planeConstants_.push_back(f->plane.d);
            f->plane.d *= factor_;
        }
    insidePoint_ = object->insidePoint;
    object->insidePoint = factor_ * object->insidePoint;
    const Extended box[6] = {object->xMin, object->xMax, object->yMin, object->yMax, object->zMin, object->zMax};
    for (int i = 0; i < 6; ++i) box_[i] = box[i];
    UpdateObjectBounds(object);
}

EnlargedObject::~EnlargedObject() {
    if (factor_ == 1) return;
    size_t i = 0;
    for (PointNode* p : Walk(object_->firstPoint, object_->lastPoint)) p->position = positions_[i++];
    i = 0;
    if (object_->firstFace)
        for (FaceNode* f : Walk(object_->firstFace, object_->lastFace)) f->plane.d = planeConstants_[i++];
    object_->insidePoint = insidePoint_;
    object_->xMin = box_[0];
    object_->xMax = box_[1];
    object_->yMin = box_[2];
    object_->yMax = box_[3];
    object_->zMin = box_[4];
    object_->zMax = box_[5];
}

}  // namespace kiv
