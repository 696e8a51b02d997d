#pragma once
// What the OK buttons, scroll bars and default links of the view-angle
// dialogs do: their fields (viewDialogs()) checked and turned into the kept
// view state, and the drawing switched to the dialog's view. Messages appear
// beside the dialog.

#include <string>
#include <vector>

#include "core/vectors.h"
#include "platform/form_fields.h"

namespace kiv {

enum class ViewDialog { Direction, AxisAngles, FrontalOblique, HorizontalOblique, Central };

std::vector<FormField>& FieldsOf(ViewDialog dialog);

// What an OK ended with: the field to focus (its tag; 0 for none) and whether
// the entries were taken.
struct DialogOutcome {
    bool applied = false;
    int focusTag = 0;
};

// The pairs of axis-image angles that some normal axonometry shows.
bool IsSupportedAxisAngles(Extended angleZX, Extended angleZY);

DialogOutcome ConfirmViewDirection(const DialogFrame& frame);
DialogOutcome ConfirmAxisAngles(const DialogFrame& frame);
DialogOutcome ConfirmFrontalOblique(const DialogFrame& frame);
DialogOutcome ConfirmHorizontalOblique(const DialogFrame& frame);

// The text of a scroll position counted in tenths of a degree.
std::string ScrollAngleText(int position);
// The end of a scroll of L (tag 1) or B (tag 2) in the view-direction dialog:
// the angle taken at once, the other from its field, and the axonometry shown.
void ScrollViewDirection(int tag, int position);

// The first two fields back to their defaults (the link of the axis-angle and
// the two oblique dialogs).
void PutDefaultAngles(ViewDialog dialog);

// The message beside the dialog: at its right edge plus the gap, at its top.
void ShowMessageBeside(int message, const DialogFrame& frame, int gap);

}  // namespace kiv
