/*
 * Lets a dialog take a segment, or just its length, from the drawing: the pick yields two nodes,
 * their positions are copied out, and the distance between them becomes text.
 */
#include "picking/picked_length.h"

#include <exception>

#include "core/number_format.h"
#include "picking/pick_steps.h"
#include "picking/snap_dialog_picks.h"
#include "platform/display_services.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr uint8_t HighlightStyle = 2;

}  // namespace

bool PickSegmentForDialog(const std::string& prompt, Vector3& start, Vector3& end) {
    PointNode *point1 = nullptr, *point2 = nullptr;
    EdgeNode* edge = nullptr;
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    try {
        PickSegmentWithSnap(prompt, point1, point2, edge, object, ok, key);
    } catch (const std::exception&) {
        ok = 0;  // a failed pick leaves the dialog as it was
        pick().SnapToEdges = 0;
        pick().SnapEdge = nullptr;
    }
    // A pick ended by Enter can report ok while the second node is still null, so both nodes are
    // tested too.
    if (!ok || !point1 || !point2) return false;
    start = point1->position;
    end = point2->position;
    displayServices().drawEdgeInAllViews(start, end, HighlightStyle, true);
    return true;
}

bool AppendPickedLength(std::string& text) {
    Vector3 a, b;
    if (!PickSegmentForDialog(PromptText(SegmentPrompt) + PromptText(CancelPrompt), a, b)) return false;
    // Ends at (0,0,0) and (3,4,0) append a blank and the number 5.
    text += " " + FormatNumber(NumberDecimals, PointDistance(a, b));
    return true;
}

}  // namespace kiv
