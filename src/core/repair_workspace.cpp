/*
 * Collects the removals of a repair pass as marks beside fixed arrays of an object's points, edges
 * and faces, and settles the linked lists in one go at the end. Places in these arrays stay valid
 * until then, because a marked record keeps its slot and its memory. Three look-up lists (edges at
 * a point, faces using an edge, edges naming a face) are built on first demand and afterwards only
 * added to when records are redirected. They may therefore hold outdated or repeated entries, so
 * each reader tests the marks and, where it matters, the record itself.
 */
#include "core/repair_workspace.h"

#include <algorithm>

#include "core/duplicate_index.h"
#include "core/edge_face_lists.h"
#include "core/list.h"
#include "core/model_state.h"

namespace kiv {

namespace {

// Relinks the stretch first..last without the removed nodes, keeps the
// counters, and frees the removed nodes. The stretch lies in one piece in the
// global list, so the global list is only walked to the node before it.
template <class N>
void TakeOutRemoved(const std::vector<N*>& nodes, const std::vector<uint8_t>& removed, N*& first, N*& last,
                    int32_t& count, N*& head, N*& tail, int32_t& total) {
    // With no marks nothing is touched. This also covers an empty stretch, whose null last node
    // must not be followed below.
    const auto gone = static_cast<int32_t>(std::count(removed.begin(), removed.end(), uint8_t{1}));
    if (gone == 0) return;
    // Both neighbours are looked up while first and last still name the old ends. For P, A, B, C,
    // Q with B marked, they are P and Q, and the result is P, A, C, Q with A as first and C as
    // last.
    N* before = first == head ? nullptr : Predecessor(first, head, tail);
    N* after = last == tail ? nullptr : last->next;
    N* previous = before;
    first = last = nullptr;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (removed[i]) continue;
        if (previous) previous->next = nodes[i];
        else head = nodes[i];
        previous = nodes[i];
        if (!first) first = nodes[i];
        last = nodes[i];
    }
    // With every node marked, previous is still the node before the stretch, so its neighbours are
    // joined directly and first and last stay null.
    if (previous) previous->next = after;
    else head = after;
    // The stretch ended the global list, so the tail moves back to the last kept node, or to the
    // node before the stretch, or to null when the list is now empty.
    if (!after) tail = previous;
    count -= gone;
    total -= gone;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (removed[i]) FreeNode(nodes[i]);
}

// Frees the uses for which gone(use) holds in one walk; how many went.
template <class Pred> int32_t FreeUsesWhere(FaceNode* face, Pred gone) {
    // The face's edgeCount is left alone; the caller subtracts the result.
    int32_t freed = 0;
    EdgeUseNode* previous = nullptr;
    for (EdgeUseNode* use = face->firstEdgeUse; use;) {
        // Fetched before the use may be freed. The walk ends at lastEdgeUse and not at a null
        // link.
        EdgeUseNode* following = use == face->lastEdgeUse ? nullptr : use->next;
        if (gone(use)) {
            if (previous) previous->next = use->next;
            else face->firstEdgeUse = following;
            // Moves back to the last use kept, or to null when none is left; firstEdgeUse is null
            // then too, as following is null at the last use.
            if (use == face->lastEdgeUse) face->lastEdgeUse = previous;
            FreeNode(use);
            ++freed;
        } else {
            previous = use;
        }
        use = following;
    }
    return freed;
}

// A table of places, made when first asked for.
template <class N> const NodePlaces<N>& BuiltPlaces(NodePlaces<N>& places, const std::vector<N*>& nodes) {
    // The table covers marked records as well, so a hit must still be checked against the marks.
    if (places.empty()) places = NodePlaces<N>(nodes);
    return places;
}

}  // namespace

RepairWorkspace::RepairWorkspace(Objektdaten* object)
    : object_(object),
      points_(StretchNodes(object->firstPoint, object->lastPoint)),
      edges_(StretchNodes(object->firstEdge, object->lastEdge)),
      faces_(StretchNodes(object->firstFace, object->lastFace)) {
    // One mark per place, parallel to the record arrays; both must keep the same length.
    pointRemoved_.assign(points_.size(), 0);
    edgeRemoved_.assign(edges_.size(), 0);
    faceRemoved_.assign(faces_.size(), 0);
    facesLeft_ = faces_.size();
}

size_t RepairWorkspace::PointPlace(const PointNode* point) {
    const size_t place = BuiltPlaces(pointPlace_, points_).Find(point);
    // NotHeld is tested first, since it is no index into the marks.
    return place == NotHeld || pointRemoved_[place] ? NotHeld : place;
}

