/*
 * Adds mounting links to an unfolded net, or removes them, one picked edge at a time. AddGlueTabs
 * and RemoveGlueTab settle the net, open the pick mode and run a loop that returns the number of
 * changes; EndTabRun then closes the mode and registers the net once for the whole run.
 * NetWindowClosing is asked again after the picks, and a closing window ends the work without
 * further steps on the net.
 */
#include "commands/glue_tab_commands.h"

#include <optional>
#include <string>

#include "commands/command_framework.h"
#include "commands/net_pick.h"
#include "core/list.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "dialogs/distance_question.h"
#include "display/regenerate.h"
#include "kernel/glue_tabs.h"
#include "kernel/net_objects.h"
#include "kernel/object_registration.h"
#include "picking/pick_wait.h"
#include "picking/pickers.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"

namespace kiv {

namespace {

constexpr int InnerEdgeMessage = 19, NoTabMessage = 53, NoTabsLeftMessage = 55, NotANetMessage = 70;
constexpr size_t CancelEnding = 10;
constexpr int FewestEdgesWithTab = 6;

constexpr TextPair TabEdgePrompt{"select an edge of the unfolding", "wähle Kante des Netzes"};
constexpr TextPair FoldEdgePrompt{"select the folding edge of the mounting link", "wähle die Faltkante der Lasche"};

std::optional<Extended> AskTabWidth() {
    SetDistanceDialogTexts("Width of mounting link", "Laschenbreite", "&width :", "(>0)", "B&reite :");
    const std::optional<Extended> w = AskDistanceWithSetTexts();
    if (!w) return std::nullopt;
    // The sign is dropped, so -3 gives a width of 3; cancelling gives no value.
    return *w < 0 ? -*w : *w;
}

// The picked edge of the net; nil when the pick ended with a key or missed.
EdgeNode* PickNetEdge(Objektdaten* net, const TextPair& prompt, uint16_t& key) {
    PointNode *first = nullptr, *second = nullptr;
    EdgeNode* edge = nullptr;
    Objektdaten* object = net;  // the pick keeps to the net
    uint8_t ok = 0;
    key = 0;
    PickSegment(CurrentText(prompt) + CurrentText(PromptTexts[CancelEnding]), first, second, edge, object, ok, key);
    // A null result may be Esc or a miss, so callers look at key to decide between ending and
    // asking again.
    if (NetWindowClosing() || key == PickEscKey || !ok || !edge) return nullptr;
    // The edge must also stand in the net's own list; IndexOf gives 0 when it does not.
    if (object != net || IndexOf(edge, net->firstEdge, net->lastEdge) == 0) {
        ShowNumberedMessageNear(NotANetMessage, 0, 60);
        return nullptr;
    }
    return edge;
}

int AddTabsByPicks(Objektdaten* net, Extended w) {
    int count = 0;
    for (;;) {
        uint16_t key = 0;
        EdgeNode* edge = PickNetEdge(net, TabEdgePrompt, key);
        if (NetWindowClosing() || key == PickEscKey) return count;
        if (!edge) continue;
        // A refused edge is reported and not counted, and the loop goes on with the same width.
        if (!AddGlueTab(net, edge->startPoint, edge->endPoint, w)) {
            ShowNumberedMessageNear(InnerEdgeMessage, 0, 100);
            continue;
        }
        ++count;
        SetNetVisible(net, true);
        RedrawNetScene();
    }
}

// Until Esc, or until the net has too few edges left to hold a tab; a miss
// asks again.
int RemoveTabsByPicks(Objektdaten* net) {
    int count = 0;
    for (;;) {
        uint16_t key = 0;
        EdgeNode* edge = PickNetEdge(net, FoldEdgePrompt, key);
        if (NetWindowClosing() || key == PickEscKey) return count;
        if (!edge) continue;
        // This message can appear at the first edge hit, for a net that came in with fewer than 6
        // edges. Later rounds end silently at the check below, so a removal that leaves too few
        // edges brings no message.
        if (net->edgeCount < FewestEdgesWithTab) {
            ShowNumberedMessageNear(NoTabsLeftMessage, 0, 60);
            return count;
        }
        if (RemoveGlueTabAt(net, edge)) {
            ++count;
            RedrawNetScene();
        } else {
            ShowNumberedMessageNear(NoTabMessage, 0, 60);
        }
        if (net->edgeCount < FewestEdgesWithTab) return count;
    }
}

// Registers the net when the run changed it; the pick mode ends either way.
void EndTabRun(Objektdaten* net, int count) {
    if (NetWindowClosing()) return;
    EndPickMode();
    // Without a change the net is not registered again.
    if (count >= 1) ConvertToStoredObjectShown(1, net);
    RedrawNetScene();
}

}  // namespace

Objektdaten* ChooseNet(bool preselected) {
    Preferences& p = prefs();
    if (preselected && p.SelectionPreset && pick().PickedObject) {
        // The preset is used up even when the object is not taken; an object with other than one
        // face leads on to the pick.
        p.SelectionPreset = 0;
        if (pick().PickedObject->faceCount == 1) return pick().PickedObject;
    }
    BeginPickMode();
    Objektdaten* net = PickExistingNet();
    if (NetWindowClosing()) return nullptr;
    EndPickMode();
    FreeMarkedSegments();
    RegenerateScene(nullptr);
    return net;
}

void AddGlueTabs(Objektdaten* net) {
    if (!net) net = ChooseNet(false);
    if (!net || !net->firstFace) return;
    const std::optional<Extended> w = AskTabWidth();
    if (!w) return;
    BeginPickMode();
    // The picks run while the argument is evaluated, thus before EndTabRun ends the pick mode. The
    // width is asked before that mode begins, so cancelling leaves nothing to close.
    EndTabRun(net, AddTabsByPicks(net, *w));
}

void RemoveGlueTab() {
    Objektdaten* net = ChooseNet(true);
    if (!net) return;
    BeginPickMode();
    EndTabRun(net, RemoveTabsByPicks(net));
}

}  // namespace kiv
