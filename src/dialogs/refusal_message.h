#pragma once
// What the dialogs say when their OK is refused: an empty field says so, in
// place of the message shown before, so that no older message stays up as if
// it told why.

#include <vector>

#include "dialogs/dialog_frame.h"
#include "dialogs/form_services.h"

namespace kiv {

// True when the verdict refused an empty field.
bool RefusedEmptyField(const DialogVerdict& verdict, const std::vector<FormField>& fields);

// The refusal's message beside the dialog, the empty field's for a silent
// refusal of an empty field.
void ShowRefusal(const CheckFailure& failure, bool fieldEmpty, const DialogFrame& frame);

}  // namespace kiv
