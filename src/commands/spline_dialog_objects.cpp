/*
 * Makes the spline dialog's polygon and curve as polyline objects, each replacing the one made
 * before. The state behind splineDialog() is shared by these steps: it holds the current objects,
 * so that the next MakeSplinePolygon or MakeSplineCurve can delete them, and their colours, so
 * that a replacement looks the same. SampleSplineCurve only calculates points and leaves that
 * state alone. FinishSplineObjects comes last and lets go of both objects, which then remain in
 * the model.
 */
#include "commands/spline_dialog_objects.h"

#include "commands/polygon_face_question.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/splines.h"
#include "dialogs/dialog_frame.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "geometry/curve_chains.h"
#include "kernel/polyline_objects.h"
#include "platform/failure_window.h"
#include "protocol/object_store.h"

namespace kiv {

namespace {

constexpr int NoSplineMessage = 240;

struct Arrays {
    matrix x, y, z;
};

Arrays ArraysOf(const std::vector<Vector3>& points) {
    Arrays a;
    for (const Vector3& p : points) {
        a.x.push_back(p.x);
        a.y.push_back(p.y);
        a.z.push_back(p.z);
    }
    return a;
}

std::vector<Vector3> PointsOf(const Arrays& a) {
    std::vector<Vector3> points;
    // Stops at the shortest array: lengths 5, 5 and 4 give four points.
    for (size_t i = 0; i < a.x.size() && i < a.y.size() && i < a.z.size(); ++i)
        points.push_back({a.x[i], a.y[i], a.z[i]});
    return points;
}

Objektdaten* CreateFromPoints(const std::vector<Vector3>& points, const std::string& colour) {
    const Arrays a = ArraysOf(points);
    // Width and group follow the current style; the colour is the caller's, so a replacement can
    // keep its old one.
    const HeaderStyle style = CurrentHeaderStyle();
    return CreatePolylineObject(1, colour, style.width, style.group, false, nullptr, nullptr, a.x, a.y, a.z,
                                PolygonFaceWanted, TellAtOnce);
}

// A polygon changed as an object while the point list was left alone is kept, since building it
// from the list again would lose that change.
bool KeepsMovedPolygon() {
    const SplineDialogState& s = splineDialog();
    return s.polygon && s.polygonModified && !s.pointListEdited;
}

Objektdaten* MakePolygon(const std::vector<Vector3>& points) {
    SplineDialogState& s = splineDialog();
    if (KeepsMovedPolygon()) return s.polygon;
    if (s.polygon) DeleteObject(1, s.polygon);
    else s.polygonColour = CurrentHeaderStyle().colour;
    s.polygon = nullptr;
    s.polygonModified = false;
    return CreateFromPoints(points, s.polygonColour);
}

}  // namespace

SplineDialogState& splineDialog() {
    // Created at the first call and kept until the program ends.
    static SplineDialogState state;
    return state;
}

// Forgets the objects without deleting them from the model.
void ResetSplineDialogState() { splineDialog() = SplineDialogState{}; }

SplineObjectsOutcome SampleSplineCurve(const std::vector<Vector3>& points, const SplineCurveRequest& request,
                                       std::vector<Vector3>& samples) {
    SplineObjectsOutcome outcome;
    const Arrays a = ArraysOf(points);
    Arrays out;
    if (!request.bezier) {
        SplineCurveSamples(a.x, a.y, a.z, request.planeCode, request.partsPerEdge, out.x, out.y, out.z,
                           outcome.errorText);
        if (!outcome.errorText.empty()) {
            // The spline's error text is replaced by a message number, whereas a Bezier error goes
            // back as text.
            outcome.errorText.clear();
            outcome.message = NoSplineMessage;
            return outcome;
        }
    } else {
        PointNode* head = nullptr;
        PointNode* tail = nullptr;
        // This call takes the tail before the head, unlike the two list calls below.
        CoordinateArraysToPolyline(a.x, a.y, a.z, tail, head);
        // Counts the edges between the points: 5 points with 10 parts per edge give 4 * 10 = 40
        // steps.
        const auto steps = static_cast<int32_t>(points.size() - 1) * request.partsPerEdge;
        BezierCurveSamples(head, tail, steps, out.x, out.y, out.z, outcome.errorText);
        // Freed before the error is tested, so both ways out release the list.
        FreeList(head, tail);
        if (!outcome.errorText.empty()) return outcome;
    }
    samples = PointsOf(out);
    outcome.ok = true;
    return outcome;
}

SplineObjectsOutcome MakeSplinePolygon(const std::vector<Vector3>& points) {
    SplineDialogState& s = splineDialog();
    SplineObjectsOutcome outcome;
    outcome.polygon = MakePolygon(points);
    s.polygon = outcome.polygon;
    // The polygon now matches the point list, so later moves of the object may be kept again.
    s.pointListEdited = false;
    if (!outcome.polygon) return outcome;
    int32_t failed = 1;
    PlaneOfPointList({outcome.polygon->firstPoint, outcome.polygon->lastPoint}, outcome.plane, failed);
    outcome.planar = failed == 0;
    // A polygon that is not plane leaves the plane stored earlier as it was.
    if (outcome.planar) s.plane = outcome.plane;
    outcome.ok = true;
    return outcome;
}

SplineObjectsOutcome MakeSplineCurve(const std::vector<Vector3>& points, const SplineCurveRequest& request) {
    SplineDialogState& s = splineDialog();
    std::vector<Vector3> samples;
    SplineObjectsOutcome outcome = SampleSplineCurve(points, request, samples);
    // Returns before the deletion below, so a failed calculation leaves the old curve in place.
    if (!outcome.ok) return outcome;
    const std::string colour = s.curve ? s.curveColour : CurrentHeaderStyle().colour;
    if (s.curve) DeleteObject(1, s.curve);
    s.curve = nullptr;
    outcome.curve = CreateFromPoints(samples, colour);
    s.curveColour = colour;
    // The sampling had set ok; now it depends on whether the object was made.
    outcome.ok = outcome.curve != nullptr;
    return outcome;
}

void FinishSplineObjects() {
    SplineDialogState& s = splineDialog();
    ModelState& m = model();
    s.confirmed = true;
    // Only the pointers are dropped, so a later run does not delete the finished objects.
    s.polygon = nullptr;
    s.curve = nullptr;
    ClearSelection();
    ClearDisplayList();
    m.UndoSnapshotPending = 1;
    RegenerateScene(nullptr);
    // The list is built anew after the regeneration, with the model's last object as its single
    // entry, or left empty when there is none.
    FreeList(m.MadeObjectsHead, m.MadeObjectsTail);
    if (m.ObjectListTail) AppendSelectionEntry(m.ObjectListTail, m.MadeObjectsHead, m.MadeObjectsTail);
    m.ProjectModified = 1;
}

}  // namespace kiv
