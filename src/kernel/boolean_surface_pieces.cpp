#include "kernel/boolean_surface_pieces.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "geometry/face_probe_points.h"
#include "geometry/point_in_face.h"
#include "kernel/boolean_edge_wedges.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_face_predicates.h"
#include "kernel/boolean_probe_reach.h"
#include "kernel/boolean_working_lists.h"
#include "protocol/point_in_solid.h"

namespace kiv {

namespace {

enum class Own : uint8_t { N, I };     // the piece's face that it leaves
enum class Join : uint8_t { R, S };    // the other operand's face that it joins
enum class Act : uint8_t {
    Switch,
    Discard,
    // Discarded when the own face that stays is parallel to the joined face,
    // else switched.
    DiscardWhenStayingParallel,
    // Discarded when the midpoint of the two probes is inside one operand and
    // outside the other.
    DiscardWhenMidpointSplits
};

struct TwoFaceRow {
    int8_t w, y, f, g;
    Act act;
    Own leave;
    Join join;
};

constexpr std::array<TwoFaceRow, 9> UnionRows{{
    {-1, 1, 1, -1, Act::Switch, Own::I, Join::S},
    {-1, 1, -1, 1, Act::Switch, Own::I, Join::R},
    {1, -1, 1, -1, Act::Switch, Own::N, Join::S},
    {1, -1, -1, 1, Act::Switch, Own::N, Join::R},
    {0, -1, 0, -1, Act::DiscardWhenStayingParallel, Own::N, Join::S},
    {0, -1, -1, 0, Act::DiscardWhenStayingParallel, Own::N, Join::R},
    {-1, 0, 0, -1, Act::DiscardWhenStayingParallel, Own::I, Join::S},
    {-1, 0, -1, 0, Act::DiscardWhenStayingParallel, Own::I, Join::R},
    {0, 0, 0, 0, Act::DiscardWhenMidpointSplits, Own::N, Join::R},
}};

// The rows with a face on the other's surface mirror the union's: what lies
// outside one solid in a union lies inside it in an intersection.
constexpr std::array<TwoFaceRow, 8> IntersectionRows{{
    {-1, 1, 1, -1, Act::Switch, Own::N, Join::R},
    {-1, 1, -1, 1, Act::Switch, Own::N, Join::S},
    {1, -1, 1, -1, Act::Switch, Own::I, Join::R},
    {1, -1, -1, 1, Act::Switch, Own::I, Join::S},
    {0, 1, 0, 1, Act::DiscardWhenStayingParallel, Own::N, Join::S},
    {0, 1, 1, 0, Act::DiscardWhenStayingParallel, Own::N, Join::R},
    {1, 0, 0, 1, Act::DiscardWhenStayingParallel, Own::I, Join::S},
    {1, 0, 1, 0, Act::DiscardWhenStayingParallel, Own::I, Join::R},
}};

constexpr std::array<TwoFaceRow, 8> MinuendRows{{
    {-1, 1, 1, -1, Act::Switch, Own::I, Join::R},
    {-1, 1, -1, 1, Act::Switch, Own::I, Join::S},
    {1, -1, 1, -1, Act::Switch, Own::N, Join::R},
    {1, -1, -1, 1, Act::Switch, Own::N, Join::S},
    {0, -1, 0, 1, Act::Switch, Own::N, Join::S},
    {0, -1, 1, 0, Act::Switch, Own::N, Join::R},
    {-1, 0, 0, 1, Act::Switch, Own::I, Join::S},
    {-1, 0, 1, 0, Act::Switch, Own::I, Join::R},
}};

constexpr std::array<TwoFaceRow, 8> SubtrahendRows{{
    {-1, 1, 1, -1, Act::Discard, Own::N, Join::R},
    {-1, 1, -1, 1, Act::Discard, Own::N, Join::R},
    {1, -1, 1, -1, Act::Discard, Own::N, Join::R},
    {1, -1, -1, 1, Act::Discard, Own::N, Join::R},
    {1, 0, -1, 0, Act::Switch, Own::I, Join::R},
    {1, 0, 0, -1, Act::Switch, Own::I, Join::S},
    {0, 1, -1, 0, Act::Switch, Own::N, Join::R},
    {0, 1, 0, -1, Act::Switch, Own::N, Join::S},
}};

std::span<const TwoFaceRow> RowsFor(int32_t mode, size_t own) {
    switch (mode) {
        case BooleanUnion: return UnionRows;
        case BooleanIntersection: return IntersectionRows;
        case BooleanDifference: return own == 0 ? std::span<const TwoFaceRow>(MinuendRows) : SubtrahendRows;
        default: return {};
    }
}

// Which own face leaves when the piece lies on one face R of the other
// operand with its faces on opposite sides: keyed by W = 1 (else W = -1).
Own LeavingOnOneFace(int32_t mode, size_t own, bool wInside) {
    const bool likeUnion = mode == BooleanUnion || (mode == BooleanDifference && own == 0);
    return (wInside == likeUnion) ? Own::N : Own::I;
}

bool Parallel(const FaceNode* a, const FaceNode* b) {
    return VecLength(Cross(a->plane.normal, b->plane.normal)) < Epsilon;
}

int SideIn(BooleanRun& run, size_t operand, const Vector3& point) {
    return PointInSolid(run.operands[operand], point, run.faces[operand]);
}

void AppendPointRef(PointNode* point, PointRefEntry*& head, PointRefEntry*& tail) {
    PointRefEntry* entry = NewNode<PointRefEntry>();
    entry->point = point;
    Append(entry, head, tail);
}

void AddToCheck(BooleanRun& run, PointNode* point) {
    if (!point || !run.pointsToCheck.Insert(point, true)) return;
    BooleanWorkingLists& w = booleanLists();
    AppendPointRef(point, w.PointsToCheckHead, w.PointsToCheckTail);
}

// A probe point just inside the face beside the piece, to be judged against
// operand `against`; false, with the run failed, when there is none.
bool Probe(BooleanRun& run, FaceNode* face, const Vector3& t, const EdgeNode* piece, size_t against, Vector3& out) {
    if (PointInFaceNearEdge(face, t, piece->startPoint->position, piece->endPoint->position, out)) {
        out = ProbeWithinReach(run, against, face, t, out);
        return true;
    }
    run.Fail(Fail(Fault::Inconsistent, BooleanNoTestPointMessage));
    return false;
}

// With both its faces on faces of the other operand, the piece runs along an
// edge of it where the two solids either fill the same wedge or face each
// other from both sides; the point between the probes lies in one of them
// alone only in the second case.
bool MidpointSplits(BooleanRun& run, const EdgeUnderWay& e, const Vector3& tn, const Vector3& ti) {
    const Vector3 mid = Midpoint(tn, ti);
    return SideIn(run, e.own, mid) * SideIn(run, e.other, mid) == -1;
}

}  // namespace

bool DiscardsBySide(int32_t mode, size_t own, int c) {
    switch (mode) {
        case BooleanUnion: return c == 1;
        case BooleanIntersection: return c == -1;
        case BooleanDifference: return own == 0 ? c == 1 : c == -1;
        default: return false;
    }
}

void RecordFaceSwitch(EdgeNode* edge, FaceNode* leaving, FaceNode* joining) {
    BooleanWorkingLists& w = booleanLists();
    FaceSwitch* s = NewNode<FaceSwitch>();
    s->edge = edge;
    s->leaving = leaving;
    s->joining = joining;
    Append(s, w.FaceSwitchesHead, w.FaceSwitchesTail);
}

void DiscardPiece(BooleanRun& run, EdgeNode* piece, PointNode* first, PointNode* last) {
    BooleanWorkingLists& w = booleanLists();
    AppendEdgeRef(piece, w.DeleteListHead, w.DeleteListTail);
    ++w.DeleteCount;
    AddToCheck(run, first);
    AddToCheck(run, last);
}

bool ClassifyEdgeOnTwoFaces(BooleanRun& run, const EdgeUnderWay& e, EdgeNode* piece, int w, int y, int f, int g,
                            const Vector3& tn, const Vector3& ti) {
    for (const TwoFaceRow& row : RowsFor(run.mode, e.own)) {
        if (row.w != w || row.y != y || row.f != f || row.g != g) continue;
        FaceNode* leaving = row.leave == Own::N ? e.n : e.i;
        FaceNode* staying = row.leave == Own::N ? e.i : e.n;
        FaceNode* joining = row.join == Join::R ? e.r : e.s;
        switch (row.act) {
            case Act::Discard: return true;
            case Act::DiscardWhenStayingParallel:
                if (Parallel(staying, joining)) return true;
                break;
            case Act::DiscardWhenMidpointSplits: return MidpointSplits(run, e, tn, ti);
            case Act::Switch: break;
        }
        RecordFaceSwitch(piece, leaving, joining);
        return false;
    }
    return false;
}

namespace {

// A piece on the other's surface that stays: its ends are kept.
void KeepPiece(EdgeNode* piece) {
    if (piece->kind == EdgeAuxiliary) piece->kind = EdgeNormal;
    BooleanWorkingLists& lists = booleanLists();
    AppendPointRef(piece->startPoint, lists.KeptPointsHead, lists.KeptPointsTail);
    AppendPointRef(piece->endPoint, lists.KeptPointsHead, lists.KeptPointsTail);
}

// An edge may lie in several faces of the other operand, some beyond an
// opening it spans: a piece takes R and S among those that hold its test
// point, in the same order, and keeps the edge's where none does.
EdgeUnderWay HoldingFaces(const EdgeUnderWay& edge, const Vector3& t) {
    EdgeUnderWay e = edge;
    if (e.lying.size() < 2) return e;
    FaceNode *r = nullptr, *s = nullptr;
    for (FaceNode* f : e.lying)
        if (PointInFace(1, f, t) >= 0) (r ? s : r) = f;
    if (r) e.r = r, e.s = s;
    return e;
}

// The piece between its faces N and I, which bound one wedge of its solid.
bool DiscardBetween(BooleanRun& run, const EdgeUnderWay& edge, EdgeNode* piece, const Vector3& t) {
    const EdgeUnderWay e = HoldingFaces(edge, t);
    Vector3 tn, ti;
    if (!Probe(run, e.n, t, piece, e.other, tn) || !Probe(run, e.i, t, piece, e.other, ti)) return false;
    const int w = SideIn(run, e.other, tn);
    const int y = SideIn(run, e.other, ti);
    const bool samePlace = w == 0 && y == 0;
    switch (run.mode) {
        case BooleanUnion:
            if (w + y > 0) return true;
            break;
        case BooleanIntersection:
            if (w + y < 0 || (samePlace && MidpointSplits(run, e, tn, ti))) return true;
            break;
        case BooleanDifference:
            // The minuend keeps its faces where the subtrahend lies against them from outside.
            if (samePlace && (e.own == 1 || !MidpointSplits(run, e, tn, ti))) return true;
            if (e.own == 0 ? w + y > 0 : w + y < 0) return true;
            break;
        default: return false;
    }
    const Vector3& a = piece->startPoint->position;
    const Vector3& b = piece->endPoint->position;
    FaceNode* s = e.s && (FaceHasEdgeBetween(a, b, e.s) || FaceHasCollinearEdge(a, b, e.s)) ? e.s : nullptr;
    if (s && e.r) {
        Vector3 tr, ts;
        if (!Probe(run, e.r, t, piece, e.own, tr) || !Probe(run, s, t, piece, e.own, ts)) return false;
        EdgeUnderWay withS = e;
        withS.s = s;
        const int f = SideIn(run, e.own, tr);
        const int g = SideIn(run, e.own, ts);
        if (ClassifyEdgeOnTwoFaces(run, withS, piece, w, y, f, g, tn, ti)) return true;
    } else if (e.r && w * y == -1) {
        RecordFaceSwitch(piece, LeavingOnOneFace(run.mode, e.own, w == 1) == Own::N ? e.n : e.i, e.r);
    }
    KeepPiece(piece);
    return false;
}

}  // namespace

namespace {

// More than two faces of the other operand hold the piece: it runs along an
// edge where shells of the other touch.
bool OtherShellsTouchAlong(const EdgeUnderWay& e, const Vector3& t) {
    if (e.lying.size() < 3) return false;
    return std::count_if(e.lying.begin(), e.lying.end(), [&t](FaceNode* f) { return PointInFace(1, f, t) >= 0; }) > 2;
}

}  // namespace

// Where shells of either solid touch along the piece, the result's material
// round it tells which of its faces keep it.
bool DiscardOnSurface(BooleanRun& run, const EdgeUnderWay& edge, EdgeNode* piece, const Vector3& t) {
    if (!edge.n || !edge.i) return false;  // an open edge has no sides to ask
    const auto further = run.furtherFaces.find(edge.edge);
    const bool ownTouch = further != run.furtherFaces.end();
    if (!ownTouch && !OtherShellsTouchAlong(edge, t)) return DiscardBetween(run, edge, piece, t);
    std::vector<FaceNode*> faces{edge.n, edge.i};
    if (ownTouch) faces.insert(faces.end(), further->second.begin(), further->second.end());
    const FacesRoundPiece judged = JudgeFacesRoundPiece(run, edge, faces, piece, t);
    if (!judged.told) return DiscardBetween(run, edge, piece, t);
    if (judged.keep.empty()) return true;
    for (FaceNode* face : judged.letGo) RecordFaceSwitch(piece, face, nullptr);
    KeepPiece(piece);
    return false;
}

void ClassifyPendingPieces(BooleanRun& run, const EdgeUnderWay& e) {
    BooleanWorkingLists& w = booleanLists();
    for (PendingPiece* piece = w.PendingPiecesHead; piece; piece = piece == w.PendingPiecesTail ? nullptr : piece->next) {
        const int c = SideIn(run, e.other, piece->midpoint);
        bool discard = DiscardsBySide(run.mode, e.own, c);
        if (c == 0) discard = DiscardOnSurface(run, e, piece->edge, piece->midpoint);
        if (run.Failed()) break;
        if (!discard) continue;
        const bool first = piece == w.PendingPiecesHead;
        const bool last = piece == w.PendingPiecesTail;
        DiscardPiece(run, piece->edge, first ? piece->start : nullptr, last ? piece->end : nullptr);
    }
    FreeList(w.PendingPiecesHead, w.PendingPiecesTail);
}

}  // namespace kiv
