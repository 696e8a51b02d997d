#include "dialogs/distance_question.h"

#include <cmath>

#include "core/status_texts.h"
#include "platform/ui.h"

namespace kiv {

namespace {

constexpr TextPair DistanceCaption = {"Distance", "Abstand"};
constexpr TextPair DistanceLabel = {"&distance (>0):", "&Abstand (>0):"};

}  // namespace

bool AcceptDistanceText(std::string& text, const DialogFrame& frame, Extended& value) {
    std::vector<FormField> fields = {{1, text, true}};
    if (FirstEmptyEdit(fields) != 0) return false;
    FormValues values;
    const FormReadResult read = ReadFormValues(fields, frame, values);
    text = fields.front().text;
    if (!read.ok || fabsl(values.slot(1)) < Epsilon) return false;
    TrimFormEdits(fields);
    text = fields.front().text;
    value = values.slot(1);
    return true;
}

std::string& LastDistanceText() {
    static std::string text = "1";
    return text;
}

std::optional<Extended> AskDistance() {
    Extended value = 0;
    NumberQuestion question;
    question.caption = CurrentText(DistanceCaption);
    question.label = CurrentText(DistanceLabel);
    question.text = LastDistanceText();
    question.accepts = [&value](std::string& text, int left, int top, int width) {
        return AcceptDistanceText(text, DialogFrame{left, top, width}, value);
    };
    const std::optional<std::string> accepted = ui().askNumber(question);
    if (!accepted) return std::nullopt;
    LastDistanceText() = *accepted;
    return value;
}

}  // namespace kiv
