/*
 * Tests generating curves before a surface is built over them and lays the point rings of pipe
 * surfaces. The polyline tests walk a chain from head to tail and work on its segments; the conoid
 * and torse checks combine them and return a status, the conoid check with its text in ErrorText,
 * the torse check through the tell callback. The ring builders place n points around one path
 * point in a frame normal to the path or taken from its osculating circle. Both keep the last
 * frame in pipeRings(), so the rings of one pipe must be built in ascending order.
 */
#include "protocol/curve_predicates.h"

#include <cmath>
#include <string>

#include "core/circles.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/splines.h"
#include "geometry/curve_chains.h"
#include "protocol/run_state.h"
#include "protocol/run_texts.h"

namespace kiv {

namespace {

// Ends the walk at the chain's own tail rather than at a null link, so a chain may be a stretch of
// a longer list.
const PointNode* After(const PointNode* p, const PointNode* last) {
    return (!p || p == last) ? nullptr : p->next;
}

// The zero vector for a vector shorter than tiny.
Vector3 UnitOrZero(const Vector3& v, Extended tiny = 0) {
    const Extended length = VecLength(v);
    if (length <= tiny || length == 0) return {};
    Vector3 u;
    VecScale(v, u, 1 / length);
    return u;
}

// The exact comparison is intended: UnitOrZero returns exact zeros as its sign for "no direction",
// and callers use this test to choose a fallback.
bool IsZero(const Vector3& v) { return v.x == 0 && v.y == 0 && v.z == 0; }

long CountPoints(ListEnds<const PointNode> chain) {
    long n = 0;
    for (const PointNode* p = chain.head; p; p = After(p, chain.tail)) ++n;
    return n;
}

}  // namespace

// ---------------------------------------------------------------- the z axis

bool PolylineCrossesAxis(ListEnds<const PointNode> chain) {
    // Needed to recognise the last segment: 3 points give 2 segments, so an axis meeting at p = 0
    // of segment 1 or at p = 1 of segment 2 is let through, while one at the middle point is a
    // crossing.
    const long segments = CountPoints(chain) - 1;
    long s = 0;
    for (const PointNode* a = chain.head; a; a = After(a, chain.tail)) {
        const PointNode* b = After(a, chain.tail);
        if (!b) break;
        ++s;
        Extended p = 0, q = 0;
        Vector3 x;
        int32_t flag = 1;
        LineLineIntersection(a->position, b->position, {0, 0, 0}, {0, 0, 1}, p, q, x, flag);
        if (flag != 0 || p < 0 || p > 1) continue;
        // The polyline's own end points may lie on the axis.
        if (s == 1 && fabsl(p) < Epsilon) continue;
        if (s == segments && fabsl(1 - p) < Epsilon) continue;
        return true;
    }
    return false;
}

// Looks at the points only, the end points included; an axis meeting inside a segment is left to
// PolylineCrossesAxis.
bool PolylineTouchesAxis(ListEnds<const PointNode> chain) {
    for (const PointNode* p = chain.head; p; p = After(p, chain.tail))
        if (fabsl(p->position.x) < Epsilon && fabsl(p->position.y) < Epsilon) return true;
    return false;
}

bool PolylineHasConstantZ(ListEnds<const PointNode> chain) {
    if (!chain.head) return true;
    // Each point is compared with the first, not with its neighbour, so a slow climb in small
    // steps does not pass as constant.
    for (const PointNode* p = chain.head; p; p = After(p, chain.tail))
        if (fabsl(p->position.z - chain.head->position.z) > Epsilon) return false;
    return true;
}

// ---------------------------------------------------------------- plane meetings

namespace {

// Where the plane meets segment AB, the ends included.
bool SegmentMeetsPlane(const Vector3& a, const Vector3& b, const Plane& plane, Vector3& meeting) {
    // The direction is b - a, so t runs from 0 at a to 1 at b and the range test below keeps the
    // meeting within the segment.
    Extended t = 0;
    int32_t parallel = 1;
    LinePlaneIntersection(a, b - a, plane, t, meeting, parallel);
    return parallel == 0 && t >= 0 && t <= 1;
}

}  // namespace

// Gives the first meeting counted from the chain's head, with segments numbered from 1. When
// notFound stays true, segmentIndex holds the number of segments tried and meeting has no usable
// value, so callers must look at notFound first.
void PlaneMeetsPolyline(ListEnds<const PointNode> chain, const Vector3& p, const Vector3& n,
                        int32_t& segmentIndex, Vector3& meeting, bool& notFound) {
    Plane plane;
    PlaneFromPointNormal(p, n, plane);
    segmentIndex = 0;
    notFound = true;
    for (const PointNode* a = chain.head; a; a = After(a, chain.tail)) {
        const PointNode* b = After(a, chain.tail);
        if (!b) return;
        ++segmentIndex;
        if (SegmentMeetsPlane(a->position, b->position, plane, meeting)) {
            notFound = false;
            return;
        }
    }
}

// Follows a meeting from call to call: previousIndex goes in as the segment found last and comes
// out as the new one, and 0 asks for the first meeting. When nothing is found, previousIndex and
// meeting keep their values.
void PlaneMeetsPolylineNearIndex(ListEnds<const PointNode> chain, const Vector3& p,
                                 const Vector3& n, int32_t& previousIndex, Vector3& meeting, bool& notFound) {
    Plane plane;
    PlaneFromPointNormal(p, n, plane);
    notFound = true;
    int32_t index = 0, best = 0;
    long bestDistance = 20000;
    Vector3 bestPoint, x;
    for (const PointNode* a = chain.head; a; a = After(a, chain.tail)) {
        const PointNode* b = After(a, chain.tail);
        if (!b) break;
        ++index;
        if (!SegmentMeetsPlane(a->position, b->position, plane, x)) continue;
        if (previousIndex == 0) {
            best = index;
            bestPoint = x;
            break;
        }
        const long distance = std::labs(static_cast<long>(previousIndex) - index);
        // The strict comparison keeps the earlier segment on a tie: with previousIndex 5 and
        // meetings in segments 3 and 7, both 2 away, segment 3 is kept.
        if (index == 1 || distance < bestDistance) {
            best = index;
            bestDistance = distance;
            bestPoint = x;
        }
    }
    if (best == 0) return;
    previousIndex = best;
    meeting = bestPoint;
    notFound = false;
}

// ---------------------------------------------------------------- conoid

namespace {

bool MeetsC2(const Vector3& p, const Vector3& n, ListEnds<const PointNode> c2, Vector3& x) {
    int32_t index = 0;
    bool notFound = true;
    PlaneMeetsPolyline(c2, p, n, index, x, notFound);
    return !notFound;
}

bool CurveParallelToPlane(ListEnds<const PointNode> chain, const Vector3& n) {
    Plane plane;
    int32_t failed = 1;
    PlaneOfPointList(chain, plane, failed);
    // The cross product vanishes when the two normals are parallel, whichever way they point. A
    // chain for which no plane is found counts as not parallel.
    return failed == 0 && VecLength(Cross(n, plane.normal)) < Epsilon;
}

std::string ParallelCurveText(const char* curve) {
    return curve + RunText("generating curve is parallel\nto the generating plane.",
                           "Leitkurve ist parallel\nzur Richtebene.");
}

// Also used with status Ok, where the text is either a warning or empty; the empty text clears an
// older message.
ConoidCurveStatus Fail(ConoidCurveStatus status, const std::string& text) {
    model().ErrorText = text;
    return status;
}

}  // namespace

ConoidCurveStatus CheckConoidCurves(ListEnds<const PointNode> c1, ListEnds<const PointNode> c2,
                                    const Vector3& directorNormal) {
    using enum ConoidCurveStatus;
    const Vector3& n = directorNormal;
    if (CurveParallelToPlane(c1, n)) return Fail(CurveParallel, ParallelCurveText("c1: "));
    if (CurveParallelToPlane(c2, n)) return Fail(CurveParallel, ParallelCurveText("c2: "));

    Vector3 x;
    // Finds the usable stretch of c1, from s to e: the first point whose director plane meets c2
    // and the unbroken run of such points after it. If points 2 to 4 of 6 meet c2, s is point 2
    // and e point 4. A surface needs at least two rulings, so s alone is refused.
    const PointNode* s = c1.head;
    while (s && !MeetsC2(s->position, n, c2, x)) s = After(s, c1.tail);
    if (!s || s == c1.tail) return Fail(Missing, MessageText(270));
    const PointNode* e = nullptr;
    for (const PointNode* p = After(s, c1.tail); p && MeetsC2(p->position, n, c2, x); p = After(p, c1.tail))
        e = p;
    if (!e) return Fail(Missing, MessageText(270));

    // Neighbouring points at the same height along n lie in one director plane.
    for (const PointNode* a = s; a != e; a = a->next)
        if (fabsl(VecDot(a->next->position - a->position, n)) < Epsilon)
            return Fail(Ok, MessageText(272));  // a warning: the conoid can be built

    for (const PointNode* p = s;; p = p->next) {
        MeetsC2(p->position, n, c2, x);
        // The curves may touch at the two ends of the stretch, where a ruling shrinks to a point,
        // but not between them.
        if (PointsEqual(x, p->position) && p != s && p != e) return Fail(CurvesCross, MessageText(273));
        if (p == e) break;
    }

    Vector3 g;
    for (const PointNode* p = s;; p = p->next) {
        MeetsC2(p->position, n, c2, x);
        const Vector3 d = x - p->position;
        if (VecLength(d) > Epsilon) {
            const Vector3 u = UnitOrZero(d);
            // The first ruling of usable length sets the direction g, and rulings shorter than
            // Epsilon are passed over. For unit vectors the cross product has the length of the
            // sine, so opposite directions count as parallel. One ruling that deviates is enough
            // for Ok.
            if (IsZero(g)) g = u;
            else if (VecLength(Cross(u, g)) > Epsilon) return Fail(Ok, std::string());
        }
        if (p == e) break;
    }
    return Fail(GeneratorsParallel, std::string());
}

// ---------------------------------------------------------------- connecting torse

namespace {

// Calls visit(A, B) for every segment; a closed chain also from its last point to its first.
template <class Visit> bool AnySegment(bool closed, ListEnds<const PointNode> chain, Visit visit) {
    for (const PointNode* a = chain.head; a; a = After(a, chain.tail)) {
        const PointNode* b = After(a, chain.tail);
        if (!b) {
            // The closing segment needs a second point: a chain A, B, C gives AB, BC and CA, but a
            // single point gives none.
            if (!closed || a == chain.head) break;
            b = chain.head;
        }
        if (visit(a->position, b->position)) return true;
    }
    return false;
}

bool CurvesShareAPoint(bool c1Closed, bool c2Closed, ListEnds<const PointNode> c1,
                       ListEnds<const PointNode> c2) {
    return AnySegment(c1Closed, c1, [&](const Vector3& a, const Vector3& b) {
        return AnySegment(c2Closed, c2, [&](const Vector3& c, const Vector3& d) {
            Extended s = 0, t = 0;
            Vector3 x;
            int32_t flag = 1;
            LineLineIntersection(a, b, c, d, s, t, x, flag);
            // Both parameters have to lie within their segments, ends included, so curves that
            // only touch at an end point share a point too.
            return flag == 0 && s >= 0 && s <= 1 && t >= 0 && t <= 1;
        });
    });
}

bool CurvesInOnePlane(ListEnds<const PointNode> c1, ListEnds<const PointNode> c2) {
    Plane e1, e2;
    int32_t failed1 = 1, failed2 = 1;
    PlaneOfPointList(c1, e1, failed1);
    PlaneOfPointList(c2, e2, failed2);
    return failed1 == 0 && failed2 == 0 && PlanesCoincide(true, e1, e2);
}

}  // namespace

TorseCurveStatus CheckTorseCurves(bool c1Closed, bool c2Closed, ListEnds<const PointNode> c1,
                                  ListEnds<const PointNode> c2, const Tell& tell) {
    const auto refuse = [&tell](TorseCurveStatus status, const std::string& text) {
        // The callback may be empty; the status is returned either way.
        if (tell) tell(RunNote(text));
        return status;
    };
    if (CurvesInOnePlane(c1, c2))
        return refuse(TorseCurveStatus::OnePlane,
                      RunText("Ruled surface, developable.\nThe planes of c1 and c2 are identical.\nIs not efficient.",
                              "Verbindungstorse.\nc1 und c2 liegen in ein und derselben Ebene.\nNicht sinnvoll."));
    if (CurvesShareAPoint(c1Closed, c2Closed, c1, c2))
        return refuse(
            TorseCurveStatus::SharedPoint,
            RunText("Ruled surface, developable.\nAt least one point is point of c1 and c2.\nNot allowed.",
                    "Verbindungstorse.\nc1 und c2 haben mindestens 1 Punkt gemeinsam.\nDerzeit nicht zugelassen."));
    return TorseCurveStatus::Ok;
}

// ---------------------------------------------------------------- pipe rings

PipeRingState& pipeRings() {
    // One state serves both ring builders and lasts between calls.
    static PipeRingState state;
    return state;
}

// Without a reset between pipes, a first ring whose frame cannot be found would borrow the frame
// of the pipe before.
void ResetPipeRingState() { pipeRings() = PipeRingState{}; }

Vector3 PointFromArrays(const matrix& xs, const matrix& ys, const matrix& zs, int32_t i) {
    Vector3 p;
    ArraysPointAt(i, xs, ys, zs, p);
    return p;
}

namespace {

bool InArrays(int32_t i, const CoordinateArrays& arrays) {
    return i >= 0 && static_cast<size_t>(i) < arrays.x.size() && static_cast<size_t>(i) < arrays.y.size()
           && static_cast<size_t>(i) < arrays.z.size();
}

Vector3 At(const CoordinateArrays& arrays, int32_t i) { return PointFromArrays(arrays.x, arrays.y, arrays.z, i); }

// n points C + r·(cos(kφ)·m + sin(kφ)·b), φ = 360°/n.
void AppendRing(const Vector3& c, const Vector3& m, const Vector3& b, int32_t n, Extended r,
                ListEnds<PointNode>& chain) {
    // The first point is not repeated at the end: n = 4 gives φ = 90° and the directions m, b, -m,
    // -b. Callers have to exclude n < 1 because of the division.
    const Extended phi = 360.0L / n * DegToRad;
    for (int32_t k = 0; k < n; ++k) {
        const Extended cs = cosl(k * phi), sn = sinl(k * phi);
        PointNode* point = NewNode<PointNode>();
        point->position = {c.x + r * (cs * m.x + sn * b.x), c.y + r * (cs * m.y + sn * b.y),
                           c.z + r * (cs * m.z + sn * b.z)};
        Append(point, chain);
    }
}

// The unit direction from C to where the line through R along d meets the plane
// through C normal to t; zero when they do not meet or meet at C.
Vector3 DirectionInRingPlane(const Vector3& r, const Vector3& d, const Vector3& c, const Vector3& t) {
    Plane plane;
    PlaneFromPointNormal(c, t, plane);
    Extended s = 0;
    Vector3 x;
    int32_t parallel = 1;
    LinePlaneIntersection(r, d, plane, s, x, parallel);
    if (parallel != 0) return {};
    return UnitOrZero(x - c, ZeroEpsilon);
}

// The reference direction m at the second derivative's point: (t × ν) × t, unit.
Vector3 CurvatureDirection(const Vector3& tangent, const Vector3& second) {
    const Vector3 t = UnitOrZero(tangent), nu = UnitOrZero(second);
    // For a unit t this product equals ν - (ν·t)t, the part of ν normal to the tangent. It is zero
    // when either derivative vanishes or both are parallel.
    return UnitOrZero(Cross(Cross(t, nu), t), ZeroEpsilon);
}

// The part of m normal to t, unit; a perpendicular of t when m has none.
Vector3 NormalPart(const Vector3& m, const Vector3& t) {
    Vector3 w;
    // Subtracting (m·t)t leaves the normal part only if t has unit length, which the callers see
    // to.
    VecLinComb(m, t, w, 1, -VecDot(m, t));
    const Vector3 u = UnitOrZero(w, ZeroEpsilon);
    if (!IsZero(u)) return u;
    VecPerpendicular(t, w);
    return w;
}

Vector3 FirstRingDirection(const CoordinateArrays& points, const CoordinateArrays& first,
                           const CoordinateArrays& second, const Vector3& t, Extended r, Extended s) {
    const Vector3 n0 = At(second, 0);
    if (VecLength(n0) > Epsilon / 100) return NormalPart(CurvatureDirection(At(first, 0), n0), t);
    // A path that starts straight: the direction of its first bend, carried back.
    for (int32_t i = 1; InArrays(i, points) && InArrays(i, first) && InArrays(i, second); ++i) {
        if (VecLength(At(second, i)) <= Epsilon) continue;
        const Vector3 mi = CurvatureDirection(At(first, i), At(second, i));
        Vector3 q;
        // A point beside path point i, offset by the mean of r and s (3 for r = 2 and s = 4), is
        // moved along the line from point i to the start until it lies in the first ring's plane.
        VecLinComb(At(points, i), mi, q, 1, (r + s) / 2);
        const Vector3 m = DirectionInRingPlane(q, At(points, 0) - At(points, i), At(points, 0), t);
        return NormalPart(IsZero(m) ? mi : m, t);
    }
    return NormalPart(Vector3{}, t);  // a straight path has no bend to follow
}

// A frame normal to the path's chord at point a.
void AnyFrameAt(int32_t a, const CoordinateArrays& points, Vector3& normal, Vector3& binormal) {
    // The last point has no successor, so its chord goes to the point before; a path without a
    // usable chord falls back to the z direction.
    const int32_t other = InArrays(a + 1, points) ? a + 1 : a - 1;
    Vector3 t = InArrays(other, points) ? UnitOrZero(At(points, other) - At(points, a), ZeroEpsilon) : Vector3{};
    if (IsZero(t)) t = {0, 0, 1};
    VecPerpendicular(t, normal);
    binormal = Cross(t, normal);
}

}  // namespace

// Carries the reference direction from ring to ring so that the pipe does not twist. Ring 0 takes
// its direction from the path's first bend; each later ring needs the state left by the ring
// before it.
void BuildRingCarriedFrame(int32_t a, int32_t n, const CoordinateArrays& points, const CoordinateArrays& first,
                           const CoordinateArrays& second, Extended r, Extended s, ListEnds<PointNode>& chain) {
    if (!InArrays(a, points) || !InArrays(a, first) || n < 1) return;
    PipeRingState& state = pipeRings();
    const Vector3 c = At(points, a);
    Vector3 t = UnitOrZero(At(first, a), ZeroEpsilon);
    if (IsZero(t)) t = UnitOrZero(c - state.PreviousRingCentre, ZeroEpsilon);
    if (IsZero(t)) t = {0, 0, 1};
    Vector3 m;
    if (a > 0) {
        // The line through the old reference point parallel to the step between the centres is cut
        // with the new ring's plane, so point 0 of each ring lies along the path from point 0 of
        // the last.
        m = DirectionInRingPlane(state.RingReferencePoint, c - state.PreviousRingCentre, c, t);
        if (IsZero(m)) {
            // A ring of radius 0 leaves no reference point off the path: carry the direction itself.
            Vector3 reference;
            VecLinComb(state.PreviousRingCentre, state.PreviousRingDirection, reference, 1, 1);
            m = DirectionInRingPlane(reference, c - state.PreviousRingCentre, c, t);
        }
        m = NormalPart(IsZero(m) ? state.PreviousRingDirection : m, t);
    } else {
        m = FirstRingDirection(points, first, second, t, r, s);
    }
    // The state is overwritten only now, since the steps above still read the previous centre,
    // direction and reference point.
    VecLinComb(c, m, state.RingReferencePoint, 1, r);
    state.PreviousRingCentre = c;
    state.PreviousRingDirection = m;
    AppendRing(c, m, Cross(t, m), n, r, chain);
}

void OsculatingFrameAt(int32_t a, const CoordinateArrays& points, Vector3& normal, Vector3& binormal,
                       bool& failed) {
    failed = true;
    const int32_t length = static_cast<int32_t>(points.size());
    // Point 0 takes the last but one point as its predecessor, which is its neighbour on a path
    // whose last point repeats the first: index 7 of 9 points. With two points this is point 0
    // itself, and the frame fails.
    const int32_t before = a > 0 ? a - 1 : length - 2;
    if (!InArrays(a, points) || !InArrays(a + 1, points) || !InArrays(before, points) || before == a) return;
    const Vector3 p = At(points, a), q = At(points, a + 1), o = At(points, before);
    Plane plane;
    int32_t flat = 1;
    PlaneThroughPoints(o, p, q, plane, flat);
    if (flat != 0) return;
    Vector3 centre;
    Extended radius = 0;
    int32_t flag = 1;
    CircleThroughThreePoints(plane, o, p, q, centre, radius, flag);
    if (flag == 1) return;
    Vector3 nu = UnitOrZero(centre - p);
    // The circle's centre changes sides where the path bends the other way, which would turn the
    // ring by half. With a previous normal (1,0,0) and a new one (-1,0,0) the product is -1, and
    // the new one is turned back.
    if (a > 0 && VecDot(nu, pipeRings().PreviousRingNormal) < Epsilon) VecScale(nu, nu, -1);
    const Vector3 b = UnitOrZero(Cross(q - p, nu), ZeroEpsilon);
    if (IsZero(nu) || IsZero(b)) return;
    // The outputs are written only on success, so a failed call leaves the caller's vectors as
    // they were.
    normal = nu;
    binormal = b;
    failed = false;
}

void BuildRingOsculatingFrame(int32_t a, int32_t n, const CoordinateArrays& points, Extended r,
                              ListEnds<PointNode>& chain, const Tell& tell) {
    if (!InArrays(a, points) || n < 1) return;
    PipeRingState& state = pipeRings();
    Vector3 nu, b;
    bool failed = true;
    OsculatingFrameAt(a, points, nu, b, failed);
    if (failed) {
        if (tell) tell(RunNote("error"));
        nu = state.PreviousRingNormal;
        b = state.PreviousRingBinormal;
        if (IsZero(nu)) AnyFrameAt(a, points, nu, b);  // no ring before to borrow from
    }
    // A borrowed frame is stored as well, so several failing points in a row, such as those on a
    // straight stretch, share one frame.
    state.PreviousRingNormal = nu;
    state.PreviousRingBinormal = b;
    AppendRing(At(points, a), nu, b, n, r, chain);
}

}  // namespace kiv
