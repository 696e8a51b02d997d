/*
 * Checks and completes the two sizes of a regular n-gon through one relation: side = radius *
 * UnitSide(n). The checks come first, since they rule out corner counts and pairs the completion
 * can't work with. CompleteRadiusOrSide then writes the missing size back into the entries as
 * text, so that later steps read both sizes alike.
 */
#include "dialogs/regular_polygon_sizes.h"

#include <cmath>
#include <stdexcept>

#include "core/number_format.h"
#include "core/text_case.h"
#include "core/vectors.h"
#include "dialogs/dialog_lines.h"

namespace kiv {

namespace {

bool Given(const DialogEntries& e, const char* field) { return !Trim(e.text(field)).empty(); }

std::string& TextOf(DialogEntries& e, const std::string& field) {
    for (size_t i = 0; i < e.fieldNames.size(); ++i)
        if (e.fieldNames[i] == field) return e.texts[i];
    throw std::out_of_range("no field " + field);
}

// The side of the regular n-gon with circumradius 1.
Extended UnitSide(Extended n) { return 2 * std::sin(Pi / n); }


}  // namespace

bool IsPlainNumber(const std::string& text) {
    Extended value = 0;
    return TryParseNumber(text, value);
}

DialogCheck CornerCountCheck(int offset) {
    return [offset](const DialogEntries& e) -> std::optional<CheckFailure> {
        const Extended n = e.value("tn");
        // A fraction fails the comparison with its rounded value: 4.5 rounds to 4 and is refused.
        if (n < 3 || n != static_cast<Extended>(RoundHalfEven(n))) return Refusal("tn", 109, {}, offset);
        return std::nullopt;
    };
}

DialogCheck RadiusMatchesSideCheck(int offset) {
    return [offset](const DialogEntries& e) -> std::optional<CheckFailure> {
        if (!Given(e, "tr") || !Given(e, "ts")) return std::nullopt;
        // Divides by UnitSide(n), so n has to be a valid corner count. For n = 6 UnitSide is 1,
        // and radius 2 fits side 2.
        if (std::fabs(e.value("tr") - e.value("ts") / UnitSide(e.value("tn"))) > Epsilon)
            return Refusal("tr", 110, {}, offset);
        return std::nullopt;
    };
}

DialogCheck RadiusOrSideCheck(int message, int offset) {
    return [message, offset](const DialogEntries& e) -> std::optional<CheckFailure> {
        if (std::fabs(e.value("tr")) < Epsilon && std::fabs(e.value("ts")) < Epsilon)
            return Refusal("tr", message, {}, offset);
        return std::nullopt;
    };
}

void CompleteRadiusOrSide(DialogEntries& e) {
    const Extended n = e.value("tn");
    const std::string count = CountText(n);
    // Missing is judged by value, so a typed 0 is overwritten too. Side 2 with n = 4 gives 2/1.414
    // = 1.414; side "a" with n = 6 gives "(a)/2/sin(180/(6))", the half angle now in degrees.
    if (std::fabs(e.value("tr")) < Epsilon) {
        const std::string side = e.text("ts");
        TextOf(e, "tr") = IsPlainNumber(side) ? Trim(FormatNumberDefault(e.value("ts") / UnitSide(n)))
                                              : "(" + side + ")/2/sin(180/(" + count + "))";
    } else if (std::fabs(e.value("ts")) < Epsilon) {
        const std::string radius = e.text("tr");
        TextOf(e, "ts") = IsPlainNumber(radius) ? Trim(FormatNumberDefault(e.value("tr") * UnitSide(n)))
                                                : "(" + radius + ")*2*sin(180/(" + count + "))";
    }
}

}  // namespace kiv
