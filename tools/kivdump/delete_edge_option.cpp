// --delete-edge A x1 y1 z1 x2 y2 z2: the edge of object A between the two
// corners taken out with the faces it bounds. A keeps its place in the object
// list and is stored under a new name.

#include <cstdio>

#include "core/message_catalogue.h"
#include "dump_operations.h"
#include "element_arguments.h"
#include "kernel/object_registration.h"
#include "kernel/plane_cut_routines.h"

namespace kiv::dump {

namespace {

constexpr int NoEdgeMessage = 26, OnlyEdgeMessage = 135;

}  // namespace

bool RunDeleteEdgeOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    Objektdaten* object = ObjectArgument(arguments[0]);
    std::vector<Extended> v;
    if (!object || !NumberArguments(arguments, 1, v)) return false;
    EdgeNode* edge = EdgeBetweenCorners(object, {v[0], v[1], v[2]}, {v[3], v[4], v[5]});
    if (!edge) {
        std::fprintf(stderr, "%s\n", MessageText(NoEdgeMessage).c_str());
        return false;
    }
    if (object->edgeCount <= 1) {
        std::fprintf(stderr, "%s\n", MessageText(OnlyEdgeMessage).c_str());
        return false;
    }
    headless.clear();
    DeleteEdgeWithFaces(edge, object);
    ConvertToStoredObject(1, object);
    return true;
}

}  // namespace kiv::dump
