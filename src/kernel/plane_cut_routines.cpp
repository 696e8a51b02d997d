/*
 * Finds the rectangle on which a cut is built, tells on which side of a plane or prism edges and
 * faces lie, deletes the discarded side and copies what lies in the plane into a new object. Side
 * tests against a plane rest on cleaned distances, so that exactly 0 means in the plane. Deleting
 * an edge or face changes the lists being walked, so those loops start again from the head after
 * each deletion. Removing a side empties face slots of the edges along the cut;
 * ClearMarksOfBorderEdges reads these slots and so has to run after it.
 */
#include "kernel/plane_cut_routines.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/brep_editing.h"
#include "core/edge_face_lists.h"
#include "core/face_removal.h"
#include "core/intersections.h"
#include "core/model_state.h"
#include "core/object_editing.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/stretch.h"
#include "geometry/point_in_face.h"
#include "kernel/new_objects.h"
#include "protocol/point_in_solid.h"

namespace kiv {

// The edge's two slots need not name every face that uses it, so the face list is then searched
// until no face holds the edge. Only after that is the edge removed, which leaves no use pointing
// to it.
void DeleteEdgeWithFaces(EdgeNode* edge, Objektdaten* object) {
    bool done = false;
    if (edge->face1) RemoveObjectFaces(object, edge->face1, done);
    if (edge->face2) RemoveObjectFaces(object, edge->face2, done);
    for (bool again = true; again;) {
        again = false;
        for (FaceNode* face : Walk(object->firstFace, object->lastFace))
            if (EdgeUsesContainEdge(edge, {face->firstEdgeUse, face->lastEdgeUse})) {
                RemoveObjectFaces(object, face, done);
                again = true;
                break;
            }
    }
    RemoveObjectEdge(edge, object, true);
}

namespace {

// Meant for cleaned distances: there is no tolerance here, and a rounding remainder such as 1e-17
// would count as a side.
int StrictSide(Extended distance) { return distance > 0 ? 1 : (distance < 0 ? -1 : 0); }

int PointSide(const PointNode* point, const Plane& plane) {
    return StrictSide(CleanPlaneDistance(point->position, plane));
}

Extended Cleaned(Extended x) {
    SnapToZeroOrUnit(x);
    return x;
}

Vector3 CleanedVector(Vector3 v) { return {Cleaned(v.x), Cleaned(v.y), Cleaned(v.z)}; }

// The entry only points to the face, which still belongs to its object. A face already in the set
// is not entered twice.
void AddToSet(FaceNode* face, ListEnds<FaceRefEntry>& set) {
    if (FaceRefListContains(face, set)) return;
    FaceRefEntry* entry = NewNode<FaceRefEntry>();
    entry->face = face;
    Append(entry, set);
}

// Without a set the plane removal keeps the edge's faces, the cylinder removal does not.
void DeleteEdgeOfPart(EdgeNode* edge, Objektdaten* object, ListEnds<FaceRefEntry> set, bool keepFacesWithoutSet) {
    if (set.head || keepFacesWithoutSet) DeleteEdgeInFaceSet(edge, object, set);
    else DeleteEdgeWithFaces(edge, object);
}

// An edge's only face stays in its first slot.
void ForgetFace(EdgeNode* edge, const FaceNode* face) {
    if (edge->face1 == face) edge->face1 = nullptr;
    else if (edge->face2 == face) edge->face2 = nullptr;
    // Slots (A, B) become (B, null) when A is forgotten. DropDanglingUse relies on this when it
    // looks at the first slot alone to learn whether a face is left.
    if (!edge->face1) std::swap(edge->face1, edge->face2);
}

// Two edges or fewer enclose no area, so such a face is only a remnant of deleted edges.
void RemoveSmallFaces(Objektdaten* object) {
    for (bool again = true; again;) {
        again = false;
        for (FaceNode* face : Walk(object->firstFace, object->lastFace))
            if (face->edgeCount <= 2) {
                bool done = false;
                RemoveObjectFaces(object, face, done);
                again = true;
                break;
            }
    }
}

// Takes one dangling use out of the face; false when there is none.
bool DropDanglingUse(FaceNode* face, const Objektdaten* object) {
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (!IsDanglingEdgeUse(use, face->firstEdgeUse, face->lastEdgeUse)) continue;
        // Kept here because the use is freed before its edge is updated.
        EdgeNode* edge = use->edge;
        Unlink(use, face->firstEdgeUse, face->lastEdgeUse);
        FreeNode(use);
        --face->edgeCount;
        ForgetFace(edge, face);
        // An edge left without a face is given another one that has an edge with the same end
        // positions, if there is such a face.
        if (!edge->face1) edge->face1 = FaceContainingEdgeEnds(edge, face, object);
        return true;
    }
    return false;
}

// What is left after the deletions: faces reduced to two edges or fewer, and
// uses whose edge no longer touches the rest of its face.
void TidyRemainingFaces(Objektdaten* object) {
    RemoveSmallFaces(object);
    // Each successful call takes one use out of the face, so the inner loop ends at the latest
    // when the face has none left.
    for (FaceNode* face : Walk(object->firstFace, object->lastFace))
        while (DropDanglingUse(face, object)) {
        }
}

// An edge touching the plane with one end belongs to the side of its other end; one lying in the
// plane or crossing it belongs to neither. For side 1, distances (0, 2) give true, while (0, 0)
// and (-1, 2) give false.
bool OnDiscardedSide(Extended p, Extended q, int side) {
    if (side > 0) return (p >= 0 && q > 0) || (q >= 0 && p > 0);
    return (p <= 0 && q < 0) || (q <= 0 && p < 0);
}

// The side of the face's first corner off the plane; 0 when all lie in it.
int FaceSide(const FaceNode* face, const Plane& plane) {
    // The first corner off the plane speaks for the whole face, so the answer describes a face
    // fully only if it does not straddle the plane.
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (const int s = PointSide(use->edge->startPoint, plane)) return s;
        if (const int s = PointSide(use->edge->endPoint, plane)) return s;
    }
    return 0;
}

