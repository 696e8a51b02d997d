/*
 * Carries out the changes to the records during polygon editing and settles them at its end.
 * MovePolygonPoint reports whether the move closed the polygon; the caller passes this to
 * FollowPolygon, which then closes the curve by the same CloseAtFirstPoint. When the editing is
 * over, KeepPolygonChanges or DiscardPolygonChanges follows.
 */
#include "commands/polygon_change.h"

#include "commands/command_framework.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_editing.h"
#include "core/object_lists.h"
#include "display/projection.h"
#include "display/regenerate.h"
#include "kernel/object_registration.h"
#include "platform/display_services.h"
#include "protocol/object_store.h"

namespace kiv {

namespace {

// An open chain has one edge fewer than points: four points with three edges are open, with four
// edges closed.
bool IsClosed(const Objektdaten* object) { return object->pointCount == object->edgeCount; }

std::vector<Vector3> ControlPoints(const Objektdaten* polygon) {
    std::vector<Vector3> points;
    for (const PointNode* p : Walk(polygon->firstPoint, polygon->lastPoint)) points.push_back(p->position);
    // A closed polygon repeats its first point so that the curve returns to its start: four
    // corners give five control points.
    if (IsClosed(polygon) && !points.empty()) points.push_back(points.front());
    return points;
}

bool BezierSamples(const std::vector<Vector3>& points, int32_t steps, std::vector<Vector3>& samples) {
    matrix x, y, z, sx, sy, sz;
    for (const Vector3& p : points) {
        x.push_back(p.x);
        y.push_back(p.y);
        z.push_back(p.z);
    }
    PointNode* head = nullptr;
    PointNode* tail = nullptr;
    CoordinateArraysToPolyline(x, y, z, tail, head);
    std::string errorText;
    BezierCurveSamples(head, tail, steps, sx, sy, sz, errorText);
    // The chain was built only for the sampling and is freed before the error check, so both exits
    // release it.
    FreeList(head, tail);
    if (!errorText.empty()) return false;
    for (size_t i = 0; i < sx.size(); ++i) samples.push_back({sx[i], sy[i], sz[i]});
    return true;
}

// Protocol lines outlive a rebuild; records do not.
}  // namespace

bool CloseAtFirstPoint(Objektdaten* object) {
    if (!object || object->pointCount < 3 || IsClosed(object)) return false;
    PointNode* first = object->firstPoint;
    PointNode* last = object->lastPoint;
    if (!PointsEqual(first->position, last->position)) return false;
    // The edges must leave the last point before it is removed. Four points with three edges
    // become three points with three edges, which IsClosed then recognises.
    RedirectEdgePoints(object, first, last);
    return RemoveObjectPoint(last, object);
}

bool MovePolygonPoint(Objektdaten* polygon, PointNode* point, const Vector3& position) {
    MovePoint(*point, position);
    return CloseAtFirstPoint(polygon);
}

bool FollowPolygon(const Objektdaten* polygon, Objektdaten* curve, const SplineCurveRequest& request,
                   bool justClosed) {
    if (!polygon || !curve) return false;
    const std::vector<Vector3> points = ControlPoints(polygon);
    std::vector<Vector3> samples;
    if (request.bezier) {
        // A failed sampling returns before any curve point has moved, so the curve keeps its old
        // shape.
        if (!BezierSamples(points, curve->edgeCount, samples)) return false;
    } else if (!SampleSplineCurve(points, request, samples).ok) {
        return false;
    }
    size_t i = 0;
    for (PointNode* p : Walk(curve->firstPoint, curve->lastPoint)) {
        // The shorter side decides: surplus samples are dropped, and surplus curve points stay
        // where they are.
        if (i == samples.size()) break;
        MovePoint(*p, samples[i++]);
    }
    // Comes after the points have moved, because it closes the curve only if its ends now meet.
    if (justClosed) CloseAtFirstPoint(curve);
    return true;
}

void KeepPolygonChanges(Objektdaten* polygon, Objektdaten* curve) {
    for (Objektdaten* object : {polygon, curve}) {
        if (!object) continue;
        ConvertToStoredObjectShown(0, object);
        // An open chain gets no face.
        if (IsClosed(object)) SyncPolygonFace(object);
    }
    model().UndoSnapshotPending = 1;
}

void DiscardPolygonChanges(Objektdaten*& polygon, Objektdaten*& curve) {
    ModelState& m = model();
    // The lines are noted before ClearModel, since the objects cannot be asked for them
    // afterwards; they are the key by which the rebuilt objects are found.
    const Texte* polygonLine = polygon ? polygon->firstLine : nullptr;
    const Texte* curveLine = curve ? curve->firstLine : nullptr;
    displayServices().clearDrawingImage();
    ClearModel();
    m.UndoSnapshotPending = 0;
    if (m.ProtocolHead) RegenerateScene(m.ProtocolHead);
    polygon = ObjectWithFirstLine(polygonLine);
    curve = ObjectWithFirstLine(curveLine);
}

}  // namespace kiv
