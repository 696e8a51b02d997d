#pragma once
// The question before the project is left (a new project, the end of the
// program): whether to save the changed project.

#include <functional>

#include "core/status_texts.h"

namespace kiv {

inline constexpr TextPair SaveChangedProjectText = {"Save changed project?", "Geändertes Projekt\nspeichern?"};
// Nothing asked: the project may be left.
inline constexpr int NoQuestionAsked = 0;

// Asked only when the protocol has lines and the project changed. Yes saves
// under a name with saveProjectAs, which tells whether the project was saved.
// ConfirmYes when it was, ConfirmNo, ConfirmCancel for Esc, the close box, or
// yes without a save (cancelled or failed); NoQuestionAsked otherwise.
int AskSaveBeforeLeaving(const std::function<bool()>& saveProjectAs);

}  // namespace kiv
