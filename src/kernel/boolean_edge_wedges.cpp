#include "kernel/boolean_edge_wedges.h"

#include <algorithm>
#include <cmath>

#include "geometry/face_probe_points.h"
#include "geometry/point_in_face.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_probe_reach.h"
#include "protocol/point_in_solid.h"

namespace kiv {

namespace {

// Half-planes round the piece closer than this in angle are one.
constexpr Extended SameAngle = 1e-9L;

// A face as a half-plane from the piece: the unit direction into it, square
// to the piece, and how far a probe into it went.
struct HalfPlane {
    FaceNode* face;
    bool own;
    // A face of the other operand running on beyond the piece: no edge of
    // its own lies there to hold it.
    bool through = false;
    Vector3 into;
    Extended reach = 0, angle = 0;
};

// The half-plane of the face beside t; false where no probe finds the face there.
bool HalfPlaneOf(BooleanRun& run, FaceNode* face, size_t against, const EdgeNode* piece, const Vector3& t,
                 const Vector3& axis, HalfPlane& half) {
    Vector3 inside;
    if (!PointInFaceNearEdge(face, t, piece->startPoint->position, piece->endPoint->position, inside)) return false;
    inside = ProbeWithinReach(run, against, face, t, inside);
    Vector3 off = inside - t;
    off = off - VecDot(off, axis) * axis;
    half.reach = VecLength(off);
    if (!(half.reach > 0)) return false;
    half.face = face;
    half.into = (1 / half.reach) * off;
    return true;
}

// Every face round the piece as half-planes by angle: the piece's own faces,
// and the other operand's faces the piece lies in, on one side or on both.
bool HalfPlanesRound(BooleanRun& run, const EdgeUnderWay& e, const std::vector<FaceNode*>& faces,
                     const EdgeNode* piece, const Vector3& t, const Vector3& axis, std::vector<HalfPlane>& round) {
    for (FaceNode* face : faces) {
        HalfPlane half{};
        if (!HalfPlaneOf(run, face, e.other, piece, t, axis, half)) return false;
        half.own = true;
        round.push_back(half);
    }
    for (FaceNode* face : e.lying) {
        HalfPlane half{};
        if (PointInFace(1, face, t) < 0 || !HalfPlaneOf(run, face, e.own, piece, t, axis, half)) continue;
        half.through = PointInFace(1, face, t - half.reach * half.into) == 1;
        round.push_back(half);
        if (half.through) {
            half.into = -half.into;
            round.push_back(half);
        }
    }
    const Vector3 u = round.front().into, v = Cross(axis, u);
    for (HalfPlane& h : round) h.angle = std::atan2(VecDot(h.into, v), VecDot(h.into, u));
    std::sort(round.begin(), round.end(), [](const HalfPlane& a, const HalfPlane& b) { return a.angle < b.angle; });
    return true;
}

// The half-planes grouped where they coincide: the first of each group.
std::vector<size_t> Groups(const std::vector<HalfPlane>& round) {
    std::vector<size_t> starts;
    for (size_t k = 0; k < round.size(); ++k)
        if (k == 0 || round[k].angle - round[k - 1].angle >= SameAngle) starts.push_back(k);
    // The last group may close the turn onto the first.
    if (starts.size() > 1 && round.front().angle + 2 * Pi - round.back().angle < SameAngle) {
        const size_t last = starts.back();
        starts.pop_back();
        starts.front() = last;
    }
    return starts;
}

// Whether the own solid fills the side of the face turned `towards`.
bool FilledBeside(const HalfPlane& face, const Vector3& axis, Extended towards) {
    return towards * VecDot(face.face->plane.normal, Cross(axis, face.into)) < 0;
}

bool InResult(int32_t mode, size_t own, bool ownFilled, bool otherFilled) {
    switch (mode) {
        case BooleanUnion: return ownFilled || otherFilled;
        case BooleanIntersection: return ownFilled && otherFilled;
        default: return own == 0 ? ownFilled && !otherFilled : otherFilled && !ownFilled;
    }
}

// Per sector after each group of half-planes: whether the result fills it,
// the own solid told by the own faces beside it, the other by a sample; false
// where those faces disagree or the sample falls on a surface.
bool FilledSectors(BooleanRun& run, const EdgeUnderWay& e, const std::vector<HalfPlane>& round,
                   const std::vector<size_t>& starts, const Vector3& axis, const Vector3& t,
                   std::vector<bool>& filled) {
    const size_t n = starts.size(), count = round.size();
    Extended reach = INFINITY;
    for (const HalfPlane& h : round) reach = std::min(reach, h.reach);
    filled.assign(n, false);
    for (size_t g = 0; g < n; ++g) {
        const size_t from = starts[g], to = starts[(g + 1) % n];
        size_t before = (to + count - 1) % count, after = to;
        while (!round[before].own) before = (before + count - 1) % count;
        while (!round[after].own) after = (after + 1) % count;
        const bool ownFilled = FilledBeside(round[before], axis, 1);
        if (FilledBeside(round[after], axis, -1) != ownFilled) return false;
        Extended gap = round[to].angle - round[from].angle;
        if (gap <= 0) gap += 2 * Pi;
        const Vector3& a = round[from].into;
        const Vector3 sample = t + (reach / 2) * (std::cos(gap / 2) * a + std::sin(gap / 2) * Cross(axis, a));
        const int side = PointInSolid(run.operands[e.other], sample, run.faces[e.other]);
        if (side != 1 && side != -1) return false;
        filled[g] = InResult(run.mode, e.own, ownFilled, side == 1);
    }
    return true;
}

}  // namespace

FacesRoundPiece JudgeFacesRoundPiece(BooleanRun& run, const EdgeUnderWay& e, const std::vector<FaceNode*>& faces,
                                     const EdgeNode* piece, const Vector3& t) {
    const Vector3 axis = Unit(piece->endPoint->position - piece->startPoint->position);
    std::vector<HalfPlane> round;
    if (!HalfPlanesRound(run, e, faces, piece, t, axis, round)) return {};
    const std::vector<size_t> starts = Groups(round);
    std::vector<bool> filled;
    if (starts.size() < 2 || !FilledSectors(run, e, round, starts, axis, t, filled)) return {};
    // A face stays where the result begins or ends at its half-plane.
    FacesRoundPiece judged;
    const size_t n = starts.size();
    for (size_t g = 0; g < n; ++g) {
        const size_t from = starts[g], to = starts[(g + 1) % n];
        bool ownThere = false, otherEnds = false;
        for (size_t k = from; k != to; k = (k + 1) % round.size()) {
            ownThere = ownThere || round[k].own;
            otherEnds = otherEnds || (!round[k].own && !round[k].through);
        }
        const bool bounds = filled[g] != filled[(g + n - 1) % n];
        // Where the result's boundary is the other's alone, the other's edge
        // holds it; where it is both operands', the first operand's.
        if (bounds && !ownThere && !otherEnds) return {};
        const bool keep = bounds && !(otherEnds && e.own == 1);
        for (size_t k = from; k != to; k = (k + 1) % round.size())
            if (round[k].own) (keep ? judged.keep : judged.letGo).push_back(round[k].face);
    }
    judged.told = true;
    return judged;
}

}  // namespace kiv
