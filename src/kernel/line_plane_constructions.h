#pragma once
// The constructions of descriptive geometry with points, lines and planes as
// plain computations: picked elements in, result segments and plane patches
// out. A line is given by two of its points A and B; |AB| is its natural size.

#include <array>
#include <vector>

#include "core/vectors.h"

namespace kiv {

struct Segment3 {
    Vector3 start, end;
};

// A plane patch: four corners in order around it and its inner point.
struct PlanePatch {
    std::array<Vector3, 4> corners;
    Vector3 inner;
};

// The point where line AB meets the plane; false when they are (nearly) parallel.
bool IntersectLinePlane(const Vector3& a, const Vector3& b, const Plane& plane, Vector3& meet);

// A piece of the intersection line of two planes, from its point with z = 0
// (else x = 0, else y = 0): 2 long, or half the model diagonal when that is
// longer than 8. False for (nearly) parallel planes.
bool IntersectPlanes(const Plane& e1, const Plane& e2, Extended modelDiagonal, Segment3& result);

// From P to its foot in the plane; 5 along the normal when P lies in the plane.
Segment3 PerpendicularToPlane(const Vector3& p, const Plane& plane);

// Through P with the direction and length of AB; false when P lies on the line.
bool ParallelToLine(const Vector3& p, const Vector3& a, const Vector3& b, Segment3& result);

// The two parallels to AB at distance s inside the construction plane; false
// when A or B lies outside it.
bool ParallelsAtDistance(const Vector3& a, const Vector3& b, const Plane& construction, Extended s,
                         std::array<Segment3, 2>& result);

// The perpendicular bisector of AB inside the construction plane, as long as
// AB; false when A or B lies outside it.
bool SegmentBisector(const Vector3& a, const Vector3& b, const Plane& construction, Segment3& result);

// From P to its foot on line AB; false when P lies on the line.
bool PerpendicularToLine(const Vector3& p, const Vector3& a, const Vector3& b, Segment3& result);
// For P on line AB: the perpendicular at P in the plane of A, B and Q, as long
// as Q is far from the line; false when A, B and Q span no plane.
bool PerpendicularToLineTowards(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& q,
                                Segment3& result);

enum class BisectorCase { Crossing, Parallel, Identical, Skew };
// Two bisectors from the crossing point, or the middle parallel of parallel
// lines; nothing for identical or skew lines.
BisectorCase AngleBisectors(const Vector3& a1, const Vector3& b1, const Vector3& a2, const Vector3& b2,
                            std::vector<Segment3>& result);

// From the foot on line 1 to the foot on line 2; false for (nearly) parallel
// lines or lines that meet.
bool CommonPerpendicularSegment(const Vector3& a1, const Vector3& b1, const Vector3& a2, const Vector3& b2,
                                Segment3& result);

// A patch normal to AB through P, reaching from just behind P past the line.
PlanePatch NormalPlaneThroughPoint(const Vector3& p, const Vector3& a, const Vector3& b);
// The patch through AB normal to the plane, its diagonals AB and the plane
// normal through the midpoint; false when AB is (nearly) normal to the plane.
bool NormalPlaneThroughLine(const Vector3& a, const Vector3& b, const Plane& plane, PlanePatch& result);
// A square of side |AB| centred on the midpoint, normal to AB.
PlanePatch SymmetryPlane(const Vector3& a, const Vector3& b);
// A square centred on P parallel to the plane, its half diagonal the distance
// of the planes; false when P lies in the plane.
bool ParallelPlaneThroughPoint(const Vector3& p, const Plane& plane, PlanePatch& result);
// Squares at distance s on both sides of the plane, centred over the foot of
// the model's centre.
std::array<PlanePatch, 2> ParallelPlanesAtDistance(const Vector3& modelCentre, const Plane& plane, Extended s);

// The vertices of the face spanned by the points that defined a picked plane:
// P1 P2 P3, or with a fourth point the two edges P1P2 and P3P4 ordered so that
// the face does not cross itself (a triangle when they share an end). Empty
// when the two edges cross each other.
std::vector<Vector3> FaceVerticesOfPlanePick(const std::array<Vector3, 4>& points, bool hasFourth);

}  // namespace kiv
