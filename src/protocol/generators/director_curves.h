#pragma once
// The two director curves of a conoid or a connecting torse as the generator
// finds them: formula curves sampled from the DEF text, curve objects taken
// from the cached record of the line.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/vectors.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/object_sizes.h"

namespace kiv {

struct DirectorCurves {
    std::vector<Vector3> c1, c2;
    bool c1Closed = false;  // a closed curve does not repeat its first point at the end
    bool c2Closed = false;
    bool c2Formula = false;
    int c2Field = 0;  // the first of c2's formula fields
};

// The most records of a kind's net over a c1 of so many points that may close so.
using CountsOfC1 = std::function<ObjectCounts(Extended c1Points, CurveClosing closing)>;

// With formulaCommas commas in the DEF text both curves are formulas (the
// ranges in values 4 to 6 and 10 to 12); otherwise the record at
// CachedCurveCursor holds the curve objects (c1 in its first chain, c2 in its
// second) and the cursor moves on. A formula c1 whose ends meet is closed and
// loses its last point, and so does c2 with closeC2; an object c2 is closed
// when its edge count equals its number of points. False, with ErrorText, when
// a sample fails or the record is missing.
// Refused before the curves are read: every ruling starts at a point of c1,
// which has the points of the record's first chain or its formula's steps + 1.
bool RuledNetMayFit(const GeneratorInput& input, int formulaCommas, const CountsOfC1& countsOf);

bool ReadDirectorCurves(const GeneratorInput& input, int formulaCommas, bool closeC2, DirectorCurves& curves);

}  // namespace kiv
