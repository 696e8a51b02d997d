// --cut A a b c d: object A cut by the plane a·x + b·y + c·z = d as the cut
// command does it, both parts kept. A solid's parts end the object list as the
// part on the negative side (a·x + b·y + c·z < d), then the positive one; any
// other object's as the positive part, then the negative one.

#include <cstdio>

#include "commands/boolean_commands.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "display/undo_history.h"
#include "dump_operations.h"
#include "element_arguments.h"
#include "kernel/plane_cut.h"
#include "kernel/plane_cut_routines.h"

namespace kiv::dump {

namespace {

bool PlaneArguments(const std::vector<std::string>& arguments, Plane& plane) {
    std::vector<Extended> value;
    if (!NumberArguments(arguments, 1, value)) return false;
    plane = Plane{{value[0], value[1], value[2]}, value[3]};
    if (VecLength(plane.normal) < Epsilon) {
        std::fprintf(stderr, "kivdump: a, b and c are all 0: no plane\n");
        return false;
    }
    return true;
}

}  // namespace

// The snapshot lets a failure put the project back.
bool RunCutOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    Objektdaten* object = ObjectArgument(arguments[0]);
    Plane plane;
    if (!object || !PlaneArguments(arguments, plane)) return false;
    if (!PlaneSplitsObject(plane, object)) {
        std::fprintf(stderr, "kivdump: the plane does not cut object %s\n", arguments[0].c_str());
        return false;
    }
    SaveUndoSnapshot();
    headless.clear();
    PlaneCutResult result;
    const bool done = CutObjectByPlane(object, plane, PlaneCutOptions(), result, BooleanWindowCalls(false));
    ClearSelection();
    if (done) return true;
    PrintMessages(headless);
    std::fprintf(stderr, "kivdump: the cut failed (%d)\n", result.failureCode);
    return false;
}

}  // namespace kiv::dump
