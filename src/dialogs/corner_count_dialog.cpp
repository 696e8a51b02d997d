#include "dialogs/corner_count_dialog.h"

#include <vector>

#include "core/message_window.h"
#include "core/number_format.h"
#include "core/status_texts.h"
#include "platform/ui.h"

namespace kiv {

namespace {

constexpr TextPair CornerCountCaption = {"regular boringprism", "regelm. Bohrprisma"};
constexpr TextPair CornerCountLabel = {"&Number of points:", "An&zahl der Eckpunkte:"};
constexpr int MessageOffset = 15;

bool Refuse(int message, const DialogFrame& frame) {
    ShowNumberedMessageNear(message, frame.left + frame.width + MessageOffset, frame.top);
    return false;
}

}  // namespace

bool AcceptCornerCountText(std::string& text, const DialogFrame& frame, int32_t& count) {
    std::vector<FormField> fields = {{1, text, true}};
    if (FirstEmptyEdit(fields) != 0) return false;
    FormValues values;
    const FormReadResult read = ReadFormValues(fields, frame, values);
    text = fields.front().text;
    if (!read.ok) return false;
    int32_t value = 0;
    if (!TryParseInteger(text, value)) return Refuse(106, frame);
    if (value <= 2) return Refuse(107, frame);
    TrimFormEdits(fields);
    text = fields.front().text;
    count = value;
    return true;
}

std::optional<int32_t> AskCornerCount() {
    int32_t count = 0;
    NumberQuestion question;
    question.caption = CurrentText(CornerCountCaption);
    question.label = CurrentText(CornerCountLabel);
    question.text = "3";
    question.accepts = [&count](std::string& text, int left, int top, int width) {
        return AcceptCornerCountText(text, DialogFrame{left, top, width}, count);
    };
    if (!ui().askNumber(question)) return std::nullopt;
    return count;
}

}  // namespace kiv