// Lays a plane through the end at right angles to the side and cuts the side's line with it, which
// gives the end's projection. The end is on the side when it coincides with that projection and t
// lies between 0 and 1. From corner (0,0,0) along (4,0,0), the end (1,0,0) gives t = 0.25 and is
// accepted, while (5,0,0) gives 1.25 and is not.
bool EndOnSide(const Vector3& end, const Vector3& corner, const Vector3& direction) {
    Plane across;
    PlaneFromPointNormal(end, direction, across);
    Extended t = 0;
    Vector3 hit;
    int32_t parallel = 0;
    LinePlaneIntersection(corner, direction, across, t, hit, parallel);
    return !parallel && PointDistance(hit, end) < Epsilon && t >= -Epsilon && t <= 1 + Epsilon;
}

PointNode* NewWorkingPoint(const Vector3& position, int32_t number, PointNode*& first, PointNode*& last) {
    PointNode* point = NewNode<PointNode>();
    point->number = number;
    point->position = position;
    Append(point, first, last);
    return point;
}

// Reusing a point at the same position joins the copied edges at common vertices instead of
// leaving them as loose segments.
PointNode* SectionPoint(Objektdaten* object, const Vector3& position) {
    if (PointNode* found = FindPoint(position, {object->firstPoint, object->lastPoint})) return found;
    return AddNewPoint(object, position);
}


}  // namespace

Extended CleanPlaneDistance(const Vector3& point, const Plane& plane) {
    return Cleaned(PointPlaneDistance(point, plane));
}

// One edge with ends on opposite sides settles it. Otherwise the sides are gathered over all
// edges, so an object that already has vertices on the plane is also split: edges with sides (1,
// 0) and (0, -1) give true. An object that only touches the plane, lies in it or has no edges
// gives false.
bool PlaneSplitsObject(const Plane& plane, const Objektdaten* object) {
    if (!object) return false;
    bool positive = false, negative = false;
    for (const EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
        const int s = PointSide(edge->startPoint, plane);
        const int e = PointSide(edge->endPoint, plane);
        if (s * e < 0) return true;
        positive = positive || s > 0 || e > 0;
        negative = negative || s < 0 || e < 0;
        if (positive && negative) return true;
    }
    return false;
}

