#pragma once
// How many records an object will have, foreseen from its definition alone, and
// whether that many can be made: the counts are refused before any work when
// they pass what a drawing can show or what the memory holds.

#include <functional>
#include <string>

#include "core/vectors.h"

namespace kiv {

// Counts in a type wide enough for any product of two whole numbers of a name
// or a DEF line.
struct ObjectCounts {
    Extended points = 0;
    Extended edges = 0;
    Extended faces = 0;
    Extended edgeUses = 0;  // the edges of all faces together
};

// Most points, edges or faces an object may have (four times as many edge
// uses): the largest object of every kind then builds and is first drawn in
// about ten seconds.
inline constexpr Extended MaxObjectRecords = 1000000;

// The catalogue message of a refusal for size.
inline constexpr int TooLargeMessage = 188;

// True when an object of these counts may be built; a count that is no number
// is refused.
bool CountsFit(const ObjectCounts& counts);

// The refusal of counts that do not fit: message 188, then a line with the
// count of the kind of record that passes furthest and the most of it that fits.
std::string TooLargeText(const ObjectCounts& counts);

// CountsFit; when they do not fit, ErrorText := TooLargeText.
bool CountsFitOrRefuse(const ObjectCounts& counts);

// Each kind's counts from the numbers of its name or DEF line.
ObjectCounts SphereCounts(Extended n, Extended m);      // n points on a meridian, m meridians
ObjectCounts DomeCounts(Extended n, bool closed);       // n divisions of the full circle
ObjectCounts TorusCounts(Extended m, Extended n, bool closed);  // m on the meridian, n along the ring
ObjectCounts PrismCounts(Extended n, Extended caps);
ObjectCounts PyramidCounts(Extended n, Extended base);
ObjectCounts PolygonCounts(Extended n);
ObjectCounts ChainCounts(Extended steps);  // a polyline of steps + 1 points
// A formula surface over columns x rows grid points, each cell split into four
// triangles; a solid adds its four walls and its floor.
ObjectCounts TriangulatedGridCounts(Extended columns, Extended rows, bool solid);
// The point grid of columns x rows points without faces.
ObjectCounts GridCounts(Extended columns, Extended rows);

// Whether a curve is closed, as far as it is known before it is read: a
// formula curve closes where its ends meet, and then loses its last point.
enum class CurveClosing { Open, Closed, Either };

// The records an object makes from a curve of so many points (a formula's
// steps + 1) that is closed or not.
using CountsOfClosing = std::function<ObjectCounts(Extended points, bool closed)>;

// The counts of the curve as it may close: with Either the larger of each count
// over the open curve and the closed one a point shorter, where that one has
// two points. A curve of no points makes nothing.
ObjectCounts CountsAsItMayClose(Extended points, CurveClosing closing, const CountsOfClosing& counts);

}  // namespace kiv
