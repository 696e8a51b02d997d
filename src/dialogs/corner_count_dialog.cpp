/*
 * Builds the description of a one-field dialog and reads the count back out of its entries. The
 * description is made once and shared; its checks look at the same text that CornerCountOf parses
 * for the caller afterwards.
 */
#include "dialogs/corner_count_dialog.h"

#include "core/number_format.h"
#include "dialogs/dialog_lines.h"

namespace kiv {

namespace {

// A formula may evaluate to a whole number and still be no integer text.
std::optional<CheckFailure> IntegerText(const DialogEntries& entries) {
    int32_t count = 0;
    if (!TryParseInteger(entries.text(CornerCountEdit), count)) return Refusal(CornerCountEdit, 106);
    return std::nullopt;
}

// Listed after IntegerText because CornerCountOf drops the parse result and so can't report a bad
// text itself. "2" is refused with 107, "3" passes.
std::optional<CheckFailure> AboveTwo(const DialogEntries& entries) {
    if (CornerCountOf(entries) <= 2) return Refusal(CornerCountEdit, 107);
    return std::nullopt;
}

DialogDescription MakeCornerCount() {
    DialogDescription d;
    d.windowName = "TFeckpunkte";
    d.caption = {"regelm. Bohrprisma", "regular boring prism"};
    d.fields = {DialogField(CornerCountEdit, 1, "3", {"An&zahl der Eckpunkte:", "&Number of points:"})};
    d.checks = {IntegerText, AboveTwo};
    d.worldCoordinatesOnly = true;
    return d;
}

}  // namespace

const DialogDescription& CornerCountDialog() {
    static const DialogDescription dialog = MakeCornerCount();
    return dialog;
}

int32_t CornerCountOf(const DialogEntries& entries) {
    int32_t count = 0;
    TryParseInteger(entries.text(CornerCountEdit), count);
    return count;
}

}  // namespace kiv
