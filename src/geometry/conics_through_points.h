#pragma once
// The conic through five points of a plane and the parabolas through four,
// as plain computations. Both work on a copy of the points brought to extent
// 10 about their centre, so that their tolerances mean the same at any size;
// results come back in model units.

#include <array>
#include <string>
#include <vector>

#include "core/vectors.h"

namespace kiv {

enum class ConicKind { Error, Circle, Ellipse, Parabola, Hyperbola };
// "error", "Kreis", "Ellipse", "Parabel", "Hyperbel".
std::string ConicKindText(ConicKind kind);

// What the classification finds. Circle, ellipse: centre, a along centre →
// axisPoint, b across. Hyperbola: centre, real semi-axis a to the vertex
// axisPoint, imaginary semi-axis b. Parabola: vertex in centre, parameter p,
// vertex tangent direction in tangent.
struct ConicOfPoints {
    ConicKind kind = ConicKind::Error;
    Vector3 centre, axisPoint, tangent;
    Extended a = 0, b = 0, p = 0;
};

// The conic through P1 … P5, which must span a plane with normal n; the frame
// has its origin midway between P1 and P5 and its first axis along P1 → P5.
// Points off that plane give Error.
ConicOfPoints ClassifyConicOfPoints(const std::array<Vector3, 5>& points, const Vector3& n);

// No three of the points on one line (distances of at least Epsilon at
// extent 10).
bool NoThreeCollinear(const std::vector<Vector3>& points);

// The picked point farthest from X; a later one wins only when farther by
// more than Epsilon.
Vector3 FarthestPickedPoint(const std::vector<Vector3>& points, const Vector3& x);

// The axis directions of the parabolas through P1 … P4 (both the same when
// one pair of opposite connections is parallel); false when there is none.
bool ParabolaAxisDirectionsThroughFourPoints(const std::array<Vector3, 4>& p, Vector3& direction1,
                                             Vector3& direction2);

struct ParabolaOfPoints {
    Extended p = 0;    // parameter: half the focal chord
    Vector3 focus, vertex;
};
// The parabola through P1 … P4 whose axis runs along d, by the reflection
// property of its tangents at P1 and P4.
bool ParabolaWithAxisDirection(const std::array<Vector3, 4>& p, const Vector3& d, ParabolaOfPoints& result);

// The parabolas through four points, which are first reordered for parallel
// chords: two in general, one when the axis directions agree, none when the
// points lie no two ways on a parabola. The second direction is taken first;
// a failure keeps the parabolas found before it.
std::vector<ParabolaOfPoints> ParabolasThroughFourPoints(std::array<Vector3, 4> p);

// Reorders the four points so that P1P4 ∥ P2P3 when some pair of opposite
// connections is parallel.
void OrderForParallelChords(std::array<Vector3, 4>& p);

// The vertices of the curves added as polygons.
// Circle or ellipse: 40 vertices, 80 when a semi-axis is 3 or more; the first
// on the ray M → S. The semi-axis b lies along M → S, a across it, except for
// an ellipse with a > |S − M|, whose roles are exchanged.
std::vector<Vector3> CircleOrEllipseVertices(const Vector3& m, const Vector3& s, const Vector3& n, Extended a,
                                             Extended b);
// 81 vertices of the parabola of vertex V and focus F, w wide across its axis.
std::vector<Vector3> ParabolaArcVertices(const Vector3& v, const Vector3& f, const Vector3& n, Extended p,
                                         Extended w);
// 81 vertices of the hyperbola branch of vertex S and centre C, w wide.
std::vector<Vector3> HyperbolaBranchVertices(const Vector3& s, const Vector3& c, const Vector3& n, Extended w,
                                             Extended b, Extended a);

}  // namespace kiv
