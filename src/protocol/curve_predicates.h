#pragma once
// What several surface kinds ask of the polylines of sampled or stored curves:
// how a polyline lies to the z axis, where a plane meets it (the generators of a
// conoid), whether two director curves can carry a conoid or a connecting
// torse, and the cross-section rings of a pipe about a sampled path.
// Polylines are point chains given by their first and last node.

#include <cstdint>

#include "core/linear_solver.h"
#include "core/list.h"
#include "core/model_records.h"
#include "core/outcome.h"
#include "core/vectors.h"

namespace kiv {

// ----- polylines and the z axis

// Some segment meets the z axis, not counting the polyline's own end points.
bool PolylineCrossesAxis(ListEnds<const PointNode> chain);
// Some point lies on the z axis.
bool PolylineTouchesAxis(ListEnds<const PointNode> chain);
// Every point has the z of the first one.
bool PolylineHasConstantZ(ListEnds<const PointNode> chain);

// ----- a plane through P with normal n meeting a polyline

// The first segment (counting from 1) that the plane meets, with the meeting point.
void PlaneMeetsPolyline(ListEnds<const PointNode> chain, const Vector3& p, const Vector3& n,
                        int32_t& segmentIndex, Vector3& meeting, bool& notFound);
// Of all met segments the one nearest to previousIndex (the first on a tie), or
// the first met one when previousIndex is 0; previousIndex becomes its index.
// Keeps the generators of a conoid on one branch of a curve met several times.
void PlaneMeetsPolylineNearIndex(ListEnds<const PointNode> chain, const Vector3& p,
                                 const Vector3& n, int32_t& previousIndex, Vector3& meeting, bool& notFound);

// ----- director curves

enum class ConoidCurveStatus {
    Ok,                 // ErrorText may hold a warning (272)
    CurveParallel,      // a curve lies in a plane parallel to the director plane
    Missing,            // no plane through a c1 point meets c2 along a run
    CurvesCross,        // the curves share a point other than an end
    GeneratorsParallel
};
// The status of the conoid between c1 and c2 with the director plane's normal;
// its message is left in ErrorText.
ConoidCurveStatus CheckConoidCurves(ListEnds<const PointNode> c1, ListEnds<const PointNode> c2,
                                    const Vector3& directorNormal);

enum class TorseCurveStatus {
    Ok,
    OnePlane,    // one plane holds both curves
    SharedPoint  // the curves share a point
};
// Why no connecting torse joins c1 and c2, after telling it; Ok when one can.
TorseCurveStatus CheckTorseCurves(bool c1Closed, bool c2Closed, ListEnds<const PointNode> c1,
                                  ListEnds<const PointNode> c2, const Tell& tell);

// ----- pipe rings

// Three coordinate arrays of equal length; entry i is point i.
struct CoordinateArrays {
    const matrix& x;
    const matrix& y;
    const matrix& z;
    size_t size() const { return x.size(); }
};

// What one ring leaves for the next ring of the same path.
struct PipeRingState {
    Vector3 RingReferencePoint;
    Vector3 PreviousRingCentre;
    Vector3 PreviousRingDirection;  // the unit reference direction of the last carried ring
    Vector3 PreviousRingNormal;
    Vector3 PreviousRingBinormal;
};
PipeRingState& pipeRings();
void ResetPipeRingState();

// The origin for an index outside the arrays.
Vector3 PointFromArrays(const matrix& xs, const matrix& ys, const matrix& zs, int32_t i);

// Appends n points of the circle of radius r about path point a in the plane
// normal to the tangent first[a]. The first ring takes its reference direction
// from the second derivative; every later ring carries the one of the ring
// before, so the rings of one path must be built for a = 0, 1, 2, ... in turn.
// s is the path's end radius.
void BuildRingCarriedFrame(int32_t a, int32_t n, const CoordinateArrays& points, const CoordinateArrays& first,
                           const CoordinateArrays& second, Extended r, Extended s, ListEnds<PointNode>& chain);

// The principal normal (towards the centre of the circle through the points
// before, at and after a) and the binormal at path point a; a closed path
// repeats its first point at the end. failed for three collinear points.
void OsculatingFrameAt(int32_t a, const CoordinateArrays& points, Vector3& normal, Vector3& binormal,
                       bool& failed);

// Appends n points of the circle of radius r about path point a in its
// osculating frame, the normal turned to agree with the ring before. Where no
// frame exists it tells "error" and builds with the previous ring's frame.
void BuildRingOsculatingFrame(int32_t a, int32_t n, const CoordinateArrays& points, Extended r,
                              ListEnds<PointNode>& chain, const Tell& tell);

}  // namespace kiv
