#pragma once
// Fading objects out and in: a faded object keeps its records but is not drawn,
// and its protocol lines carry a leading double quote, so a re-run skips them.

#include "core/model_records.h"

namespace kiv {

void FadeOutObject(Objektdaten* object);
void FadeInObject(Objektdaten* object);

// Fades out every selected object; refuses with message 21 when that would
// leave no geometric object visible. False when refused or nothing was selected.
bool FadeOutSelection();

}  // namespace kiv
