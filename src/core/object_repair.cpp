#include "core/object_repair.h"

#include <utility>
#include <vector>

#include "core/duplicate_index.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_searches.h"
#include "core/repair_workspace.h"

namespace kiv {

namespace {

// Each pass sweeps its family once in stretch order and makes the same
// removals, in the same order, as searching the whole stretch again after each
// removal: the sweep stays at a node while it has matches and then moves on.
// That is sound because a pass only takes nodes away and changes nothing its
// matches depend on (merging points moves edge ends, which the point pass does
// not look at), so a node the sweep has passed, which matched nothing among
// more nodes, still matches nothing. Only in the null-edge pass does a removal
// move what is matched, edge ends: an earlier edge that a contraction turns
// into a null edge is looked for there and then.
// The removals go through a RepairWorkspace, which does what the editing
// primitives do but takes the removed records out of the lists at the end.

bool IsNullEdge(const EdgeNode* edge) {
    return PointDistance(edge->startPoint->position, edge->endPoint->position) < model().NullEdgeLength;
}

size_t FirstNullEdgeFrom(const RepairWorkspace& w, size_t from) {
    for (size_t i = from; i < w.edges().size(); ++i)
        if (!w.edgesRemoved()[i] && IsNullEdge(w.edges()[i])) return i;
    return NoPlace;
}

// Deleting a null edge alone would leave its two ends apart when they are
// farther than the point tolerance, and the faces at it open: the later end is
// merged into the earlier one first.
// Returns where the search for the next null edge goes on: after this edge,
// unless an earlier edge now ending at the kept point has become a null edge.
size_t ContractNullEdge(RepairWorkspace& w, size_t place) {
    EdgeNode* edge = w.edges()[place];
    PointNode* keep = edge->startPoint;
    PointNode* drop = edge->endPoint;
    if (w.PointIndex(drop) < w.PointIndex(keep)) std::swap(keep, drop);
    w.DeleteEdge(place);
    size_t next = place + 1;
    if (keep == drop) return next;
    const std::vector<size_t> moved = w.RedirectEdgePoints(keep, drop);
    w.RemovePoint(drop);
    for (const size_t e : moved)
        if (e < next && IsNullEdge(w.edges()[e])) next = e;
    return next;
}

void RemoveNullEdges(RepairWorkspace& w) {
    size_t edge = FirstNullEdgeFrom(w, 0);
    while (edge != NoPlace) edge = FirstNullEdgeFrom(w, ContractNullEdge(w, edge));
}

void MergeDuplicatePoints(RepairWorkspace& w) {
    PointTwins points(w.points(), w.pointsRemoved());
    for (size_t keep = 0; keep < points.size(); ++keep) {
        if (points.dropped(keep)) continue;
        for (size_t drop; (drop = points.FirstLaterTwin(keep)) != NoPlace;) {
            w.RedirectEdgePoints(points.at(keep), points.at(drop));
            if (!w.RemovePoint(points.at(drop))) return;
            points.Drop(drop);
        }
    }
}

void MergeDuplicateEdges(RepairWorkspace& w) {
    EdgeTwins edges(w.edges(), w.edgesRemoved());
    for (size_t keep = 0; keep < edges.size(); ++keep) {
        if (edges.dropped(keep)) continue;
        for (size_t drop; (drop = edges.FirstLaterTwin(keep)) != NoPlace;) {
            const EdgeNode* kept = edges.at(keep);
            if (!kept->face1 && !kept->face2) {
                w.DeleteEdge(keep);
                edges.Drop(keep);
                break;
            }
            w.MergeDuplicateEdge(keep, drop);
            edges.Drop(drop);
        }
    }
}

// Taking a face out changes no other face's edge count.
void RemoveDegenerateFaces(RepairWorkspace& w) {
    for (size_t face = 0; face < w.faces().size(); ++face)
        if (!w.facesRemoved()[face] && w.faces()[face]->edgeCount <= 2 && !w.RemoveFace(face)) return;
}

// The copies of a face are looked for anywhere in the stretch.
void RemoveDuplicateFaces(RepairWorkspace& w) {
    FaceRepeats faces(w.faces(), w.facesRemoved());
    for (size_t kept = 0; kept < faces.size(); ++kept) {
        if (faces.dropped(kept)) continue;
        for (size_t copy; (copy = faces.FirstRepeating(kept)) != NoPlace;) {
            if (!w.RemoveFace(copy)) return;
            faces.Drop(copy);
        }
    }
}

void RemoveRepeatedUses(FaceNode* face) {
    for (;;) {
        EdgeUseNode* repeated = nullptr;
        for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
            if ((repeated = FindCoincidentEdgeUse(use, face))) break;
        if (!repeated) return;
        Unlink(repeated, face->firstEdgeUse, face->lastEdgeUse);
        FreeNode(repeated);
        --face->edgeCount;
    }
}

}  // namespace

void CleanUpSolid(Objektdaten* object) {
    if (!object) return;
    RepairWorkspace w(object);
    RemoveNullEdges(w);
    MergeDuplicatePoints(w);
    MergeDuplicateEdges(w);
    RemoveDegenerateFaces(w);
    RemoveDuplicateFaces(w);
}

void RemoveRepeatedFaceEdges(Objektdaten* object) {
    if (!object) return;
    for (FaceNode* face : Walk(object->firstFace, object->lastFace)) RemoveRepeatedUses(face);
}

}  // namespace kiv
