// --face-colour A colour x1 y1 z1 x2 y2 z2 x3 y3 z3: the face of object A
// through the three corners takes the named colour. A is stored anew with its
// face colours and becomes the last object; the whole project runs again.

#include <cstdio>

#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "dump_operations.h"
#include "element_arguments.h"
#include "commands/facet_copies.h"
#include "kernel/face_colours.h"

namespace kiv::dump {

namespace {

// The index among the named colours; -1, with a message, for another text.
int ColourIndex(const std::string& name) {
    const Preferences& p = prefs();
    for (int i = 0; i < ColourCount; ++i)
        if (LowerCase(name) == LowerCase(p.ColourNames[static_cast<size_t>(i)])) return i;
    std::fprintf(stderr, "kivdump: %s is no colour name\n", name.c_str());
    return -1;
}

}  // namespace

bool RunFaceColourOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    Objektdaten* object = ObjectArgument(arguments[0]);
    std::vector<Extended> v;
    if (!object) return false;
    const int colour = ColourIndex(arguments[1]);
    if (colour < 0 || !NumberArguments(arguments, 2, v)) return false;
    FaceNode* face = FaceTouchingCorners(object, {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7], v[8]}});
    if (!face) return false;
    headless.clear();
    ClearSelection();
    ColourObjectFace(object, face, prefs().ColourValues[static_cast<size_t>(colour)]);
    const int stored = StoreTellingLosses();
    RebuildWholeProtocol(stored > 0);
    if (stored == 1) return true;
    PrintMessages(headless);
    std::fprintf(stderr, "kivdump: the object could not be stored with its colours\n");
    return false;
}

}  // namespace kiv::dump
