#pragma once
// The current list of circle solutions (model().CircleSolutionsHead .. Tail)
// and the circles made from it: each touching point made a vertex of its
// curve and of its circle, so that later constructions meet them exactly.

#include <vector>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

CircleSolution* NewCircleSolution(const Vector3& centre, const Vector3& t1, const Vector3& t2, const Vector3& t3,
                                  Extended radius);
void FreeCircleSolutionList();

struct CircleSolutionTable;
// The used slots of a radius of at least Epsilon into the list, one of each
// set of circles that agree within 0.05 (FindCircleSolution).
void CollectDistinctSolutions(const CircleSolutionTable& table);

// A circle polygon from the start point with the given points made vertices,
// stored again when it grew.
void AddCirclePolygon(const Vector3& centre, Extended radius, const Vector3& start, const Vector3& n,
                      const std::vector<Vector3>& vertices);

// Where each circle starts: at P, or at the foot of its centre on line PQ
// (a touching line), which then joins the touching points.
enum class SolutionStart { FromPoint, FromFootOnLine };

// One circle per solution whose touching point T1 lies on curve 1 (and T2 on
// curve 2 when given); a touching point on an edge is made a vertex of its
// curve and added to touching. The circle has T1, T2 and the passing points
// as vertices. Returns the number of circles.
int32_t CreateSolutionCircles(SolutionStart start, const Vector3& n, const Vector3& p, const Vector3& q,
                              const std::vector<Vector3>& passing, Objektdaten* curve1, Objektdaten* curve2,
                              std::vector<Vector3>& touching);

}  // namespace kiv
