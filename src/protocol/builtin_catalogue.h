#pragma once
// The names of the built-in catalogue: the keyword table with its type numbers,
// the plane figures, and the table that leads from a generator keyword to the
// function that makes the object.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/vectors.h"
#include "protocol/builtin_shape.h"
#include "protocol/catalogue_query.h"

namespace kiv {

// Position 1 … 73 is the keyword's type number; the comments give the first of each row.
inline constexpr std::array<std::string_view, 73> BuiltinKeywords = {
    "KA", "KE", "EW", "EK", "EKL", "EKR", "EKV", "EKH", "W", "QP",                             // 1
    "QPZ", "QXY", "QYZ", "QXZ", "POLY6", "HX", "HY", "KWX", "KWY", "KWZ",                     // 11
    "STUFE", "WALMX", "WALMY", "EX", "EY", "EZ", "KXY", "KYZ", "KXZ", "PR6G2",                // 21
    "PY6G1", "DZ0", "DZ1", "DZ2", "DK0", "DK1", "HKUG0", "HKUG1", "PARA0", "PARA1",           // 31
    "KUGEL", "RASTER", "STRECKE", "TETRAEDER", "HEXAEDER", "OKTAEDER", "DODEKAEDER",          // 41
    "IKOSAEDER", "TORUS", "KURVE",                                                             // 48
    "DREHFLAECHE", "FLAECHE", "ZYLINDERFLAECHE", "KEGELFLAECHE", "SCHIEBFLAECHE",              // 51
    "PXY0", "PYZ0", "PXZ0", "PXY1", "PYZ1", "PXZ1", "SEGMENT", "SEKTOR",                      // 56
    "SCHRAUBFLAECHE", "KONOID", "TORSE", "PROFILFLAECHE", "FLAECHEUV", "PUNKT", "TEXT",       // 64
    "HYPERBEL", "FREIFORM", "VBTORSE",                                                         // 71
};

// The built-in plane figures; position 10 stands for every POLY<n>.
inline constexpr std::array<std::string_view, 13> PlanarKeywords = {
    "PXY0", "PYZ0", "PXZ0", "QXY", "QXZ", "QYZ", "KXY", "KYZ", "KXZ", "POLY", "PXY1", "PYZ1", "PXZ1",
};

struct BuiltinNameState {
    // The parametric name rebuilt from its parsed parts ("PR6G2", "KUGEL16"); empty
    // for table keywords, cylinder and cone forms and names that are not built in.
    std::string NormalisedBuiltinName;
};
BuiltinNameState& builtinNames();

// The type number of a built-in name (any case), 0 when the name stands for an
// object text. Callers use only whether it is positive. Sets NormalisedBuiltinName.
int32_t BuiltinObjectType(const std::string& name);
// 1 … 13 for the plane figures, 10 for every POLY<n>, else 0.
int32_t PlanarObjectType(const std::string& name);

// What a generator is given: the numbers of the name or of the DEF line.
struct GeneratorInput {
    std::string keyword;
    int n = 40, m = 0;
    Extended stepA = 0, stepB = 0;
    Extended defValues[12] = {};
    std::string defText, fontName, text;
    Vector3 planeNormal;
    int signedN = 0;
};

// What the query block hands a generator: everything the DEF line or the name set.
GeneratorInput InputFromQuery(const readint& q);

// False when the kind cannot be made from its input; model().ErrorText says why.
using GeneratorFunction = bool (*)(const GeneratorInput&, BuiltinShape&);

struct Generator {
    std::string_view keyword;
    GeneratorFunction make;  // nullptr: the kind is not built in yet
};

// The entry of a generator keyword (exact, upper case); nullptr for any other text.
const Generator* FindGenerator(const std::string& keyword);

// The name of the drawing colour, which faces without a colour of their own take;
// empty when the drawing colour lies outside the colour table.
std::string DefaultFaceColour();

}  // namespace kiv
