#pragma once
// Cutting a corner off a solid: the section plane through points at given
// distances along the corner's edges, the polygon in which that plane meets
// the faces around the corner, and the pyramid on that polygon with its apex
// at the corner, taken away from the solid (or added at a reflex corner) by
// the Boolean engine.

#include <array>
#include <vector>

#include "core/model_records.h"
#include "core/outcome.h"
#include "kernel/boolean_operation.h"

namespace kiv {

using CornerEdges = std::array<const EdgeNode*, 3>;

// The point at the distance from the corner along the edge, measured on the
// full edge. With the check, a distance beyond the edge's length (half of it
// when halving) plus Epsilon gives false.
bool PointOnEdgeAtDistance(bool halve, bool check, const Vector3& corner, const EdgeNode& edge, Extended distance,
                           Vector3& point);

// The plane through the three points on the three edges; a failure naming
// message 29 (a distance too long) or 28 (no plane).
Outcome<Plane> CornerSectionPlane(bool halve, bool check, const Vector3& corner, const CornerEdges& edges,
                                  const std::array<Extended, 3>& distances);

// The edge starts or ends at the point node.
bool EdgeTouches(const EdgeNode& edge, const PointNode* corner);
// The object's edges that start or end at the corner, in edge-list order.
std::vector<EdgeNode*> EdgesAtPoint(const PointNode* corner, const Objektdaten& object);

// The first three of them; false when the corner has fewer.
bool FirstThreeEdgesAtPoint(const Objektdaten& object, const PointNode* corner, CornerEdges& edges);

// The section polygon, one point on every edge at the corner in order around
// it, walking face by face; false (no message) when the plane leaves an edge
// or a face uncrossed.
bool CornerSectionPolygon(const PointNode* corner, const Objektdaten& object, const Plane& plane,
                          std::vector<Vector3>& polygon);

// Builds the pyramid on the polygon with its apex at the corner and subtracts
// it from the object, or adds it when it lies outside; the result replaces the
// object as a stored object. The result, or nil when the Boolean run failed
// (calls.failed has then put back the state of the current undo snapshot,
// which calls.snapshotBefore makes sure of first: every object pointer held is
// stale).
Objektdaten* CutCornerWithPyramid(const Vector3& corner, Objektdaten* object, const std::vector<Vector3>& polygon,
                                  const BooleanCalls& calls);

// The point of the object at the position, or nil.
PointNode* PointAtPosition(const Objektdaten& object, const Vector3& position);

}  // namespace kiv
