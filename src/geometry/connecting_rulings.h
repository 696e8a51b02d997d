#pragma once
// The rulings of a connecting torse, the developable surface that joins two
// curves: each ruling runs from a vertex of curve 1 to the point of curve 2 at
// which the tangents of both curves lie in one plane, so that the surface has
// one tangent plane along the whole ruling. A curve is a vertex chain given by
// its head and tail; it is not changed.

#include <cstdint>

#include "core/list.h"
#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// For the vertices of curve 1 in order, each with its partner on curve 2:
// list 1 receives copies of the vertices that have one, list 2 their partners,
// as new chains of equal length; both stay empty when no
// vertex has a partner. Vertices before the first one with a partner and those
// without a tangent are passed over; the walk ends at the first later vertex
// without a partner and, on an open curve 2, where the partners would turn
// back along it.
void ConnectingTorseRulings(bool c1Closed, bool c2Closed, ListEnds<PointNode> c1, ListEnds<PointNode> c2,
                            OwnedList<PointNode>& l1, OwnedList<PointNode>& l2);

// The partner of P, whose tangent on curve 1 is t1, on curve 2 as a polyline,
// searched from its vertex S: S itself when its own tangent is parallel to t1
// or meets t1's line; else, arc by arc from S on, a point of the circle through
// three consecutive vertices within their arc where a tangent of the circle
// meets t1's line (or runs parallel to it), and S moves to the arc's middle
// vertex. False when neither gives one.
bool PartnerOnPolyline(const Vector3& p, const Vector3& t1, PointNode*& s, ListEnds<PointNode> chain,
                       bool closed, Vector3& partner);

// The partner of P on curve 2 that is a conic in the given plane: the point
// whose tangent meets t1's line, or runs parallel to it when t1's line is
// parallel to the plane. Of two such points the one nearer to S; an open
// curve's points must lie on its chain.
bool PartnerOnConic(const Vector3& p, const Vector3& t1, PointNode* s, ListEnds<PointNode> chain,
                    const Plane& plane, bool closed, Vector3& partner);

// The points X1 and X2 of the circle of centre M and radius r in the plane
// whose tangents pass through B; with parallel set, those whose tangents are
// parallel to AB. False when B lies inside the circle or no direction exists;
// a B on the circle gives X1 = X2 = B's point.
bool CircleTouchingPoints(bool parallel, const Plane& plane, const Vector3& m, Extended r, const Vector3& a,
                          const Vector3& b, Vector3& x1, Vector3& x2);

// +1 when O lies farther along the chain than G, -1 when nearer to its head,
// 0 at the same place; indexG and indexO are their places as
// IndexOfPointOnChain gives them.
int32_t CompareChainPositions(const Vector3& g, const Vector3& o, long indexG, ListEnds<PointNode> chain,
                              long indexO);

}  // namespace kiv
