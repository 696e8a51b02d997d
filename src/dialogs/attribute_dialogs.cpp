/*
 * Describes the dialogs for altering a segment's length, a transparency and the characteristic of
 * edges. The Make functions fill in the texts, fields and choices and attach the rules as small
 * functions, which judge only the entries or choices passed to them. The public functions build
 * each description on first use and then return the same constant object.
 */
#include "dialogs/attribute_dialogs.h"

#include <cmath>

#include "core/vectors.h"
#include "dialogs/dialog_lines.h"

namespace kiv {

namespace {

DialogDescription MakeSegmentLength() {
    DialogDescription d;
    d.windowName = "TFstrlaendern";
    d.caption = {"Streckenlänge ändern", "Alter length of line"};
    d.menuItem = "Streckenlnge1";
    d.fields = {LengthField(SegmentLengthEdit, 1, "1", {})};
    d.choices = {{SegmentLengthChoice,
                  {"ä&ndern", "&change"},
                  {{"Länge", "length"}, {"bis Gerade", "up to line"}, {"bis Ebene", "up to plane"}},
                  0},
                 {PercentBox, {"%", "%"}, {}, 0, false, true}};
    // A length too short to give the segment a direction refocuses the edit.
    d.checks = {[](const DialogEntries& e) -> std::optional<CheckFailure> {
        // The magnitude is tested, so a negative length is accepted.
        if (std::fabs(e.value(SegmentLengthEdit)) < Epsilon) return Refusal(SegmentLengthEdit);
        return std::nullopt;
    }};
    // The edit is open only for the first choice, a typed length; the other two take the length
    // from a line or plane. An empty choice list counts as the first choice.
    d.enabledFields = [](const std::vector<int>& choices) {
        return std::vector<bool>{choices.empty() || choices[0] == 0};
    };
    return d;
}

DialogDescription MakeTransparency() {
    DialogDescription d;
    d.windowName = "TFtransp";
    d.caption = {"Transparenz", "Transparency"};
    d.fields = {DialogField("Ta", 1, "0", {"&Transparenz(p):    %", "&transparency(p):    %"})};
    d.checks = {[](const DialogEntries& e) -> std::optional<CheckFailure> {
        const Extended p = e.value("Ta");
        // Accepts whole numbers from 0 to 99. NaN is refused too, since it differs from its own
        // rounded value.
        if (p != std::round(p) || p < 0 || p >= 100) return Refusal("Ta", 0, TransparencyRange);
        return std::nullopt;
    }};
    return d;
}

// Has a choice but no fields, so no check is attached.
DialogDescription MakeEdgeCharacteristic() {
    DialogDescription d;
    d.windowName = "TFEL";
    d.caption = {"Kantenmerkmal ändern", "Change characteristic of EDGES"};
    d.choices = {{EdgeCharacteristicChoice,
                  {"ändern &Kantenmerkmal", "change &characteristic"},
                  {{"einzeln", "single"}, {"die ein (offenes) Polygon schneiden", "crossed by an (open) polygon"}},
                  0}};
    return d;
}

}  // namespace

const DialogDescription& EdgeCharacteristicDialog() {
    static const DialogDescription dialog = MakeEdgeCharacteristic();
    return dialog;
}

const DialogDescription& SegmentLengthDialog() {
    static const DialogDescription dialog = MakeSegmentLength();
    return dialog;
}

const DialogDescription& TransparencyDialog() {
    static const DialogDescription dialog = MakeTransparency();
    return dialog;
}

}  // namespace kiv
