/*
 * Decides whether the project may be left, folding the user's answer and the outcome of a save
 * into one result code.
 */
#include "app/save_question.h"

#include "core/model_state.h"
#include "platform/message_window.h"

namespace kiv {

int AskSaveBeforeLeaving(const std::function<bool()>& saveProjectAs) {
    const ModelState& m = model();
    if (!m.ProtocolHead || !m.ProjectModified) return NoQuestionAsked;
    const int answer = ConfirmYesNo(CurrentText(SaveChangedProjectText));
    if (answer != ConfirmYes) return answer;
    // An empty saveProjectAs counts as a save that failed.
    return saveProjectAs && saveProjectAs() ? ConfirmYes : ConfirmCancel;
}

}  // namespace kiv
