#include "kernel/boolean_contact_moves.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/list.h"
#include "core/pointer_table.h"

namespace kiv {

namespace {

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
            // Parallel to the ones before: it must agree with them, as far as
            // a face may bend (a crossing of edges in a face nearly flush on
            // the other's gives a plane of its own a hair off the face's).
            if (std::fabs(rest) > AllowedBend) return false;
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

// A corner whose planes meet farther than the tolerance from where it was
// built does not settle.
Targets TargetsOf(const ContactRests& r, Extended tolerance, const CornerOrigins& origins) {
    Targets t;
    const size_t n = r.corners.size();
    t.at.resize(n);
    t.meets.assign(n, false);
    t.moving.assign(n, false);
    for (size_t k = 0; k < n; ++k) {
        if (r.rests[k].empty()) continue;
        const Vector3& x = r.corners[k]->position;
        if (!OnEveryPlane(x, r.rests[k], t.at[k])) continue;
        if (VecLength(t.at[k] - origins.Of(r.corners[k])) > tolerance) continue;
        t.meets[k] = true;
        if (VecLength(t.at[k] - x) > AlreadyTouching) t.moving[k] = t.any = true;
    }
    return t;
}

// A small turn about a centre and a shift, applied as the linear map
// x -> x + turn × (x - centre) + shift, under which every plane stays a plane.
struct SmallMotion {
    Vector3 turn, shift, centre;
    bool Turns() const { return turn.x != 0 || turn.y != 0 || turn.z != 0; }
    // A shift alone adds nothing more to the last digit.
    Vector3 operator()(const Vector3& x) const { return Turns() ? x + Cross(turn, x - centre) + shift : x + shift; }
    // A plane's normal under the map, as long as it was: the rows of the map's
    // cofactor matrix applied to it.
    Vector3 Normal(const Vector3& n) const {
        const Vector3 r0{1, -turn.z, turn.y}, r1{turn.z, 1, -turn.x}, r2{-turn.y, turn.x, 1};
        const Vector3 m{VecDot(Cross(r1, r2), n), VecDot(Cross(r2, r0), n), VecDot(Cross(r0, r1), n)};
        return (VecLength(n) / VecLength(m)) * m;
    }
};

// The spread of the face's corners across its plane, before the move (on
// the plane it had, and no more than its corners as built spread there:
// rounds of moves must not add up to a bend) and after it (on its normal
// now); gives the level midway between the corners after the move.
Extended Spreads(const FaceNode* face, const Plane& was, const PointerTable<PointNode, Vector3>& before,
                 const CornerOrigins& origins, Extended& spreadBefore, Extended& spreadAfter) {
    const Extended length = VecLength(face->plane.normal);
    Extended low = INFINITY, high = -INFINITY, lowBefore = INFINITY, highBefore = -INFINITY;
    Extended lowBuilt = INFINITY, highBuilt = -INFINITY;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        for (const PointNode* p : {use->edge->startPoint, use->edge->endPoint}) {
            const Extended level = VecDot(face->plane.normal, p->position);
            low = std::min(low, level);
            high = std::max(high, level);
            const Vector3* at = before.Find(p);
            const Vector3 wasAt = at ? *at : p->position;
            const Extended levelBefore = VecDot(was.normal, wasAt);
            lowBefore = std::min(lowBefore, levelBefore);
            highBefore = std::max(highBefore, levelBefore);
            const Extended levelBuilt = VecDot(was.normal, origins.Moved(p) ? origins.Of(p) : wasAt);
            lowBuilt = std::min(lowBuilt, levelBuilt);
            highBuilt = std::max(highBuilt, levelBuilt);
        }
    if (low > high || length == 0) return face->plane.d;
    spreadBefore = std::min(highBefore - lowBefore, highBuilt - lowBuilt) / length;
    spreadAfter = (high - low) / length;
    return (low + high) / 2;
}

// The normal, as long as the one given and near it, of the plane that the
// face's corners lie nearest to: n + a·u + b·v, u and v across n, fitted
// about the corners' centre.
Vector3 NearestNormal(const FaceNode* face, const Vector3& normal) {
    const Extended length = VecLength(normal);
    const Vector3 n = (1 / length) * normal;
    const Vector3 helper = std::fabs(n.x) < 0.6L ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    const Vector3 u = (1 / VecLength(Cross(n, helper))) * Cross(n, helper), v = Cross(n, u);
    std::vector<Vector3> corners;
    Vector3 centre{0, 0, 0};
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        for (const PointNode* p : {use->edge->startPoint, use->edge->endPoint})
            corners.push_back(p->position), centre = centre + p->position;
    if (corners.size() < 3) return normal;
    centre = (1 / Extended(corners.size())) * centre;
    // Least squares of n·q + a·u·q + b·v·q over q = p - centre.
    Extended uu = 0, uv = 0, vv = 0, un = 0, vn = 0;
    for (const Vector3& p : corners) {
        const Vector3 q = p - centre;
        const Extended qu = VecDot(u, q), qv = VecDot(v, q), qn = VecDot(n, q);
        uu += qu * qu, uv += qu * qv, vv += qv * qv, un += qu * qn, vn += qv * qn;
    }
    const Extended det = uu * vv - uv * uv;
    if (!(det > 0)) return normal;
    const Extended a = -(vv * un - uv * vn) / det, b = -(uu * vn - uv * un) / det;
    const Vector3 fitted = n + a * u + b * v;
    return (length / VecLength(fitted)) * fitted;
}

// Moves every corner by the motion, and each face's plane with them, so that
// the corners on it stay there even on a face that was not quite flat: a
// motion bends no face, and stands.
void ApplyMotion(Objektdaten* o, const std::vector<std::pair<PointNode*, Vector3>>& moves, const SmallMotion& motion,
                 MovedCorners& moved, CornerOrigins& origins) {
    moved.BeforeWhole();
    origins.Reserve(moves.size());
    for (const auto& [corner, to] : moves) {
        origins.Note(corner, corner->position);
        corner->position = to;
    }
    for (FaceNode* face : Walk(o->firstFace, o->lastFace)) {
        const Plane was = face->plane;
        const Extended lengthSquared = VecDot(was.normal, was.normal);
        if (lengthSquared == 0) continue;
        if (motion.Turns()) face->plane.normal = motion.Normal(was.normal);
        face->plane.d = VecDot(face->plane.normal, motion((was.d / lengthSquared) * was.normal));
    }
    if (!motion.Turns()) moved.NoteShift(motion.shift);
}

// Moves the corners one by one; false, with everything as it was, when a
// face would bend. A face's plane keeps its normal, or turns as little as
// fits its corners, and lies midway between them.
bool ApplyCornerMoves(Objektdaten* o, const std::vector<std::pair<PointNode*, Vector3>>& moves, MovedCorners& moved,
                      CornerOrigins& origins) {
    PointerTable<PointNode, Vector3> before;  // where each moved corner was
    for (const auto& [corner, to] : moves) {
        before[corner] = corner->position;
        moved.Moved(corner, corner->position);
        corner->position = to;
    }
    bool bent = false;
    for (FaceNode* face : Walk(o->firstFace, o->lastFace)) {
        bool touched = false;
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
            touched = touched || before.Contains(use->edge->startPoint) || before.Contains(use->edge->endPoint);
        if (!touched) continue;
        const Plane was = face->plane;
        moved.Refitted(face, was);
        const Extended lengthSquared = VecDot(was.normal, was.normal);
        Extended spreadBefore = 0, spreadAfter = 0;
        Extended midway = Spreads(face, was, before, origins, spreadBefore, spreadAfter);
        // The face may stay flat but turn a little, as a face brought flush on
        // a face it lay slightly turned on.
        if (lengthSquared > 0 && spreadAfter > spreadBefore + 2 * AllowedBend) {
            face->plane.normal = NearestNormal(face, was.normal);
            midway = Spreads(face, was, before, origins, spreadBefore, spreadAfter);
        }
        face->plane.d = midway;
        if (spreadAfter > spreadBefore + 2 * AllowedBend) bent = true;
    }
    if (bent) {
        moved.Revert();
        return false;
    }
    // Only a move that stands counts as one: a corner a refused way touched is where it was built.
    for (const auto& [corner, to] : moves) origins.Note(corner, *before.Find(corner));
    return true;
}

bool ApplyCornerByCorner(const ContactRests& r, const Targets& t, Objektdaten* o, MovedCorners& moved,
                         CornerOrigins& origins) {
    std::vector<std::pair<PointNode*, Vector3>> moves;
    for (size_t k = 0; k < r.corners.size(); ++k)
        if (t.moving[k]) moves.push_back({r.corners[k], t.at[k]});
    return ApplyCornerMoves(o, moves, moved, origins);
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

// A face nearly flush on a face of the other but tilted past what its
// corners may be moved to mend: the shift along the other's normal that
// leaves its corners in contact on one side, the nearest at rest, so that it
// no longer crosses that face within the tolerance. Planes through edges
// parallel to that face are passed over. False unless every other rest is
// parallel to it and a corner must move.
bool OneSidedShift(const ContactRests& r, Vector3& shift) {
    const UnitPlane* face = nullptr;
    for (const std::vector<UnitPlane>& rests : r.rests)
        for (const UnitPlane& plane : rests)
            if (!face && IsFacePlane(plane)) face = &plane;
    if (!face) return false;
    Extended lowest = INFINITY;
    for (size_t k = 0; k < r.corners.size(); ++k)
        for (const UnitPlane& plane : r.rests[k]) {
            if (SamePlane(plane, *face)) lowest = std::min(lowest, plane.Off(r.corners[k]->position));
            else if (!NearlyParallel(plane.normal, face->normal)) return false;
        }
    if (!(std::fabs(lowest) > AlreadyTouching)) return false;
    shift = -lowest * face->normal;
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

// The small motion that brings every corner in contact onto all its planes
// and, among those, moves the object's corners least in the sum of their
// squared moves, so that no free corner swings farther than the contacts
// need; false when no such motion fits them.
bool FitSmallMotion(const Objektdaten* o, const ContactRests& r, const Targets& t, SmallMotion& motion) {
    Vector3 centre{0, 0, 0};
    size_t count = 0;
    for (const PointNode* p : Walk(o->firstPoint, o->lastPoint)) centre = centre + p->position, ++count;
    if (count == 0) return false;
    centre = (1 / Extended(count)) * centre;
    // About the centre the sum of the squared moves is w·M·w + count·|shift|²,
    // M = Σ |x - c|² I - (x - c)(x - c)ᵀ.
    Extended m[6][6] = {}, rhs[6] = {}, y[6] = {};
    for (const PointNode* p : Walk(o->firstPoint, o->lastPoint)) {
        const Vector3 x = p->position - centre;
        const Extended c[3] = {x.x, x.y, x.z}, lengthSquared = VecDot(x, x);
        for (size_t i = 0; i < 3; ++i)
            for (size_t j = 0; j < 3; ++j) m[i][j] += (i == j ? lengthSquared : 0) - c[i] * c[j];
    }
    for (size_t i = 3; i < 6; ++i) m[i][i] = Extended(count);
    // The contacts, as rows [(x - c) × n, n] · [w, shift] = d - n·x, weigh so
    // much more that they hold to far below the bend a face may take.
    const Extended weight = 1e6L * Extended(count);
    bool any = false;
    for (size_t k = 0; k < r.corners.size(); ++k) {
        if (!t.meets[k]) continue;
        const Vector3& x = r.corners[k]->position;
        for (const UnitPlane& plane : r.rests[k]) {
            const Vector3 turnPart = Cross(x - centre, plane.normal);
            const Extended row[6] = {turnPart.x, turnPart.y, turnPart.z, plane.normal.x, plane.normal.y,
                                     plane.normal.z};
            const Extended off = -plane.Off(x);
            for (size_t i = 0; i < 6; ++i) {
                rhs[i] += weight * row[i] * off;
                for (size_t j = 0; j < 6; ++j) m[i][j] += weight * row[i] * row[j];
            }
            any = true;
        }
    }
    if (!any || !SolveSmall(m, rhs, y)) return false;
    motion = {{y[0], y[1], y[2]}, {y[3], y[4], y[5]}, centre};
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

// The whole object moved by the motion; false, with nothing moved, when a
// corner, resting or free, would end farther than the tolerance from where it
// was built.
bool MoveWhole(Objektdaten* o, const SmallMotion& motion, Extended tolerance, MovedCorners& moved,
               CornerOrigins& origins) {
    std::vector<std::pair<PointNode*, Vector3>> moves;
    moves.reserve(size_t(std::max(o->pointCount, 0)));
    for (PointNode* p : Walk(o->firstPoint, o->lastPoint)) {
        const Vector3 to = motion(p->position);
        if (VecLength(to - origins.Of(p)) > tolerance) return false;
        moves.push_back({p, to});
    }
    ApplyMotion(o, moves, motion, moved, origins);
    return true;
}

// The whole object turned a little and shifted onto its rests.
bool Turn(Objektdaten* o, const ContactRests& r, const Targets& t, Extended tolerance, MovedCorners& moved,
          CornerOrigins& origins) {
    SmallMotion motion;
    return RestsAlongAFace(o, r, t) && FitSmallMotion(o, r, t, motion) &&
           MoveWhole(o, motion, tolerance, moved, origins);
}

// The rests less the planes each corner already lies on as built: a turn
// that cannot keep a corner on a face it merely touches, a tilted edge's end
// on the side of the box it rests across, may still bring the contacts that
// gape home. A touch the settling made stays, or the next round would undo it.
ContactRests WithoutTouches(const ContactRests& r, const CornerOrigins& origins) {
    ContactRests loose{r.corners, {}};
    loose.rests.resize(r.rests.size());
    for (size_t k = 0; k < r.corners.size(); ++k)
        for (const UnitPlane& plane : r.rests[k])
            if (origins.Moved(r.corners[k]) || std::fabs(plane.Off(r.corners[k]->position)) > AlreadyTouching)
                loose.rests[k].push_back(plane);
    return loose;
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
    shift_.reset();
}

ContactWays MoveOntoRests(Objektdaten* o, const ContactRests& rests, Extended tolerance, ContactWays allowed,
                          bool letGoTouches, MovedCorners& moved, CornerOrigins& origins) {
    const Targets t = TargetsOf(rests, tolerance, origins);
    if ((allowed & CornerByCorner) && t.any && ApplyCornerByCorner(rests, t, o, moved, origins))
        return moved.Keep(), CornerByCorner;
    Vector3 common;
    if ((allowed & Shifted) && t.any && CommonMove(rests, t, common) &&
        MoveWhole(o, {{0, 0, 0}, common, {0, 0, 0}}, tolerance, moved, origins))
        return moved.Keep(), Shifted;
    if ((allowed & Turned) && t.any && Turn(o, rests, t, tolerance, moved, origins)) return moved.Keep(), Turned;
    if ((allowed & Turned) && letGoTouches) {
        const ContactRests loose = WithoutTouches(rests, origins);
        if (loose.Any() && Turn(o, loose, TargetsOf(loose, tolerance, origins), tolerance, moved, origins))
            return moved.Keep(), Turned;
    }
    if ((allowed & Shifted) && OneSidedShift(rests, common) &&
        MoveWhole(o, {{0, 0, 0}, common, {0, 0, 0}}, tolerance, moved, origins))
        return moved.Keep(), Shifted;
    return 0;
}

}  // namespace kiv
