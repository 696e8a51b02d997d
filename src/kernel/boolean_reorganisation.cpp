#include "kernel/boolean_reorganisation.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/edge_face_lists.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"
#include "kernel/boolean_boundary_order.h"
#include "kernel/boolean_collinear_join.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_flat_flaps.h"
#include "kernel/boolean_flush_cleanup.h"
#include "kernel/boolean_operand_backup.h"
#include "kernel/boolean_overlapping_fans.h"
#include "kernel/boolean_reorganisation_edits.h"
#include "kernel/boolean_reorganisation_regions.h"
#include "kernel/boolean_result_check.h"
#include "kernel/boolean_run.h"
#include "kernel/boolean_shell_facing.h"
#include "kernel/boolean_shells_near.h"
#include "kernel/boolean_short_edges.h"
#include "kernel/boolean_touching_seams.h"
#include "kernel/boolean_volume_bounds.h"
#include "kernel/boolean_working_lists.h"

namespace kiv {

namespace {

// The face lets go of the edge, which no longer names it.
void LetGo(EdgeNode* edge, FaceNode* face, EdgeSet& unnamed) {
    if (RemoveFaceUses(face, [edge](const EdgeUseNode* use) { return use->edge == edge; }) == 0) return;
    if (edge->face1 == face) edge->face1 = nullptr;
    if (edge->face2 == face) edge->face2 = nullptr;
    unnamed.insert(edge);
}

// An edge that lost a face it named names one that still holds it.
void NameHoldingFaces(const EdgeSet& unnamed) {
    if (unnamed.empty()) return;
    for (FaceNode* face : Walk(model().FaceListHead, model().FaceListTail))
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
            EdgeNode* edge = use->edge;
            if (!unnamed.count(edge) || edge->face1 == face || edge->face2 == face) continue;
            if (!edge->face1) edge->face1 = face;
            else if (!edge->face2) edge->face2 = face;
        }
}

// A switch without a face to join lets go of the edge.
void ApplyFaceSwitches() {
    BooleanWorkingLists& lists = booleanLists();
    EdgeSet unnamed;
    for (FaceSwitch* s : Walk(lists.FaceSwitchesHead, lists.FaceSwitchesTail)) {
        if (s->joining) ApplyFaceSwitch(s->edge, s->leaving, s->joining);
        else if (s->edge && s->leaving) LetGo(s->edge, s->leaving, unnamed);
    }
    FreeList(lists.FaceSwitchesHead, lists.FaceSwitchesTail);
    NameHoldingFaces(unnamed);
}

PointSet KeptPoints() {
    BooleanWorkingLists& lists = booleanLists();
    PointSet kept;
    for (const PointRefEntry* entry : Walk(lists.KeptPointsHead, lists.KeptPointsTail)) kept.insert(entry->point);
    return kept;
}

void DeleteListedEdges() {
    BooleanWorkingLists& lists = booleanLists();
    EdgeSet doomed;
    for (const EdgeRefEntry* entry : Walk(lists.DeleteListHead, lists.DeleteListTail)) doomed.insert(entry->edge);
    DeleteEdges(doomed);
    FreeList(lists.DeleteListHead, lists.DeleteListTail);
    lists.DeleteCount = 0;
}

void EmptyFace(FaceNode* face) {
    FreeList(face->firstEdgeUse, face->lastEdgeUse);
    face->edgeCount = 0;
}

// Faces that took over the boundary of a coincident face turned the other
// way, and the uses they took.
struct TurnedMerges {
    FaceSet faces;
    UseSet uses;
};

void MoveUsesInto(FaceNode* from, FaceNode* into, TurnedMerges& turned) {
    const bool opposite = VecDot(from->plane.normal, into->plane.normal) < 0;
    if (opposite && from->firstEdgeUse) turned.faces.insert(into);
    for (EdgeUseNode* use = from->firstEdgeUse; use;) {
        EdgeUseNode* following = (use == from->lastEdgeUse) ? nullptr : use->next;
        EdgeNode* edge = use->edge;
        if (opposite) turned.uses.insert(use);
        if (edge->face1 == from) edge->face1 = into;
        if (edge->face2 == from) edge->face2 = into;
        Append(use, into->firstEdgeUse, into->lastEdgeUse);
        ++into->edgeCount;
        use = following;
    }
    from->firstEdgeUse = from->lastEdgeUse = nullptr;
    from->edgeCount = 0;
}

// Two faces with the same boundary bound the result once where the material
// lies on one side of them: a union or an intersection of faces turned the
// same way, the first operand of a difference where they face each other.
bool KeepsOneOfIdenticalFaces(int32_t mode, const FaceNode* fa, const FaceNode* fb) {
    const bool facing = VecDot(fa->plane.normal, fb->plane.normal) < 0;
    return mode == BooleanDifference ? facing : !facing;
}

// A face that gave its uses to another in an earlier pair is found there: a
// face with an opening may lie against several faces of the other operand,
// and all of them then take part in one face, whose regions part later.
FaceNode* Holder(const std::unordered_map<FaceNode*, FaceNode*>& gaveTo, FaceNode* face) {
    for (auto found = gaveTo.find(face); found != gaveTo.end(); found = gaveTo.find(face)) face = found->second;
    return face;
}

// Two faces that met along an edge, taken into one face, leave that edge
// inside it: used twice by the face and by no other, it goes. Where two more
// faces meet along it, the regions on both sides differ and it stays.
void DropEdgesWithin(const std::unordered_map<FaceNode*, FaceNode*>& gaveTo) {
    FaceSet looked;
    EdgeSet twice;
    for (const auto& [from, into] : gaveTo) {
        FaceNode* face = Holder(gaveTo, into);
        if (looked.count(face)) continue;
        looked.insert(face);
        EdgeSet once;
        for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
            if (once.count(use->edge)) twice.insert(use->edge);
            else once.insert(use->edge);
        }
    }
    if (twice.empty()) return;
    EdgeSet within;
    for (const auto& [edge, count] : CountEdgeUses(twice, [](const EdgeUseNode*) { return true; }))
        if (count == 2) within.insert(edge);
    DeleteEdges(within);
}

