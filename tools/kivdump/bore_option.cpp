// --bore A regular|cylindrical N x y z dx dy dz r: a boring of object A along
// (dx, dy, dz) whose axis runs through (x, y, z), with N corners on the circle
// of radius r (a cylindrical boring has 40); --bore A drawn dx dy dz
// x1,y1,z1,x2,y2,z2,...: a boring along (dx, dy, dz) whose cross-section has
// those corners in that order, as drawn in the window. The result, with A's
// colour, width and group, is the last object.

#include <cstdio>

#include "core/model_state.h"
#include "core/number_format.h"
#include "display/undo_history.h"
#include "dump_operations.h"
#include "element_arguments.h"
#include "commands/boolean_commands.h"
#include "kernel/borings.h"

namespace kiv::dump {

namespace {

// The corner count for the kind; 0 after printing why there is none.
int32_t CornerCount(const std::string& kind, const std::string& text) {
    int32_t n = 0;
    const bool cylinder = kind == "cylindrical";
    if (!cylinder && kind != "regular") {
        std::fprintf(stderr, "kivdump: no boring %s\n", kind.c_str());
        return 0;
    }
    if (!TryParseInteger(text, n) || n <= 2 || (cylinder && n != CylinderBoringCorners)) {
        std::fprintf(stderr, "kivdump: a %s boring cannot have %s corners\n", kind.c_str(), text.c_str());
        return 0;
    }
    return n;
}

struct Boring {
    std::vector<Vector3> section;
    Vector3 direction;
    bool cylinder = false;
};

// A regular section round its axis; false after printing why there is none.
bool RegularBoring(const std::vector<std::string>& arguments, Boring& boring) {
    const int32_t corners = CornerCount(arguments[1], arguments[2]);
    std::vector<Extended> v;
    if (corners == 0 || !NumberArguments(arguments, 3, v)) return false;
    boring.direction = {v[3], v[4], v[5]};
    boring.section = RegularSectionCorners({v[0], v[1], v[2]}, boring.direction, v[6], corners);
    boring.cylinder = arguments[1] == "cylindrical";
    if (!boring.section.empty() && v[6] > Epsilon) return true;
    std::fprintf(stderr, "kivdump: a boring needs a direction and a radius\n");
    return false;
}

bool DrawnBoring(const std::vector<std::string>& arguments, Boring& boring) {
    std::vector<Extended> v;
    if (!NumberArguments({arguments.begin() + 2, arguments.begin() + 5}, 0, v)) return false;
    if (!CornerListArgument(arguments[5], boring.section)) return false;
    boring.direction = {v[0], v[1], v[2]};
    if (boring.section.size() >= 3 && VecLength(boring.direction) >= Epsilon) return true;
    std::fprintf(stderr, "kivdump: a boring needs a direction and three corners\n");
    return false;
}

}  // namespace

// The snapshot lets a failure put the project back.
bool RunBoreOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    ModelState& m = model();
    Objektdaten* solid = ObjectArgument(arguments[0]);
    Boring boring;
    if (!solid || !(arguments[1] == "drawn" ? DrawnBoring(arguments, boring) : RegularBoring(arguments, boring)))
        return false;
    SaveUndoSnapshot();
    headless.clear();
    m.ErrorText.clear();
    if (DrillHole(solid, boring.section, boring.direction, true, boring.cylinder, solid->colourName,
                  BooleanWindowCalls(false))
            .ok()) {
        if (!m.ErrorText.empty()) std::fprintf(stderr, "%s\n", m.ErrorText.c_str());  // a warning
        return true;
    }
    PrintMessages(headless);
    std::fprintf(stderr, "kivdump: the boring failed (%d)\n", m.ErrorCode);
    return false;
}

}  // namespace kiv::dump
