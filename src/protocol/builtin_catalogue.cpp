/*
 * Classifies the names of built-in objects and leads a generator keyword to the function that
 * builds its shape. BuiltinObjectType() looks in the keyword table first and only then tries the
 * parsers for names that carry sizes, leaving a rebuilt name in the state behind builtinNames().
 * FindGenerator() uses a second table with its own spelling: it knows PR, PY and POLY, where the
 * keyword table has PR6G2, PY6G1 and POLY6, so sized names must be split by ParseBuiltinName()
 * before they are looked up there.
 */
#include "protocol/builtin_catalogue.h"

#include <algorithm>

#include "core/number_format.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "protocol/builtin_names.h"
#include "protocol/generators/arcs.h"
#include "protocol/generators/conoid.h"
#include "protocol/generators/connecting_torse.h"
#include "protocol/generators/cylinder_cone.h"
#include "protocol/generators/formula_curve.h"
#include "protocol/generators/formula_surfaces.h"
#include "protocol/generators/freeform.h"
#include "protocol/generators/grid_segment_text.h"
#include "protocol/generators/helical.h"
#include "protocol/generators/plane_figures.h"
#include "protocol/generators/prisms_pyramids.h"
#include "protocol/generators/profile_surface.h"
#include "protocol/generators/revolution.h"
#include "protocol/generators/round_solids.h"
#include "protocol/generators/table_solids.h"
#include "protocol/generators/torse.h"
#include "protocol/generators/translation_surface.h"

