/*
 * Builds the field specs, refusals and info texts that the guide-curve dialogs are put together
 * from. It also gives their checks access to the curves, as the point chain of a picked object or
 * the value of a typed text. A refusal's text is fixed in the current language when the check
 * fails, whereas an info text is composed anew for the language passed at each call.
 */
#include "dialogs/curve_surface_parts.h"

#include <utility>

#include "core/formula_parser.h"
#include "core/message_catalogue.h"
#include "core/preferences.h"

namespace kiv {

FieldSpec CurveField(const char* name, int tag, const std::string& text, Caption label) {
    FieldSpec f;
    f.name = name;
    f.tag = tag;
    f.defaultText = text;
    f.label = std::move(label);
    return f;
}

std::vector<FieldSpec> CurveFields(const std::array<const char*, 6>& names, int firstTag,
                                   const std::array<std::string, 6>& texts) {
    const Caption labels[6] = {{"x(t) =", "x(t) ="},       {"y(t) =", "y(t) ="},  {"z(t) =", "z(t) ="},
                               {"&Start:", "&start:"},     {"&Ende:", "&end:"},   {"&Segmente:", "&segments:"}};
    std::vector<FieldSpec> fields;
    // Names, texts and labels pair up by position, and the tags run on from firstTag: starting at
    // 1 they take 1 to 6, so a dialog's further fields begin at 7.
    for (int k = 0; k < 6; ++k) fields.push_back(CurveField(names[k], firstTag + k, texts[k], labels[k]));
    return fields;
}

CheckFailure MessageRefusal(std::string field, int message) { return {std::move(field), message, {}, 10}; }

CheckFailure TextRefusal(std::string field, const Caption& text) {
    return {std::move(field), 0, text.in(prefs().CurrentLanguage), 10};
}

std::function<std::string(int32_t)> InfoText(Caption lead, std::vector<int> messages) {
    // The captures are owned copies because the function outlives this call.
    return [lead = std::move(lead), messages = std::move(messages)](int32_t language) {
        std::string text = lead.in(language);
        for (size_t k = 0; k < messages.size(); ++k) text += (k > 0 ? "\r" : "") + MessageTextIn(messages[k], language);
        return text;
    };
}

ListEnds<const PointNode> ChainOf(const Objektdaten& object) { return {object.firstPoint, object.lastPoint}; }

std::optional<Extended> ValueOf(const std::string& text) {
    Extended value = 0;
    std::string message;
    int32_t position = 0;
    if (!EvaluateFormula(1, text, value, message, position)) return std::nullopt;
    return value;
}

}  // namespace kiv
