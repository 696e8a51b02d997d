// --corner A x y z a: the corner of object A at the point (x, y, z) cut at the
// distance a along its first three edges. --all-corners A a: every corner of A
// cut at the distance a. The result is the last object.

#include <cstdio>

#include "core/failure_message.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/object_searches.h"
#include "display/undo_history.h"
#include "dump_operations.h"
#include "element_arguments.h"
#include "commands/boolean_commands.h"
#include "kernel/boolean_engine.h"
#include "kernel/corner_cut_passes.h"
#include "platform/failure_window.h"

namespace kiv::dump {

namespace {

bool Finish(const Outcome<Objektdaten*>& result, const HeadlessUi& headless) {
    FreeSectionLists();
    ClearSelection();
    model().BooleanMode = 0;
    if (result) return true;
    ShowFailureNear(result.failure(), 0, 60);
    PrintMessages(headless);
    std::fprintf(stderr, "kivdump: the corner could not be cut\n");
    return false;
}

}  // namespace

bool RunCornerOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    Objektdaten* object = ObjectArgument(arguments[0]);
    std::vector<Extended> v;
    if (!object || !NumberArguments(arguments, 1, v)) return false;
    const PointNode* corner = PointAtPosition(*object, {v[0], v[1], v[2]});
    CornerEdges edges{};
    if (!corner || !FirstThreeEdgesAtPoint(*object, corner, edges)) {
        std::fprintf(stderr, "kivdump: object %s has no corner there\n", arguments[0].c_str());
        return false;
    }
    SaveUndoSnapshot();
    headless.clear();
    return Finish(CutCorner(object, corner, edges, {v[3], v[3], v[3]}, BooleanWindowCalls(false)), headless);
}

bool RunAllCornersOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    Objektdaten* object = ObjectArgument(arguments[0]);
    std::vector<Extended> v;
    if (!object || !NumberArguments(arguments, 1, v)) return false;
    if (ShortestEdgeLength(object, 0) < 2 * v[0] - Epsilon) {
        std::fprintf(stderr, "kivdump: the distance is longer than half the shortest edge\n");
        return false;
    }
    SaveUndoSnapshot();
    headless.clear();
    return Finish(CutAllCorners(object, v[0], BooleanWindowCalls(false)), headless);
}

}  // namespace kiv::dump
