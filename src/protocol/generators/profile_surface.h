#pragma once
// The pipe surface (PROFILFLAECHE): a closed tube around a path curve. Every
// path point carries a ring of |m| points in the plane normal to the path, its
// radius changing linearly from r1 to r2 or read from a profile curve;
// neighbouring rings are joined by two triangles per cell. An open path is
// closed by two end faces, or ends in an apex where its end radius is 0; a
// closed path closes the tube on itself.
//
// DEF forms, by the number of commas: 3 path name, r1, r2, m; 8 path formula
// (x, y, z, t start, t end, steps), r1, r2, m; 2 path name, profile name, m;
// 7 path formula, profile name, m; 7 read as -7 when field 1 names a cached
// object text: path name, profile formula (six fields), m; 12 path formula,
// profile formula, m.

#include <cstdint>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_records.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/builtin_shape.h"
#include "protocol/object_sizes.h"

namespace kiv {

struct ProfileSurfaceForm {
    int32_t commas = 0;           // 3, 8, 2, 7, -7 or 12; 0 for a line of no form
    bool curvePath = false;       // field 1 names the path
    bool profileCurve = false;    // a field names the profile
    bool profileFormula = false;  // six fields give the profile
    int profileField = 0;         // the profile's name or its first formula field
    int countField = 0;           // m, the last field
    bool Linear() const { return !profileCurve && !profileFormula; }
    bool FormulaPath() const { return !curvePath; }
};
ProfileSurfaceForm ProfileSurfaceFormOf(const std::string& params);

// The radius formula of a profile written (0, t, r(t)), (t, 0, r(t)) or
// (t, r(t), 0), the "0" and the "t" as whole fields and r(t) neither of them;
// false for any other form.
bool ProfileRadiusFormula(const std::string& px, const std::string& py, const std::string& pz,
                          std::string& radius);

// The radius of each point of a profile curve: z for a profile in the plane
// x = 0 or y = 0, y for one in the plane z = 0. False for a profile in none of
// them, which has no radii.
bool ProfileRadii(ListEnds<const PointNode> chain, std::vector<Extended>& radii);

// r(t) at count + 1 values of t from start to end; false with ErrorText set
// when a sample cannot be evaluated.
bool SampleRadiusFunction(const std::string& radius, Extended start, Extended end, Extended count,
                          std::vector<Extended>& radii);
// Why the radii make no tube, "r > 0 !", or empty: a radius below 0 at an
// end, 0 at both ends, or below Epsilon inside.
std::string ProfileRadiiFault(const std::vector<Extended>& radii);
// The same for a radius function, first its range (message 139 when start and
// end lie closer than 0.1) and its formula's evaluation.
std::string RadiusFunctionFault(const std::string& radius, Extended start, Extended end, Extended count,
                                std::vector<Extended>& radii);

// The DEF text holds the fields of the line, m the signed ring count (negative
// when a profile gives the radii). Values 4 to 6 are the path formula's range,
// 7 and 8 the radii r1 and r2, 10 to 12 the profile formula's range. A curve
// path or profile comes from the record at CachedCurveCursor (path in its
// first pair, profile in its second), which moves on.
bool MakeProfileSurface(const GeneratorInput& input, BuiltinShape& shape);

// No tube along a path of so many points with rings of |m| points passes these
// counts, whatever an apex takes away.
ObjectCounts ProfileSurfaceCountsAtMost(Extended pathPoints, CurveClosing closing, Extended m);

}  // namespace kiv
