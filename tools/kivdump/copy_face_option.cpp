// --copy-face A x1 y1 z1 x2 y2 z2 x3 y3 z3: the face of object A through the
// three corners copied as a new plane figure, the last object.

#include "core/groups.h"
#include "dump_operations.h"
#include "element_arguments.h"
#include "kernel/polyline_objects.h"

namespace kiv::dump {

bool RunCopyFaceOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    Objektdaten* object = ObjectArgument(arguments[0]);
    std::vector<Extended> v;
    if (!object || !NumberArguments(arguments, 1, v)) return false;
    const FaceNode* face = FaceTouchingCorners(object, {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7], v[8]}});
    if (!face) return false;
    headless.clear();
    return FaceToObject(object->lineWidth, GroupName(object->group), *face) != nullptr;
}

}  // namespace kiv::dump
