#pragma once
// What a generator of the built-in catalogue makes of one object: everything
// the object builder turns into its records.

#include <string>
#include <vector>

#include "core/vectors.h"

namespace kiv {

struct BuiltinEdge {
    int start = 0;  // 1-based point number; negative marks an auxiliary edge
    int end = 0;    // 1-based point number
};

struct BuiltinFace {
    std::string colour;      // empty: the face takes the object's colour
    std::vector<int> edges;  // 1-based signed edge numbers, in the kind's own order
};

struct BuiltinShape {
    std::string attributeText;  // "konvex nichtmodelliert", "nichtkonvex modelliert", ...
    Vector3 referencePoint;     // the object's inside point
    std::vector<Vector3> points;
    std::vector<BuiltinEdge> edges;
    std::string faceColour;     // default colour of the faces
    std::vector<BuiltinFace> faces;
};

inline constexpr const char* AttributeConvex = "konvex nichtmodelliert";
inline constexpr const char* AttributeClosed = "nichtkonvex modelliert";
inline constexpr const char* AttributeOpen = "nichtkonvex nichtmodelliert";

}  // namespace kiv