long RepairWorkspace::PointIndex(const PointNode* point) {
    const size_t place = PointPlace(point);
    return place == NotHeld ? 0 : static_cast<long>(place) + 1;
}

// Lists the edges by their ends at the time of the first call; RedirectEdgePoints keeps the lists
// up to date after that. An entry can outlive its edge, so callers test the mark.
const std::vector<uint32_t>& RepairWorkspace::EdgesAt(PointNode* point) {
    if (!edgesAtBuilt_) {
        edgesAtBuilt_ = true;
        for (size_t i = 0; i < edges_.size(); ++i) {
            if (edgeRemoved_[i]) continue;
            const EdgeNode* e = edges_[i];
            edgesAt_[e->startPoint].push_back(static_cast<uint32_t>(i));
            // An edge that starts and ends at the same point is entered once.
            if (e->endPoint != e->startPoint) edgesAt_[e->endPoint].push_back(static_cast<uint32_t>(i));
        }
    }
    return edgesAt_[point];
}

std::vector<uint32_t>& RepairWorkspace::FacesUsing(size_t edge) {
    if (!facesUsingBuilt_) {
        facesUsingBuilt_ = true;
        facesUsing_.assign(edges_.size(), {});
        const NodePlaces<EdgeNode>& edgePlaces = BuiltPlaces(edgePlace_, edges_);
        for (size_t f = 0; f < faces_.size(); ++f) {
            if (faceRemoved_[f]) continue;
            for (const EdgeUseNode* use : Walk(faces_[f]->firstEdgeUse, faces_[f]->lastEdgeUse)) {
                const size_t place = edgePlaces.Find(use->edge);
                // A boundary may use an edge that the object does not hold; such an edge has no
                // place to file it under.
                if (place == NotHeld) continue;
                std::vector<uint32_t>& users = facesUsing_[place];
                // Faces come in rising order, so comparing with the last entry is enough: a face 3
                // that uses the edge twice is entered once.
                if (users.empty() || users.back() != f) users.push_back(static_cast<uint32_t>(f));
            }
        }
    }
    return facesUsing_[edge];
}

std::vector<uint32_t>& RepairWorkspace::EdgesNaming(size_t face) {
    if (!edgesNamingBuilt_) {
        edgesNamingBuilt_ = true;
        edgesNaming_.assign(faces_.size(), {});
        const NodePlaces<FaceNode>& facePlaces = BuiltPlaces(facePlace_, faces_);
        for (size_t i = 0; i < edges_.size(); ++i) {
            if (edgeRemoved_[i]) continue;
            for (const FaceNode* slot : {edges_[i]->face1, edges_[i]->face2}) {
                const size_t place = facePlaces.Find(slot);
                if (place == NotHeld) continue;
                std::vector<uint32_t>& named = edgesNaming_[place];
                // An edge with the same face in both slots is entered once, by the same check on
                // the last entry.
                if (named.empty() || named.back() != i) named.push_back(static_cast<uint32_t>(i));
            }
        }
    }
    return edgesNaming_[face];
}

// Only the object's faces lose their uses of the edge; a face in a slot loses
// its first use of it even when it is another object's.
void RepairWorkspace::DeleteEdge(size_t place) {
    if (edgeRemoved_[place]) return;
    EdgeNode* edge = edges_[place];
    if (edge->face1) FreeUsesOfEdge(edge->face1, edge, false);
    if (edge->face2) FreeUsesOfEdge(edge->face2, edge, false);
    // If the lists are first built here, the slot faces have already lost a use. That is harmless,
    // as a face with further uses is still found and one without any needs no entry.
    for (const uint32_t f : FacesUsing(place))
        if (!faceRemoved_[f]) FreeUsesOfEdge(faces_[f], edge, true);
    edgeRemoved_[place] = 1;
}

