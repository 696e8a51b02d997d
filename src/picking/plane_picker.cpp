/*
 * Collects clicks in the drawing until they define a plane, then looks for the object's own face
 * in it. PickPlane repeats PickFirstElement, which hands over to one routine for a first vertex
 * and another for a first edge; two vertices lead on to a third pick. All of them share one
 * PlanePicks record, whose ok flag and key decide when the nested loops end. A combination that
 * gives no plane shows a message and the same step waits again, while Esc unwinds every level. The
 * view direction may change on the way and is put back at the end.
 */
#include "picking/plane_picker.h"

#include "core/intersections.h"
#include "core/list.h"
#include "core/status_texts.h"
#include "display/view_culling.h"
#include "display/view_state.h"
#include "picking/pick_steps.h"
#include "picking/pickers.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr TextPair OrEdgeText = {" or EDGE", " oder KANTE"};
constexpr TextPair OrSecondEdgeText = {" or 2. EDGE", " oder 2. KANTE"};
constexpr int InvalidPickMessage = 78, NoPlaneMessage = 105;
constexpr uint8_t HighlightStyle = 2;

void DrawSegment(const Vector3& a, const Vector3& b) {
    displayServices().drawEdgeInAllViews(a, b, HighlightStyle, false);
}

// The two segments are drawn before the plane is tried, so they appear even when it fails. The
// outputs are written only on success.
bool PlaneFromPositions(const Vector3& a, const Vector3& b, const Vector3& c, Plane& plane, Vector3& normal) {
    DrawSegment(a, c);
    DrawSegment(b, c);
    int32_t failed = 1;
    Plane made;
    PlaneThroughPoints(a, b, c, made, failed);
    if (failed != 0) {
        ShowPickMessage(NoPlaneMessage);
        return false;
    }
    plane = made;
    normal = made.normal;
    return true;
}

// What the picks of one plane have gathered so far.
struct PlanePicks {
    // The restriction the caller passed in; it applies to the first pick in any case.
    Objektdaten* callerObject = nullptr;
    bool restrictToFirst = false;
    Objektdaten* firstObject = nullptr;
    // Used to recognise the same node picked twice. A derived C has no node and leaves its entry
    // null.
    const PointNode* nodes[3] = {nullptr, nullptr, nullptr};  // A, B, C when they are vertices
    Vector3 a, b, c, d;
    // Set only when two edges gave the plane, the one route that records a fourth point.
    bool hasD = false;
    // The view direction when B was picked, needed if Enter later derives C.
    Vector3 secondView;
    Plane plane;
    Vector3 normal;
    uint8_t ok = 0;
    uint16_t key = 0;

    Objektdaten* laterRestriction() const { return restrictToFirst ? firstObject : callerObject; }
    // Tested by every loop, so that success or Esc in an inner routine also ends the outer ones.
    bool ended() const { return ok || key == PickEscKey; }

    VertexClick wait(Objektdaten* restriction) {
        VertexClick click = WaitForVertex(restriction, DrawingCursor::Pick);
        key = click.key;
        // May replace the vertex with a free curve end before the callers read its position.
        if (click.vertex) SnapToCurveEnd(false, click.x, click.y, click.vertex, click.object);
        return click;
    }
    void makePlane() {
        // Compares nodes, not positions. The null test lets a derived third point through; on
        // failure ok returns to 0, so the calling loop waits for another pick.
        if (nodes[0] == nodes[1] || (nodes[2] && nodes[1] == nodes[2])) {
            ShowPickMessage(NoPlaneMessage);
            ok = 0;
            return;
        }
        ok = PlaneFromPositions(a, b, c, plane, normal);
    }
    // The edge at a click that hit no vertex; message 78 when there is none.
    static EdgeClick edgeAt(const VertexClick& click, Objektdaten* restriction) {
        const EdgeClick hit = EdgeAtClick(click, restriction);
        if (!hit.edge) ShowPickMessage(InvalidPickMessage);
        return hit;
    }
    // A second edge after two points or a first edge: D its near end, C its far end.
    void takeSecondEdge(const EdgeClick& hit) {
        // The order matters to the callers: C, the far end, is the third point of the plane, and
        // D, the near end, is only checked against it.
        d = hit.nearEnd->position;
        c = hit.farEnd->position;
        nodes[2] = hit.farEnd;
        DrawSegment(d, c);
    }
    void takeDerivedThird() {
        // A and C lie on one line of sight, so the plane through A, B and C contains the viewing
        // direction.
        c = PointTowardsViewer(a);
        nodes[2] = nullptr;
        ok = 1;
    }
};

