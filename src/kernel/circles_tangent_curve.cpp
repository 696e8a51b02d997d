// Circles touching a plane curve: once on its exact circle, else arc by arc, each arc standing in
// as the circle through three consecutive vertices.
#include <cmath>
#include <functional>
#include <vector>

#include "core/circles.h"
#include "core/list.h"
#include "geometry/curve_recognisers.h"
#include "kernel/circle_solutions.h"
#include "kernel/planar_curve.h"

namespace kiv {

namespace {

// Solves for one circle (centre, radius) and hands each circle found to the table; object null for arcs.
using CircleSolver = std::function<void(const Vector3& m, Extended r, const Objektdaten* object,
                                        const std::function<void(const CircleCandidate&)>& take)>;

// With as many edges as points the chain is closed, and the tail put in front adds the closing
// edge: points 1, 2, 3, 4 become 4, 1, 2, 3, 4. The walk ends at lastPoint even if nodes follow
// it.
std::vector<Vector3> ArcSequence(const Objektdaten* curve) {
    std::vector<Vector3> vertices;
    for (PointNode* p = curve->firstPoint; p != nullptr; p = p->next) {
        vertices.push_back(p->position);
        if (p == curve->lastPoint) break;
    }
    // A closed chain starts with its tail before the head.
    if (curve->edgeCount == curve->pointCount && !vertices.empty()) vertices.insert(vertices.begin(), vertices.back());
    return vertices;
}

// Neighbouring arcs find one circle twice, each time slightly differently: touching points within
// an arc's span of each other and centres and radii within a hundredth of the radius.
bool FoundFromNeighbour(const CircleCandidate& s, Extended span, const CircleSolutionTable& table) {
    // For a radius of 50 centres and radii may differ by about 0.5. The added Epsilon keeps the
    // limit above zero for very small circles.
    const Extended close = 0.01L * s.radius + Epsilon;
    for (const CircleSolutionSlot& slot : table.slots)
        if (slot.used && PointDistance(slot.touch, s.touch) < span && PointDistance(slot.centre, s.centre) < close &&
            std::abs(slot.radius - s.radius) < close)
            return true;
    return false;
}

// The step sets how far the window of three vertices moves: 1 gives overlapping arcs, 2 gives arcs
// that share just an end vertex. The solver is called once for an exact circle, otherwise once per
// arc that has a circle.
void SolveOnCurve(Objektdaten* curve, const Plane& plane, int step, bool roundRadius, const CircleSolver& solve,
                  CircleSolutionTable& table) {
    Extended radius = 0;
    Vector3 centre;
    if (IsCurveCircle({curve->firstPoint, curve->lastPoint}, radius, centre)) {
        if (roundRadius) RoundToDecimalsPlusOne(radius, 5);
        // The curve goes along as object, so the solver itself drops touching points that are off
        // its edges.
        solve(centre, radius, curve, [&](const CircleCandidate& c) { AddCircleSolution(c.centre, c.touch, c.radius, table); });
        return;
    }
    const std::vector<Vector3> seq = ArcSequence(curve);
    // An empty sequence makes this unsigned value wrap round; the size check below returns before
    // it is used.
    const std::size_t last = seq.size() - 1;
    if (seq.size() < 3) return;
    for (std::size_t i = 0; i < last; i += step) {
        // The last window is pulled back to end on the last vertex. Six vertices with step 2 give
        // the windows 0-2, 2-4 and, in place of 4-6, 3-5.
        const std::size_t first = i + 2 <= last ? i : last - 2;
        const Vector3 &a = seq[first], &b = seq[first + 1], &c = seq[first + 2];
        Vector3 m;
        Extended r = 0;
        int32_t flag = 1;
        CircleThroughThreePoints(plane, a, b, c, m, r, flag);
        if (flag == 0) {
            if (roundRadius) RoundToDecimalsPlusOne(r, 5);
            solve(m, r, nullptr, [&](const CircleCandidate& s) {
                if (PointOnArcOfThreePoints(s.touch, a, b, c) && !FoundFromNeighbour(s, PointDistance(a, c), table))
                    AddCircleSolution(s.centre, s.touch, s.radius, table);
            });
        }
        // The window has reached the end; a further turn with step 1 would solve the last three
        // vertices again.
        if (first + 2 >= last) break;
    }
}

// The plane comes from preparing the curve with the first point, so the other points can be tested
// only afterwards. The curve pointer is passed by reference, and callers must go on with the
// pointer they get back, even after false.
bool Ready(const Vector3& first, Objektdaten*& curve, Plane& plane, std::initializer_list<Vector3> others) {
    if (curve == nullptr) return false;
    uint8_t ok = 0;
    PreparePlanarCurve(curve, first, plane, ok);
    if (!ok) return false;
    for (const Vector3& p : others)
        if (!PointInPlane(p, plane)) return false;
    return true;
}

template <std::size_t N>
void Hand(const CircleCandidates<N>& found, const std::function<void(const CircleCandidate&)>& take) {
    for (const CircleCandidate& c : found)
        if (c.found) take(c);
}

}  // namespace

// The table is emptied before the input is checked, so after false it holds no circles from an
// earlier call. True says only that the input was usable; the table may still be empty.
bool CirclesThroughTwoPointsTangentToCurve(const Vector3& p1, const Vector3& p2, Objektdaten*& curve, Plane& plane,
                                           CircleSolutionTable& table) {
    ClearCircleSolutions(table);
    if (PointDistance(p1, p2) < Epsilon || !Ready(p1, curve, plane, {p2})) return false;
    // Unlike the cases with lines, this one takes every window of three vertices and rounds the
    // radius before solving.
    SolveOnCurve(curve, plane, 1, true, [&](const Vector3& m, Extended r, const Objektdaten* object, const auto& take) {
        CircleCandidates<2> found;
        CirclesThroughTwoPointsTangentToCircle(p1, p2, plane, m, r, object, found);
        Hand(found, take);
    }, table);
    return true;
}

bool CirclesThroughPointTangentToLineAndCurve(const Vector3& a, const Vector3& b, const Vector3& p,
                                              Objektdaten*& curve, Plane& plane, CircleSolutionTable& table) {
    ClearCircleSolutions(table);
    if (PointDistance(a, b) < Epsilon || !Ready(a, curve, plane, {b, p})) return false;
    SolveOnCurve(curve, plane, 2, false, [&](const Vector3& m, Extended r, const Objektdaten* object, const auto& take) {
        CircleCandidates<4> found;
        CirclesThroughPointTangentToLineAndCircle(a, b, p, plane, m, r, object, found);
        Hand(found, take);
    }, table);
    return true;
}

bool CirclesTangentToTwoLinesAndCurve(const Vector3& a1, const Vector3& b1, const Vector3& a2, const Vector3& b2,
                                      Objektdaten*& curve, Plane& plane, CircleSolutionTable& table) {
    ClearCircleSolutions(table);
    if (PointDistance(a1, b1) < Epsilon || PointDistance(a2, b2) < Epsilon) return false;
    if (!Ready(a1, curve, plane, {b1, a2, b2})) return false;
    const Vector3 d1 = Unit(b1 - a1);
    const Vector3 off = a2 - a1;
    if (VecLength(Cross(d1, Unit(b2 - a2))) < Epsilon && VecLength(Cross(d1, off)) < Epsilon) return false;
    SolveOnCurve(curve, plane, 2, false, [&](const Vector3& m, Extended r, const Objektdaten* object, const auto& take) {
        CircleCandidates<8> found;
        // The solver captures the lines and the plane by reference, which holds because
        // SolveOnCurve calls it before returning.
        CirclesTangentToTwoLinesAndCircle(a1, b1, a2, b2, plane, m, r, object, found);
        Hand(found, take);
    }, table);
    return true;
}

}  // namespace kiv
