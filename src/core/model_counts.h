#pragma once
// Counts of the objects of each kind, and the tests built on them, that decide
// which menu items and commands are open. "Visible" is an object that is not
// faded out; the header line is the object's first definition line.

#include <cstdint>

#include "core/list.h"
#include "core/model_records.h"

namespace kiv {

// Visible objects whose header line, upper-cased, contains "PUNKT".
int CountPointObjects();
// Visible text objects.
int CountTextObjects();
// Visible single segments: 2 points, 1 edge.
int CountSegmentObjects();
// Visible convex or closed solids of groups above 0 (not locked).
int CountSolidObjects();
// Visible geometric objects of groups above 0 whose header line, as written,
// does not contain "PUNKT".
int CountNonPointObjects();
// Visible geometric curves: more than 2 points, fewer than 2 faces, header not
// beginning with "PUNKT", "RASTER" or "KA"; single segments too withSegments.
int CountCurveObjects(bool withSegments);
// Visible geometric objects, not segments nor points, that are point grids.
int CountMeshGridObjects();
// One such object is a triangulated grid.
bool AnySolidGridObject();
// At least one curve, or at least three segments.
bool EnoughCurvesOrSegments();
// Some visible geometric object of the list has exactly 2 points.
bool AnyActiveTwoPointObject(ListEnds<Objektdaten> objects);
// Some visible object of a group above 0 has at least `minimum` faces.
bool AnyObjectWithFaces(int32_t minimum);
// The faces of the visible objects of groups above 0; 0 when no geometric
// object is visible.
int TotalFaceCount();
// The edges of the visible geometric objects of groups above 0 that are not
// points; 0 when no geometric object is visible.
int TotalEdgeCount();
// Some visible object has a coloured face.
bool HasColouredFaces();
// The first visible geometric object that is not a point; nil when none.
Objektdaten* FirstVisibleGeometricObject();

}  // namespace kiv