// A and B are vertices: a vertex, Enter or an edge in their plane.
void PickThirdAfterTwoPoints(PlanePicks& s) {
    SetStatusText(PromptText(ThirdPointPrompt) + CurrentText(OrSecondEdgeText) + PromptText(CancelPrompt));
    while (!s.ended()) {
        const VertexClick click = s.wait(s.laterRestriction());
        if (s.key == PickEnterKey) {
            // The derived point must follow the view in which B was picked, even if the view was
            // turned since. PickPlane restores the caller's direction afterwards.
            view().ViewDirection = s.secondView;
            s.takeDerivedThird();
        } else if (click.vertex) {
            s.c = click.vertex->position;
            s.nodes[2] = click.vertex;
            s.ok = 1;
        } else if (click.leftClick()) {
            const EdgeClick hit = PlanePicks::edgeAt(click, s.laterRestriction());
            if (!hit.edge) continue;
            s.takeSecondEdge(hit);
            Extended u = 0, w = 0;
            Vector3 meet;
            int32_t flag = 1;
            // The line A-B is tested against the second edge, and flag 2 rejects the edge. The
            // flag starts at 1, so only the call can set it to 2.
            LineLineIntersection(s.a, s.b, s.d, s.c, u, w, meet, flag);
            if (flag == 2) ShowPickMessage(NoPlaneMessage);
            else s.ok = 1;
        }
        // Until here ok only says that a third point exists; makePlane confirms it or sets it back
        // to 0 for another round.
        if (s.ok) s.makePlane();
    }
}

// A is a vertex: a second vertex, or an edge that completes the plane.
void PickAfterFirstPoint(PlanePicks& s) {
    SetStatusText(PromptText(SecondPointPrompt) + CurrentText(OrEdgeText) + PromptText(CancelPrompt));
    while (!s.ended()) {
        const VertexClick click = s.wait(s.laterRestriction());
        if (click.vertex) {
            s.b = click.vertex->position;
            s.nodes[1] = click.vertex;
            s.secondView = view().ViewDirection;
            DrawSegment(s.a, s.b);
            // Returns only when the pick has ended, so this loop doesn't ask for B again.
            PickThirdAfterTwoPoints(s);
        } else if (click.leftClick()) {
            const EdgeClick hit = PlanePicks::edgeAt(click, s.laterRestriction());
            if (!hit.edge) continue;
            // The far end becomes B and the near end C, so one click on an edge supplies both
            // remaining points.
            s.b = hit.farEnd->position;
            s.c = hit.nearEnd->position;
            s.nodes[1] = hit.farEnd;
            s.nodes[2] = hit.nearEnd;
            DrawSegment(s.a, s.b);
            s.makePlane();
        }
    }
}

// A and B are the ends of an edge: a vertex, Enter or a second edge.
void PickAfterFirstEdge(PlanePicks& s) {
    SetStatusText(PromptText(ThirdPointPrompt) + CurrentText(OrSecondEdgeText) + PromptText(CancelPrompt));
    while (!s.ended()) {
        const VertexClick click = s.wait(s.laterRestriction());
        if (s.key == PickEnterKey) {
            s.takeDerivedThird();
            s.makePlane();
        } else if (click.vertex) {
            s.c = click.vertex->position;
            s.nodes[2] = click.vertex;
            s.makePlane();
        } else if (click.leftClick()) {
            const EdgeClick hit = PlanePicks::edgeAt(click, s.laterRestriction());
            if (!hit.edge) continue;
            s.takeSecondEdge(hit);
            s.hasD = true;
            Plane plane;
            // Two edges skip makePlane: this call sets ok itself and delivers the plane that all
            // four points share.
            FourPointsCoplanar(s.a, s.b, s.c, s.d, s.ok, plane);
            if (s.ok) {
                s.plane = plane;
                s.normal = plane.normal;
            } else {
                // Cleared so that a vertex or Enter in the next round isn't recorded with the D of
                // the rejected edge.
                s.hasD = false;
                ShowPickMessage(NoPlaneMessage);
            }
        }
    }
}

// Makes a single wait; PickPlane calls it again after a miss.
void PickFirstElement(PlanePicks& s) {
    const VertexClick click = s.wait(s.callerObject);
    if (click.vertex) {
        s.firstObject = click.object;
        s.a = click.vertex->position;
        s.nodes[0] = click.vertex;
        PickAfterFirstPoint(s);
    } else if (click.leftClick()) {
        const EdgeClick hit = PlanePicks::edgeAt(click, s.callerObject);
        if (!hit.edge) return;
        s.firstObject = hit.object;
        s.a = hit.farEnd->position;
        s.b = hit.nearEnd->position;
        s.nodes[0] = hit.farEnd;
        s.nodes[1] = hit.nearEnd;
        DrawSegment(s.a, s.b);
        PickAfterFirstEdge(s);
    }
}

