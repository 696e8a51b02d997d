/*
 * Describes three dialogs that reshape an object and composes the line each of them writes. The
 * checks refuse factors that would flatten the object and shears that would change nothing or lack
 * a height. For the shear, the plane index from 0 to 2 ties together the labels, the height letter
 * and the line's code, so their tables have to keep the same order. ObjectChangeLine takes the
 * texts as typed and, given an animation variable, wraps them so that the change grows from
 * nothing to the typed amount.
 */
#include "dialogs/scaling_dialogs.h"

#include <algorithm>
#include <cmath>

#include "core/message_catalogue.h"
#include "core/vectors.h"
#include "dialogs/dialog_lines.h"

namespace kiv {

namespace {

// These refusals stand closer to the dialog.
constexpr int RefusalOffset = 10;

// Any factor near zero flattens the object: the first such field is focused.
std::optional<CheckFailure> CheckFactors(const DialogEntries& e) {
    // The size is tested without its sign, so negative factors pass.
    for (const char* f : {"sx", "sy", "sz"})
        if (std::fabs(e.value(f)) < Epsilon) return Refusal(f, 104, {}, RefusalOffset);
    return std::nullopt;
}

std::optional<CheckFailure> CheckXyFactors(const DialogEntries& e) {
    const Extended x = std::fabs(e.value("sx")), y = std::fabs(e.value("sy"));
    if (x >= 0.01 && y >= 0.01) return std::nullopt;
    // Focuses the smaller factor: 0.005 beside 0.5 is refused at "sx". When both are equal, "sx"
    // gets the focus.
    return Refusal(x > y ? "sy" : "sx", 131, {}, RefusalOffset);
}

std::optional<CheckFailure> CheckShear(const DialogEntries& e) {
    // One nonzero translation is enough; the refusal needs both near zero.
    if (std::fabs(e.value("tx")) < Epsilon && std::fabs(e.value("ty")) < Epsilon)
        return Refusal("tx", 129, {}, RefusalOffset);
    if (std::fabs(e.value("z")) >= Epsilon) return std::nullopt;
    std::string text = MessageText(130);
    // Puts the chosen plane's letter in place of the first 'z' of the message, so that it names
    // the height field as labelled. A message without a 'z' is shown as it is.
    if (const size_t at = text.find('z'); at != std::string::npos)
        text.replace(at, 1, ShearHeightLetter(e.choice(ShearPlaneGroup)));
    return Refusal("z", 0, text, RefusalOffset);
}

ChoiceSpec PlaneChoice() {
    return {ShearPlaneGroup,
            {"&Fixebene", "&fixed plane"},
            {{"[xy] - Ebene", "[xy] - plane"}, {"[yz] - Ebene", "[yz] - plane"}, {"[zx] - Ebene", "[zx] - plane"}},
            0};
}

DialogDescription MakeScaling() {
    DialogDescription d;
    d.windowName = "TFskalieren";
    d.caption = {"Skalieren (x,y,z)", "Scale (x,y,z)"};
    d.menuItem = "Skalxyz";
    d.fields = {LengthField("sx", 1, "1", {"s&x:", "s&x:"}), LengthField("sy", 2, "1", {"s&y:", "s&y:"}),
                LengthField("sz", 3, "1", {"s&z:", "s&z:"})};
    d.checks = {CheckFactors};
    d.infoMessage = 47;
    return d;
}

DialogDescription MakeXyScaling() {
    DialogDescription d;
    d.windowName = "TFskalxy";
    d.caption = {"Skalieren (x,y)", "Scale(x,y)"};
    d.menuItem = "Skalierenxy1";
    d.fields = {LengthField("sx", 1, "1", {"s&x:", "s&x:"}), LengthField("sy", 2, "1", {"s&y:", "s&y:"}),
                DialogField("z", 3, "1", {"&z:", "&z:"})};
    d.checks = {CheckXyFactors};
    d.infoMessage = 48;
    return d;
}

DialogDescription MakeShear() {
    DialogDescription d;
    d.windowName = "TFscherung";
    d.caption = {"Scherung", "shear"};
    d.menuItem = "Scherung1";
    // The labels start for plane 0, which is also the default of PlaneChoice.
    const std::vector<Caption> labels = ShearLabels(0);
    d.fields = {LengthField("tx", 1, "0", labels[0]), LengthField("ty", 2, "0", labels[1]),
                DialogField("z", 3, "1", labels[2])};
    d.choices = {PlaneChoice()};
    d.checks = {CheckShear};
    d.infoMessage = 8;
    return d;
}

// The opening parenthesis is added here, so the text in before has to close it. Without an
// animation variable the typed text goes through unchanged.
std::string Animated(const std::string& p, const std::string& w, const char* before, const std::string& after) {
    return w.empty() ? p : "(" + p + before + w + after;
}

}  // namespace

const DialogDescription& ScalingDialog() {
    static const DialogDescription d = MakeScaling();
    return d;
}
const DialogDescription& XyScalingDialog() {
    static const DialogDescription d = MakeXyScaling();
    return d;
}
const DialogDescription& ShearDialog() {
    static const DialogDescription d = MakeShear();
    return d;
}
std::vector<const DialogDescription*> ScalingDialogs() { return {&ScalingDialog(), &XyScalingDialog(), &ShearDialog()}; }

// Tells the dialogs apart by address, which works because the accessors hand out the same static
// object each time. A copy of a description would be taken for the plain scaling.
ObjectChange ChangeOfDialog(const DialogDescription& dialog) {
    if (&dialog == &ShearDialog()) return ObjectChange::Shear;
    return &dialog == &XyScalingDialog() ? ObjectChange::ScaleXy : ObjectChange::Scale;
}

std::string ShearHeightLetter(int plane) {
    static const char* const letters[] = {"z", "x", "y"};
    // An index outside the table is clamped, so -1 gives "z".
    return letters[std::clamp(plane, 0, 2)];
}

std::vector<Caption> ShearLabels(int plane) {
    // Rows are the planes [xy], [yz] and [zx]; the third label is the height across the plane and
    // has to match ShearHeightLetter.
    static const char* const texts[3][3] = {{"trans  &x:", "trans  &y:", "&z:"},
                                            {"trans  &y:", "trans  &z:", "&x:"},
                                            {"trans  &x:", "trans  &z:", "&y:"}};
    const auto& t = texts[std::clamp(plane, 0, 2)];
    return {{t[0], t[0]}, {t[1], t[1]}, {t[2], t[2]}};
}

Caption HeightPickCaption(int plane) {
    // Handled before the letter is looked up, since -1 stands for the xy scaling and has no shear
    // plane.
    if (plane < 0) return {"übertrage  z-Koordinate ", "get z-coordinate"};
    const std::string letter = ShearHeightLetter(plane);
    return {"übertrage " + letter + "-Koordinate", "get " + letter + "-coordinate"};
}

std::string ObjectChangeLine(ObjectChange change, const DialogEntries& e, const std::string& w) {
    switch (change) {
    case ObjectChange::Scale: {
        std::vector<std::string> p;
        // A factor of 3 with variable t becomes "(3)*t+1-t", which is 1 at t = 0 and 3 at t = 1.
        for (const char* f : {"sx", "sy", "sz"}) p.push_back(Animated(e.text(f), w, ")*", "+1-" + w));
        return ParameterLine("S", p);
    }
    case ObjectChange::ScaleXy:
        // Same course as for the plain scaling, written as "(3- 1)*t+ 1". The height is left
        // unanimated, since it tells where the factors hold.
        return ParameterLine("SZ", {Animated(e.text("sx"), w, "- 1)*", "+ 1"), Animated(e.text("sy"), w, "- 1)*", "+ 1"),
                                    e.text("z")});
    case ObjectChange::Shear: {
        // Indexed by plane, so [zx] takes "SXZ". The translations animate as "(2)*t", from 0 to 2,
        // while the height stays fixed.
        static const char* const codes[] = {"SXY", "SYZ", "SXZ"};
        const char* code = codes[std::clamp(e.choice(ShearPlaneGroup), 0, 2)];
        return ParameterLine(code, {Animated(e.text("tx"), w, ")*", ""), Animated(e.text("ty"), w, ")*", ""),
                                    e.text("z")});
    }
    }
    return {};
}

}  // namespace kiv