void SettleCoincidentFaces(int32_t mode, TurnedMerges& turned) {
    BooleanWorkingLists& lists = booleanLists();
    std::unordered_map<FaceNode*, FaceNode*> gaveTo;
    for (FaceRefEntry* first = lists.CoplanarFacePairsHead; first && first != lists.CoplanarFacePairsTail;) {
        FaceRefEntry* second = first->next;
        FaceNode* fa = first->face;
        FaceNode* fb = second->face;
        if (fa && fb && fa != fb) {
            if (FacesIdentical(fa, fb)) {
                EmptyFace(fb);
                if (!KeepsOneOfIdenticalFaces(mode, fa, fb)) EmptyFace(fa);
            } else if (FaceNode* into = Holder(gaveTo, fa), *from = Holder(gaveTo, fb); into != from) {
                // The face that gave first keeps giving, so each face gives once.
                if (gaveTo.count(fb)) std::swap(into, from);
                MoveUsesInto(from, into, turned);
                gaveTo[from] = into;
            }
        }
        if (second == lists.CoplanarFacePairsTail) break;
        first = second->next;
    }
    DropEdgesWithin(gaveTo);
}

void RemoveEmptyFaces() {
    ModelState& m = model();
    FaceSet gone;
    for (const FaceNode* face : Walk(m.FaceListHead, m.FaceListTail))
        if (!face->firstEdgeUse || face->edgeCount < 3) gone.insert(face);
    FreeFaces(gone);
}

// A point still ending an edge stays, so that no edge is left at a freed point.
void DeleteUncheckedPoints() {
    BooleanWorkingLists& lists = booleanLists();
    const PointSet kept = KeptPoints();
    const PointSet used = PointsUsedByEdges();
    PointSet doomed;
    for (const PointRefEntry* entry : Walk(lists.PointsToCheckHead, lists.PointsToCheckTail))
        if (!kept.count(entry->point) && !used.count(entry->point)) doomed.insert(entry->point);
    FreeList(lists.PointsToCheckHead, lists.PointsToCheckTail);
    FreeList(lists.KeptPointsHead, lists.KeptPointsTail);
    DeletePoints(doomed);
}

void SetUseMarks(uint8_t from, uint8_t to, bool normalEdges) {
    ModelState& m = model();
    for (FaceNode* face : Walk(m.FaceListHead, m.FaceListTail))
        for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
            if (use->orientation == from) {
                use->orientation = to;
                if (normalEdges) use->edge->kind = EdgeNormal;
            }
}

// A face the other operand cut into pieces, or one that took over a
// coincident face beside it, holds separate regions: each becomes a face.
// Faces made by a split are not looked at again.
// The faces made of those that took over a turned face join them in
// `turned.faces`: their sides come from their outlines.
void SplitSeparateRegionsOfAllFaces(TurnedMerges& turned) {
    ModelState& m = model();
    std::vector<FaceNode*> faces;
    for (FaceNode* face : Walk(m.FaceListHead, m.FaceListTail)) faces.push_back(face);
    for (FaceNode* face : faces) {
        if (!turned.faces.count(face)) {
            SplitSeparateRegions(face, {});
            continue;
        }
        FaceNode* lastBefore = m.FaceListTail;
        SplitSeparateRegions(face, turned.uses);
        if (lastBefore != m.FaceListTail)
            for (FaceNode* made : Walk(lastBefore->next, m.FaceListTail)) turned.faces.insert(made);
    }
}

