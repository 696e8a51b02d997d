/*
 * Describes the dialog for cutting an object along a guide curve and turns its direction entries
 * into a checked direction in world coordinates. Axis choices fill the direction fields at once;
 * other choices are served by the captions for a pick and by LineOfSight with DirectionTexts.
 * CheckCurveSplitEntries then tests the direction, the guide and the object to cut, in that order.
 */
#include "dialogs/curve_split_dialog.h"

#include <cmath>

#include "core/model_state.h"
#include "core/number_format.h"
#include "core/user_systems.h"
#include "dialogs/dialog_lines.h"
#include "display/axes.h"
#include "display/view_state.h"
#include "geometry/curve_chains.h"

namespace kiv {

namespace {

ChoiceSpec DirectionChoice() {
    ChoiceSpec c;
    c.name = "modell";
    c.title = {"&Richtung", "&direction"};
    c.items = {{"x - Richtung", "x - direction"}, {"y - Richtung", "y - direction"},
               {"z - Richtung", "z - direction"}, {"normal zu Ebene", "normal to plane"},
               {"beliebig", "any"},               {"Projektionsrichtung", "direction of projection"}};
    return c;
}

ChoiceSpec SectionBox() {
    ChoiceSpec c;
    c.name = "CHpoly";
    c.title = {"+ Schnitt&figur", "+ section &figure"};
    c.checkBox = true;
    return c;
}

ChoiceSpec SectionColour() {
    ChoiceSpec c;
    c.name = "RGs";
    c.title = {"S&chnittfigur ->", "se&ction figure ->"};
    c.items = {{"Objektfarbe", "object colour"}, {"Zeichenfarbe", "drawing colour"}};
    return c;
}

// An axis item puts its unit vector into the fields.
void FollowDirectionChoice(const std::string& choice, DialogEntries& entries) {
    if (choice != "modell") return;
    const int item = entries.choice("modell");
    if (item > SplitAlongZ) return;
    // Item 1, the y direction, gives "0", "1", "0".
    for (int i = 0; i < 3; ++i) entries.texts[static_cast<size_t>(i)] = i == item ? "1" : "0";
}

DialogDescription Describe() {
    DialogDescription d;
    d.windowName = "FTrennenzyl";
    d.caption = {"Trennen, längs Kurve", "cutting, along a curve"};
    d.menuItem = "trennenlngsKurve1";
    // These three must stay first and in x, y, z order: FollowDirectionChoice writes them by
    // index.
    d.fields = {DialogField("tx", 7, "1", {"r&x:", "r&x:"}), DialogField("ty", 8, "0", {"r&y:", "r&y:"}),
                DialogField("tz", 9, "0", {"r&z:", "r&z:"})};
    d.choices = {DirectionChoice(), SectionBox(), SectionColour()};
    d.infoMessage = 289;
    d.choiceClicked = FollowDirectionChoice;
    return d;
}

}  // namespace

const DialogDescription& CurveSplitDialog() {
    static const DialogDescription d = Describe();
    return d;
}

const CurveSplitCaptions& curveSplitCaptions() {
    static const CurveSplitCaptions c;
    return c;
}

Caption DirectionPickCaption(int item) {
    if (item == SplitNormalToPlane) return {" wähle Ebene ", " select plane "};
    if (item == SplitAnyDirection) return {" wähle Richtungs Vektor ", " select vector of direction "};
    return {};
}

bool LineOfSightAvailable() {
    return !IsMultiViewLayout() && view().ViewAxonometric != 0 && view().ProjectionType == ProjectionAxonometric;
}

// The reverse of the view direction, turned into the active user system unless world is set, the
// same rule by which CheckCurveSplitEntries takes typed values.
Vector3 LineOfSight(bool world) {
    const Vector3 v = view().ViewDirection;
    Vector3 d{-v.x, -v.y, -v.z};
    if (!world && model().ActiveUserSystem) {
        Vector3 user;
        WorldToUserVector(d, user);
        d = user;
    }
    return d;
}

std::array<std::string, 3> DirectionTexts(const Vector3& d, int decimals) {
    return {FormatNumber(decimals, d.x), FormatNumber(decimals, d.y), FormatNumber(decimals, d.z)};
}

bool IsGuideCurve(const Objektdaten& object) { return object.pointCount >= 3 && object.faceCount <= 1; }

// direction is written on Ready alone; after a refusal it keeps the caller's value.
CurveSplitEntryCheck CheckCurveSplitEntries(const Vector3& typed, bool world, const Objektdaten* guide,
                                            const Objektdaten* object, Vector3& direction) {
    if (VecDot(typed, typed) < Epsilon) return CurveSplitEntryCheck::NoDirection;
    if (!guide || !IsGuideCurve(*guide)) return CurveSplitEntryCheck::NoGuide;
    // The guide's points are world coordinates, so a direction typed in a user system must be
    // turned before the two are compared.
    Vector3 d = typed;
    if (!world && model().ActiveUserSystem) UserToWorldVector(typed, d);
    d = Unit(d);
    Plane plane;
    int32_t failed = 0;
    PlaneOfPointList({guide->firstPoint, guide->lastPoint}, plane, failed);
    // A direction lying in the guide's plane would sweep the curve within that plane. For a guide
    // in the xy plane, normal (0,0,1), the direction (1,0,0) gives a product of 0 and is refused,
    // while (0,0,1) gives 1 and passes. Guides without a definite plane skip the test.
    if (!failed && VecLength(plane.normal) >= Epsilon && std::fabs(VecDot(Unit(plane.normal), d)) < Epsilon)
        return CurveSplitEntryCheck::GuideParallel;
    if (!object || object == guide) return CurveSplitEntryCheck::NoObject;
    direction = d;
    return CurveSplitEntryCheck::Ready;
}

// Null when nothing is selected, which CheckCurveSplitEntries reports as NoObject.
Objektdaten* ChosenSplitObject() {
    const SelectionEntry* first = model().SelectionHead;
    return first ? first->object : nullptr;
}

}  // namespace kiv
