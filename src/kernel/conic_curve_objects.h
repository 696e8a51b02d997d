#pragma once
// Circles, ellipses, parabola arcs and hyperbola branches added as polygon
// objects from built-in templates, and the constructed points made exact
// vertices of such curves.

#include <string>
#include <vector>

#include "core/model_records.h"
#include "core/outcome.h"
#include "core/vectors.h"

namespace kiv {

// A closed polygon of 40 or 80 vertices on the circle or ellipse of centre M,
// starting on the ray M → S (see CircleOrEllipseVertices); M is its reference
// point. Returns the new object, nil when none was made.
Objektdaten* AppendCircleOrEllipsePolygon(const std::string& objectFile, const Vector3& m, const Vector3& s,
                                          const Vector3& n, Extended a, Extended b, const Tell& tell = {});
// An 81-vertex parabola arc of vertex V and focus F, w wide, with the given
// reference point (the midpoint of its ends when none is given).
Objektdaten* AppendParabolaPolygon(const std::string& objectFile, const Vector3& v, const Vector3& f,
                                   const Vector3& n, Extended p, Extended w, const Vector3* reference = nullptr,
                                   const Tell& tell = {});
// An 81-vertex hyperbola branch of vertex S and centre C, w wide; its
// reference point S + h·unit(S − C) unless one is given.
Objektdaten* AppendHyperbolaBranchPolygon(const std::string& objectFile, const Vector3& s, const Vector3& c,
                                          const Vector3& n, Extended h, Extended w, Extended b, Extended a,
                                          const Vector3* reference = nullptr, const Tell& tell = {});

// The first edge whose ends both lie no farther from X than the edge is long;
// nil when X is a vertex already or no edge qualifies.
EdgeNode* FindEdgeContainingPoint(const Objektdaten* object, const Vector3& x);

enum PointLocation : int32_t { PointNotOnObject = 0, PointIsVertex = 1, PointOnEdge = 2 };
// Where X lies on the object; edge is set for PointOnEdge.
PointLocation LocatePointOnObject(const Objektdaten* object, const Vector3& x, EdgeNode*& edge);

// X made a vertex of the object where it lies on an edge; true when the
// object grew.
bool InsertPointIntoObject(Objektdaten* object, const Vector3& x);
// Each point inserted; the object stored again when it grew.
void InsertPointsAndStore(Objektdaten* object, const std::vector<Vector3>& points, const Tell& tell = {});

}  // namespace kiv
