/*
 * Turns clicks and keys into a point, a point on a plane, a segment or an object. The point and
 * segment pickers wait through WaitForVertex and accept a vertex, a snapped edge crossing or, as a
 * segment's first pick, a whole edge; the object picker waits for one click and searches vertices,
 * then edges, then text objects. For points and segments the object argument goes in as a
 * restriction and comes out as the object hit. Snap results travel through the shared pick state,
 * and a crossing is returned in a scratch node of the model, which a later crossing overwrites.
 */
#include "picking/pickers.h"

#include <cstdlib>

#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "display/axes.h"
#include "display/pixel_conversion.h"
#include "display/view_pixels.h"
#include "display/view_state.h"
#include "picking/click_search.h"
#include "picking/pick_steps.h"
#include "picking/pick_wait.h"
#include "picking/snap_points.h"
#include "picking/text_object_pick.h"
#include "picking/vertex_search.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "protocol/definition_lines.h"

namespace kiv {

namespace {

constexpr int NoObjectMessage = 77, InvalidPickMessage = 78, SamePointMessage = 82;
constexpr int32_t StartWindow = 8, EndWindow = 16;  // pixels around a free curve end

void ShowPrompt(const std::string& prompt) {
    if (!prompt.empty()) SetStatusText(prompt);
}

// The scratch node of the pair in use: a command that keeps its first segment
// while it picks a second one works on the second pair.
PointNode* SegmentSnapNode(int index) {
    // Index 0 is the first end and 1 the second; the second pair sits in entries 2 and 3.
    return model().SegmentSnapNodes[(pick().UseSecondSnapNodes ? 2 : 0) + index];
}

// The snap point of the last pick, when it found an edge crossing.
bool SnapPointValid() { return pick().SnapToEdges && pick().SnapEdge; }

// ----- curve ends -----

bool HasCurveName(const Objektdaten* object) {
    // Case and surrounding blanks don't count in the comparison; an object without a definition
    // line has no name to match. SnapToCurveEnd leaves objects with these names alone.
    if (!object->firstLine) return false;
    std::string name, colour;
    int width = 0;
    ParseObjectLine(object->firstLine->line, name, colour, width);
    name = UpperCase(Trim(name));
    return name == "PUNKT" || name == "KA";
}

// No other edge of the object starts or ends where this one's end lies.
bool IsFreeEnd(const PointNode* end, const EdgeNode* own, const Objektdaten* object) {
    // Positions are compared rather than node pointers, so two separate nodes at the same place
    // count as joined.
    for (const EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
        if (edge == own) continue;
        if (PointsEqual(edge->startPoint->position, end->position) ||
            PointsEqual(edge->endPoint->position, end->position))
            return false;
    }
    return true;
}

// The comparison is strict on both axes: a window of 8 accepts offsets up to 7 pixels, in a square
// around the click.
bool NearPixel(const PointNode* point, int32_t x, int32_t y, int32_t window) {
    int32_t px = 0, py = 0;
    ImagePointToPixel(point->projected, px, py);
    return std::abs(px - x) < window && std::abs(py - y) < window;
}

// Tests either the start or the end node of each edge and returns the first match in list order,
// which need not be the nearest one. A null result means that no free, visible end lies inside the
// window.
PointNode* FreeEndNear(Objektdaten* object, int32_t x, int32_t y, bool starts, int32_t window) {
    for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
        PointNode* end = starts ? edge->startPoint : edge->endPoint;
        if (IsFreeEnd(end, edge, object) && NearPixel(end, x, y, window) && SeenWithoutHiddenEdges(end)) return end;
    }
    return nullptr;
}

// ----- segments -----

EdgeNode* EdgeJoining(const Objektdaten* object, const PointNode* a, const PointNode* b) {
    if (!object->firstEdge) return nullptr;
    // The edge may run in either direction between the two positions.
    for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
        const Vector3& s = edge->startPoint->position;
        const Vector3& e = edge->endPoint->position;
        if ((PointsEqual(s, a->position) && PointsEqual(e, b->position)) ||
            (PointsEqual(s, b->position) && PointsEqual(e, a->position)))
            return edge;
    }
    return nullptr;
}