// A face named in a slot that the object does not hold loses the first use
// at once, as DeleteEdge does; the object's faces lose every use, which their
// walk at the end does as well.
void RepairWorkspace::DeleteEdges(const std::vector<size_t>& places) {
    // Marks only the edges of this call, by place, so that the walk can decide on each use with
    // one look-up.
    std::vector<uint8_t> going(edges_.size(), 0);
    std::vector<uint32_t> walked;
    for (const size_t place : places) {
        // A place given twice is skipped the second time, because the first pass has marked it.
        if (edgeRemoved_[place]) continue;
        EdgeNode* edge = edges_[place];
        for (FaceNode* slot : {edge->face1, edge->face2})
            if (slot && FacePlace(slot) == NotHeld) FreeUsesOfEdge(slot, edge, false);
        for (const uint32_t f : FacesUsing(place))
            if (!faceRemoved_[f]) walked.push_back(f);
        going[place] = 1;
        edgeRemoved_[place] = 1;
    }
    // Each face is walked once however many of its edges go: edges 4 and 7, both used by face 2,
    // give 2, 2 and then a single 2.
    std::sort(walked.begin(), walked.end());
    walked.erase(std::unique(walked.begin(), walked.end()), walked.end());
    const NodePlaces<EdgeNode>& edgePlaces = BuiltPlaces(edgePlace_, edges_);
    const auto goes = [&](const EdgeUseNode* use) {
        const size_t place = edgePlaces.Find(use->edge);
        return place != NotHeld && going[place];
    };
    for (const uint32_t f : walked) {
        FaceNode* face = faces_[f];
        // FreeUsesWhere only reports how many uses went, so the count is brought down here.
        face->edgeCount -= FreeUsesWhere(face, goes);
    }
}

std::vector<size_t> RepairWorkspace::RedirectEdgePoints(PointNode* keep, PointNode* drop) {
    std::vector<size_t> moved;
    if (!keep || !drop || keep == drop) return moved;
    // Called for its side effect: the lists must exist before they are taken apart below.
    EdgesAt(drop);
    // The list is taken over whole, because after the loop no remaining edge of the object ends at
    // drop.
    const std::vector<uint32_t> candidates = std::move(edgesAt_[drop]);
    edgesAt_[drop].clear();
    std::vector<uint32_t>& atKeep = edgesAt_[keep];
    for (const uint32_t i : candidates) {
        if (edgeRemoved_[i]) continue;
        EdgeNode* e = edges_[i];
        bool touched = false;
        // Both ends are tested. An edge from drop to keep ends up with keep at both ends; it stays
        // in the object and is reported among the moved ones, leaving the caller to deal with it.
        if (e->startPoint == drop) e->startPoint = keep, touched = true;
        if (e->endPoint == drop) e->endPoint = keep, touched = true;
        if (!touched) continue;
        moved.push_back(i);
        atKeep.push_back(i);
    }
    return moved;
}

bool RepairWorkspace::RemovePoint(PointNode* point) {
    if (!point) return false;
    // The ends are compared again, since an entry alone does not prove that the edge still ends
    // here. One real user is enough to refuse.
    for (const uint32_t i : EdgesAt(point))
        if (!edgeRemoved_[i] && (edges_[i]->startPoint == point || edges_[i]->endPoint == point)) return false;
    const size_t place = PointPlace(point);
    if (place == NotHeld) return false;
    pointRemoved_[place] = 1;
    return true;
}

// The faces are taken in stretch order: that order decides the kept edge's slots.
void RepairWorkspace::ReplaceEdgeInFaces(size_t keep, size_t drop) {
    EdgeNode* kept = edges_[keep];
    const EdgeNode* dropped = edges_[drop];
    // A copy, so that sorting leaves the shared list as it is. Sorting is needed because later
    // additions go to the end: 2, 5, 1 becomes 1, 2, 5, which is stretch order again.
    std::vector<uint32_t> users = FacesUsing(drop);
    std::sort(users.begin(), users.end());
    users.erase(std::unique(users.begin(), users.end()), users.end());
    for (const uint32_t f : users) {
        if (faceRemoved_[f]) continue;
        FaceNode* face = faces_[f];
        // An outdated entry shows here: a face with no use to redirect must not take a slot of the
        // kept edge.
        if (!RedirectEdgeUses(face, dropped, kept)) continue;
        FacesUsing(keep).push_back(f);
        // The first free slot is filled; with both taken, the face uses the edge without being
        // named by it.
        FaceNode** slot = !kept->face1 ? &kept->face1 : !kept->face2 ? &kept->face2 : nullptr;
        if (!slot) continue;
        *slot = face;
        // Lists not built yet will read the slot from the edge itself, so only existing ones need
        // the entry.
        if (edgesNamingBuilt_) edgesNaming_[f].push_back(static_cast<uint32_t>(keep));
    }
}

void RepairWorkspace::MergeDuplicateEdge(size_t keep, size_t drop) {
    if (keep == drop || edgeRemoved_[drop]) return;
    // Redirecting comes before deleting. The other way round, DeleteEdge would free the uses of
    // the dropped edge and leave gaps in the boundaries instead of handing them to the kept edge.
    ReplaceEdgeInFaces(keep, drop);
    DeleteEdge(drop);
}

