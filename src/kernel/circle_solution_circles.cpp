/*
 * Gathers circle solutions in a list held by the model and turns them into circle polygons.
 * CollectDistinctSolutions fills the list from a table; CreateSolutionCircles then draws a circle
 * for each entry whose touching points really lie on the given curves. Curves and circles both
 * receive the touching points as vertices, so that they meet in common points. Drawing leaves the
 * list as it is until FreeCircleSolutionList empties it.
 */
#include "kernel/circle_solution_circles.h"

#include <cmath>

#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "kernel/circle_solutions.h"
#include "kernel/conic_curve_objects.h"

namespace kiv {

namespace {

// False when X lies off the curve; a point on an edge becomes a vertex.
bool OnCurve(Objektdaten* curve, const Vector3& x, std::vector<Vector3>& touching) {
    EdgeNode* edge = nullptr;
    const PointLocation where = LocatePointOnObject(curve, x, edge);
    // Only a point inside an edge is inserted and reported; one that is already a vertex is
    // accepted without change.
    if (where == PointOnEdge) {
        InsertPointsAndStore(curve, {x});
        touching.push_back(x);
    }
    return where != PointNotOnObject;
}

}  // namespace

// The model's list owns the new node, so the returned pointer ends with FreeCircleSolutionList.
CircleSolution* NewCircleSolution(const Vector3& centre, const Vector3& t1, const Vector3& t2, const Vector3& t3,
                                  Extended radius) {
    ModelState& m = model();
    CircleSolution* s = NewNode<CircleSolution>();
    s->centre = centre;
    s->touching[0] = t1;
    s->touching[1] = t2;
    s->touching[2] = t3;
    s->radius = radius;
    Append(s, m.CircleSolutionsHead, m.CircleSolutionsTail);
    return s;
}

void FreeCircleSolutionList() {
    ModelState& m = model();
    FreeList(m.CircleSolutionsHead, m.CircleSolutionsTail);
}

void CollectDistinctSolutions(const CircleSolutionTable& table) {
    ModelState& m = model();
    for (const CircleSolutionSlot& slot : table.slots) {
        if (!slot.used || fabsl(slot.radius) < Epsilon) continue;
        // The list's ends are read anew for each slot, so a solution added a moment ago counts as
        // a duplicate, as do those left from an earlier call.
        if (FindCircleSolution(slot.centre, {m.CircleSolutionsHead, m.CircleSolutionsTail}, slot.radius)) continue;
        NewCircleSolution(slot.centre, slot.touch, slot.touch2, {}, slot.radius);
    }
}

void AddCirclePolygon(const Vector3& centre, Extended radius, const Vector3& start, const Vector3& n,
                      const std::vector<Vector3>& vertices) {
    // Equal half-axes make the ellipse a circle. The vertices are added afterwards because a
    // polygon's sides are chords, and a point of the true circle would otherwise lie off them.
    InsertPointsAndStore(AppendCircleOrEllipsePolygon("", centre, start, n, radius, radius), vertices);
}

int32_t CreateSolutionCircles(SolutionStart start, const Vector3& n, const Vector3& p, const Vector3& q,
                              const std::vector<Vector3>& passing, Objektdaten* curve1, Objektdaten* curve2,
                              std::vector<Vector3>& touching) {
    int32_t count = 0;
    ModelState& m = model();
    if (!m.CircleSolutionsHead) return 0;
    for (CircleSolution* s : Walk(m.CircleSolutionsHead, m.CircleSolutionsTail)) {
        if (!OnCurve(curve1, s->touching[0], touching)) continue;
        if (curve2 && !OnCurve(curve2, s->touching[1], touching)) continue;
        Vector3 from = p;
        if (start == SolutionStart::FromFootOnLine) {
            Extended distance = 0;
            // The polygon starts at the foot of the centre on the line p q: for p (0,0,0), q
            // (10,0,0) and centre (3,4,0) that is (3,0,0).
            PointLineFoot(s->centre, p, q, from, distance);
            touching.push_back(from);
        }
        // A fresh copy for each solution keeps one circle's touching points out of the next.
        std::vector<Vector3> vertices = passing;
        vertices.push_back(s->touching[0]);
        if (curve2) vertices.push_back(s->touching[1]);
        AddCirclePolygon(s->centre, s->radius, from, n, vertices);
        ++count;
    }
    return count;
}

}  // namespace kiv
