/*
 * Builds circles that touch three plane curves, or that touch two and also pass through a point or
 * touch a line. Curves are prepared, checked to share one plane and replaced by local circles for
 * the Apollonius solvers, whose slots are then filtered by radius, arc and repetition. Both
 * searches use the solution list in model() to recognise repeats, so they free it before and
 * after. The three-curve search makes a circle as soon as it is accepted, adding vertices to
 * curves still being walked; the two-curve search collects first and makes its circles at the end.
 */
#include "kernel/circles_tangent_curves.h"

#include <cmath>
#include <functional>

#include "core/circles.h"
#include "core/groups.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "geometry/curve_recognisers.h"
#include "kernel/apollonius_solvers.h"
#include "kernel/circle_solution_circles.h"
#include "kernel/circle_solutions.h"
#include "kernel/conic_curve_objects.h"
#include "kernel/planar_curve.h"

namespace kiv {

namespace {

bool Holds(const LocalCircle& c, const Vector3& t) {
    if (fabsl(PointDistance(t, c.centre) - c.radius) >= Epsilon) return false;
    // An exact circle is accepted all the way round; a circle from three vertices counts only
    // between them, since beyond the arc it has left the curve.
    return c.exact || PointOnArcOfThreePoints(t, c.a, c.b, c.c);
}

std::vector<Vector3> Vertices(const Objektdaten* curve) {
    std::vector<Vector3> vertices;
    for (const PointNode* p : Walk(curve->firstPoint, curve->lastPoint)) vertices.push_back(p->position);
    return vertices;
}

bool ExactCircle(Objektdaten* curve, LocalCircle& circle) {
    circle = {};
    circle.exact = IsCurveCircle({curve->firstPoint, curve->lastPoint}, circle.radius, circle.centre);
    return circle.exact;
}

bool ArcCircle(const Plane& plane, const Vector3& a, const Vector3& b, const Vector3& c, LocalCircle& arc) {
    arc = {};
    arc.a = a, arc.b = b, arc.c = c;
    // The flag starts at 1, so the arc counts only if CircleThroughThreePoints sets it to 0; a
    // triple that gives no circle is dropped by the callers.
    int32_t flag = 1;
    CircleThroughThreePoints(plane, a, b, c, arc.centre, arc.radius, flag);
    return flag == 0;
}

// Arcs moving on by one vertex; a closed curve's first arc starts at its tail.
std::vector<LocalCircle> OverlappingArcs(Objektdaten* curve, const Plane& plane) {
    LocalCircle circle;
    if (ExactCircle(curve, circle)) return {circle};
    std::vector<Vector3> v = Vertices(curve);
    if (curve->edgeCount == curve->pointCount && !v.empty()) v.insert(v.begin(), v.back());
    std::vector<LocalCircle> arcs;
    // Written as i + 2 < size because the size is unsigned: with fewer than three vertices, size -
    // 2 would wrap round. Five vertices of an open curve give the triples 0-1-2, 1-2-3 and 2-3-4.
    for (std::size_t i = 0; i + 2 < v.size(); ++i)
        if (ArcCircle(plane, v[i], v[i + 1], v[i + 2], circle)) arcs.push_back(circle);
    return arcs;
}

// Arcs 1-2-3, 3-4-5, ... read afresh each time, so that vertices inserted
// meanwhile take part.
void ForEachJoinedArc(Objektdaten* curve, const Plane& plane, const std::function<void(const LocalCircle&)>& take) {
    LocalCircle arc;
    if (ExactCircle(curve, arc)) {
        take(arc);
        return;
    }
    std::size_t start = 0;
    for (;;) {
        std::vector<Vector3> v = Vertices(curve);
        if (start + 2 >= v.size()) return;
        // The arc's end is kept by position, not index: if take inserts a vertex between the first
        // two, the end moves from index 2 to 3, and the search below still finds it as the start
        // of the next arc.
        const Vector3 end = v[start + 2];
        if (ArcCircle(plane, v[start], v[start + 1], v[start + 2], arc)) take(arc);
        v = Vertices(curve);
        std::size_t next = start;
        while (next < v.size() && !PointsEqual(v[next], end)) ++next;
        if (next >= v.size()) return;
        start = next;
    }
}

bool IsDuplicate(const Vector3& centre, Extended radius) {
    ModelState& m = model();
    // Compares with the model's solution list, so the answer covers just what was recorded since
    // that list was last freed.
    return FindCircleSolution(centre, {m.CircleSolutionsHead, m.CircleSolutionsTail}, radius) != nullptr;
}

// The touching points o, t, u become vertices of their curves and of the new circle.
void MakeCircle(const Vector3& centre, Extended radius, const std::array<Vector3, 3>& points,
                const std::array<Objektdaten*, 3>& curves, const Vector3& n, TangentCircles& result) {
    // points[i] belongs to curves[i]; the same curve may stand there more than once.
    for (std::size_t i = 0; i < 3; ++i) InsertPointsAndStore(curves[i], {points[i]});
    AddCirclePolygon(centre, radius, points[0], n, {points[1], points[2]});
    result.touching.insert(result.touching.end(), {points[1], points[2], points[0]});
    // Recorded at once, so that the same circle found again from another triple of arcs is
    // rejected by IsDuplicate.
    RecordCircleSolution(centre, points[1], points[2], points[0], radius);
    ++result.count;
}

// Each new solution of the three local circles whose touching points are placed on curves.
using PlaceTouchingPoints =
    std::function<bool(const std::array<Vector3, 3>& points, std::array<Objektdaten*, 3>& curves)>;
void SolveThree(const std::array<LocalCircle, 3>& circles, const Plane& plane, Extended modelDiagonal,
                const PlaceTouchingPoints& place, TangentCircles& result) {
    // Sorting works on copies and changes the order of the circles, so the solver's touching
    // points no longer follow the order of the curves. That is why place has to find the curve for
    // each point.
    Vector3 m1 = circles[0].centre, m2 = circles[1].centre, m3 = circles[2].centre;
    Extended r1 = circles[0].radius, r2 = circles[1].radius, r3 = circles[2].radius;
    SortCirclesByRadius(m1, r1, m2, r2, m3, r3);
    CircleSolutionTable table;
    table.modelDiagonal = modelDiagonal;
    FurtherTouchPoints further;
    CirclesTangentToThreeCircles(m1, r1, m2, r2, m3, r3, plane, table, further);
    for (std::size_t i = 0; i < table.slots.size(); ++i) {
        const CircleSolutionSlot& slot = table.slots[i];
        if (!slot.used || slot.radius < Epsilon || IsDuplicate(slot.centre, slot.radius)) continue;
        // further.points runs parallel to table.slots: entry i holds the third touching point of
        // slot i.
        const std::array<Vector3, 3> points = {further.points[i], slot.touch, slot.touch2};
        std::array<Objektdaten*, 3> curves{};
        // When place returns false the circle is dropped before any curve or list has been
        // changed.
        if (place(points, curves)) MakeCircle(slot.centre, slot.radius, points, curves, plane.normal, result);
    }
}

// A curve of a locked group is stored with its group unlocked for the moment.
void PrepareCurveUnlocked(Objektdaten*& curve, const Vector3& p, Plane& plane, uint8_t& ok) {
    // A negative group marks a locked one: group -7 gives 7, which is toggled before and after.
    // The number is read first because the curve pointer is passed by reference and may be another
    // one afterwards.
    const int locked = curve->group < 0 ? -curve->group : 0;
    if (locked) ToggleGroupLock(locked);
    PreparePlanarCurve(curve, p, plane, ok);
    if (locked) ToggleGroupLock(locked);
}

// Each curve is prepared from its own first vertex, so it must have one; a null curve or a failed
// preparation ends the test. The second and third planes are compared with the first, which is
// handed back.
bool InOnePlane(std::array<Objektdaten*, 3> curves, Plane& plane) {
    std::array<Plane, 3> planes;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!curves[i]) return false;
        uint8_t ok = 0;
        PrepareCurveUnlocked(curves[i], curves[i]->firstPoint->position, planes[i], ok);
        if (!ok) return false;
    }
    plane = planes[0];
    return PlanesCoincide(true, planes[0], planes[1]) && PlanesCoincide(true, planes[0], planes[2]);
}

}  // namespace

