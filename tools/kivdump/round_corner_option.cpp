// --round-corner A x y z r: the corner of the plane polygon or polyline A at
// the point (x, y, z) replaced by an arc of radius r. A keeps its place in the
// object list and is stored under a new name.

#include <cstdio>

#include "commands/polygon_corner_command.h"
#include "core/number_format.h"
#include "dump_operations.h"
#include "element_arguments.h"

namespace kiv::dump {

bool RunRoundCornerOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    Objektdaten* object = ObjectArgument(arguments[0]);
    if (!object) return false;
    std::vector<Extended> v;
    if (!NumberArguments(arguments, 1, v)) return false;
    PolygonCorner corner;
    const CornerRefusal refusal = FindPolygonCorner(object, {v[0], v[1], v[2]}, corner);
    if (refusal != CornerRefusal::None) {
        std::fprintf(stderr, refusal == CornerRefusal::Collinear ? "kivdump: the edges at that point lie on one line\n"
                                                                 : "kivdump: object %s has no corner to round there\n",
                     arguments[0].c_str());
        return false;
    }
    headless.clear();
    if (RoundCornerKeepingModel(corner, v[3]).ok()) return true;
    std::fprintf(stderr, "kivdump: the radius must lie below %s and leave more than 0.1 of each edge\n",
                 FormatNumber(1, corner.maxRadius).c_str());
    return false;
}

}  // namespace kiv::dump