void AbandonRun() {
    FreeBooleanWorkingLists();
    FreeSectionLists();
}

// Whether a point the short edges were joined into, still a corner, lies
// farther than the tolerance from every edge of the operands as built; never
// after a run that settled nothing, which keeps no such edges.
bool JoinedBeyondBuiltEdges(const BooleanRun& run, const std::vector<PointNode*>& joined) {
    if (joined.empty() || !run.asBuilt) return false;
    const PointSet corners = PointsUsedByEdges();
    const Extended tolerance = run.PointTolerance();
    const std::vector<std::pair<Vector3, Vector3>> built = run.asBuilt->Edges();
    return std::any_of(joined.begin(), joined.end(), [&](const PointNode* p) {
        return corners.count(p) && std::none_of(built.begin(), built.end(), [&](const auto& e) {
                   return PointSegmentDistance(p->position, e.first, e.second) <= tolerance;
               });
    });
}

// What the steps after the cut met that may cast doubt on a settled result:
// how far joining short edges moved a corner, whether it joined one beyond
// the operands as built, whether a face kept a doubled seam.
struct Signs {
    Extended moved;
    bool joinedBeyond, seamLeft;
    Extended bend = 0;  // the farthest a corner lies from its face's plane
};

// A settled contact can leave slivers whose short edges join corners farther
// apart than the tolerance, bending their faces, or join them into a corner
// beyond the tolerance of the operands as built; a face bent further than the
// settling bends any, by moves that did not fit together; a line along a face
// as two seams; or a face that joins no shell, its side a guess, or a shell
// folded where its faces still agree: such a run is tried again in other ways.
Status CheckDoubts(BooleanRun& run, const Signs& signs, const FacesNearContacts& near) {
    const bool settled = run.settledBy != 0;
    const Extended tolerance = run.PointTolerance();
    if (run.doubts == DoubtRule::Ignored || (run.doubts == DoubtRule::LookedAtWhenSettled && !settled)) return Done{};
    if (settled && signs.seamLeft) run.doubt = Doubt::DoubledSeam;
    else if (!FacesNearJoinClosedShells(near, tolerance)) run.doubt = Doubt::Open;
    else if (settled && (signs.moved > tolerance || signs.joinedBeyond || signs.bend > tolerance))
        run.doubt = Doubt::Some;
    if (run.doubt != Doubt::None && settled) return Fail(Fault::NoResult, NoSolidMessage);
    return Done{};
}

// One grouping of the result's faces into shells tells whether a common
// part is too thin, whether its volume can be a result of the operation,
// and, kept with the result, which way its faces face.
Status CheckShells(BooleanRun& run, const FacesNearContacts& near, const FaceSet& turnedFaces) {
    const Extended pointTolerance = run.PointTolerance();
    std::vector<FaceNode*> faces;
    for (FaceNode* face : Walk(model().FaceListHead, model().FaceListTail)) faces.push_back(face);
    const FaceShells shells = GroupFacesIntoShells(faces, pointTolerance);
    // Contacts leave a common part as thin as they are, down to nothing at all.
    if (run.mode == BooleanIntersection &&
        (ResultIsFlat(shells) || EveryShellNarrowerThan(faces, shells, pointTolerance)))
        return Fail(Fault::NoResult, ThinResultMessage);
    std::vector<uint8_t> asGiven(faces.size());
    for (size_t f = 0; f < faces.size(); ++f) asGiven[f] = !turnedFaces.count(faces[f]);
    // The settling may move a face by its reach.
    const Extended reach = run.settlingReach * pointTolerance;
    if (Status bounded = CheckVolumeBounds(run.mode, run.operandMeasures, faces, shells, asGiven, reach); !bounded)
        return bounded;
    if (Status facing = CheckShellFacing(run.mode, faces, shells, asGiven, pointTolerance); !facing) return facing;
    // A contact may leave a shell touching itself round a corner.
    const auto shellOf = [&faces, &shells](const FaceNode* face) {
        const auto at = std::find(faces.begin(), faces.end(), face);
        return at == faces.end() ? -1 : shells.shell[size_t(at - faces.begin())];
    };
    if (FansNearOverlap(near, shellOf, pointTolerance)) return Fail(Fault::NoResult, NoSolidMessage);
    run.faceTurns = ShellTurns(faces, shells, pointTolerance);
    return Done{};
}

