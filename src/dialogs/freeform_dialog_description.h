#pragma once
// The free-form surface dialog as a form: its three fields, the checks of OK
// and the texts of the controls the window adds.

#include "dialogs/dialog_description.h"

namespace kiv {

const DialogDescription& FreeFormDialogDescription();

struct FreeFormDialogTexts {
    Caption choose;        // click label: choose the support polygons
    Caption change;        // click label: move support points
    Caption offset;        // click label: the parallel surface
    Caption boundary;      // click label: the boundary curves
    Caption keep;          // keep the chosen curves
    Caption close;         // the close button
    Caption choicePrompt;  // status line after the choose label's caption
    Caption noChoice;      // beside the dialog when OK finds nothing chosen
    Caption badCount;      // beside the dialog when a count is no positive integer
    Caption invalid;       // the label after a choice ended with Enter and nothing
    Caption saveQuestion;  // after moved support points
};
const FreeFormDialogTexts& FreeFormTexts();

}  // namespace kiv
