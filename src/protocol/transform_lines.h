#pragma once
// Transformation lines: a line such as "  D(90,0,0)" moves, scales, shears,
// turns, mirrors or maps the points of an object in place, and the object's
// face planes, convexity and inside point are brought up to date afterwards.
// Angles are in degrees; every turn is right-handed.

#include <cstdint>
#include <string>
#include <vector>

#include "core/model_records.h"
#include "core/outcome.h"

namespace kiv {

// One transformation line: its code and values.
struct transform {
    std::string code;  // "T", "S", "Z", "D", "SXY", "SYZ", "SXZ", "DG", "SP", "SZ" or "M"
    Extended p1 = 0, p2 = 0, p3 = 0, p4 = 0;  // the first four values
    Vector3 axisA, axisB;                     // the axis of DG
    Extended matrix[9] = {};                  // M, row by row
    Plane plane;                              // the mirror plane of SP
    // The angles of D, snapped so that a right angle gives exact 0 and 1.
    Extended cosU = 1, sinU = 0, cosV = 1, sinV = 0, cosW = 1, sinW = 0;
};

struct TransformLineState {
    transform CurrentTransform;  // the line last parsed or applied
};

TransformLineState& transformLines();
void ResetTransformLines();

// CurrentTransform := the code with its values (value slots beyond the list
// count as 0), and the sines, cosines and plane that the code needs.
void StoreTransform(const std::string& code, const std::vector<Extended>& values);

// Empty when CurrentTransform can be applied; otherwise the message that
// refuses it: a shear of height 0 or a turning axis whose points coincide.
std::string TransformRefusal();

// The code is the trimmed text before the first "(", taken as it stands; the
// count values are evaluated as formulas. On failure, or when the line is
// refused, ErrorText holds the message and CurrentTransform is left as it was.
bool ParseTransformationLine(const std::string& line, int32_t count);

// Applies CurrentTransform to one point; an unknown code leaves it alone. A
// coordinate that comes out within Epsilon of 0 becomes exactly 0.
void TransformPoint(Extended& x, Extended& y, Extended& z);

// Applies CurrentTransform to the object's points and brings its face planes,
// convexity and inside point up to date; the bounding box is left alone. False,
// with ErrorText set, when the transform is refused and nothing was changed. A
// face plane that cannot be computed is told at once.
bool ApplyTransformToObject(Objektdaten* object, const Tell& tell = {});

// Parses the line, applies it to the object and updates the object's bounding
// box. Nothing is changed when the line does not parse; the caller reads
// ErrorText. A face plane that cannot be computed is told at once.
bool ApplyTransformationLine(const std::string& line, int32_t count, Objektdaten* object, const Tell& tell = {});

}  // namespace kiv
