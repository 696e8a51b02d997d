#pragma once
// The query block through which the object builder asks the built-in catalogue
// nine kinds of questions, one at a time, for one object:
//   1 attribute text, 2 reference point, 3 point count, 4 point i, 5 edge count,
//   6 edge i, 7 face count and default colour, 8 colour and edge count of face i,
//   9 edge j of face i.
// Query 1 (or 3 when 1 was not asked) makes the whole object once; the later
// queries answer from it.

#include <cstdint>
#include <string>

#include "core/vectors.h"

namespace kiv {

struct readint {
    std::string keyword;     // generator keyword of the object being built
    int32_t queryKind = 0;   // 1 … 9
    int32_t n = 0;           // first size number
    int32_t m = 0;           // second size number
    int32_t i = 0;           // 1-based point, edge or face number
    int32_t j = 0;           // 1-based position of an edge in face i
    Extended stepA = 0;      // grid steps
    Extended stepB = 0;
    std::string resultText;
    int32_t resultCount = 0;
    int32_t resultA = 0;
    int32_t resultB = 0;
    Vector3 resultPoint;
    Extended defValues[12] = {};  // the evaluated DEF parameters, value 1 first
    std::string defText;          // the DEF parameter text
    uint8_t pathConvex = 0;       // pipe surface: its plane path is convex
    uint8_t curveClosed = 0;      // formula curve: the sampled curve is closed
    Vector3 planeNormal;          // conoid: normal of the director plane
    int32_t signedN = 0;          // conoid, connecting torse: signed subdivision count
    std::string fontName;         // text object
    std::string text;
};

readint& CatalogueQuery();

// Answers CatalogueQuery().queryKind for its keyword. An unknown keyword, a kind
// that is not built in or failed (model().ErrorText set by its generator), and an
// index outside the object write nothing, except that query 3 then answers 0 points.
void QueryBuiltinObject();

// Sets every coordinate within the snap tolerance of 0, 1 or −1 to that value.
void SnapPointToUnit(Extended& x, Extended& y, Extended& z);

// The steps of a helical surface between neighbouring screw positions.
struct HelicalSteps {
    Extended angleStep = 0;       // radians
    Extended parameterStep = 0;   // rise
    Extended scalePercent = 100;  // end scale in percent
};
// Profile point P turned and raised to screw position k of N, scaled towards the
// end scale.
void HelicalProfilePoint(const HelicalSteps& steps, int32_t k, int32_t N, const Vector3& P, Extended& x,
                         Extended& y, Extended& z);

}  // namespace kiv
