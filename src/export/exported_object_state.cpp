/*
 * Saves an object's points, planes, inside point and extents on construction and writes them back
 * on destruction. The values return by their place in the lists, so the object must outlive the
 * state and its nodes must keep their order.
 */
#include "export/exported_object_state.h"

#include "core/list.h"

namespace kiv {

// A plane's d is a distance along its normal, so it grows with the points while the normal stays.
void ScaleObjectInPlace(Objektdaten* object, Extended factor) {
    for (PointNode* point : Walk(object->firstPoint, object->lastPoint)) point->position = factor * point->position;
    object->insidePoint = factor * object->insidePoint;
    for (Extended* extent : {&object->xMin, &object->xMax, &object->yMin, &object->yMax, &object->zMin, &object->zMax})
        *extent *= factor;
    for (FaceNode* face : Walk(object->firstFace, object->lastFace)) face->plane.d *= factor;
}

ExportedObjectState::ExportedObjectState(Objektdaten* object)
    : object_(object), insidePoint_(object->insidePoint),
      extents_{object->xMin, object->xMax, object->yMin, object->yMax, object->zMin, object->zMax} {
    for (PointNode* point : Walk(object->firstPoint, object->lastPoint)) points_.push_back({point->position, point->number});
    for (FaceNode* face : Walk(object->firstFace, object->lastFace)) planes_.push_back(face->plane);
}

// The exact coordinates: scaling back by the inverse factor would not return
// the same numbers bit for bit.
ExportedObjectState::~ExportedObjectState() {
    size_t i = 0;
    for (PointNode* point : Walk(object_->firstPoint, object_->lastPoint)) {
        // Nodes appended since the save have no stored value and keep what they have.
        if (i == points_.size()) break;
        point->position = points_[i].position;
        point->number = points_[i++].number;
    }
    i = 0;
    for (FaceNode* face : Walk(object_->firstFace, object_->lastFace)) {
        if (i == planes_.size()) break;
        face->plane = planes_[i++];
    }
    object_->insidePoint = insidePoint_;
    // Same order as the initializer of extents_; the two must change together.
    Extended* extents[6] = {&object_->xMin, &object_->xMax, &object_->yMin, &object_->yMax, &object_->zMin,
                            &object_->zMax};
    for (int k = 0; k < 6; ++k) *extents[k] = extents_[k];
}

}  // namespace kiv
