#include "kernel/boolean_contact_moves.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/list.h"
#include "core/pointer_table.h"

namespace kiv {

namespace {

// How far a settled face may bend beyond what it did: well within the
// engine's own tolerance at the run's scale.
constexpr Extended AllowedBend = Epsilon / 4;

// The point nearest to x on every plane; false when they do not meet near x.
bool OnEveryPlane(const Vector3& x, const std::vector<UnitPlane>& planes, Vector3& at) {
    // The normals made orthonormal, each plane's condition solved in turn.
    std::vector<Vector3> basis;
    std::vector<Extended> shift;
    for (const UnitPlane& plane : planes) {
        Vector3 u = plane.normal;
        for (const Vector3& b : basis) u = u - VecDot(u, b) * b;
        const Extended length = VecLength(u);
        Extended rest = plane.d - VecDot(plane.normal, x);
        for (size_t j = 0; j < basis.size(); ++j) rest -= shift[j] * VecDot(plane.normal, basis[j]);
        if (length < 1e-6L) {
            // Parallel to the ones before: it must agree with them.
            if (std::fabs(rest) > AlreadyTouching) return false;
            continue;
        }
        basis.push_back((1 / length) * u);
        shift.push_back(rest / length);
    }
    at = x;
    for (size_t j = 0; j < basis.size(); ++j) at = at + shift[j] * basis[j];
    return true;
}

// Where each corner in contact would rest on its own: `meets` for those whose
// planes meet near it, `moving` for those that are not there yet.
struct Targets {
    std::vector<Vector3> at;
    std::vector<bool> meets, moving;
    bool any = false;
};

Targets TargetsOf(const ContactRests& r, Extended tolerance) {
    Targets t;
    const size_t n = r.corners.size();
    t.at.resize(n);
    t.meets.assign(n, false);
    t.moving.assign(n, false);
    for (size_t k = 0; k < n; ++k) {
        if (r.rests[k].empty()) continue;
        const Vector3& x = r.corners[k]->position;
        if (!OnEveryPlane(x, r.rests[k], t.at[k])) continue;
        const Extended distance = VecLength(t.at[k] - x);
        // Each plane lies within the tolerance, so where three meet lies within √3 of it.
        if (distance >= std::sqrt(Extended{3}) * tolerance) continue;
        t.meets[k] = true;
        if (distance > AlreadyTouching) t.moving[k] = t.any = true;
    }
    return t;
}

// A small turn about a centre and a shift, applied as the linear map
// x -> x + turn × (x - centre) + shift, under which every plane stays a plane.
struct SmallMotion {
    Vector3 turn, shift, centre;
    Vector3 operator()(const Vector3& x) const { return x + Cross(turn, x - centre) + shift; }
    // A plane's normal under the map, as long as it was: the rows of the map's
    // cofactor matrix applied to it.
    Vector3 Normal(const Vector3& n) const {
        const Vector3 r0{1, -turn.z, turn.y}, r1{turn.z, 1, -turn.x}, r2{-turn.y, turn.x, 1};
        const Vector3 m{VecDot(Cross(r1, r2), n), VecDot(Cross(r2, r0), n), VecDot(Cross(r0, r1), n)};
        return (VecLength(n) / VecLength(m)) * m;
    }
};

// The spread of the face's corners across its plane, before the move (on
// the plane it had) and after it (on its normal now); gives the level midway
// between the corners after the move.
Extended Spreads(const FaceNode* face, const Plane& was, const PointerTable<PointNode, Vector3>& before,
                 Extended& spreadBefore, Extended& spreadAfter) {
    const Extended length = VecLength(face->plane.normal);
    Extended low = INFINITY, high = -INFINITY, lowBefore = INFINITY, highBefore = -INFINITY;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        for (const PointNode* p : {use->edge->startPoint, use->edge->endPoint}) {
            const Extended level = VecDot(face->plane.normal, p->position);
            low = std::min(low, level);
            high = std::max(high, level);
            const Vector3* at = before.Find(p);
            const Extended levelBefore = VecDot(was.normal, at ? *at : p->position);
            lowBefore = std::min(lowBefore, levelBefore);
            highBefore = std::max(highBefore, levelBefore);
        }
    if (low > high || length == 0) return face->plane.d;
    spreadBefore = (highBefore - lowBefore) / length;
    spreadAfter = (high - low) / length;
    return (low + high) / 2;
}

// Moves the corners; false, with everything as it was, when a face would
// bend. Moved one by one, a face's plane keeps its normal and lies midway
// between its corners; moved as a whole by a motion, the plane moves with
// them, so that the corners on it stay there even on a face that was not
// quite flat.
bool Apply(Objektdaten* o, const std::vector<std::pair<PointNode*, Vector3>>& moves, const SmallMotion* motion,
           MovedCorners& moved) {
    PointerTable<PointNode, Vector3> before;  // where each moved corner was
    for (const auto& [corner, to] : moves) {
        before[corner] = corner->position;
        moved.Moved(corner, corner->position);
        corner->position = to;
    }
    bool bent = false;
    for (FaceNode* face : Walk(o->firstFace, o->lastFace)) {
        bool touched = motion != nullptr;
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
            touched = touched || before.Contains(use->edge->startPoint) || before.Contains(use->edge->endPoint);
        if (!touched) continue;
        const Plane was = face->plane;
        moved.Refitted(face, was);
        const Extended lengthSquared = VecDot(was.normal, was.normal);
        if (motion && lengthSquared > 0) face->plane.normal = motion->Normal(was.normal);
        Extended spreadBefore = 0, spreadAfter = 0;
        const Extended midway = Spreads(face, was, before, spreadBefore, spreadAfter);
        face->plane.d = motion && lengthSquared > 0
                            ? VecDot(face->plane.normal, (*motion)((was.d / lengthSquared) * was.normal))
                            : midway;
        if (spreadAfter > spreadBefore + 2 * AllowedBend) bent = true;
    }
    if (bent) moved.Revert();
    return !bent;
}

bool ApplyCornerByCorner(const ContactRests& r, const Targets& t, Objektdaten* o, MovedCorners& moved) {
    std::vector<std::pair<PointNode*, Vector3>> moves;
    for (size_t k = 0; k < r.corners.size(); ++k)
        if (t.moving[k]) moves.push_back({r.corners[k], t.at[k]});
    return Apply(o, moves, nullptr, moved);
}

// The move every moving corner shares, when they move alike and it keeps
// the corners already in contact on their faces.
bool CommonMove(const ContactRests& r, const Targets& t, Vector3& common) {
    bool first = true;
    for (size_t k = 0; k < r.corners.size(); ++k) {
        if (!t.moving[k]) continue;
        const Vector3 move = t.at[k] - r.corners[k]->position;
        if (first) common = move, first = false;
        else if (VecLength(move - common) > AllowedBend) return false;
    }
    if (first) return false;
    for (size_t k = 0; k < r.corners.size(); ++k) {
        if (!t.meets[k] || t.moving[k]) continue;
        for (const UnitPlane& plane : r.rests[k])
            if (std::fabs(plane.Off(r.corners[k]->position + common)) > AllowedBend) return false;
    }
    return true;
}

// Every corner of the object, moved by the map; false when one would move
// farther than a contact may.
template <class Map>
bool WholeMoves(const Objektdaten* o, Map map, Extended limit, std::vector<std::pair<PointNode*, Vector3>>& moves) {
    for (PointNode* p : Walk(o->firstPoint, o->lastPoint)) {
        const Vector3 to = map(p->position);
        if (VecLength(to - p->position) >= limit) return false;
        moves.push_back({p, to});
    }
    return true;
}

// Solves the n × n system in place by elimination with row pivoting; false
// when it is singular.
template <size_t N> bool SolveSmall(Extended (&a)[N][N], Extended (&b)[N], Extended (&x)[N]) {
    for (size_t c = 0; c < N; ++c) {
        size_t pivot = c;
        for (size_t r = c + 1; r < N; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        if (a[pivot][c] == 0) return false;
        std::swap(a[c], a[pivot]);
        std::swap(b[c], b[pivot]);
        for (size_t r = c + 1; r < N; ++r) {
            const Extended f = a[r][c] / a[c][c];
            for (size_t k = c; k < N; ++k) a[r][k] -= f * a[c][k];
            b[r] -= f * b[c];
        }
    }
    for (size_t c = N; c-- > 0;) {
        Extended sum = b[c];
        for (size_t k = c + 1; k < N; ++k) sum -= a[c][k] * x[k];
        x[c] = sum / a[c][c];
    }
    return true;
}

// A turn costs as much as a shift ten times the distance it carries the
// object's far side: the fit turns only as far as the contacts need.
constexpr Extended TurnWeight = 10;

// The small motion that brings every corner in contact onto all its planes,
// the least one by the weights above; false when no such motion fits them.
bool FitSmallMotion(const ContactRests& r, const Targets& t, Extended size, SmallMotion& motion) {
    Vector3 centre{0, 0, 0};
    size_t count = 0;
    for (size_t k = 0; k < r.corners.size(); ++k)
        if (t.meets[k]) centre = centre + r.corners[k]->position, ++count;
    if (count == 0 || !(size > 0)) return false;
    centre = (1 / Extended(count)) * centre;
    const Extended turnScale = 1 / (TurnWeight * size);
    // Normal equations of the rows [(r × n)·turnScale, n] · [w, shift] = d - n·x.
    Extended m[6][6] = {}, rhs[6] = {}, y[6] = {};
    for (size_t k = 0; k < r.corners.size(); ++k) {
        if (!t.meets[k]) continue;
        const Vector3& x = r.corners[k]->position;
        for (const UnitPlane& plane : r.rests[k]) {
            const Vector3 turnPart = turnScale * Cross(x - centre, plane.normal);
            const Extended row[6] = {turnPart.x, turnPart.y, turnPart.z, plane.normal.x, plane.normal.y,
                                     plane.normal.z};
            const Extended off = -plane.Off(x);
            for (size_t i = 0; i < 6; ++i) {
                rhs[i] += row[i] * off;
                for (size_t j = 0; j < 6; ++j) m[i][j] += row[i] * row[j];
            }
        }
    }
    // A little damping leaves what the contacts do not fix at rest.
    Extended trace = 0;
    for (size_t i = 0; i < 6; ++i) trace += m[i][i];
    for (size_t i = 0; i < 6; ++i) m[i][i] += 1e-12L * trace;
    if (!SolveSmall(m, rhs, y)) return false;
    motion = {turnScale * Vector3{y[0], y[1], y[2]}, {y[3], y[4], y[5]}, centre};
    for (size_t k = 0; k < r.corners.size(); ++k) {
        if (!t.meets[k]) continue;
        const Vector3 to = motion(r.corners[k]->position);
        for (const UnitPlane& plane : r.rests[k])
            if (std::fabs(plane.Off(to)) > AllowedBend) return false;
    }
    return true;
}

// Whether some edge of the object rests with both ends on one face of the
// other: an edge or a face lying along the other's surface. Corners that meet
// it only here and there, as curved surfaces do by chance, are no reason to
// turn the whole object and stir every other contact it has.
bool RestsAlongAFace(const Objektdaten* o, const ContactRests& r, const Targets& t) {
    PointerTable<PointNode, size_t> index;
    for (size_t k = 0; k < r.corners.size(); ++k)
        if (t.meets[k]) index[r.corners[k]] = k;
    for (const EdgeNode* e : Walk(o->firstEdge, o->lastEdge)) {
        const size_t* a = index.Find(e->startPoint);
        const size_t* b = index.Find(e->endPoint);
        if (!a || !b) continue;
        for (const UnitPlane& p : r.rests[*a])
            for (const UnitPlane& q : r.rests[*b])
                if (p.face == q.face) return true;
    }
    return false;
}

Extended BoxDiagonal(const Objektdaten* o) {
    return VecLength(Vector3{o->xMax - o->xMin, o->yMax - o->yMin, o->zMax - o->zMin});
}

}  // namespace

void MovedCorners::Moved(PointNode* point, const Vector3& was) { corners_.push_back({point, was, {}}); }

void MovedCorners::Refitted(FaceNode* face, const Plane& was) { planes_.push_back({face, was, {}}); }

void MovedCorners::Keep() {
    for (Corner& c : corners_) c.now = c.point->position;
    for (FacePlane& f : planes_) f.now = f.face->plane;
}

void MovedCorners::Undo() const {
    for (const Corner& c : corners_) c.point->position = c.was;
    for (const FacePlane& f : planes_) f.face->plane = f.was;
}

void MovedCorners::Redo() const {
    for (const Corner& c : corners_) c.point->position = c.now;
    for (const FacePlane& f : planes_) f.face->plane = f.now;
}

void MovedCorners::Revert() {
    Undo();
    corners_.clear();
    planes_.clear();
}

ContactWays MoveOntoRests(Objektdaten* o, const ContactRests& rests, Extended tolerance, ContactWays allowed,
                          MovedCorners& moved) {
    const Targets t = TargetsOf(rests, tolerance);
    if (!t.any) return 0;
    if ((allowed & CornerByCorner) && ApplyCornerByCorner(rests, t, o, moved)) return moved.Keep(), CornerByCorner;
    const Extended limit = std::sqrt(Extended{3}) * tolerance;
    std::vector<std::pair<PointNode*, Vector3>> moves;
    Vector3 common;
    if ((allowed & Shifted) && CommonMove(rests, t, common)) {
        const SmallMotion shift{{0, 0, 0}, common, {0, 0, 0}};
        if (WholeMoves(o, shift, limit, moves) && Apply(o, moves, &shift, moved)) return moved.Keep(), Shifted;
        moves.clear();
    }
    SmallMotion motion;
    if ((allowed & Turned) && RestsAlongAFace(o, rests, t) && FitSmallMotion(rests, t, BoxDiagonal(o), motion) &&
        WholeMoves(o, motion, limit, moves) && Apply(o, moves, &motion, moved))
        return moved.Keep(), Turned;
    return 0;
}

}  // namespace kiv