// A segment object of the model with these ends takes the place of the pick:
// its own nodes, in the order of the pick.
void TakeSegmentObject(PointNode*& point1, PointNode*& point2, Objektdaten*& object) {
    const ModelState& m = model();
    if (!m.ObjectListHead) return;
    for (Objektdaten* candidate : Walk(m.ObjectListHead, m.ObjectListTail)) {
        // The first and last point can stand for the segment's ends only when the object has a
        // single edge.
        if (candidate->edgeCount != 1 || !candidate->firstPoint) continue;
        PointNode* first = candidate->firstPoint;
        PointNode* last = candidate->lastPoint;
        const bool forward = PointsEqual(first->position, point1->position) && PointsEqual(last->position, point2->position);
        const bool backward = PointsEqual(first->position, point2->position) && PointsEqual(last->position, point1->position);
        if (!forward && !backward) continue;
        object = candidate;
        // Picking P and then Q on an object stored from Q to P is the backward case: point1
        // becomes its last node and point2 its first, so the pick order survives.
        point1 = forward ? first : last;
        point2 = forward ? last : first;
        return;
    }
}

// Point leaves the second end still to be picked, Edge has delivered both ends, and Ended means
// that a key or another button closed the pick without a result.
enum class FirstPick { Point, Edge, Ended };

// Repeated while the right button answers. An edge gives the whole segment.
FirstPick PickFirstEnd(Objektdaten* restriction, PointNode*& point1, PointNode*& point2, EdgeNode*& edge,
                       Objektdaten*& object, uint16_t& key) {
    PickState& p = pick();
    for (;;) {
        const VertexClick click = WaitForVertex(restriction, DrawingCursor::Pick);
        key = click.key;
        object = click.object;
        // A snapped crossing is tested before the vertex and wins over it. Its position is also
        // kept in SegmentSnapPoints, apart from SnapPoint, which the second pick can replace.
        if (SnapPointValid()) {
            p.SegmentSnapPoints[0] = p.SnapPoint;
            point1 = FillScratchNode(SegmentSnapNode(0), p.SnapPoint);
            return FirstPick::Point;
        }
        point1 = click.vertex;
        if (point1) {
            // May redirect point1 to the free end of an open curve near the click.
            SnapToCurveEnd(false, click.x, click.y, point1, object);
            return FirstPick::Point;
        }
        if (click.leftClick()) {
            const EdgeClick hit = EdgeAtClick(click, restriction);
            if (!hit.edge) {
                ShowPickMessage(InvalidPickMessage);
                continue;
            }
            point1 = hit.nearEnd;
            point2 = hit.farEnd;
            edge = hit.edge;
            object = hit.object;
            return FirstPick::Edge;
        }
        if (click.button == RightButton && key == 0) continue;
        return FirstPick::Ended;
    }
}

}  // namespace

namespace {

// The wait of both point pickers: a vertex, or else the crossing of two edges
// that the click snapped to, carried back in the scratch node.
VertexClick PickVertexOrSnapPoint(const std::string& prompt, PointNode*& vertex, uint8_t& ok, Objektdaten*& object,
                                  uint16_t& key) {
    // The object argument is still the restriction when the wait starts and is overwritten with
    // the clicked object afterwards, so a caller that needs the restriction again must save it
    // first.
    ok = 0;
    ShowPrompt(prompt);
    displayServices().drawMarkedSegments();
    const VertexClick click = WaitForVertex(object, DrawingCursor::Point);
    vertex = click.vertex;
    object = click.object;
    key = click.key;
    if (vertex) {
        ok = 1;
    } else if (pick().SnapEdge) {
        // Reached only without a vertex: here the vertex wins over the crossing, the reverse of
        // the order in the segment picker.
        vertex = FillScratchNode(model().SnapPointNode, pick().SnapPoint);
        ok = 1;
    }
    return click;
}

}  // namespace

void PickPoint(const std::string& prompt, PointNode*& vertex, uint8_t& ok, Objektdaten*& object, uint16_t& key) {
    const VertexClick click = PickVertexOrSnapPoint(prompt, vertex, ok, object, key);
    // Only a real vertex is moved to a curve end; a crossing in the scratch node stays where the
    // edges meet.
    if (click.vertex) SnapToCurveEnd(false, click.x, click.y, vertex, object);
    SetStatusText("");
}