PointNode* CutterBaseRectangle(const Objektdaten* object, const Plane& plane, PointNode*& first,
                               Extended& height, Vector3& unitNormal, PointNode*& last) {
    // The corners made below belong to the caller, who must free the chain from first to last.
    // Without an object the rectangle is measured over the whole object list.
    first = last = nullptr;
    ModelState& m = model();
    const Objektdaten* from = object ? object : m.ObjectListHead;
    const Objektdaten* to = object ? object : m.ObjectListTail;
    const Vector3 n = plane.normal;
    const PointNode* base = nullptr;
    for (const Objektdaten* o : Walk(from, to)) {
        for (const PointNode* p : Walk(o->firstPoint, o->lastPoint)) {
            base = p;
            // Looks for a point clearly off the plane; if there is none, the last point visited
            // serves as base.
            if (std::fabs(PointPlaneDistance(p->position, plane)) > Epsilon) break;
        }
        // The break above leaves only this object's points, so the test is repeated to end the
        // outer walk too.
        if (base && std::fabs(PointPlaneDistance(base->position, plane)) > Epsilon) break;
    }
    Vector3 foot = base ? base->position : Vector3{};
    if (base) {
        Extended t = 0;
        int32_t parallel = 0;
        LinePlaneIntersection(base->position, n, plane, t, foot, parallel);
    }
    unitNormal = Unit(n);
    Vector3 u;
    VecPerpendicular(unitNormal, u);
    const Vector3 v = Unit(Cross(unitNormal, u));

    // The limits start reversed so that the first point replaces them all; if they are still
    // reversed after the walk, there were no points.
    Extended lo[3] = {1e30L, 1e30L, 1e30L}, hi[3] = {-1e30L, -1e30L, -1e30L};
    for (const Objektdaten* o : Walk(from, to))
        for (const PointNode* p : Walk(o->firstPoint, o->lastPoint)) {
            const Vector3 r = p->position - foot;
            const Extended c[3] = {VecDot(r, u), VecDot(r, v), VecDot(r, unitNormal)};
            for (int i = 0; i < 3; ++i) {
                lo[i] = std::min(lo[i], c[i]);
                hi[i] = std::max(hi[i], c[i]);
            }
        }
    if (lo[0] > hi[0]) lo[0] = hi[0] = lo[1] = hi[1] = lo[2] = hi[2] = 0;  // no points at all
    // Each side is moved out by a fifth of the extent, which keeps the outline clear of the
    // object's points wherever the extent is not zero. A range from -2 to 8 becomes -4 to 10.
    Extended uLow = Cleaned(lo[0] - 0.2L * (hi[0] - lo[0])), uHigh = Cleaned(hi[0] + 0.2L * (hi[0] - lo[0]));
    Extended vLow = Cleaned(lo[1] - 0.2L * (hi[1] - lo[1])), vHigh = Cleaned(hi[1] + 0.2L * (hi[1] - lo[1]));
    // Both ranges have shrunk to nothing, as for a single point or a line along the normal, so a
    // square from -1 to 1 gives the rectangle an area.
    if (uLow == 0 && uHigh == 0 && vLow == 0 && vHigh == 0) {
        uLow = vLow = -1;
        uHigh = vHigh = 1;
    } else if (uLow == 0 && uHigh == 0) {
        // The object is flat in this direction and borrows the other range: u from 0 to 0 with v
        // from -4 to 10 becomes u from -4 to 10.
        uLow = vLow;
        uHigh = vHigh;
    } else if (vLow == 0 && vHigh == 0) {
        vLow = uLow;
        vHigh = uHigh;
    }
    // Measured from the plane along the unit normal, not from the lowest point: points between -3
    // and 5 give 5 + 0.2 * 8 = 6.6.
    height = hi[2] + 0.2L * (hi[2] - lo[2]);
    // The order runs round the rectangle. PrepareCut takes the first and third corners as
    // opposite, and EdgeOnRectangleSide takes each pair of neighbours as a side.
    const Extended corners[4][2] = {{uLow, vLow}, {uHigh, vLow}, {uHigh, vHigh}, {uLow, vHigh}};
    for (int i = 0; i < 4; ++i)
        NewWorkingPoint(foot + CleanedVector(corners[i][0] * u + corners[i][1] * v), i + 1, first, last);
    return last;
}

FaceNode* FaceInPlane(const Objektdaten* object, const Plane& plane) {
    if (!object) return nullptr;
    for (FaceNode* face : Walk(object->firstFace, object->lastFace))
        if (PlanesCoincide(true, face->plane, plane)) return face;
    return nullptr;
}

void CollectStraddlingFaces(const Objektdaten* object, const Plane& plane, ListEnds<FaceRefEntry>& set) {
    // Old entries are freed first, so the set passed in must be a valid or empty list, never one
    // whose entries are still needed elsewhere.
    FreeList(set);
    if (!object) return;
    for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
        bool positive = false, negative = false;
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
            for (const PointNode* p : {use->edge->startPoint, use->edge->endPoint}) {
                const int s = PointSide(p, plane);
                positive = positive || s > 0;
                negative = negative || s < 0;
            }
        // Corners in the plane count for neither side, so a face that only touches the plane is
        // left out.
        if (positive && negative) AddToSet(face, set);
    }
}

