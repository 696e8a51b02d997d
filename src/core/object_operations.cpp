/*
 * Changes a whole object in place by walking its points, edges or faces once. Values derived from
 * the geometry, such as plane constants and the bounding box, are updated along with it rather
 * than recalculated from the points.
 */
#include "core/object_operations.h"

#include <utility>

#include "core/colour_text.h"
#include "core/list.h"
#include "core/model_state.h"

namespace kiv {

namespace {

// Low 1 and high 4 scaled by -2 become -2 and -8, which are then exchanged to keep low <= high.
void ScaleRange(Extended& low, Extended& high, Extended s) {
    low *= s;
    high *= s;
    if (low > high) std::swap(low, high);  // a negative factor turns the box round
}

}  // namespace

void ScaleObject(Objektdaten* object, Extended s) {
    if (!object) return;
    for (PointNode* p : Walk(object->firstPoint, object->lastPoint)) VecScale(p->position, p->position, s);
    // Scaling the points scales their distance along the normal equally, so d = 5 with s = 2
    // becomes 10 and the normal can stay.
    for (FaceNode* f : Walk(object->firstFace, object->lastFace)) f->plane.d *= s;
    VecScale(object->insidePoint, object->insidePoint, s);
    ScaleRange(object->xMin, object->xMax, s);
    ScaleRange(object->yMin, object->yMax, s);
    ScaleRange(object->zMin, object->zMax, s);
}

void ReverseFaceNormals(Objektdaten* object) {
    if (!object) return;
    for (FaceNode* f : Walk(object->firstFace, object->lastFace)) {
        Vector3 normal;
        VecScale(f->plane.normal, normal, -1);
        if (f->firstEdgeUse) PlaneFromPointNormal(f->firstEdgeUse->edge->startPoint->position, normal, f->plane);
        else f->plane = {normal, -f->plane.d};  // the same plane, seen from its other side
    }
}

void MarkSmoothEdgesAuxiliary(const std::string& kind, Objektdaten* object) {
    if (kind != "DKZ" || !object || object->faceCount <= 1) return;
    const Vector3 origin;
    const Extended limit = model().SmoothEdgeAngle;
    for (EdgeNode* e : Walk(object->firstEdge, object->lastEdge)) {
        // An edge lacking a face on either side has no angle to measure and keeps its kind.
        if (e->kind == EdgeAuxiliary || !e->face1 || !e->face2) continue;
        if (AngleBetweenSegments(origin, e->face1->plane.normal, origin, e->face2->plane.normal) < limit)
            e->kind = EdgeAuxiliary;
    }
}

void SetObjectColour(Objektdaten* object, const std::string& colour) {
    if (!object) return;
    object->colourName = colour;
    const int32_t rgb = ColourFromText(colour);
    if (object->firstFace)
        for (FaceNode* face : Walk(object->firstFace, object->lastFace)) face->colour = rgb;
}

}  // namespace kiv
