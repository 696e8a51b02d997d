/*
 * Holds the move choice in one static state shared by the window and its callers. A reset clears
 * the choice, and confirming or closing afterwards settles a mode.
 */
#include "dialogs/move_point_dialog.h"

#include <vector>

#include "dialogs/form_services.h"

namespace kiv {

MovePointState& movePoint() {
    static MovePointState state;
    return state;
}

void ResetMovePointChoice() {
    movePoint().mode = -1;
    movePoint().keep = false;
}

bool WorldSystemBoxEnabled(int32_t mode) { return mode >= MoveParallelXY && mode <= MoveAlongZ; }

bool ConfirmMovePoint() {
    MovePointState& s = movePoint();
    if (s.mode < 0) s.mode = MoveInOwnPlane;
    std::string compact;
    for (char c : s.lengthText)
        if (static_cast<unsigned char>(c) > 32) compact += c;
    if (compact.empty()) {
        s.PointMoveLength = 0;
        s.PointDialogConfirmed = 1;
        return true;
    }
    std::vector<FormField> fields = {{1, s.lengthText, true}};
    FormValues values;
    const FormReadResult read = ReadFormValues(fields, {}, values);
    s.lengthText = fields[0].text;
    // A refusal leaves the previous length and confirmation as they were.
    if (!read.ok || values.slot(1) <= 0) return false;
    s.PointMoveLength = values.slot(1);
    s.PointDialogConfirmed = 1;
    return true;
}

void CloseMovePoint() {
    MovePointState& s = movePoint();
    if (!s.PointDialogConfirmed && s.mode < 0) s.mode = MoveInOwnPlane;
}

}  // namespace kiv
