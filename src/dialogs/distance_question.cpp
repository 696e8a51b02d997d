/*
 * Puts one number question to the user and returns the value, or nothing on cancel. Caption, label
 * and last accepted text live in function statics and so carry over between questions: AskDistance
 * sets its own texts first, while AskDistanceWithSetTexts shows whatever was set before.
 * AcceptDistanceText judges each entry, rewriting the text and delivering the value.
 */
#include "dialogs/distance_question.h"

#include <cmath>

#include "core/preferences.h"
#include "core/status_texts.h"
#include "platform/ui.h"

namespace kiv {

namespace {

struct DistanceDialogTextsNow {
    std::string caption = "Abstand";
    std::string label = "&Abstand :";
};

DistanceDialogTextsNow& dialogTexts() {
    static DistanceDialogTextsNow texts;
    return texts;
}

}  // namespace

bool AcceptDistanceText(std::string& text, const DialogFrame& frame, Extended& value) {
    // The field holds a copy of the text, so it is written back below, even before a refusal.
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

std::string DistanceDialogLabel(const std::string& label, const char* insert) {
    const size_t colon = label.find(':');
    if (colon == std::string::npos) return label;
    std::string result = label;
    // "&distance :" with "(>0)" becomes "&distance (>0):"; without an insert that label turns back
    // into "&distance :".
    if (insert) return result.insert(colon, insert);
    const size_t open = result.find('(');
    const size_t close = result.find(')');
    if (open != std::string::npos && close != std::string::npos && open < close)
        result.erase(open, close - open + 1);
    return result;
}

void SetDistanceDialogTexts(const std::string& captionEnglish, const std::string& captionGerman,
                            const std::string& labelEnglish, const char* insert, const std::string& labelGerman) {
    const bool english = prefs().CurrentLanguage == 0;
    dialogTexts().caption = english ? captionEnglish : captionGerman;
    dialogTexts().label = DistanceDialogLabel(english ? labelEnglish : labelGerman, insert);
}

std::string& LastDistanceText() {
    static std::string text = "1";
    return text;
}

std::optional<Extended> AskDistanceWithSetTexts() {
    Extended value = 0;
    NumberQuestion question;
    question.caption = dialogTexts().caption;
    question.label = dialogTexts().label;
    question.text = LastDistanceText();
    // The number leaves through the captured local, since askNumber returns only the text. The
    // local must therefore outlive the question.
    question.accepts = [&value](std::string& text, int left, int top, int width) {
        return AcceptDistanceText(text, DialogFrame{left, top, width}, value);
    };
    const std::optional<std::string> accepted = ui().askNumber(question);
    if (!accepted) return std::nullopt;
    // Reached only after acceptance, so a cancelled question leaves the offered text alone.
    LastDistanceText() = *accepted;
    return value;
}

std::optional<Extended> AskDistance() {
    SetDistanceDialogTexts("Distance", "Abstand", "&distance :", "(>0)", "&Abstand :");
    return AskDistanceWithSetTexts();
}

}  // namespace kiv
