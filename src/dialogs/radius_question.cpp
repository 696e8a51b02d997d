/*
 * Asks for a rounding radius in a number window, showing the limit in the label and the offered
 * text as the first entry. A cancelled question gives no value.
 */
#include "dialogs/radius_question.h"

#include "core/number_format.h"
#include "core/status_texts.h"
#include "dialogs/distance_question.h"
#include "platform/ui.h"

namespace kiv {

namespace {

constexpr TextPair RadiusCaption = {"Radius", "Radius"};
constexpr TextPair RadiusLabel = {"&radius ", "&Radius "};

}  // namespace

std::optional<Extended> AskRoundingRadius(Extended limit, const std::string& offered) {
    Extended value = 0;
    NumberQuestion question;
    question.caption = CurrentText(RadiusCaption);
    question.label = CurrentText(RadiusLabel) + "(0<r<" + FormatNumber(1, limit) + "):";
    question.text = offered;
    // The callback writes the accepted number into value, which lives until askNumber has
    // returned.
    question.accepts = [&value](std::string& text, int left, int top, int width) {
        return AcceptDistanceText(text, DialogFrame{left, top, width}, value);
    };
    if (!ui().askNumber(question)) return std::nullopt;
    return value;
}

}  // namespace kiv