bool RepairWorkspace::RemoveFace(size_t place) {
    if (facesLeft_ == 0 || faceRemoved_[place]) return false;
    const FaceNode* face = faces_[place];
    // The slots are cleared now, since Finish frees the face and an edge still naming it would
    // point to freed memory.
    for (const uint32_t i : EdgesNaming(place)) {
        if (edgeRemoved_[i]) continue;
        if (edges_[i]->face1 == face) edges_[i]->face1 = nullptr;
        if (edges_[i]->face2 == face) edges_[i]->face2 = nullptr;
    }
    faceRemoved_[place] = 1;
    --facesLeft_;
    object_->convex = 0;
    object_->modelled = 0;
    return true;
}

size_t RepairWorkspace::FacePlace(const FaceNode* face) {
    const size_t place = BuiltPlaces(facePlace_, faces_).Find(face);
    return place == NotHeld || faceRemoved_[place] ? NotHeld : place;
}

size_t RepairWorkspace::EdgePlace(const EdgeNode* edge) {
    const size_t place = BuiltPlaces(edgePlace_, edges_).Find(edge);
    return place == NotHeld || edgeRemoved_[place] ? NotHeld : place;
}

void RepairWorkspace::MoveFaceUses(FaceNode* from, FaceNode* to, const EdgeNode* kept) {
    const size_t toPlace = FacePlace(to);
    EdgeUseNode* use = from->firstEdgeUse;
    // Remembered at the start, because unlinking changes the boundary's own last pointer during
    // the walk.
    EdgeUseNode* last = from->lastEdgeUse;
    while (use) {
        // Read before Append puts the use into the other boundary, where its next link no longer
        // leads through this one.
        EdgeUseNode* following = (use == last) ? nullptr : use->next;
        if (use->edge != kept) {
            Unlink(use, from->firstEdgeUse, from->lastEdgeUse);
            Append(use, to->firstEdgeUse, to->lastEdgeUse);
            EdgeNode* edge = use->edge;
            // Noted before the slots are rewritten; afterwards it could no longer be told whether
            // this edge had named the old face.
            const bool renamed = edge->face1 == from || edge->face2 == from;
            if (edge->face1 == from) edge->face1 = to;
            if (edge->face2 == from) edge->face2 = to;
            --from->edgeCount;
            ++to->edgeCount;
            const size_t place = toPlace == NotHeld ? NotHeld : EdgePlace(edge);
            // Adds the new owner to the lists already built, so that later deletions find it. The
            // entry of the old face stays behind and does no harm, as readers check the boundary
            // itself.
            if (place != NotHeld && facesUsingBuilt_) facesUsing_[place].push_back(static_cast<uint32_t>(toPlace));
            if (place != NotHeld && renamed && edgesNamingBuilt_)
                edgesNaming_[toPlace].push_back(static_cast<uint32_t>(place));
        }
        use = following;
    }
}

void RepairWorkspace::DropFace(FaceNode* face) {
    const size_t place = FacePlace(face);
    const auto forget = [face](EdgeNode* edge) {
        if (edge->face1 == face) edge->face1 = nullptr;
        if (edge->face2 == face) edge->face2 = nullptr;
    };
    // Without a place there is no list of naming edges, so all remaining edges are searched.
    // Nothing is marked and the count of faces stays.
    if (place == NotHeld) {
        for (size_t i = 0; i < edges_.size(); ++i)
            if (!edgeRemoved_[i]) forget(edges_[i]);
        return;
    }
    for (const uint32_t i : EdgesNaming(place))
        if (!edgeRemoved_[i]) forget(edges_[i]);
    faceRemoved_[place] = 1;
    --facesLeft_;
}

// Runs again from the destructor after an explicit call. The emptied arrays then hold no marks, so
// each family returns at once and no record is freed twice.
void RepairWorkspace::Finish() {
    ModelState& m = model();
    Objektdaten* o = object_;
    // For each family the object's ends and count and the model's list ends and total are passed
    // together, so that they change in step.
    TakeOutRemoved(points_, pointRemoved_, o->firstPoint, o->lastPoint, o->pointCount, m.PointListHead,
                   m.PointListTail, m.PointCount);
    TakeOutRemoved(edges_, edgeRemoved_, o->firstEdge, o->lastEdge, o->edgeCount, m.EdgeListHead,
                   m.EdgeListTail, m.EdgeCount);
    TakeOutRemoved(faces_, faceRemoved_, o->firstFace, o->lastFace, o->faceCount, m.FaceListHead,
                   m.FaceListTail, m.FaceCount);
    // Nothing is left to take out a second time.
    points_.clear();
    edges_.clear();
    faces_.clear();
    pointRemoved_.clear();
    edgeRemoved_.clear();
    faceRemoved_.clear();
}

}  // namespace kiv
