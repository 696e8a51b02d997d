// --bore A regular|cylindrical N x y z dx dy dz r: a boring of object A along
// (dx, dy, dz) whose axis runs through (x, y, z), with N corners on the circle
// of radius r (a cylindrical boring has 40); the result, with A's colour, width
// and group, is the last object.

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

}  // namespace

// The snapshot lets a failure put the project back.
bool RunBoreOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    ModelState& m = model();
    Objektdaten* solid = ObjectArgument(arguments[0]);
    const int32_t corners = solid ? CornerCount(arguments[1], arguments[2]) : 0;
    std::vector<Extended> v;
    if (corners == 0 || !NumberArguments(arguments, 3, v)) return false;
    const Vector3 direction{v[3], v[4], v[5]};
    const std::vector<Vector3> section = RegularSectionCorners({v[0], v[1], v[2]}, direction, v[6], corners);
    if (section.empty() || v[6] <= Epsilon) {
        std::fprintf(stderr, "kivdump: a boring needs a direction and a radius\n");
        return false;
    }
    SaveUndoSnapshot();
    headless.clear();
    m.ErrorText.clear();
    const bool cylinder = arguments[1] == "cylindrical";
    if (DrillHole(solid, section, direction, true, cylinder, solid->colourName, BooleanWindowCalls(false)).ok()) {
        if (!m.ErrorText.empty()) std::fprintf(stderr, "%s\n", m.ErrorText.c_str());  // a warning
        return true;
    }
    PrintMessages(headless);
    std::fprintf(stderr, "kivdump: the boring failed (%d)\n", m.ErrorCode);
    return false;
}

}  // namespace kiv::dump