Objektdaten* CircleObjectThroughPoint(const Vector3& p, const std::array<CurveCircle, 3>& curves) {
    for (std::size_t i = 0; i < 2; ++i)
        if (fabsl(PointDistance(p, curves[i].centre) - curves[i].radius) < Epsilon) return curves[i].curve;
    // The third curve is returned without a test, so a caller that needs certainty must check the
    // point against it, as the search with three exact circles does.
    return curves[2].curve;
}

int ClassifyTouchingPoint(const Vector3& t, const std::array<LocalCircle, 3>& circles) {
    for (std::size_t i = 0; i < 3; ++i)
        if (Holds(circles[i], t)) return static_cast<int>(i) + 1;
    // Codes start at 1 to keep 0 free for "none", so the caller indexes its curves with code - 1.
    // A point on two of the arcs goes to the earlier one.
    return 0;
}

bool RecordCircleSolution(const Vector3& centre, const Vector3& t, const Vector3& u, const Vector3& o,
                          Extended radius) {
    if (IsDuplicate(centre, radius)) return false;
    NewCircleSolution(centre, t, u, o, radius);
    return true;
}

TangentCircles CirclesTangentToThreeCurves(const std::array<Objektdaten*, 3>& given, Extended modelDiagonal) {
    TangentCircles result;
    std::array<Objektdaten*, 3> curves = given;
    Plane plane;
    if (!InOnePlane(curves, plane)) return result;
    // From here on a count of 0 means that no circle was found, not that the curves were unusable.
    result.solved = true;
    FreeCircleSolutionList();
    std::array<CurveCircle, 3> exact;
    bool allCircles = true;
    for (std::size_t i = 0; i < 3; ++i) {
        exact[i].curve = curves[i];
        allCircles = IsCurveCircle({curves[i]->firstPoint, curves[i]->lastPoint}, exact[i].radius, exact[i].centre) &&
                     allCircles;
    }
    // Three exact circles need a single solve. Otherwise the arcs are combined, an exact curve
    // among them counting as one arc.
    if (allCircles) {
        std::array<LocalCircle, 3> circles;
        for (std::size_t i = 0; i < 3; ++i) circles[i] = {exact[i].centre, exact[i].radius, true, {}, {}, {}};
        SolveThree(circles, plane, modelDiagonal, [&](const auto& points, auto& on) {
            for (std::size_t i = 0; i < 3; ++i) {
                on[i] = CircleObjectThroughPoint(points[i], exact);
                EdgeNode* edge = nullptr;
                // The curve is a polygon, so a point on the ideal circle must also be a vertex or
                // pass the edge test; this catches a wrong fallback to the third curve too.
                if (LocatePointOnObject(on[i], points[i], edge) == PointNotOnObject) return false;
            }
            return true;
        }, result);
    } else {
        std::array<LocalCircle, 3> local;
        // One solve per triple of arcs: three open curves of five vertices have two joined arcs
        // each, hence up to 2 · 2 · 2 = 8 solves while no vertices are inserted. Each level fills
        // its own entry of local before the next one starts.
        ForEachJoinedArc(curves[0], plane, [&](const LocalCircle& l1) {
            local[0] = l1;
            ForEachJoinedArc(curves[1], plane, [&](const LocalCircle& l2) {
                local[1] = l2;
                ForEachJoinedArc(curves[2], plane, [&](const LocalCircle& l3) {
                    local[2] = l3;
                    SolveThree(local, plane, modelDiagonal, [&](const auto& points, auto& on) {
                        for (std::size_t i = 0; i < 3; ++i) {
                            const int code = ClassifyTouchingPoint(points[i], local);
                            if (code == 0) return false;
                            on[i] = curves[code - 1];
                        }
                        return true;
                    }, result);
                });
            });
        });
    }
    FreeCircleSolutionList();
    return result;
}

