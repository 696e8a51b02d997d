/*
 * Lets the user pick an existing net and offers the small helpers used between picks.
 * PickExistingNet repeats PickOneNet until a net is taken or the picking stops, with a preference
 * restricting the picker meanwhile.
 */
#include "commands/net_pick.h"

#include "commands/visible_objects.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "picking/pick_wait.h"
#include "picking/pickers.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr int NotANetMessage = 70, NothingPickedMessage = 77;

constexpr TextPair NetPrompt{"UNFOLD: select existing unfolding..", "NETZ:  wähle bestehendes Netz.."};

enum class NetPick { Taken, Again, Stop };

NetPick PickOneNet(Objektdaten*& net) {
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    PickObject(true, CurrentText(NetPrompt), object, ok, key);
    if (NetWindowClosing() || key == PickEscKey) return NetPick::Stop;
    if (!ok || !object) {
        ShowNumberedMessageNear(NothingPickedMessage, 0, 100);
        return NetPick::Again;
    }
    // Exactly one face makes an object a net here; no other mark is looked at.
    if (object->faceCount != 1) {
        ShowNumberedMessageNear(NotANetMessage, 0, 60);
        // If the refused object is the only visible one, asking again could never succeed, so the
        // picking stops.
        return VisibleObjectCount() == 1 ? NetPick::Stop : NetPick::Again;
    }
    net = object;
    return NetPick::Taken;
}

}  // namespace

bool NetWindowClosing() { return pick().MainWindowClosing != 0; }

void RedrawNetScene() {
    ClearDisplayList();
    RegenerateScene(nullptr);
}

Objektdaten* PickExistingNet() {
    Preferences& p = prefs();
    p.PickNetsOnly = 1;
    Objektdaten* net = nullptr;
    NetPick step = NetPick::Again;
    while (step == NetPick::Again) step = PickOneNet(net);
    // The loop has a single way out, so the restriction is lifted after Esc and refusals as well.
    p.PickNetsOnly = 0;
    return step == NetPick::Taken ? net : nullptr;
}

}  // namespace kiv
