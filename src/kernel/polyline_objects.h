#pragma once
// New objects whose geometry a command or dialog computed itself: polylines,
// polygons, plane figures copied from a face and point grids. Each gets a
// generated name "~nnnnnnn", one header line at the end of the protocol and
// its object text in the cache under that name with ".DAT". A group is
// given by its name (or number); an empty text means the active group.

#include <cstdint>
#include <functional>
#include <string>

#include "core/linear_solver.h"
#include "core/model_records.h"
#include "core/outcome.h"
#include "core/vectors.h"

namespace kiv {

// Asks whether a closed plane polyline gets its face (the command's question).
using FaceQuestion = std::function<bool()>;

// From the chain first..last or, when first is null, from the arrays (closed
// when the last entry lies within 0.05 of the first in x, y and z). A closed
// planar one gets a face: at once with face mode -1, never with 0, otherwise
// when askFace answers yes (no face without askFace). Returns the new object,
// the last of the object list. An object text that could not be made is told.
Objektdaten* CreatePolylineObject(int32_t faceMode, const std::string& colour, int32_t lineWidth,
                                  const std::string& group, bool closed, PointNode* first, PointNode* last,
                                  const matrix& x, const matrix& y, const matrix& z,
                                  const FaceQuestion& askFace = {}, const Tell& tell = {});
Objektdaten* CreateOpenPolylineObject(const std::string& colour, int32_t lineWidth, const std::string& group,
                                      const matrix& x, const matrix& y, const matrix& z, PointNode* first,
                                      PointNode* last, const Tell& tell = {});

// A point grid of rows x columns points: from the chain head..tail, which the
// object takes over (head and tail come back nil), or, with head nil, from the
// selected curves, one row each, which must all have the same point count.
// Row edges, then column edges; no faces. deleteSources 1 deletes the selected
// curves and empties the selection. Nil, and nothing changed, when the points
// do not make the grid. An object text that could not be made is told.
Objektdaten* CreateGridObject(int32_t deleteSources, int32_t lineWidth, const std::string& group, int32_t& rows,
                              int32_t& columns, PointNode*& tail, PointNode*& head, const Tell& tell = {});

// A plane figure copying the face: its points, edges, plane and colour.
Objektdaten* FaceToObject(int32_t lineWidth, const std::string& group, const FaceNode& face);
// The same figure seen from the other side: corners in reverse order, normal opposite.
Objektdaten* ReversedFaceToObject(int32_t lineWidth, const std::string& group, const FaceNode& face);

// A smoothed curve may have no segment shorter than this.
inline constexpr Extended ShortSegmentLimit = 0.025L;
// A new open polyline of n segments, evenly taken from sampleCount samples of
// the spline through the object's points, in the object's colour, width and
// group. Nil with errorText set when the spline fails, n < 1, or a segment
// would be shorter than ShortSegmentLimit.
Objektdaten* SplineObjectFromPolyline(const Objektdaten& object, int32_t n, int32_t sampleCount,
                                      std::string& errorText);

// n + 1 points of the Bezier curve of the control polygon first..last;
// errorText set (and the rest left unset) when two samples come closer than 0.05.
void BezierCurveSamples(const PointNode* first, const PointNode* last, int32_t n, matrix& x, matrix& y, matrix& z,
                        std::string& errorText);

struct CurveOfPolygon {
    int32_t ratio = 0;  // curve points per polygon edge, negative for a closed curve
    Objektdaten* curve = nullptr;
    std::string kind;  // "K" spline, "B" Bezier, empty when none was found
};
// The visible object that was made from this control polygon, and how.
CurveOfPolygon FindCurveOfPolygon(const Objektdaten& polygon);

// Overwrites the chain's nodes in order, or builds a new chain when head is null.
void CoordinateArraysToPolyline(const matrix& x, const matrix& y, const matrix& z, PointNode*& tail,
                                PointNode*& head);
// |n| entries, or |n| + 1 for a closed polyline (n negative): the last repeats the first point.
void PolylineToCoordinateArrays(int32_t n, const PointNode* first, const PointNode* last, matrix& x, matrix& y,
                                matrix& z);
// Frees the chain, then builds n·m projected points from the arrays' first entries.
void CoordinateArraysToPoints(int32_t n, int32_t m, const matrix& x, const matrix& y, const matrix& z,
                              PointNode*& tail, PointNode*& head);
// The (n + 1)(m + 1) grid points of the chain first..last, fewer when it ends sooner.
void GridToCoordinateArrays(int32_t n, int32_t m, const PointNode* first, const PointNode* last, matrix& x,
                            matrix& y, matrix& z);
// A new chain (the old one is freed) of whole copies of every step-th point of
// every step-th row of the object's grid, whose rows have step·(pointsPerRow - 1)
// + 1 points; it stops where the grid ends.
void SubsampleGridPoints(const Objektdaten& object, int32_t pointsPerRow, int32_t rows, int32_t step,
                         PointNode*& tail, PointNode*& head);

}  // namespace kiv
