#pragma once
// New objects whose geometry a command or dialog computed itself: polylines,
// polygons, plane figures copied from a face and point grids. Each gets a
// generated name "~nnnnnnn", one header line at the end of the protocol and
// its object text in the cache under that name with ".DAT".

#include <cstdint>
#include <string>

#include "core/model_records.h"
#include "core/linear_solver.h"
#include "core/vectors.h"

namespace kiv {

// From the chain first..last or, when first is null, from the arrays (closed
// when the last entry lies within 0.05 of the first in x, y and z). A closed
// planar one gets a face: at once with face mode -1, never with 0, after
// message 250 otherwise. Returns the new object, the last of the object list.
Objektdaten* CreatePolylineObject(int32_t faceMode, const std::string& colour, int32_t lineWidth,
                                  const std::string& group, bool closed, PointNode* first, PointNode* last,
                                  const matrix& x, const matrix& y, const matrix& z);
Objektdaten* CreateOpenPolylineObject(const std::string& colour, int32_t lineWidth, const std::string& group,
                                      const matrix& x, const matrix& y, const matrix& z, PointNode* first,
                                      PointNode* last);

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

}  // namespace kiv
