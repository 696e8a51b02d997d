#pragma once
// The curves of the surfaces built over curves (cylinder, cone, translation
// surface) as point vectors: sampled from formula fields of the DEF text, or
// copied from a cached record; made into point chains for the chain routines.

#include <cstdint>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// A point chain of the first count points.
OwnedList<PointNode> ChainOfPoints(const std::vector<Vector3>& points, size_t count);

std::vector<Vector3> PositionsOfChain(ListEnds<const PointNode> chain);

// The curve of the formula fields from `field` of the text (x, y, z) at steps + 1
// values of t; false when a sample failed.
bool SampleCurveFields(const std::string& text, int field, Extended t0, Extended t1, Extended steps,
                       std::vector<Vector3>& points);

// The first and the last point agree in every coordinate.
bool EndsMeet(const std::vector<Vector3>& points);

// The chain lies in one plane (the first three points that span one).
bool IsPlanar(const std::vector<Vector3>& points);

// The normal of the closed polygon of the first count points, following its
// order; false when no corner gives one.
bool PolygonNormal(const std::vector<Vector3>& points, size_t count, int mode, Vector3& normal);

// Turns the record's first chain round.
void ReverseFirstChain(CachedCurve& record);

// The counts fit as every object's must; else ErrorText says what was too large.
bool ShapeFits(int64_t points, int64_t edges, int64_t faces, int64_t uses);

}  // namespace kiv