// Here PointInSolid is read as 0 on the surface, 1 or more inside and negative outside. A face is
// collected at once when one of its edges has both ends on the surface; otherwise the midpoints of
// its edges must fall both inside and outside.
void CollectFacesStraddlingSolid(const Objektdaten* object, Objektdaten* solid, ListEnds<FaceRefEntry>& set) {
    FreeList(set);
    if (!object || !solid) return;
    for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
        int inside = 0, outside = 0;
        bool onSurface = false;
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
            const EdgeNode* edge = use->edge;
            if (PointInSolid(solid, edge->startPoint->position) == 0 &&
                PointInSolid(solid, edge->endPoint->position) == 0) {
                onSurface = true;
                break;
            }
            const int where = PointInSolid(solid, Midpoint(edge->startPoint->position, edge->endPoint->position));
            if (where >= 1) ++inside;
            else if (where < 0) ++outside;
        }
        if (onSurface || (inside > 0 && outside > 0)) AddToSet(face, set);
    }
}

// Both ends must lie on the same side of the rectangle, so an edge running across from one side to
// another does not count.
bool EdgeOnRectangleSide(const EdgeNode* edge, const PointNode* first, const PointNode* last) {
    if (!edge || !first || !last) return false;
    for (const PointNode* corner : Walk(first, last)) {
        // The corner chain is open, so the last corner is joined back to the first to give the
        // fourth side.
        const PointNode* next = corner == last ? first : corner->next;
        const Vector3 side = next->position - corner->position;
        if (EndOnSide(edge->startPoint->position, corner->position, side) &&
            EndOnSide(edge->endPoint->position, corner->position, side))
            return true;
    }
    return false;
}

// An edge need not be a whole side: pieces into which a merge has divided the outline are found as
// well. One edge is left in the object in any case.
void RemoveRectangleOutlineEdges(Objektdaten* object, const PointNode* first, const PointNode* last) {
    if (!object) return;
    for (bool again = true; again && object->edgeCount > 1;) {
        again = false;
        for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge))
            if (EdgeOnRectangleSide(edge, first, last)) {
                DeleteEdgeInFaceSet(edge, object, {});
                again = true;
                break;
            }
    }
}

void RemoveCuttingFace(FaceNode* face, Objektdaten* object) {
    if (!face || !object) return;
    // Both flags are kept across the removal, so that the object counts as convex or closed just
    // as it did before.
    const uint8_t convex = object->convex, closed = object->modelled;
    bool done = false;
    RemoveObjectFaces(object, face, done);
    object->convex = convex;
    object->modelled = closed;
}

// Discards the positive side for side 1 and the negative side for -1. Edges that cross the plane
// are not touched, so the object must already have vertices where the plane meets it. The set's
// ends are passed by value; the entries stay the caller's to free.
void RemovePartOnSide(Objektdaten* object, const Plane& plane, int side, ListEnds<FaceRefEntry> set) {
    if (!object) return;
    for (bool again = true; again;) {
        again = false;
        for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
            const Extended p = CleanPlaneDistance(edge->startPoint->position, plane);
            const Extended q = CleanPlaneDistance(edge->endPoint->position, plane);
            if (OnDiscardedSide(p, q, side)) {
                if (object->edgeCount <= 1) break;  // the deletion is not meant for the last edge
                DeleteEdgeOfPart(edge, object, set, true);
                again = true;
                break;
            }
            // An edge in the plane survives as a border of the kept part and must let go of the
            // face that goes away. The side passed on is the kept one: with side 1, face1 at -1
            // and face2 at 1, face2 is forgotten.
            if (p == 0 && q == 0 && edge->face1 && edge->face2)
                if (const FaceNode* other = FaceOnOtherSide(edge->face1, edge->face2, -side, plane))
                    ForgetFace(edge, other);
        }
    }
    TidyRemainingFaces(object);
}

// Each edge is judged by its midpoint, moved along the direction onto the plane of the prism's
// first face and tested against that face. With direction (0,0,1) and a base in z = 0, the
// midpoint (1,2,7) is tested at (1,2,0). The prism's length plays no part, and an edge that passes
// through its wall goes or stays as a whole.
void RemovePartByCylinder(Objektdaten* object, const Objektdaten* prism, const Vector3& direction,
                          ListEnds<FaceRefEntry> set, int side) {
    if (!object || !prism || !prism->firstFace) return;
    FaceNode* base = prism->firstFace;
    for (bool again = true; again;) {
        again = false;
        for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
            const Vector3 middle = Midpoint(edge->startPoint->position, edge->endPoint->position);
            Extended t = 0;
            Vector3 onBase = middle;
            int32_t parallel = 0;
            LinePlaneIntersection(middle, direction, base->plane, t, onBase, parallel);
            // A direction parallel to the base plane never meets it, so then no edge is deleted.
            if (parallel) continue;
            const int where = PointInFace(1, base, onBase);
            // Midpoints on the outline of the base stay, whichever side is being removed.
            if (where == 0 || where != side) continue;
            if (object->edgeCount <= 1) break;
            DeleteEdgeOfPart(edge, object, set, false);
            again = true;
            break;
        }
    }
    TidyRemainingFaces(object);
}

