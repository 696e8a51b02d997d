#pragma once
// Fading objects out and in as commands: the choice refused when nothing
// would stay visible, and the text objects faded with a redraw.

#include "core/list.h"
#include "core/model_records.h"
#include "protocol/object_fades.h"

namespace kiv {

// Fades out every selected object; refuses with message 21 when that would
// leave no geometric object visible. False when refused or nothing was selected.
bool FadeOutSelection();

// Mode 1 shows every text object. Otherwise fades out the selected text
// objects, or every visible text object when nothing is selected; then redraws.
enum TextFadeMode { FadeOutTexts = 0, ShowAllTexts = 1 };
void FadeTextObjects(int mode);

}  // namespace kiv
