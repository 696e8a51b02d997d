// --delete-face A x1 y1 z1 x2 y2 z2 x3 y3 z3: the face of object A through the
// three corners taken out; its edges and points stay. A keeps its place in
// the object list and is stored under a new name.

#include "core/face_removal.h"
#include "dump_operations.h"
#include "element_arguments.h"
#include "kernel/object_registration.h"

namespace kiv::dump {

bool RunDeleteFaceOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    Objektdaten* object = ObjectArgument(arguments[0]);
    std::vector<Extended> v;
    if (!object || !NumberArguments(arguments, 1, v)) return false;
    FaceNode* face = FaceTouchingCorners(object, {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7], v[8]}});
    if (!face) return false;
    headless.clear();
    bool removed = false;
    RemoveObjectFaces(object, face, removed);
    if (removed) ConvertToStoredObject(1, object);
    return removed;
}

}  // namespace kiv::dump
