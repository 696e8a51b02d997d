#pragma once
// The round solids of the catalogue: the unit sphere, the unit hemisphere and the
// paraboloid z = 1 − x² − y² over the unit disc (open or closed by the disc), and
// the torus or torus piece of a DEF line.

#include "core/vectors.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/builtin_shape.h"

namespace kiv {

// KUGEL: n points on a meridian with both poles, m meridians.
bool MakeSphere(const GeneratorInput& input, BuiltinShape& shape);
// HKUG0, HKUG1, PARA0, PARA1 (by the keyword): n divisions of the full circle.
bool MakeDome(const GeneratorInput& input, BuiltinShape& shape);
// TORUS: r, R and W (degrees) in values 1, 3 and 4; m meridian divisions, n segments.
bool MakeTorus(const GeneratorInput& input, BuiltinShape& shape);

// The message that refuses a torus value and the index (0 to 4) of the value
// to correct; message 0 when the values are in range.
struct TorusFault {
    int message = 0;
    int value = -1;
};
TorusFault TorusRangeFault(Extended r, Extended mValue, Extended R, Extended W, Extended nValue);

// The number of the message that refuses the torus values (value 2 and value 5
// as evaluated, before rounding), or 0 when they build a torus.
int TorusValuesFault(Extended r, Extended mValue, Extended R, Extended W, Extended nValue);

}  // namespace kiv
