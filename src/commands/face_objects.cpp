/*
 * Makes a separate, registered plane figure from a face by copying its edges in order and adding a
 * face with the same plane and colour; the source is only read. The reversed form runs round the
 * outline the other way and turns the plane as well, so that edge direction and normal still
 * agree.
 */
#include "kernel/polyline_objects.h"

#include <algorithm>
#include <vector>

#include "commands/command_framework.h"
#include "core/colour_text.h"
#include "core/list.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "kernel/new_objects.h"
#include "kernel/object_registration.h"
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

// Edges that meet share one point node: a closed triangle asks for six end points but creates
// three.
PointNode* CopyOrReuse(Objektdaten* object, const PointNode* source) {
    if (object->firstPoint)
        if (PointNode* found = FindPoint(source->position, {object->firstPoint, object->lastPoint})) return found;
    PointNode* point = AddNewPoint(object, source->position);
    point->projected = source->projected;
    return point;
}

// The figure's face normal follows the direction its first edge runs, so the
// reversed figure takes the edges in the opposite order and each turned round.
Objektdaten* FigureOfFace(int32_t lineWidth, const std::string& group, const FaceNode& face, bool reversed) {
    if (!face.firstEdgeUse) return nullptr;
    std::vector<const EdgeNode*> edges;
    for (const EdgeUseNode* use : Walk(face.firstEdgeUse, face.lastEdgeUse)) edges.push_back(use->edge);
    // The first edge keeps its place: AB, BC, CD, DA becomes BA, AD, DC, CB once the ends are
    // swapped below. The outline has at least one edge here, so begin() + 1 is valid.
    if (reversed) std::reverse(edges.begin() + 1, edges.end());
    Objektdaten* object = StartNewObject(ColourNameOf(face.colour), lineWidth, group);
    for (const EdgeNode* edge : edges) {
        PointNode* start = CopyOrReuse(object, reversed ? edge->endPoint : edge->startPoint);
        PointNode* end = CopyOrReuse(object, reversed ? edge->startPoint : edge->endPoint);
        AddNewEdge(object, start, end);
    }
    Plane plane = face.plane;
    // Normal and distance change sign together, so the plane holds the same points and only its
    // side is turned.
    if (reversed) plane = {{-plane.normal.x, -plane.normal.y, -plane.normal.z}, -plane.d};
    FaceNode* copy = AddPolygonFace(object, plane);
    copy->colour = face.colour;
    Vector3 inside;
    if (PointInsideFace(object, copy, inside)) object->insidePoint = inside;
    BusyDelay();
    // Registered last, when edges, face, colour and inside point are in place.
    RegisterNewObjectShown(object);
    return object;
}

}  // namespace

Objektdaten* FaceToObject(int32_t lineWidth, const std::string& group, const FaceNode& face) {
    return FigureOfFace(lineWidth, group, face, false);
}

Objektdaten* ReversedFaceToObject(int32_t lineWidth, const std::string& group, const FaceNode& face) {
    return FigureOfFace(lineWidth, group, face, true);
}

}  // namespace kiv
