/*
 * Turns one face into an object of its own. The boundary edges are copied with their points, a
 * face in the same plane is laid on them, and the finished object is registered.
 */
#include "modelling/polyline_objects.h"

#include "core/colour_text.h"
#include "core/list.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "modelling/new_objects.h"
#include "modelling/object_registration.h"
#include "picking/pick_wait.h"
#include "protocol/orient_faces.h"

namespace kiv {

namespace {

// A colour outside the named table keeps its value as its text.
std::string ColourNameOf(int32_t rgb) {
    const int index = ColourTableIndex(rgb);
    const auto& names = prefs().ColourNames;
    if (index >= 0 && index < static_cast<int>(names.size())) return names[static_cast<size_t>(index)];
    return std::to_string(rgb);
}

// Edges that meet at a corner must share one point node in the copy: the four edges of a square
// name eight ends but give four points.
PointNode* CopyOrReuse(Objektdaten* object, const PointNode* source) {
    if (object->firstPoint)
        if (PointNode* found = FindPoint(source->position, {object->firstPoint, object->lastPoint})) return found;
    PointNode* point = AddNewPoint(object, source->position);
    point->projected = source->projected;
    return point;
}

}  // namespace

Objektdaten* FaceToObject(int32_t lineWidth, const std::string& group, const FaceNode& face) {
    // Tested before StartNewObject, so a face without a boundary leaves no empty object behind.
    if (!face.firstEdgeUse) return nullptr;
    Objektdaten* object = StartNewObject(ColourNameOf(face.colour), lineWidth, group);
    for (const EdgeUseNode* use : Walk(face.firstEdgeUse, face.lastEdgeUse)) {
        PointNode* start = CopyOrReuse(object, use->edge->startPoint);
        PointNode* end = CopyOrReuse(object, use->edge->endPoint);
        AddNewEdge(object, start, end);
    }
    // AddPolygonFace is given only the object and the plane, so the edges must already be in
    // place.
    FaceNode* copy = AddPolygonFace(object, face.plane);
    copy->colour = face.colour;
    Vector3 inside;
    // When no inside point is found, insidePoint keeps the value it had.
    if (PointInsideFace(object, copy, inside)) object->insidePoint = inside;
    BusyDelay();
    // Registration comes last, when the geometry, the colour and the inside point are set.
    RegisterNewObject(object);
    return object;
}

}  // namespace kiv