// Without a vertex or a snap, the click is taken along the view onto the plane.
void PickPointInPlane(const std::string& prompt, const Plane& plane, PointNode*& vertex, Vector3& point, uint8_t& ok,
                      Objektdaten*& object, uint16_t& key) {
    const VertexClick click = PickVertexOrSnapPoint(prompt, vertex, ok, object, key);
    // Only this branch writes point. After a vertex or a crossing the position is in the vertex
    // node, and after a plane hit vertex stays null, so the caller has to look at both.
    if (!ok && key == 0) {
        Vector3 onImage, meet;
        PixelToSpacePoint(click.x, click.y, onImage);
        Extended t = 0;
        // Starts as parallel, so that ok is set only when the intersection reports a meeting
        // point. With a view line parallel to the plane, ok stays 0 and point is untouched.
        int32_t parallel = 1;
        LinePlaneIntersection(onImage, view().ViewDirection, plane, t, meet, parallel);
        if (parallel == 0) {
            point = meet;
            ok = 1;
        }
    }
    SetStatusText("");
}

// Picks the first end, which may deliver a whole edge and finish at once, then loops for the
// second end until a point, Enter or Esc. The edge stays null unless an edge was clicked or both
// vertices turn out to be joined by one.
void PickSegment(const std::string& prompt, PointNode*& point1, PointNode*& point2, EdgeNode*& edge,
                 Objektdaten*& object, uint8_t& ok, uint16_t& key) {
    edge = nullptr;
    ok = 0;
    SetStatusText(prompt);
    // Saved before PickFirstEnd overwrites object with the object it hit.
    Objektdaten* const restriction = object;
    const FirstPick first = PickFirstEnd(restriction, point1, point2, edge, object, key);
    if (first != FirstPick::Point) {
        ok = first == FirstPick::Edge;
        SetStatusText("");
        return;
    }
    PickState& p = pick();
    Objektdaten* const firstObject = object;
    Objektdaten* const secondRestriction = StartsWithBlank(prompt) ? firstObject : restriction;
    for (;;) {
        SetStatusText(PromptText(SecondPointPrompt) + PromptText(CancelPrompt));
        const VertexClick click = WaitForVertex(secondRestriction, DrawingCursor::Point);
        key = click.key;
        point2 = click.vertex;
        // A crossing ends the pick directly, without the test for equal ends and without the
        // search for an edge or a segment object.
        if (SnapPointValid()) {
            p.SegmentSnapPoints[1] = p.SnapPoint;
            point2 = FillScratchNode(SegmentSnapNode(1), p.SnapPoint);
            ok = 1;
            break;
        }
        // A right click without a key just waits again and shows no message.
        if (click.button == RightButton && key == 0) continue;
        Objektdaten* secondObject = click.object;
        if (point2) SnapToCurveEnd(false, click.x, click.y, point2, secondObject);
        // Compares positions after the move to a curve end, since that move can bring the second
        // point onto the first. The message leaves ok at 0 and the loop asks again.
        if (point2 && PointsEqual(point2->position, point1->position)) {
            ShowPickMessage(SamePointMessage);
        } else if (point2) {
            ok = 1;
            // An edge is looked up only when both vertices belong to the same object.
            if (firstObject && secondObject == firstObject) edge = EdgeJoining(firstObject, point1, point2);
            TakeSegmentObject(point1, point2, object);
            break;
        } else if (key == 0) {
            ShowPickMessage(InvalidPickMessage);
        }
        if (key == PickEnterKey) {
            ok = 1;  // the caller derives the second point
            break;
        }
        if (key == PickEscKey) break;
    }
    SetStatusText("");
}

