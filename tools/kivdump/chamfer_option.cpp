// --chamfer A x1 y1 z1 x2 y2 z2 a1 a2 and --round A x1 y1 z1 x2 y2 z2 R n: the
// edge of object A between the two corners is chamfered a1 into its first face
// and a2 into its second, or rounded with radius R in n strips; the result is
// the last object.

#include <cmath>
#include <cstdio>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "display/undo_history.h"
#include "dump_operations.h"
#include "element_arguments.h"
#include "commands/boolean_commands.h"
#include "kernel/boolean_engine.h"
#include "kernel/edge_chamfer.h"

namespace kiv::dump {

namespace {

// The snapshot lets a failed Boolean run put the project back.
bool RunEdgeOption(const std::vector<std::string>& arguments, HeadlessUi& headless, bool rounding) {
    std::vector<Extended> v;
    Objektdaten* object = ObjectArgument(arguments[0]);
    if (!object || !NumberArguments(arguments, 1, v)) return false;
    EdgeNode* edge = EdgeBetweenCorners(object, {v[0], v[1], v[2]}, {v[3], v[4], v[5]});
    if (!edge) return false;
    // Checked before the cast: a count far out of range has no integer.
    if (rounding && !(v[7] >= 2 && v[7] <= 25 && std::fabs(v[7] - nearbyintl(v[7])) <= Epsilon)) {
        std::fprintf(stderr, "kivdump: the number of strips must be one of 2 .. 25\n");
        return false;
    }
    EdgeChamferShape shape{v[6], v[7], 0, 0};
    if (rounding) shape = {0, 0, v[6], static_cast<int32_t>(nearbyintl(v[7]))};
    SaveUndoSnapshot();
    headless.clear();
    const int32_t code = ChamferOrRoundSolidEdge(object, edge, shape, BooleanWindowCalls(false));
    FreeSectionLists();
    ClearSelection();
    model().BooleanMode = 0;
    if (code == 0) return true;
    PrintMessages(headless);
    if (code > 0) std::fprintf(stderr, "%s\n", MessageText(code).c_str());
    std::fprintf(stderr, "kivdump: the edge was not %s\n", rounding ? "rounded" : "chamfered");
    return false;
}

}  // namespace

bool RunChamferOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    return RunEdgeOption(arguments, headless, false);
}

bool RunRoundOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    return RunEdgeOption(arguments, headless, true);
}

}  // namespace kiv::dump