Status Reorganise(BooleanRun& run) {
    run.Begin(BooleanSettlingStep);
    ApplyFaceSwitches();
    DeleteListedEdges();
    TurnedMerges turned;
    SettleCoincidentFaces(run.mode, turned);
    RemoveEmptyFaces();
    DeleteUncheckedPoints();
    if (run.intersectionEdgeCount > 0) SetUseMarks(UseIntersection, UseBoundary, false);
    if (run.flushContact) CleanUpFlushFaces(turned.uses);
    if (!JoinCollinearEdges([&run] { return run.EscapeRequested(); })) {
        AbandonRun();
        return Fail(Fault::Cancelled);
    }
    SplitSeparateRegionsOfAllFaces(turned);
    BooleanWorkingLists& lists = booleanLists();
    FreeList(lists.CoplanarFacePairsHead, lists.CoplanarFacePairsTail);
    lists.CoplanarFacePairCount = 0;
    // A corner joined with its neighbours leaves its faces by no more than it
    // moved; a group spread wider than one point of the program gets no slack.
    const Extended pointTolerance = run.PointTolerance();
    std::vector<PointNode*> joined;
    Signs signs{CollapseShortEdges(pointTolerance, &joined), false, false};
    signs.joinedBeyond = JoinedBeyondBuiltEdges(run, joined);
    const Extended planeTolerance = run.planeTolerance + std::min(signs.moved, sqrtl(3) * pointTolerance);
    RemoveFlatFlaps(planeTolerance);
    // What a contact leaves of a common part may be folds alone: taken away,
    // they would leave less than a solid where the thin check should speak.
    if (run.mode != BooleanIntersection) RemoveFoldsInSeams(planeTolerance);
    signs.seamLeft = LiftTouchingSeams().left;
    // Whatever step left a point alone, no reader of the result wants it.
    DeleteUnusedPoints();
    // Joining short edges may have joined regions of a face at a corner.
    SettleCornersPassedTwice();
    Status checked = CheckBooleanResult(planeTolerance, &signs.bend);
    const FacesNearContacts near = checked ? FacesNear(run.contactBoxes) : FacesNearContacts{};
    if (checked) checked = CheckShells(run, near, turned.faces);
    if (checked) checked = CheckDoubts(run, signs, near);
    if (!checked) {
        AbandonRun();
        return checked;
    }
    if (signs.bend > pointTolerance) CentreBentPlanes(pointTolerance);
    FreeBooleanWorkingLists();
    return checked;
}

}  // namespace

void ApplyFaceSwitch(EdgeNode* edge, FaceNode* leaving, FaceNode* joining) {
    if (!edge || !leaving || !joining) return;
    if (EdgeUseNode* use = EdgeUseOfEdge(edge, {leaving->firstEdgeUse, leaving->lastEdgeUse}))
        MoveEdgeUse(use, leaving, joining);
}

bool FacesIdentical(const FaceNode* faceA, const FaceNode* faceB) {
    if (!faceA->firstEdgeUse && !faceB->firstEdgeUse) return true;
    if (faceA->edgeCount <= 0 || faceB->edgeCount <= 0 || faceA->edgeCount != faceB->edgeCount) return false;
    for (const EdgeUseNode* a : Walk(faceA->firstEdgeUse, faceA->lastEdgeUse)) {
        bool partner = false;
        for (const EdgeUseNode* b : Walk(faceB->firstEdgeUse, faceB->lastEdgeUse))
            if ((partner = EdgesCoincideWithSameFaces(a->edge, b->edge))) break;
        if (!partner) return false;
    }
    return true;
}

bool ModelOnBothSidesOfFace(const FaceNode* face) {
    if (!face->firstEdgeUse) return true;
    ModelState& m = model();
    const Vector3& normal = face->plane.normal;
    const Vector3 origin = face->firstEdgeUse->edge->startPoint->position;
    bool above = false, below = false;
    for (const PointNode* point : Walk(m.PointListHead, m.PointListTail)) {
        if (PointsEqual(point->position, origin)) continue;
        const Extended side = VecDot(normal, point->position - origin);
        if (side > Epsilon) above = true;
        if (side < -Epsilon) below = true;
        if (above && below) return true;
    }
    return false;
}

Status ReorganiseBooleanResult(BooleanRun& run) {
    try {
        return Reorganise(run);
    } catch (const std::bad_alloc&) {
        AbandonRun();  // the caller reports the memory failure
        throw;
    } catch (const std::exception&) {
        AbandonRun();
        return Fail(Fault::Inconsistent, BooleanFaultMessage);
    }
}

void SettleAllIntersections() {
    BooleanWorkingLists& lists = booleanLists();
    for (DeferredEndPoint* deferred : Walk(lists.DeferredEndPointsHead, lists.DeferredEndPointsTail))
        if (deferred->edge) deferred->edge->endPoint = deferred->point;
    FreeList(lists.DeferredEndPointsHead, lists.DeferredEndPointsTail);
    SetUseMarks(UseIntersection, UseInnerLine, true);
}

void RemoveEdgeFromAllFaces(EdgeNode* edge) { RemoveEdgesFromAllFaces(EdgeSet{edge}); }

}  // namespace kiv
