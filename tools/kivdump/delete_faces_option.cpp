// --delete-faces A: every face of object A taken out; its edges and points
// stay. A keeps its place in the object list and is stored under a new name.

#include <cstdio>

#include "dump_operations.h"
#include "kernel/edge_face_removal.h"
#include "kernel/object_registration.h"

namespace kiv::dump {

bool RunDeleteFacesOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    Objektdaten* object = ObjectArgument(arguments[0]);
    if (!object) return false;
    if (!object->firstFace) {
        std::fprintf(stderr, "kivdump: object %s has no faces\n", arguments[0].c_str());
        return false;
    }
    headless.clear();
    if (RemoveAllObjectFaces(object)) ConvertToStoredObject(1, object);
    return true;
}

}  // namespace kiv::dump
