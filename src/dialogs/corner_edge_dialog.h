#pragma once
// The one dialog of the corner and edge commands: chamfer or round an edge,
// cut one corner, cut all corners. Its layouts, the reading of its four
// fields and what OK starts, without any window: the window in
// dialogs/ui/corner_edge_window.h shows this state and runs its actions.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/model_records.h"
#include "dialogs/dialog_description.h"

namespace kiv {

// Which command the dialog serves.
enum class CornerEdgeMode : uint8_t { Edge = 0, OneCorner = 1, AllCorners = 2 };

// The edge model chosen in the radio group (edge mode only).
enum CornerEdgeModel : int { ChamferModel = 0, RoundModel = 1 };

// Field indices: 0 "ab1" first distance (all corners: the distance), 1 "ab2"
// second distance, 2 "ab3" third distance or the radius of a rounding,
// 3 "ab4" the segment count of a rounding (2..25).
inline constexpr int CornerEdgeFieldCount = 4;
inline constexpr std::array<const char*, CornerEdgeFieldCount> CornerEdgeFieldNames{"ab1", "ab2", "ab3", "ab4"};
inline constexpr int MinRoundingSegments = 2;
inline constexpr int MaxRoundingSegments = 25;

// What is shown under a mode (and, in edge mode, the chosen model).
struct CornerEdgeLayout {
    std::array<bool, CornerEdgeFieldCount> fieldShown{};
    bool modelShown = false;
};
CornerEdgeLayout LayoutOf(CornerEdgeMode mode, int model);

// The field that takes the focus when the dialog shows: ab3 for a rounding,
// else ab1.
int FirstFocusField(CornerEdgeMode mode, int model);

// The window's caption and the labels of the four fields and the model group.
Caption CornerEdgeCaption(CornerEdgeMode mode);
Caption CornerEdgeFieldLabel(CornerEdgeMode mode, int model, int field);
Caption CornerEdgeModelTitle();
std::array<Caption, 2> CornerEdgeModelItems();

// The texts the dialog holds; kept between showings.
struct CornerEdgeTexts {
    std::array<std::string, CornerEdgeFieldCount> fields{"0.1", "0.2", "0.3", ""};
    int model = ChamferModel;
};

// The values OK read. a[2] is the radius of a rounding.
struct CornerEdgeValues {
    std::array<Extended, 3> a{};
    int segments = 0;
};

// Why OK did nothing: the field to focus, and message 133 or none (a beep
// for an empty field, silence for a bad segment count).
struct CornerEdgeRefusal {
    int field = 0;
    int message = 0;
    bool beep = false;
};

// Reads the fields of the active layout only (formulas allowed, with the
// comma rule written back; the hidden fields keep their texts but are neither
// read nor checked). A formula that fails is shown beside the frame; message
// 133 is left to the caller to show at the frame's right. A refusal, or the
// values.
struct CornerEdgeReading {
    std::optional<CornerEdgeRefusal> refusal;
    CornerEdgeValues values;
};
CornerEdgeReading ReadCornerEdgeEntries(CornerEdgeMode mode, CornerEdgeTexts& texts, const DialogFrame& frame);

// The actions OK starts; the menu wiring fills them. Each runs the whole
// command (picks included) and returns when it is done.
struct CornerEdgeActions {
    // The edge command: a2 and b, where b is a1 for a chamfer and minus the
    // radius for a rounding; segments is the strip count of a rounding (0 for
    // a chamfer).
    std::function<void(Extended a2, Extended b, int segments)> chamferOrRoundEdge;
    // The one-corner command with the three distances.
    std::function<void(Extended a1, Extended a2, Extended a3)> cutOneCorner;
};

// The dialog's state between showings, and the seams the commands use.
struct CornerEdgeDialogState {
    CornerEdgeMode mode = CornerEdgeMode::OneCorner;
    CornerEdgeTexts texts;
    // "too long, highest x" under a distance field: its index, -1 none.
    int errorField = -1;
    std::string errorText;
    // Told when the error text changes, so an open window shows it.
    std::function<void()> errorChanged;
    CornerEdgeActions actions;
    // Shows the dialog modally in all-corners mode with the distance text
    // given; true on OK with the text read back into it. Unset: Cancel.
    std::function<bool(std::string& distanceText)> askAllCornersDistance;
};
CornerEdgeDialogState& cornerEdgeDialog();

// "too long, highest x" (German "zu groß, höchstens x") under distance field
// 0..2, which then takes the focus; ClearDistanceTooLong empties it.
std::string DistanceTooLongText(Extended highest, int32_t language);
void ShowDistanceTooLong(int field, Extended highest);
void ClearDistanceTooLong();

// What OK does in edge or one-corner mode with the values read: trims the
// texts, sets the solids-only picking, runs the mode's action and clears the
// selection. All-corners OK is the modal answer and runs nothing here.
void RunCornerEdgeAction(CornerEdgeMode mode, const CornerEdgeValues& values, int model);

}  // namespace kiv