bool FaceHasVertex(const FaceNode* face, const Vector3& point) {
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        // Inner lines aren't part of the boundary, so their ends don't count as vertices of the
        // face.
        if (use->orientation == UseInnerLine) continue;
        if (PointsEqual(use->edge->startPoint->position, point) || PointsEqual(use->edge->endPoint->position, point))
            return true;
    }
    return false;
}

// The object's face that lies in the plane and holds the three points.
FaceNode* FindFaceInPlane(const Objektdaten* object, const PlanePicks& s) {
    if (!object || !object->firstFace) return nullptr;
    const Vector3 normal = Unit(s.normal);
    for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
        if (!face->firstEdgeUse) continue;
        // The cross product of unit normals vanishes for equal and for opposite directions:
        // (0,0,1) and (0,0,-1) both pass. Parallel normals alone would also admit faces at another
        // height; the three shared vertices settle that.
        if (VecLength(Cross(Unit(face->plane.normal), normal)) >= Epsilon) continue;
        if (FaceHasVertex(face, s.a) && FaceHasVertex(face, s.b) && FaceHasVertex(face, s.c)) return face;
    }
    return nullptr;
}

// The first use of the face's boundary whose edge ends at A or B.
EdgeUseNode* EdgeUseTouchingPoints(FaceNode* face, const Vector3& a, const Vector3& b) {
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        const Vector3& s = use->edge->startPoint->position;
        const Vector3& e = use->edge->endPoint->position;
        if (PointsEqual(s, a) || PointsEqual(e, a) || PointsEqual(s, b) || PointsEqual(e, b)) return use;
    }
    return nullptr;
}

void RecordPickedPlane(const PlanePicks& s) {
    PickState& p = pick();
    // The fourth entry is a zero vector when there is no D; the flag below tells that apart from a
    // D at the origin.
    p.PickedPlanePoints = {s.a, s.b, s.c, s.hasD ? s.d : Vector3{}};
    p.PickedPlaneHasFourthPoint = s.hasD ? 1 : 0;
}

}  // namespace

// The object argument enters as a restriction and leaves as the first pick's object, also after
// Esc. Plane and normal are written only when ok is 1.
void PickPlane(const std::string& prompt, uint8_t& ok, Vector3& normal, Plane& plane, Objektdaten*& object,
               FaceNode*& face, EdgeUseNode*& edgeUse, uint16_t& key) {
    ok = 0;
    face = nullptr;
    edgeUse = nullptr;
    SetStatusText(prompt);
    const Vector3 savedView = view().ViewDirection;
    PlanePicks s;
    s.callerObject = object;
    s.restrictToFirst = StartsWithBlank(prompt);
    while (!s.ended()) PickFirstElement(s);
    if (s.ok) {
        RecordPickedPlane(s);
        plane = s.plane;
        normal = s.normal;
        face = FindFaceInPlane(s.firstObject, s);
        if (face) {
            // The face's own plane replaces the computed one, so the normal points the way the
            // face does and not the way the order of picks would give.
            plane = face->plane;
            normal = face->plane.normal;
            edgeUse = EdgeUseTouchingPoints(face, s.a, s.b);
        }
    }
    ok = s.ok;
    key = s.key;
    object = s.firstObject;
    view().ViewDirection = savedView;
    SetStatusText("");
    ui().setDrawingCursor(DrawingCursor::Arrow);
}

bool PlaneFromPickedPoints(const PointNode* point1, const PointNode* point2, const PointNode* point3, Plane& plane,
                           Vector3& normal) {
    // Only node identity is compared here; different nodes at one position go on to the plane
    // calculation. The positions are read without a null test, so callers pass three valid nodes.
    if (point1 == point2 || point2 == point3) {
        ShowPickMessage(NoPlaneMessage);
        return false;
    }
    return PlaneFromPositions(point1->position, point2->position, point3->position, plane, normal);
}

Vector3 PointTowardsViewer(const Vector3& a) {
    const ViewState& v = view();
    // With the projection centre at (0,0,10), the origin gives (0,0,5). In a parallel view along
    // (0,0,-1) it gives (0,0,1).
    return CentralProjectionActive() ? Midpoint(a, v.ProjectionCentre) : a - v.ViewDirection;
}

}  // namespace kiv