// The first face found on the given side decides, and the other one is returned without a look at
// its own side. If neither lies there, for instance because both are in the plane, the result is
// null.
FaceNode* FaceOnOtherSide(const FaceNode* face1, const FaceNode* face2, int side, const Plane& plane) {
    if (!face1 || !face2) return nullptr;
    if (FaceSide(face1, plane) == side) return const_cast<FaceNode*>(face2);
    if (FaceSide(face2, plane) == side) return const_cast<FaceNode*>(face1);
    return nullptr;
}

// Ends are compared by position, so separate point nodes at one place still count as joined.
// Another use of the same edge is no neighbour, and the only use in a face is dangling.
bool IsDanglingEdgeUse(const EdgeUseNode* use, const EdgeUseNode* first, const EdgeUseNode* last) {
    if (!use || !use->edge) return false;
    const Vector3& a = use->edge->startPoint->position;
    const Vector3& b = use->edge->endPoint->position;
    for (const EdgeUseNode* other : Walk(first, last)) {
        if (other == use || other->edge == use->edge) continue;
        for (const PointNode* p : {other->edge->startPoint, other->edge->endPoint})
            if (PointsEqual(p->position, a) || PointsEqual(p->position, b)) return false;
    }
    return true;
}

// Matches end positions in either direction, so it also finds a separate edge node that coincides
// with this one. The face given as skip is passed over because the edge has just been taken out of
// it.
FaceNode* FaceContainingEdgeEnds(const EdgeNode* edge, const FaceNode* skip, const Objektdaten* object) {
    if (!edge || !object) return nullptr;
    const Vector3& a = edge->startPoint->position;
    const Vector3& b = edge->endPoint->position;
    for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
        if (face == skip) continue;
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
            const Vector3& s = use->edge->startPoint->position;
            const Vector3& e = use->edge->endPoint->position;
            if ((PointsEqual(s, a) && PointsEqual(e, b)) || (PointsEqual(s, b) && PointsEqual(e, a))) return face;
        }
    }
    return nullptr;
}

void ClearMarksOfBorderEdges(Objektdaten* object) {
    if (!object) return;
    for (FaceNode* face : Walk(object->firstFace, object->lastFace))
        for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
            if (!use->edge->face1 || !use->edge->face2) use->orientation = UseBoundary;
}

Objektdaten* FaceToSectionObject(FaceNode*& face, const Plane& plane) {
    if (!face) return nullptr;
    // The parameter is turned to the copy at the end, so the source is held separately; it and its
    // object are only read.
    const FaceNode* source = face;
    Objektdaten* object = StartNewObject(CurrentColourName(), 1, "");
    FaceNode* copy = NewNode<FaceNode>();
    copy->colour = source->colour;
    copy->plane = plane;
    AddFaceToStretch(copy, object);
    for (const EdgeUseNode* use : Walk(source->firstEdgeUse, source->lastEdgeUse)) {
        PointNode* start = SectionPoint(object, use->edge->startPoint->position);
        PointNode* end = SectionPoint(object, use->edge->endPoint->position);
        if (EdgeNode* edge = CreateObjectEdge(start, end, object, EdgeNormal, UseBoundary, copy, nullptr))
            edge->number = object->edgeCount;
    }
    face = copy;
    return object;
}

Objektdaten* SectionEdgesObject(const Objektdaten* object, const Plane& plane, bool& found) {
    found = false;
    if (!object) return nullptr;
    Objektdaten* section = nullptr;
    for (const EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
        // Both ends must be in the plane: an edge that merely reaches it with one end is no part
        // of the section.
        if (CleanPlaneDistance(edge->startPoint->position, plane) != 0 ||
            CleanPlaneDistance(edge->endPoint->position, plane) != 0)
            continue;
        // The object is started only at the first edge found, so a plane that holds no edges
        // leaves no empty object behind.
        if (!section) {
            section = StartNewObject(CurrentColourName(), object->lineWidth, "");
            section->group = object->group;
        }
        AddNewEdge(section, SectionPoint(section, edge->startPoint->position),
                   SectionPoint(section, edge->endPoint->position));
    }
    found = section != nullptr;
    return section;
}

}  // namespace kiv
