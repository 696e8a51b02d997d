/*
 * Walks the operands' edges, cuts each where it crosses another operand, and in the union,
 * intersection and difference lists the pieces to discard. For one edge the crossings are gathered
 * first, as ascending parameters; then the edge is cut piece by piece or, without crossings,
 * classified whole. The sides found at corners are shared through the run, but an edge that
 * touches or lies in the other surface neither reads nor writes them. Where sides cannot simply
 * alternate from piece to piece, the pieces wait in a working list until the edge is fully cut.
 * The mode for all intersection edges cuts without classifying.
 */
#include "kernel/boolean_edge_split.h"

#include <algorithm>
#include <cmath>

#include "core/edge_face_lists.h"
#include "core/face_removal.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_face_boundaries.h"
#include "kernel/boolean_face_predicates.h"
#include "kernel/boolean_working_lists.h"
#include "protocol/point_in_solid.h"

namespace kiv {

namespace {

// The callers here read 0 as on the surface and -2 as undecided; the two decided sides are
// opposite in sign, so that a crossing can be counted as a change of sign.
int SideIn(BooleanRun& run, size_t operand, const Vector3& point) {
    return PointInSolid(run.operands[operand], point, run.faces[operand]);
}

// ----- removing the faces of coplanar plane figures -----

bool EdgesInPlane(const BooleanRun& run, const Plane& plane) {
    for (Objektdaten* o : run.operands)
        for (EdgeNode* e : Walk(o->firstEdge, o->lastEdge))
            for (const PointNode* p : {e->startPoint, e->endPoint}) {
                Extended distance = PointPlaneDistance(p->position, plane);
                // The comparison below is exact, so a corner slightly off the plane passes only if
                // the snap has brought its distance to 0.
                SnapToZeroOrUnit(distance);
                if (distance != 0) return false;
            }
    return true;
}

// ----- the crossings of one edge -----

struct EdgeBox {
    Vector3 low, high;
};

EdgeBox BoxOf(const Vector3& p, const Vector3& q) {
    return {{std::min(p.x, q.x), std::min(p.y, q.y), std::min(p.z, q.z)},
            {std::max(p.x, q.x), std::max(p.y, q.y), std::max(p.z, q.z)}};
}

// Boxes that touch, or lie apart by no more than Epsilon on every axis, do not count as apart, so
// contacts at the surface still reach the face tests.
bool BoxApartFromObject(const EdgeBox& b, const Objektdaten* o) {
    return b.low.x - o->xMax > Epsilon || o->xMin - b.high.x > Epsilon || b.low.y - o->yMax > Epsilon ||
           o->yMin - b.high.y > Epsilon || b.low.z - o->zMax > Epsilon || o->zMin - b.high.z > Epsilon;
}

// The crossings of the edge with the faces of operand o near it; faces it
// lies in become R (the first) and S (the latest after it), and all are kept.
void CrossFaces(BooleanRun& run, FaceBoundaries& boundaries, EdgeUnderWay& e, size_t o, const EdgeBox& box,
                EdgeCrossings& crossings, std::vector<FaceNode*>& near) {
    const Extended length = VecLength(e.k);
    near.clear();
    run.faces[o].FacesNear(box.low, box.high, near);
    for (FaceNode* f : near) {
        const Vector3& n = f->plane.normal;
        const Extended along = VecDot(e.k, n);
        // An edge parallel to the plane has no single crossing, and the division below would be by
        // almost 0. It either lies in the face, which is noted for classifying, or is passed over.
        if (std::fabs(along) < Epsilon) {
            if (std::fabs(VecDot(n, e.p) - f->plane.d) < Epsilon && SegmentMeetsFace(e.p, e.q, f)) {
                (e.r ? e.s : e.r) = f;
                e.lying.push_back(f);
            }
            continue;
        }
        // The parameter is a share of the edge: from z = 0 to z = 12, a face in the plane z = 3
        // gives 3 / 12 = 0.25.
        const Extended t = (f->plane.d - VecDot(n, e.p)) / along;
        // Multiplied by the length, the parameter becomes a distance along the edge, so that the
        // tolerance is the same for long and short edges.
        const bool atStart = std::fabs(t) * length < Epsilon;
        const bool atEnd = std::fabs(1 - t) * length < Epsilon;
        if (atStart || atEnd) {
            // A crossing at an end cuts nothing off and adds no split. The touch is still noted,
            // because the corner then lies on the surface and its side must not be shared with
            // other edges.
            if (run.mode != BooleanAllIntersections && boundaries.PointInFace(f, atStart ? e.p : e.q) >= 0) {
                run.flushContact = true;
                e.touches = true;
            }
            continue;
        }
        if (t < 0 || t > 1) continue;
        const int r = boundaries.PointInFace(f, e.p + t * e.k);
        // Inside a face only an exactly equal parameter is dropped. Two faces of a thin wall may
        // be crossed within Epsilon of each other, and both crossings must count for the sides to
        // alternate rightly.
        if (r == 1 && std::find(crossings.keys.begin(), crossings.keys.end(), t) == crossings.keys.end())
            crossings.Insert(t);
        if (r == 0) {
            // On a face's boundary the neighbouring face may report the same point, and the edge
            // may graze without changing sides. So near duplicates are left out and every piece of
            // this edge is classified on its own.
            e.boundaryContact = true;
            if (!crossings.Near(t, length)) crossings.Insert(t);
        }
    }
}

// All intersection edges: the crossings with the edges of a figure without faces.
void CrossEdges(const EdgeUnderWay& e, const Objektdaten* o, const EdgeBox& box, EdgeCrossings& crossings) {
    const Extended length = VecLength(e.k);
    for (EdgeNode* c : Walk(o->firstEdge, o->lastEdge)) {
        const Vector3& cs = c->startPoint->position;
        const Vector3& ce = c->endPoint->position;
        const EdgeBox other = BoxOf(cs, ce);
        if (other.low.x - box.high.x > Epsilon || box.low.x - other.high.x > Epsilon ||
            other.low.y - box.high.y > Epsilon || box.low.y - other.high.y > Epsilon ||
            other.low.z - box.high.z > Epsilon || box.low.z - other.high.z > Epsilon)
            continue;
        Extended s = 0, u = 0;
        Vector3 x;
        int32_t flag = 1;
        LineLineIntersection(e.p, e.q, cs, ce, s, u, x, flag);
        if (flag != 0) continue;
        const Extended otherLength = VecLength(ce - cs);
        // The crossing must lie clear of this edge's ends but may fall on an end of the other.
        // Where the other edge ends in the middle of this one, only this one is split.
        const bool inside = s * length >= Epsilon && (1 - s) * length >= Epsilon;
        const bool onOther = u * otherLength > -Epsilon && (u - 1) * otherLength < Epsilon;
        if (inside && onOther && !crossings.Near(s, length)) crossings.Insert(s);
    }
}

void CollectCrossings(BooleanRun& run, FaceBoundaries& boundaries, EdgeUnderWay& e, EdgeCrossings& crossings,
                      std::vector<FaceNode*>& near) {
    const EdgeBox box = BoxOf(e.p, e.q);
    const auto visit = [&](size_t o) {
        Objektdaten* other = run.operands[o];
        if (other->firstFace) {
            if (!BoxApartFromObject(box, other)) CrossFaces(run, boundaries, e, o, box, crossings, near);
        } else if (run.mode == BooleanAllIntersections) {
            CrossEdges(e, other, box, crossings);
        }
    };
    // All intersection edges are sought against every other operand, with or without faces. The
    // other modes look at one opposite operand, and only at its faces.
    if (run.mode == BooleanAllIntersections) {
        for (size_t o = 0; o < run.operands.size(); ++o)
            if (o != e.own) visit(o);
    } else {
        visit(e.other);
    }
}

// ----- classifying -----

uint8_t MarkOfUse(const EdgeUnderWay& e) {
    FaceNode* face = e.n ? e.n : e.i;
    if (!face) return UseBoundary;
    const EdgeUseNode* use = EdgeUseOfEdge(e.edge, {face->firstEdgeUse, face->lastEdgeUse});
    return use ? use->orientation : uint8_t{UseBoundary};
}

// An edge without crossings: the first decided side at P + (k/10)·K decides.
// An edge that neither lies in nor touches the other operand's surface has
// the side of its corners, so one test serves all such edges at a corner.
void ClassifyWholeEdge(BooleanRun& run, const EdgeUnderWay& e) {
    // Only a clear edge may use or set the sides of corners: a corner on the surface has no side
    // that would hold for its other edges.
    const bool clear = !e.touches && !e.r;
    int c = -2;
    if (clear)
        for (const PointNode* corner : {e.edge->startPoint, e.edge->endPoint})
            if (const int* side = run.cornerSides.Find(corner)) c = *side;
    Vector3 t = e.p;
    // The samples run from 0.1 to 0.9 of the edge and stop at the first that is decided; a side
    // known from a corner skips them all.
    for (int k = 1; k <= 9 && c == -2; ++k) {
        t = e.p + (Extended(k) / 10) * e.k;
        c = SideIn(run, e.other, t);
    }
    // With all nine samples undecided the edge is left as it is, not discarded.
    if (c == -2) return;
    // A side of 0 is never stored, so a corner's entry can be multiplied by -1 to give the side
    // across a crossing.
    if (clear && c != 0) {
        run.cornerSides[e.edge->startPoint] = c;
        run.cornerSides[e.edge->endPoint] = c;
    }
    // Judging an edge on the surface can itself fail the run; its answer is then not acted on.
    const bool discard = c == 0 ? DiscardOnSurface(run, e, e.edge, t) : DiscardsBySide(run.mode, e.own, c);
    if (discard && !run.Failed()) DiscardPiece(run, e.edge, e.edge->startPoint, e.edge->endPoint);
}

void SplitEdge(BooleanRun& run, EdgeUnderWay& e, EdgeCrossings& crossings) {
    // The closing 1 makes the last piece end at the edge's own end. Crossings near the ends were
    // left out, so the keys stay ascending.
    crossings.keys.push_back(1);
    EdgeSplitWalk walk;
    walk.previous = e.edge->startPoint;
    walk.mark = MarkOfUse(e);
    if (run.mode != BooleanAllIntersections && !e.boundaryContact) {
        // Each crossing changes sides, so the corners' sides follow from the
        // first piece's, and a known corner gives it.
        const int flips = (crossings.keys.size() - 1) % 2 == 1 ? -1 : 1;
        // The closing 1 is not a crossing: keys 0.2, 0.5, 0.7 and 1 hold three crossings, so flips
        // is -1 and the two corners lie on opposite sides. With two crossings they lie on the same
        // side.
        const bool clear = !e.touches && !e.r;
        PointNode* p = e.edge->startPoint;
        if (const int* side = clear ? run.cornerSides.Find(p) : nullptr) walk.firstSide = *side;
        else if (const int* end = clear ? run.cornerSides.Find(e.originalEnd) : nullptr) walk.firstSide = flips * *end;
        else walk.firstSide = SideIn(run, e.other, e.p + (crossings.keys.front() / 2) * e.k);
        // A first piece on the surface or undecided cannot start the
        // alternation: every piece is then classified on its own.
        if (walk.firstSide == 0 || walk.firstSide == -2) e.boundaryContact = true;
        else if (clear) {
            run.cornerSides[p] = walk.firstSide;
            run.cornerSides[e.originalEnd] = flips * walk.firstSide;
        }
    }
    for (size_t k = 0; k < crossings.keys.size(); ++k)
        SplitEdgeAtParameter(run, e, walk, crossings.keys[k], k + 1 == crossings.keys.size());
    // The pending pieces are classified only now, when the whole edge has been cut and all of them
    // are listed.
    if (run.mode != BooleanAllIntersections && e.boundaryContact) ClassifyPendingPieces(run, e);
}

void SplitAndClassifyEdge(BooleanRun& run, FaceBoundaries& boundaries, EdgeUnderWay& e,
                          std::vector<FaceNode*>& near) {
    EdgeCrossings crossings;
    CollectCrossings(run, boundaries, e, crossings, near);
    if (!crossings.keys.empty()) SplitEdge(run, e, crossings);
    else if (run.mode != BooleanAllIntersections) ClassifyWholeEdge(run, e);
}

void ShowProgress(const BooleanRun& run, long done, long total) {
    // Without edges the share is 100, which also avoids a division by zero.
    run.Report(static_cast<int>(total > 0 ? done * 100 / total : 100));
}

void RecordPendingPiece(EdgeNode* piece, const Vector3& midpoint) {
    BooleanWorkingLists& w = booleanLists();
    PendingPiece* pending = NewNode<PendingPiece>();
    pending->start = piece->startPoint;
    pending->end = piece->endPoint;
    pending->edge = piece;
    pending->midpoint = midpoint;
    Append(pending, w.PendingPiecesHead, w.PendingPiecesTail);
}

// The new piece goes to the end of the model's edge list, not into the operand's own range, and
// gets a use in each face of the edge it was cut from, including those beyond the first two.
EdgeNode* AppendPiece(const BooleanRun& run, const EdgeUnderWay& e, PointNode* from, PointNode* to, uint8_t mark) {
    ModelState& m = model();
    EdgeNode* piece = NewNode<EdgeNode>();
    piece->startPoint = from;
    piece->endPoint = to;
    piece->kind = e.edge->kind;
    piece->face1 = e.n;
    piece->face2 = e.i;
    Append(piece, m.EdgeListHead, m.EdgeListTail);
    ++m.EdgeCount;
    if (e.n) AppendEdgeUse(e.n, piece, mark);
    if (e.i) AppendEdgeUse(e.i, piece, mark);
    if (const auto further = run.furtherFaces.find(e.edge); further != run.furtherFaces.end())
        for (FaceNode* face : further->second) AppendEdgeUse(face, piece, mark);
    return piece;
}

// While all intersection edges are sought, the edge keeps its old end. Later operands still test
// against the whole edge, and its appended pieces lie outside the range they walk.
void RecordDeferredEndPoint(EdgeNode* edge, PointNode* point) {
    BooleanWorkingLists& w = booleanLists();
    DeferredEndPoint* d = NewNode<DeferredEndPoint>();
    d->edge = edge;
    d->point = point;
    Append(d, w.DeferredEndPointsHead, w.DeferredEndPointsTail);
}

}  // namespace

bool EdgeCrossings::Near(Extended t, Extended length) const {
    return std::any_of(keys.begin(), keys.end(), [&](Extended k) { return std::fabs(k - t) * length < Epsilon; });
}

// Keeps the keys ascending, as the cutting needs: 0.5 put into 0.2 and 0.7 lands between them.
void EdgeCrossings::Insert(Extended t) { keys.insert(std::upper_bound(keys.begin(), keys.end(), t), t); }

void SplitEdgeAtParameter(BooleanRun& run, const EdgeUnderWay& e, EdgeSplitWalk& walk, Extended t, bool last) {
    PointNode* start = walk.previous;
    // The last piece takes the remembered end, since the edge's own end point may already have
    // been moved to the first crossing.
    PointNode* x = last ? e.originalEnd : run.points.FindOrCreate(e.p + t * e.k);
    EdgeNode* piece = e.edge;
    if (!walk.first) piece = AppendPiece(run, e, start, x, walk.mark);
    else if (run.mode == BooleanAllIntersections) RecordDeferredEndPoint(e.edge, x);
    else e.edge->endPoint = x;
    if (run.mode != BooleanAllIntersections) {
        // The middle of the piece stands for all of it: between 0.25 and 0.75 it is at 0.5.
        const Vector3 mid = e.p + ((walk.previousT + t) / 2) * e.k;
        if (e.boundaryContact) {
            RecordPendingPiece(piece, mid);
        } else {
            // Only the first piece is judged by its side; each later one gets the opposite of the
            // piece before. With crossings at 0.25 and 0.75, a discarded first piece means the
            // middle is kept and the last discarded.
            const bool discard = walk.first ? DiscardsBySide(run.mode, e.own, walk.firstSide) : !walk.previousDiscarded;
            // Only the edge's original corners are handed over. A cut point is also the end of the
            // neighbouring piece, which is kept.
            if (discard) DiscardPiece(run, piece, walk.first ? start : nullptr, last ? x : nullptr);
            walk.previousDiscarded = discard;
        }
    }
    // The next call starts where this one ended, so the parameters must come in ascending order.
    walk.first = false;
    walk.previousT = t;
    walk.previous = x;
}

void DropFacesOfCoplanarFigures(BooleanRun& run) {
    std::vector<size_t> figures;
    for (size_t k = 0; k < run.operands.size(); ++k) {
        const Objektdaten* o = run.operands[k];
        if (!o->firstFace) continue;
        // One operand with several faces is enough to leave all faces in place.
        if (o->firstFace != o->lastFace) return;
        figures.push_back(k);
    }
    if (figures.empty()) return;
    // This refers into a face that the last loop removes, so all checks against the plane must be
    // done before it.
    const Plane& plane = run.operands[figures.front()]->firstFace->plane;
    for (size_t k : figures)
        if (!PlanesCoincide(true, plane, run.operands[k]->firstFace->plane)) return;
    if (figures.size() == 1 && !EdgesInPlane(run, plane)) return;
    for (size_t k : figures) {
        bool done = false;
        RemoveObjectFaces(run.operands[k], nullptr, done);
        // The index still holds the removed faces until it is built again.
        run.IndexFaces(k);
    }
}

void SplitAndClassifyEdges(BooleanRun& run) {
    // This must come before any crossing is sought: an operand left without faces is then crossed
    // by its edges instead.
    if (run.mode == BooleanAllIntersections) DropFacesOfCoplanarFigures(run);
    long total = 0, done = 0;
    for (Objektdaten* o : run.operands) total += Length(o->firstEdge, o->lastEdge);
    std::vector<FaceNode*> near;
    for (size_t j = 0; j < run.operands.size(); ++j) {
        if (run.mode != BooleanAllIntersections && j > 1) break;
        Objektdaten* o = run.operands[j];
        // Splitting an operand's edges adds boundary uses to its own faces
        // only; the faces its edges cross keep theirs while it goes on.
        FaceBoundaries boundaries;
        // The walk stops at the operand's last edge, because pieces appended to the model's list
        // may follow it and must not be split again.
        for (EdgeNode* edge = o->firstEdge; edge; edge = edge == o->lastEdge ? nullptr : edge->next) {
            if (run.EscapeRequested()) return;
            if (done % 256 == 0) ShowProgress(run, done, total);
            ++done;
            EdgeUnderWay e;
            e.edge = edge;
            e.own = j;
            e.other = j == 0 ? 1 : 0;
            // The ends and faces are taken down before cutting, which may shorten the edge; every
            // parameter refers to this full length.
            e.p = edge->startPoint->position;
            e.q = edge->endPoint->position;
            e.k = e.q - e.p;
            e.originalEnd = edge->endPoint;
            e.n = edge->face1;
            e.i = edge->face2;
            SplitAndClassifyEdge(run, boundaries, e, near);
            if (run.Failed()) return;
        }
    }
}

}  // namespace kiv
