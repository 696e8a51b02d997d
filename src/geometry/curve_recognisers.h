#pragma once
// Recognising a vertex chain as a circle or a conic, and the unit tangent at a
// vertex from the circle through it and its neighbours or from the conic
// through five neighbouring vertices. A chain is given by its head and tail and
// is not changed. The tolerances are absolute (Epsilon), made for curves of
// moderate size.

#include "core/conics.h"
#include "core/list.h"
#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// A chain recognised as a conic: its plane, a frame in that plane (origin and
// two unit axes) and the conic in the frame's coordinates, with a33 = 1.
struct ConicFit {
    bool recognised = false;
    Plane plane;
    Vector3 origin;
    Vector3 axis1;
    Vector3 axis2;
    Conic conic;
};

// True when the chain has at least four vertices and every one lies on the
// circle through the first three (distance from the centre within Epsilon of
// the radius). Radius and centre are those of that circle once it exists.
bool IsCurveCircle(ListEnds<PointNode> chain, Extended& radius, Vector3& centre);

// The unit tangent at the vertex from the circle through it and its two
// neighbours; an open chain's end takes the two vertices beside it. When the
// three are collinear the neighbouring vertex is tried once. The tangent points
// against the chain's direction (towards an inner vertex's predecessor). plane
// is zeroed first; tangent, centre (rounded to 6 decimals) and radius are set
// on success only.
bool CurveTangentByCircle(PointNode* vertex, bool closed, ListEnds<PointNode> chain, Plane& plane,
                          Vector3& tangent, Vector3& centre, Extended& radius);

// The unit tangent at the vertex of a plane chain of at least five vertices:
// along the chords when the vertex and its four neighbours lie symmetrically,
// else from the conic through the five. plane and tangent are zeroed first;
// plane is the chain's plane once the chain is planar.
bool PlaneCurveTangentByConic(PointNode* vertex, bool closed, ListEnds<PointNode> chain, Plane& plane,
                              Vector3& tangent);

// The tangent, not normalised, at V of the conic through B2, B1, V, A1, A2 in
// the plane; false when the five give no proper conic or no tangent longer than
// Epsilon.
bool ConicTangentAtVertex(const Vector3& b2, const Vector3& b1, const Vector3& v, const Vector3& a1,
                          const Vector3& a2, const Plane& plane, Vector3& tangent);

// Recognised when the chain is planar, has more than four vertices and every
// vertex lies on the conic through five vertices spread along it (the first and
// those at about one to four fifths).
ConicFit RecognizeCurveAsConic(ListEnds<PointNode> chain);

}  // namespace kiv
