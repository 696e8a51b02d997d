// --unfold N: every face of object N laid into a net beside it, as the net
// command lays the faces the user picks; a strip goes as the command's offer
// would lay it. The net is the last object; a net laid in more than one piece
// says so. Faces that no shared edge reaches leave no net: the run fails.

#include <cstdio>

#include "commands/net_messages.h"
#include "core/preferences.h"
#include "platform/message_window.h"
#include "dump_operations.h"
#include "kernel/net_objects.h"
#include "kernel/net_whole_object.h"
#include "kernel/object_registration.h"

namespace kiv::dump {

bool RunUnfoldOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    Objektdaten* source = ObjectArgument(arguments[0]);
    if (!source) return false;
    if (!source->firstFace) {
        std::fprintf(stderr, "kivdump: object %s has no faces\n", arguments[0].c_str());
        return false;
    }
    headless.clear();
    const WholeNet whole = UnfoldWholeObject(source, prefs().CurrentColourIndex);
    if (!whole.net) {
        for (const std::string& refusal : whole.refusals) ShowMessageNear(refusal, 0, 100);
        PrintMessages(headless);
        std::fprintf(stderr, "kivdump: object %s could not be unfolded\n", arguments[0].c_str());
        return false;
    }
    if (static_cast<int32_t>(whole.order.size()) < source->faceCount) {
        std::fprintf(stderr, "kivdump: object %s could not be unfolded whole: %d of %d faces reached\n",
                     arguments[0].c_str(), static_cast<int>(whole.order.size()), static_cast<int>(source->faceCount));
        RemoveNetObject(whole.net);
        return false;
    }
    if (!whole.pieceStarts.empty()) {
        ShowMessageNear(NetPiecesText(whole.pieceStarts.size() + 1), 0, 100);
        PrintMessages(headless);
    }
    ConvertToStoredObject(1, whole.net);
    return true;
}

}  // namespace kiv::dump
