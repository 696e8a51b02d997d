/*
 * Replaces a corner of a polygon or polyline by a chain of straight edges along a circular arc.
 * FindPolygonCorner decides whether the corner qualifies and fills in the PolygonCorner that the
 * radius functions take. Testing a radius and rounding with it build the arc through the same
 * helper, so both accept the same radii. The record holds edge pointers and the corner's old
 * coordinates, so it serves for one rounding only and must be found again once the object has
 * changed.
 */
#include "kernel/polygon_corners.h"

#include <string>
#include <vector>

#include "core/intersections.h"
#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/object_editing.h"
#include "core/text_case.h"
#include "geometry/line_rounding.h"
#include "kernel/edges_at_point.h"
#include "kernel/new_objects.h"
#include "platform/view_services.h"
#include "protocol/definition_replacement.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"
#include "protocol/save_object_text.h"

namespace kiv {

namespace {
constexpr int32_t NotStoredMessage = 180;
}  // namespace

namespace {

bool Touches(const EdgeNode* edge, const Vector3& point) {
    return PointsEqual(edge->startPoint->position, point) || PointsEqual(edge->endPoint->position, point);
}

// The header line is upper-cased before the search, so part must be given in capitals. It may
// stand anywhere in the line.
bool HeaderContains(const Objektdaten* object, const char* part) {
    return object->firstLine && UpperCase(object->firstLine->line).find(part) != std::string::npos;
}

// The edge's field that refers to its end at the point.
PointNode*& EndAt(EdgeNode* edge, const Vector3& point) {
    // The edge must touch the point: when the start does not match, the end is taken without a
    // test. The result is a reference to the field, so assigning to it hangs the edge on another
    // point.
    return PointsEqual(edge->startPoint->position, point) ? edge->startPoint : edge->endPoint;
}

const Vector3& FarEnd(const EdgeNode* edge, const Vector3& point) {
    return PointsEqual(edge->startPoint->position, point) ? edge->endPoint->position : edge->startPoint->position;
}

// The arc's edges share the first edge's faces; one face takes them into its
// boundary, the second when there is one.
void AddArcEdges(Objektdaten* object, const EdgeNode* first, const std::vector<PointNode*>& chain) {
    FaceNode* face = first->face2 ? first->face2 : first->face1;
    // A chain of n points gives n − 1 edges: 6 points give 5.
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        EdgeNode* edge = CreateObjectEdge(chain[i], chain[i + 1], object, EdgeNormal, UseBoundary, face, nullptr);
        edge->face1 = first->face1;
        edge->face2 = first->face2;
        edge->number = object->edgeCount;
    }
}

// Its own definition lines go, so that a run builds the changed shape once.
// False when its text could not be stored.
bool FreezeUnderNewName(Objektdaten* object, const Tell& tell) {
    protocolComposition().CurrentLine = Trim(TempObjectName(NewTempNumber()));
    UpdateObjectBounds(object);
    ReplaceDefinitionByFileReference(object, object->colourName);
    if (!SaveObjectAsDatFile(object, tell)) return false;
    // Asked for only once the text is stored; after a failure the geometry is changed but no
    // snapshot is pending.
    model().UndoSnapshotPending = 1;
    return true;
}

}  // namespace

bool EdgesAtCorner(const Vector3& point, const Objektdaten* object, EdgeNode*& first, EdgeNode*& last) {
    first = last = nullptr;
    if (!object->firstEdge) return false;
    for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
        if (!Touches(edge, point)) continue;
        if (!first) first = edge;
        // With a single touching edge, first and last are the same edge; with more than two, those
        // in between are passed over.
        last = edge;
    }
    return first != nullptr;
}

namespace {

// Text objects, point objects, grids, solids and objects with fewer than two
// edges have no corners to round.
bool HasRoundableCorners(const Objektdaten* object) {
    return !object->textData && object->edgeCount >= 2 && !object->convex && !object->modelled &&
           !HeaderContains(object, "PUNKT") && !HeaderContains(object, "RASTER");
}

}  // namespace

CornerRefusal FindPolygonCorner(Objektdaten* object, const Vector3& point, PolygonCorner& corner) {
    corner = PolygonCorner{};
    if (!object || !object->firstLine || !HasRoundableCorners(object)) return CornerRefusal::NotPossible;
    // Exactly two edges make the first and last edge found below the whole corner. The open end of
    // a polyline, with one edge, and a branching point, with three, are refused.
    if (CountEdgesAtPoint(point, object) != 2) return CornerRefusal::NotPossible;
    if (!EdgesAtCorner(point, object, corner.first, corner.last)) return CornerRefusal::NotPossible;
    corner.object = object;
    corner.point = point;
    corner.farFirst = FarEnd(corner.first, point);
    corner.farLast = FarEnd(corner.last, point);
    Extended s = 0, t = 0;
    Vector3 meet;
    int32_t flag = 1;
    // Only the flag matters here; s, t and the meeting point are not used. On refusal the edges
    // and far ends are already filled in, while angle and maxRadius are still 0.
    LineLineIntersection(corner.farFirst, point, corner.farLast, point, s, t, meet, flag);
    if (flag != 0) return CornerRefusal::Collinear;
    const RoundingCorner shape = CornerOfRounding(point, corner.farFirst, corner.farLast);
    corner.angle = shape.angle;
    corner.maxRadius = shape.maxRadius;
    return CornerRefusal::None;
}

// 45 percent of the largest radius: a maxRadius of 10 offers 4.5.
Extended DefaultCornerRadius(const PolygonCorner& corner) { return 0.9L * corner.maxRadius / 2; }

namespace {

RoundingArc ArcAtCorner(const PolygonCorner& corner, Extended radius) {
    return ArcOfRounding(corner.point, corner.farFirst, corner.farLast, radius);
}

bool Fits(const RoundingArc& arc) { return arc.fits && arc.points.size() >= 2; }

}  // namespace

bool RadiusFitsCorner(const PolygonCorner& corner, Extended radius) { return Fits(ArcAtCorner(corner, radius)); }

Status RoundCornerWithRadius(const PolygonCorner& corner, Extended radius, const Tell& tell) {
    const RoundingArc arc = ArcAtCorner(corner, radius);
    if (!Fits(arc)) return Fail(Fault::BadOperands);
    Objektdaten* object = corner.object;
    PointNode* moved = EndAt(corner.first, corner.point);
    // Both ends are looked up before anything moves, because EndAt compares positions with the old
    // corner. lastEnd is a reference to the edge's field, so the assignment below reconnects the
    // edge itself.
    PointNode*& lastEnd = EndAt(corner.last, corner.point);
    viewServices().movePoint(*moved, arc.t1);
    PointNode* second = AddNewPoint(object, arc.t2);
    lastEnd = second;
    std::vector<PointNode*> chain{moved};
    // The first and last arc points are left out, as moved and second already stand for them. An
    // arc of 6 points adds 4 new ones; an arc of 2 adds none and becomes one straight edge.
    for (size_t i = 1; i + 1 < arc.points.size(); ++i) chain.push_back(AddNewPoint(object, arc.points[i]));
    chain.push_back(second);
    AddArcEdges(object, corner.first, chain);
    if (FreezeUnderNewName(object, tell)) return Done{};
    return Fail(Fault::NoResult, NotStoredMessage);
}

}  // namespace kiv
