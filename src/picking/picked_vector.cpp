#include "picking/picked_vector.h"

#include <exception>

#include "core/number_format.h"
#include "core/preferences.h"
#include "core/user_systems.h"
#include "picking/pick_steps.h"
#include "picking/pickers.h"
#include "picking/snap_dialog_picks.h"
#include "platform/display_services.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr uint8_t HighlightStyle = 2;

}  // namespace

bool PickVectorIntoEdits(const std::string& prompt, bool startPointMode, bool inWorld, std::string& xText,
                         std::string& yText, std::string& zText, Vector3& vector) {
    PointNode *point1 = nullptr, *point2 = nullptr;
    EdgeNode* edge = nullptr;
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    const std::string full = prompt + PromptText(CancelPrompt);
    PickState& p = pick();
    try {
        if (prefs().ExtendedSnap) {
            PickSegmentBySnapDialog(full, point1, point2, edge, object, ok, key);
        } else {
            p.SnapToEdges = 1;
            p.SnapEdge = nullptr;
            PickSegment(full, point1, point2, edge, object, ok, key);
        }
    } catch (const std::exception&) {
        ok = 0;  // a failed pick leaves the dialog as it was
    }
    p.SnapToEdges = 0;
    p.SnapEdge = nullptr;
    if (!ok || !point1 || !point2) return false;
    displayServices().drawEdgeInAllViews(point1->position, point2->position, HighlightStyle, true);
    Vector3 a = point1->position, b = point2->position;
    if (!inWorld) {
        WorldToUserCoords(point1->position, a);
        WorldToUserCoords(point2->position, b);
    }
    vector = b - a;
    const Vector3& written = startPointMode ? a : vector;
    xText = FormatNumber(NumberDecimals, written.x);
    yText = FormatNumber(NumberDecimals, written.y);
    zText = FormatNumber(NumberDecimals, written.z);
    return true;
}

}  // namespace kiv
