#pragma once
// The DEF fields of the surfaces between two director curves (the conoid and
// the connecting torse): c1, then c2, each a curve object (one field, its name)
// or a formula curve (six fields: x(t), y(t), z(t), t start, t end, steps),
// followed by the kind's own fields, the last of them the count of parts n.

#include <cstdint>
#include <string>

#include "protocol/def_branches/curve_fields.h"

namespace kiv {

struct DirectorCurveField {
    bool object = false;
    int field = 1;     // its name, or the first of its six formula fields
    CurveCopy points;  // checking pass: the object's points; in the editor's check also a formula's samples
};

struct DirectorCurveFields {
    DirectorCurveField c1, c2;
};

// The count of parts in field k: a whole number of at least 1 in size, its sign
// kept; else the line and "^ |n|=1,2,3..." under the field.
bool ReadPartCount(const DefFields& fields, const std::string& params, int k, int32_t& signedN);

// The curves of the first curveFields fields (12: two formulas, 7: one object
// and one formula, 2: two objects): names looked up, curve objects built,
// checked and copied in the checking pass, formula curves read into the value
// slots 4 to 6 (c1) and 10 to 12 (c2), and in the editor's check sampled. A
// formula c1 too many points for c1Counts is refused before it is sampled.
bool ReadDirectorCurveFields(const DefFields& fields, int curveFields, int pass, DirectorCurveFields& curves,
                             const CountsOfCurvePoints& c1Counts = nullptr);

// Checking pass: a record with the objects' points for the building pass (c1 in
// the first chain, c2 in the second, each with its edge count, and c1's closed
// flag); nothing for two formula curves.
void KeepDirectorCurves(DirectorCurveFields& curves);

// Building pass: the values, the parameter text, the signed count and as m and
// n the segment counts of c1 and c2 for the generator.
void HandOverDirectorCurves(const DirectorCurveFields& curves, const std::string& params, int32_t signedN);

}  // namespace kiv
