#pragma once
// The block through which the protocol run hands the built-in catalogue what it
// needs for the next object: the generator keyword, the size numbers and the
// values of the DEF line. The object builder reads it when it makes the object.

#include <cstdint>
#include <string>

#include "core/vectors.h"

namespace kiv {

struct readint {
    std::string keyword;     // generator keyword of the object being built
    int32_t n = 0;           // first size number
    int32_t m = 0;           // second size number
    Extended stepA = 0;      // grid steps
    Extended stepB = 0;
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