// Looks for a vertex first and for an edge only when there is none, and keeps PickedPoint in step
// with the result: the vertex itself or the near end of the edge.
void FindObjectAtPixel(int32_t x, int32_t y, int32_t button, Objektdaten*& object) {
    PickState& p = pick();
    VertexClick click;
    click.x = x;
    click.y = y;
    click.button = button;
    PickVertexAtClick(SearchAtPixel, click.x, click.y, click.button, click.vertex, click.object, click.key);
    object = click.vertex ? click.object : nullptr;
    if (click.vertex) {
        p.PickedPoint = click.vertex;
    } else {
        // The edge search starts from the caller's pixel again, whatever the vertex search left in
        // the click.
        click.x = x;
        click.y = y;
        const EdgeClick hit = EdgeAtClick(click, nullptr);
        object = hit.object;
        if (hit.edge) p.PickedPoint = hit.nearEnd;
    }
    // Applies to both routes. The shared pick state is cleared with the result, so that it doesn't
    // go on naming an object the caller was refused.
    if (object && object->group < 0 && !prefs().NegativeGroupsPickable) {
        object = nullptr;  // a locked group
        p.PickedObject = nullptr;
        p.PickedPoint = nullptr;
        p.PickedEdge = nullptr;
    }
}

// True doesn't promise an object: Enter returns withMessage with object null. A left click that
// finds nothing returns false, with a message only on request.
bool PickObjectAtClick(bool withMessage, Objektdaten*& object, uint16_t& key) {
    PickState& p = pick();
    object = nullptr;
    key = 0;
    int32_t x = 0, y = 0, button = NoButton;
    p.WaitingForClick = 1;
    ui().setDrawingCursor(DrawingCursor::Pick);
    WaitForDrawingClick(false, x, y, button, key);
    p.WaitingForClick = 0;
    bool found = false;
    if (button == LeftButton && key == 0) {
        FindObjectAtPixel(x, y, button, object);
        // Text objects are tried last, so an ordinary object at the same pixel takes precedence.
        if (!object && prefs().TextObjectsPickable) FindTextObjectAtPixel(x, y, object);
        found = object != nullptr;
        if (!found && withMessage) ShowPickMessage(NoObjectMessage);
    } else if (key == PickSpaceKey) {
        const ModelState& m = model();
        // Space needs no position: it takes the last object in the list with state 1.
        object = LastObjectWithState(1, {m.ObjectListHead, m.ObjectListTail});
        found = true;
    } else if (key == PickEnterKey) {
        found = withMessage;
    }
    ui().setDrawingCursor(DrawingCursor::Arrow);
    return found;
}

void PickObject(bool force, const std::string& prompt, Objektdaten*& object, uint8_t& ok, uint16_t& key) {
    PickState& p = pick();
    const ModelState& m = model();
    p.SnapToEdges = 0;
    p.SnapEdge = nullptr;
    // With 5 objects of which 4 are hidden the difference is 1, so the remaining object is
    // returned at once with key 0, without prompt, wait or highlight. The force argument makes the
    // user click even then.
    if (!force && m.ObjectCount - m.HiddenObjectCount == 1) {
        object = FirstObjectWithState(1, {m.ObjectListHead, m.ObjectListTail});
        ok = 1;
        key = 0;
        return;
    }
    SetStatusText(prompt);
    ok = PickObjectAtClick(false, object, key);
    if (key == PickEnterKey) ok = 0;
    if (object) displayServices().highlightObject(object);
    SetStatusText("");
}

void SnapToCurveEnd(bool copy, int32_t x, int32_t y, PointNode*& vertex, Objektdaten* object) {
    // Only open curves qualify: an object with faces, without edges or with a single edge keeps
    // the vertex that was clicked.
    if (!vertex || !object || object->firstFace || object->edgeCount == 1 || !object->firstEdge) return;
    if (IsMultiViewLayout() || HasCurveName(object)) return;
    // Starts are tried before ends and with the smaller window: 12 pixels from a free start is too
    // far, 12 pixels from a free end still snaps.
    PointNode* end = FreeEndNear(object, x, y, true, StartWindow);
    if (!end) end = FreeEndNear(object, x, y, false, EndWindow);
    if (!end) return;
    // With copy the caller's node is kept and takes over number and positions, which changes that
    // node for everyone who holds it; otherwise only the caller's pointer moves to the end node.
    if (copy) {
        vertex->number = end->number;
        vertex->position = end->position;
        vertex->projected = end->projected;
    } else {
        vertex = end;
    }
    AppendMarkedPoint(end->position);
    int32_t px = 0, py = 0;
    ImagePointToPixel(end->projected, px, py);
    displayServices().drawPickMarker(px, py, false);
}

}  // namespace kiv