namespace kiv {

namespace {

// Every generator keyword, in the order the catalogue compares them. A kind that
// is added names its function here.
constexpr Generator Generators[] = {
    {"KA", MakeFixedFigure},
    {"KE", MakeFixedFigure},
    {"PUNKT", MakeFixedFigure},
    {"EW", GenerateTableSolid},
    {"W", GenerateTableSolid},
    {"HEXAEDER", GenerateTableSolid},
    {"EK", GenerateTableSolid},
    {"EKL", GenerateTableSolid},
    {"EKR", GenerateTableSolid},
    {"EKV", GenerateTableSolid},
    {"EKH", GenerateTableSolid},
    {"QPZ", GenerateTableSolid},
    {"QP", GenerateTableSolid},
    {"QXY", MakeFixedFigure},
    {"QXZ", MakeFixedFigure},
    {"QYZ", MakeFixedFigure},
    {"POLY", MakeRegularPolygon},
    {"HX", GenerateTableSolid},
    {"HY", GenerateTableSolid},
    {"KWX", GenerateTableSolid},
    {"KWY", GenerateTableSolid},
    {"KWZ", GenerateTableSolid},
    {"STUFE", GenerateTableSolid},
    {"WALMX", GenerateTableSolid},
    {"WALMY", GenerateTableSolid},
    {"EX", MakeFixedFigure},
    {"EY", MakeFixedFigure},
    {"EZ", MakeFixedFigure},
    {"STRECKE", MakeSegment},
    {"TEXT", MakeTextCarrier},
    {"RASTER", MakeGrid},
    {"KXY", MakeRegularPolygon},
    {"KYZ", MakeRegularPolygon},
    {"KXZ", MakeRegularPolygon},
    {"PR", MakePrism},
    {"PY", MakePyramid},
    {"HKUG0", MakeDome},
    {"HKUG1", MakeDome},
    {"PARA0", MakeDome},
    {"PARA1", MakeDome},
    {"KUGEL", MakeSphere},
    {"TORUS", MakeTorus},
    {"DODEKAEDER", MakeDodecahedron},
    {"TETRAEDER", MakeTetrahedron},
    {"OKTAEDER", MakeOctahedron},
    {"IKOSAEDER", MakeIcosahedron},
    {"KURVE", MakeFormulaCurve},
    {"DREHFLAECHE", MakeSurfaceOfRevolution},
    {"SCHRAUBFLAECHE", MakeHelicalSurface},
    {"FREIFORM", MakeFreeFormSurface},
    {"PROFILFLAECHE", MakeProfileSurface},
    {"FLAECHE", MakeFormulaSurface},
    {"FLAECHEUV", MakeFormulaSurface},
    {"ZYLINDERFLAECHE", MakeCylinderSurface},
    {"TORSE", MakeTorse},
    {"KEGELFLAECHE", MakeConeSurface},
    {"SCHIEBFLAECHE", MakeTranslationSurface},
    {"KONOID", MakeConoid},
    {"VBTORSE", MakeConnectingTorse},
    {"PXY0", MakeParabola},
    {"PXY1", MakeParabola},
    {"PYZ0", MakeParabola},
    {"PYZ1", MakeParabola},
    {"PXZ0", MakeParabola},
    {"PXZ1", MakeParabola},
    {"SEGMENT", MakeCircleSegment},
    {"SEKTOR", MakeCircleSector},
    {"HYPERBEL", MakeHyperbolaArc},
};

// Counts from 1 so that 0 can mean not found: KA gives 1 and VBTORSE 73.
int32_t KeywordPosition(const std::string& u) {
    const auto found = std::find(BuiltinKeywords.begin(), BuiltinKeywords.end(), u);
    return found == BuiltinKeywords.end() ? 0 : static_cast<int32_t>(found - BuiltinKeywords.begin()) + 1;
}

// A positive type for parametric names; callers use only the sign.
constexpr int32_t ParametricType = static_cast<int32_t>(BuiltinKeywords.size()) + 1;

// The parsers ask for different prefixes, so at most one of them recognises a name and their order
// does not change the result. Rebuilding from the parsed numbers replaces a variable by its value:
// PRAG2 becomes PR5G2 when A is 5.
int32_t ParametricNameType(const std::string& u) {
    std::string& normalised = builtinNames().NormalisedBuiltinName;
    std::string kind;
    bool recognised = false;
    int32_t n = 0;
    int32_t m = 0;
    ParsePrismPyramidName(u, kind, n, recognised, m);
    if (recognised) {
        normalised = kind + IntToText(n) + "G" + IntToText(m);
        return ParametricType;
    }
    ParseCylinderConeName(u, kind, n, recognised, m);
    // Cylinder and cone names keep the empty normalised name that BuiltinObjectType() set.
    if (recognised) return ParametricType;
    ParsePolygonName(u, kind, n, recognised);
    if (recognised) {
        normalised = "POLY" + IntToText(n);
        return ParametricType;
    }
    ParseSphereName(u, kind, n, recognised, m);
    if (recognised) {
        // The name carries m, not n: KUGEL16 is parsed to n 9 and m 16.
        normalised = "KUGEL" + IntToText(m);
        return ParametricType;
    }
    // The dome parser leaves its prefix in the normalised name.
    ParseDomeName(u, kind, n, recognised, m);
    if (recognised) {
        normalised += IntToText(n) + "G" + IntToText(m);
        return ParametricType;
    }
    // A rejected dome name such as HKU7G1 has already left its prefix here, which must not pass
    // for a result.
    normalised.clear();
    return 0;
}

}  // namespace

// One instance serves the whole program and may be overwritten by the next BuiltinObjectType() or
// ParseDomeName() call, so take the text before looking up another name.
BuiltinNameState& builtinNames() {
    static BuiltinNameState instance;
    return instance;
}

int32_t BuiltinObjectType(const std::string& name) {
    // Cleared before the table search, as a keyword hit returns without touching it.
    builtinNames().NormalisedBuiltinName.clear();
    const std::string u = UpperCase(name);
    const int32_t position = KeywordPosition(u);
    if (position > 0) return position;
    return ParametricNameType(u);
}

int32_t PlanarObjectType(const std::string& name) {
    const std::string u = UpperCase(name);
    for (size_t k = 0; k < PlanarKeywords.size(); ++k) {
        if (u == PlanarKeywords[k]) return static_cast<int32_t>(k) + 1;
        // A name beginning with POLY is settled in the first pass, so the table's own POLY entry
        // is never compared with it and only holds position 10: POLY7 gives 10, POLY2 gives 0.
        if (u.rfind("POLY", 0) == 0) {
            std::string kind;
            int32_t n = 0;
            bool recognised = false;
            ParsePolygonName(u, kind, n, recognised);
            return recognised ? 10 : 0;
        }
    }
    return 0;
}

// The pointer leads into the constant table and stays valid for the whole run.
const Generator* FindGenerator(const std::string& keyword) {
    for (const Generator& generator : Generators)
        if (generator.keyword == keyword) return &generator;
    return nullptr;
}

std::string DefaultFaceColour() {
    const int32_t index = prefs().DrawingColour;
    // The index comes from the preferences, so it is checked before it reaches ColourNames.
    if (index < 0 || index >= ColourTableSize) return std::string();
    return prefs().ColourNames[index];
}

GeneratorInput InputFromQuery(const readint& q) {
    GeneratorInput input;
    input.keyword = q.keyword;
    input.n = q.n;
    input.m = q.m;
    input.stepA = q.stepA;
    input.stepB = q.stepB;
    // The whole of q.defValues is copied, so it must not hold more than the 12 values of
    // GeneratorInput.
    std::copy(std::begin(q.defValues), std::end(q.defValues), std::begin(input.defValues));
    input.defText = q.defText;
    input.fontName = q.fontName;
    input.text = q.text;
    input.planeNormal = q.planeNormal;
    input.signedN = q.signedN;
    return input;
}

}  // namespace kiv
