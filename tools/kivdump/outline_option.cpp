// --outline A,B,...: the common outline of the plane curves A, B, ...;
// --area x y z A,B,...: the boundary of their common region around the point
// (x, y, z). The new closed polyline is the last object.

#include <cstdio>

#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_lists.h"
#include "display/undo_history.h"
#include "dump_operations.h"
#include "element_arguments.h"
#include "commands/polygon_outline_command.h"
#include "kernel/polygon_outline.h"

namespace kiv::dump {

namespace {

bool Run(PolygonOutlineMode mode, const Vector3& point, const std::string& objects, HeadlessUi& headless) {
    if (!SelectObjectList(objects)) return false;
    SaveUndoSnapshot();
    headless.clear();
    PolygonOutlineResult result = PolygonOutlineResult::Ready;
    if (PolygonOutlineOrAreaAt(mode, point, result)) return true;
    PrintMessages(headless);
    std::fprintf(stderr, "kivdump: no closed %s found (%d)\n", mode == PolygonOutlineMode::Area ? "area" : "outline",
                 static_cast<int>(result));
    return false;
}

}  // namespace

bool RunOutlineOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    return Run(PolygonOutlineMode::Outline, {}, arguments[0], headless);
}

bool RunAreaOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    Vector3 point;
    Extended* coordinates[] = {&point.x, &point.y, &point.z};
    for (size_t k = 0; k < 3; ++k)
        if (!TryParseNumber(arguments[k], *coordinates[k])) {
            std::fprintf(stderr, "kivdump: %s is no number\n", arguments[k].c_str());
            return false;
        }
    return Run(PolygonOutlineMode::Area, point, arguments[3], headless);
}

}  // namespace kiv::dump