TangentCircles CirclesTangentToTwoCurves(TwoCurveKind kind, const Vector3& p, const Vector3& b, Objektdaten*& curve2,
                                         Objektdaten*& curve1, Extended modelDiagonal) {
    TangentCircles result;
    if (!curve1 || !curve2) return result;
    Plane plane, plane2;
    uint8_t ok1 = 0, ok2 = 0;
    // The curve pointers are references, so a replacement made during preparation reaches the
    // caller. If the first curve fails, the second is not prepared and ok2 stays 0, which the next
    // test catches.
    PrepareCurveUnlocked(curve1, p, plane, ok1);
    if (ok1) PrepareCurveUnlocked(curve2, p, plane2, ok2);
    if (!ok2 || !PlanesCoincide(true, plane, plane2)) return result;
    const bool line = kind == TwoCurveKind::TouchingLine;
    // The line needs two distinct points, and B must lie in the plane of the curves.
    if (line && (!PointInPlane(b, plane) || PointDistance(p, b) < Epsilon)) return result;
    result.solved = true;
    FreeCircleSolutionList();
    // The arcs can be taken once, as nothing is inserted into the curves until both loops are
    // done.
    const std::vector<LocalCircle> arcs1 = OverlappingArcs(curve1, plane), arcs2 = OverlappingArcs(curve2, plane);
    CircleSolutionTable table;
    table.modelDiagonal = modelDiagonal;
    for (const LocalCircle& l1 : arcs1)
        for (const LocalCircle& l2 : arcs2) {
            if (line)
                CirclesTangentToLineAndTwoCircles(p, b, l1.centre, l1.radius, l2.centre, l2.radius, plane, nullptr,
                                                  nullptr, table);
            else
                CirclesThroughPointTangentToTwoCircles(p, l1.centre, l1.radius, l2.centre, l2.radius, plane, nullptr,
                                                       nullptr, table);
            for (const CircleSolutionSlot& s : table.slots) {
                if (!s.used || s.radius < Epsilon) continue;
                // touch is tested against the first curve's arc and touch2 against the second's,
                // so the order of circles in the solver calls must match.
                if (!(l1.exact || PointOnArcOfThreePoints(s.touch, l1.a, l1.b, l1.c))) continue;
                if (!(l2.exact || PointOnArcOfThreePoints(s.touch2, l2.a, l2.b, l2.c))) continue;
                // Overlapping arcs such as 1-2-3 and 2-3-4 can yield the same circle twice; one
                // entry is kept.
                if (!IsDuplicate(s.centre, s.radius)) NewCircleSolution(s.centre, s.touch, s.touch2, {}, s.radius);
            }
        }
    // The circles are made from the collected list, so it must not be freed before this call.
    result.count = CreateSolutionCircles(line ? SolutionStart::FromFootOnLine : SolutionStart::FromPoint,
                                         plane.normal, p, b, {}, curve1, curve2, result.touching);
    FreeCircleSolutionList();
    return result;
}

}  // namespace kiv
