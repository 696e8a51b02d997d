#pragma once
// How many records an object will have, foreseen from its definition alone, and
// whether that many can be made: the counts are refused before any work when
// they pass what a drawing can show or what the memory holds.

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
// uses): the largest object then builds and draws in about ten seconds.
inline constexpr Extended MaxObjectRecords = 1000000;
// The same for surfaces whose two divisions are chosen apart (surfaces of
// revolution, profile and helical surfaces, tori, formula surfaces, ...): their
// faces may be long and thin, lie over one another in the picture by hundreds,
// and each edge drawn meets them all.
inline constexpr Extended MaxSurfaceRecords = 60000;

// The catalogue message of a refusal for size.
inline constexpr int TooLargeMessage = 188;

// True when an object of these counts may be built under the limit of its
// kind; a count that is no number is refused.
bool CountsFit(const ObjectCounts& counts, Extended limit = MaxObjectRecords);

// The refusal of counts that do not fit: message 188, then a line with the
// count of the kind of record that passes furthest and the most of it that fits.
std::string TooLargeText(const ObjectCounts& counts, Extended limit = MaxObjectRecords);

// CountsFit; when they do not fit, ErrorText := TooLargeText.
bool CountsFitOrRefuse(const ObjectCounts& counts, Extended limit = MaxObjectRecords);

// Each kind's counts from the numbers of its name or DEF line.
ObjectCounts SphereCounts(Extended n, Extended m);      // n points on a meridian, m meridians
ObjectCounts DomeCounts(Extended n, bool closed);       // n divisions of the full circle
ObjectCounts TorusCounts(Extended m, Extended n, bool closed);  // m on the meridian, n along the ring
ObjectCounts PrismCounts(Extended n, Extended caps);
ObjectCounts PyramidCounts(Extended n, Extended base);
ObjectCounts PolygonCounts(Extended n);
ObjectCounts ChainCounts(Extended steps);  // a polyline of steps + 1 points
// A formula surface over columns x rows grid points, each cell split into four triangles.
ObjectCounts TriangulatedGridCounts(Extended columns, Extended rows);
// The point grid of columns x rows points without faces.
ObjectCounts GridCounts(Extended columns, Extended rows);

}  // namespace kiv
