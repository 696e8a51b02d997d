/*
 * Supplies the building blocks from which object dialogs are put together. The field makers fill a
 * FieldSpec, and the check makers return closures that later read the entries and give back either
 * nothing, when the entry passes, or a CheckFailure made by Refusal. Once the checks have passed,
 * the line makers turn the same entries into text lines, mostly from the texts as typed rather
 * than their values.
 */
#include "dialogs/dialog_lines.h"

#include <cmath>
#include <utility>

#include "core/number_format.h"
#include "core/vectors.h"

namespace kiv {

FieldSpec DialogField(const char* name, int tag, const char* text, Caption label, FieldStepper stepper) {
    return {name, tag, text, std::move(label), stepper, false};
}

FieldSpec LengthField(const char* name, int tag, const char* text, Caption label) {
    return {name, tag, text, std::move(label), {}, true};
}

CheckFailure Refusal(std::string field, int message, std::string literal, int offset) {
    return CheckFailure{std::move(field), message, std::move(literal), offset};
}

DialogCheck NonZeroLength(std::string field, int message, int offset) {
    // Captured by copy, because the check is kept in a dialog description and runs long after
    // these arguments are gone.
    return [=](const DialogEntries& e) -> std::optional<CheckFailure> {
        if (std::fabs(e.value(field)) < Epsilon) return Refusal(field, message, {}, offset);
        return std::nullopt;
    };
}

DialogCheck PositiveValue(std::string field, int message, int offset) {
    return [=](const DialogEntries& e) -> std::optional<CheckFailure> {
        // Written as a negated comparison so that a value that is not a number is refused too.
        if (!(e.value(field) >= Epsilon)) return Refusal(field, message, {}, offset);
        return std::nullopt;
    };
}

DialogCheck NonZeroProduct(std::vector<std::string> fields, int message, int offset) {
    return [=](const DialogEntries& e) -> std::optional<CheckFailure> {
        Extended product = 1;
        for (const std::string& f : fields) product *= e.value(f);
        if (std::fabs(product) >= Epsilon) return std::nullopt;
        for (const std::string& f : fields)
            if (std::fabs(e.value(f)) < Epsilon) return Refusal(f, message, {}, offset);
        return Refusal(fields.front(), message, {}, offset);  // small factors whose product is small
    };
}

DialogCheck SubdivisionCheck(std::string field, int least, int message, std::string literal) {
    return [=](const DialogEntries& e) -> std::optional<CheckFailure> {
        const Extended v = e.value(field);
        const int64_t m = RoundHalfEven(v);
        // With least 8, 12 passes, 10 fails on the remainder and 4 on the size. Zero and negative
        // multiples of 4 also leave no remainder, so only the lower bound keeps them out.
        if (v == static_cast<Extended>(m) && m % 4 == 0 && m >= least) return std::nullopt;
        return Refusal(field, message, literal);
    };
}

std::string CountText(Extended value) { return std::to_string(RoundHalfEven(value)); }

std::string ParameterLine(const std::string& code, const std::vector<std::string>& texts) {
    std::string line = "  " + code + "(";
    for (size_t i = 0; i < texts.size(); ++i) line += (i ? "," : "") + texts[i];
    return line + ")";
}

std::optional<std::string> ScalingLine(const DialogEntries& entries, std::initializer_list<const char*> fields) {
    bool identity = true;
    std::vector<std::string> texts;
    for (const char* f : fields) {
        Extended plain = 0;
        // A formula such as cos(0) is worth 1 now but may not stay so, hence its line is kept.
        identity = identity && entries.value(f) == 1 && TryParseNumber(entries.text(f), plain);
        texts.push_back(entries.text(f));
    }
    if (identity) return std::nullopt;
    return ParameterLine("S", texts);
}

std::vector<std::string> AxisLines(const DialogEntries& entries) {
    // Choice 2 needs no turn, as the solid already stands on z.
    if (entries.basicMode) return {};
    switch (entries.choice("RGxyz")) {
        case 0: return {"  D(0,90,0)"};
        case 1: return {"  D(-90,0,0)"};
        default: return {};
    }
}

}  // namespace kiv
