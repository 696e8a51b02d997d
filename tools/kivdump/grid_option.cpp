// --grid A,B,...: the point grid whose rows are the curves A, B, ... in that
// order, each of the same number of points; the curves stay. The grid is the
// last object.

#include <cstdio>
#include <cstdlib>

#include "core/groups.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "dump_operations.h"
#include "element_arguments.h"
#include "kernel/polyline_objects.h"

namespace kiv::dump {

bool RunGridOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    if (!SelectObjectList(arguments[0])) return false;
    const Objektdaten& first = *model().SelectionHead->object;
    int32_t rows = 0, columns = 0;
    PointNode *tail = nullptr, *head = nullptr;
    headless.clear();
    const Objektdaten* grid =
        CreateGridObject(0, first.lineWidth, GroupName(std::abs(first.group)), rows, columns, tail, head);
    ClearSelection();
    if (grid) return true;
    std::fprintf(stderr, "kivdump: the curves do not have the same number of points\n");
    return false;
}

}  // namespace kiv::dump
