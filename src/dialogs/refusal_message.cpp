/*
 * Recognises a refused OK whose field is empty or blank, and puts the fitting message just right
 * of the dialog.
 */
#include "dialogs/refusal_message.h"

#include "core/status_texts.h"
#include "core/text_case.h"
#include "platform/message_window.h"

namespace kiv {

namespace {
constexpr TextPair EmptyFieldText = {"empty field !", "leeres Feld !"};
}  // namespace

bool RefusedEmptyField(const DialogVerdict& verdict, const std::vector<FormField>& fields) {
    // Both ends of the range are tested before fields[at] is read.
    const auto at = static_cast<size_t>(verdict.fieldIndex);
    return verdict.fieldIndex >= 0 && at < fields.size() && Trim(fields[at].text).empty();
}

void ShowRefusal(const CheckFailure& failure, bool fieldEmpty, const DialogFrame& frame) {
    const bool silent = failure.message == 0 && failure.literal.empty();
    // A refusal with its own message number or literal keeps it, even when the field is empty.
    if (!silent || !fieldEmpty) return ShowCheckFailure(failure, frame);
    ShowMessageNear(CurrentText(EmptyFieldText), frame.left + frame.width + failure.offset, frame.top);
}

}  // namespace kiv
