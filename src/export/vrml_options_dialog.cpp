/*
 * Describes the window for the VRML export and turns what was entered there into export options.
 * The description is built once, with its fields, choices and the checks that refuse unusable
 * text. ReadVrmlOptions then reads the same entries through the same small parsers as the checks,
 * so it relies on those checks having passed. Choices that exclude each other are settled while
 * reading, not in the window's description. Two further functions convert the crease angle between
 * its text and a whole number of hundredths.
 */
#include "export/vrml_options_dialog.h"

#include <cmath>

#include "core/number_format.h"
#include "core/text_case.h"
#include "core/model_state.h"
#include "core/variables.h"
#include "dialogs/dialog_lines.h"
#include "export/vrml_animation.h"

namespace kiv {

namespace {

// Place of "manuell" in the crease choice's list, counted from 0; reordering that list means
// changing this too.
constexpr int ManualCrease = 1;
constexpr Extended LargestCreaseAngle = 3.14L;

// On false the angle may already hold a number outside the range, so callers use it only after
// true.
bool ReadCreaseAngle(const std::string& text, Extended& angle) {
    return TryParseNumber(Trim(text), angle) && angle >= 0 && angle <= LargestCreaseAngle;
}

// 0 for no whole number above 0.
int32_t ReadSeconds(const std::string& text) {
    int32_t seconds = 0;
    return TryParseInteger(Trim(text), seconds) && seconds > 0 ? seconds : 0;
}

// -1 for no number from 0 to 100.
int32_t ReadPercent(const std::string& text) {
    Extended percent = 0;
    // The range is tested before rounding: 100.4 is refused, not rounded to 100, while 49.5
    // becomes 50.
    if (!TryParseNumber(Trim(text), percent) || percent < 0 || percent > 100) return -1;
    return static_cast<int32_t>(std::lround(percent));
}

DialogDescription MakeVrmlOptions() {
    DialogDescription d;
    d.windowName = "TFVrml";
    d.caption = {"VRML", "VRML"};
    d.worldCoordinatesOnly = true;
    d.infoMessage = 151;  // what the crease angle does
    // The starting texts repeat the defaults of VrmlOptions; enabledFields answers in this order.
    d.fields = {DialogField(CreaseAngleEdit, 0, "0.42"),
                DialogField(DurationEdit, 0, "8", {"&Dauer der Animation:", "&Duration of animation:"}),
                DialogField(TransparencyEdit, 0, "50", {"%", "%"})};
    // The crease choice has to stay second, because enabledFields looks it up by position.
    d.choices = {
        {WorldBox, {"&Welt zentrieren und skalieren (-10,+10)", "centralize and scale &world(-10,+10)"}, {}, 1, false,
         true},
        {CreaseChoice,
         {"&Glättungswinkel", "Crease &angle"},
         {{"automatisch", "automatically"}, {"manuell", "manual"}},
         ManualCrease},
        {U3dBox, {"&U3D-kompatibler Export", "&U3D-compatible export"}, {}, 0, false, true},
        {ContourBox, {"alle Fa&cetten mit Kontur", "all fa&cets with contour"}, {}, 0, false, true},
        {AnimationBox, {"Animationen &exportieren", "&Export animations"}, {}, 0, false, true},
        {TransparentBox, {"animierte Objekte &transparent", "animated objects &transparent"}, {}, 0, false, true},
        {RepeatBox, {"Animationen automatisch &wiederholen", "&repeat animation automatically"}, {}, 0, false, true},
        {SingleBox, {"O&bjekte einzeln animierbar", "animate objekts sin&gle"}, {}, 0, false, true},
        {BackBox, {"wieder &zurück zur Ausgangsposition", "back to &starting position"}, {}, 0, false, true},
        {StopStartBox, {"&Stop - Start   ermöglichen", "a&llow stop and start"}, {}, 0, false, true},
        {ByTurnsBox, {"Objekte zeit&versetzt animieren", "animate objects b&y turns"}, {}, 0, false, true},
    };
    // A typed angle only counts while the manual crease angle is chosen.
    d.firstChecks = {[](const DialogEntries& e) -> std::optional<CheckFailure> {
        Extended angle = 0;
        if (e.choice(CreaseChoice) == ManualCrease && !ReadCreaseAngle(e.text(CreaseAngleEdit), angle))
            return Refusal(CreaseAngleEdit);
        return std::nullopt;
    },
                     [](const DialogEntries& e) -> std::optional<CheckFailure> {
                         // Without animations the duration and percentage are never read, so bad
                         // text there must not block the export.
                         if (e.choice(AnimationBox) != 1) return std::nullopt;
                         if (ReadSeconds(e.text(DurationEdit)) <= 0) return Refusal(DurationEdit);
                         if (ReadPercent(e.text(TransparencyEdit)) < 0) return Refusal(TransparencyEdit);
                         return std::nullopt;
                     }};
    d.enabledFields = [](const std::vector<int>& choices) {
        // One flag per field: only the angle depends on a choice. The size test comes first so
        // that a shorter list is not read past its end.
        return std::vector<bool>{choices.size() < 2 || choices[1] == ManualCrease, true, true};
    };
    return d;
}

}  // namespace

const DialogDescription& VrmlOptionsDialog() {
    static const DialogDescription dialog = MakeVrmlOptions();
    return dialog;
}

VrmlDialogChoice ReadVrmlOptions(const DialogEntries& entries, int32_t skyColour) {
    VrmlDialogChoice choice;
    choice.options.centreAndScaleWorld = entries.choice(WorldBox) == 1;
    choice.options.automaticCrease = entries.choice(CreaseChoice) != ManualCrease;
    Extended angle = 0;
    // Text that cannot be read leaves the default of 0.42 standing.
    if (!choice.options.automaticCrease && ReadCreaseAngle(entries.text(CreaseAngleEdit), angle))
        choice.options.creaseAngle = angle;
    choice.options.skyColour = skyColour;
    choice.u3dCompatible = entries.choice(U3dBox) == 1;
    choice.allFacesWithContour = choice.u3dCompatible && entries.choice(ContourBox) == 1;
    VrmlOptions& o = choice.options;
    o.exportAnimations = !choice.u3dCompatible && entries.choice(AnimationBox) == 1;
    // Leaving here keeps the defaults for everything below, so neither 0 seconds nor -1 percent
    // from unread text gets into the options.
    if (!o.exportAnimations) return choice;
    o.animationSeconds = ReadSeconds(entries.text(DurationEdit));
    o.transparentAnimated = entries.choice(TransparentBox) == 1;
    o.animatedTransparency = ReadPercent(entries.text(TransparencyEdit));
    o.individualTimers = entries.choice(SingleBox) == 1;
    // Needs individualTimers set just before: with both boxes ticked, the single timers win and
    // the repeat is dropped, as are the turns below.
    o.repeatAnimation = !o.individualTimers && entries.choice(RepeatBox) == 1;
    o.returnToStart = entries.choice(BackBox) == 1;
    o.allowStopStart = entries.choice(StopStartBox) == 1;
    o.animateByTurns = !o.individualTimers && entries.choice(ByTurnsBox) == 1;
    return choice;
}

bool ProjectAnimates() {
    std::string start;
    Extended value = 0, end = 0, step = 0;
    // The protocol is searched only if the range variable's result reaches the built-in count; the
    // four values filled in are not used.
    return FindRangeVariable(variables().UserVariableList, start, value, end, step) >= model().BuiltinVariableCount &&
           ProtocolHasAnimatedTransform(model().ProtocolHead, model().ProtocolTail);
}

// Position 42 gives 0.42; the long double divisor keeps the division from being cut to 0.
std::string CreaseAngleText(int position) { return Trim(FormatNumber(2, position / 100.0L)); }

int CreaseAnglePosition(const std::string& text) {
    Extended angle = 0;
    if (!ReadCreaseAngle(text, angle)) return -1;
    return static_cast<int>(std::lround(angle * 100));
}

}  // namespace kiv
