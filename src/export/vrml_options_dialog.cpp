#include "export/vrml_options_dialog.h"

#include <cmath>

#include "core/number_format.h"
#include "core/text_case.h"
#include "dialogs/dialog_lines.h"

namespace kiv {

namespace {

constexpr int ManualCrease = 1;
constexpr Extended LargestCreaseAngle = 3.14L;

bool ReadCreaseAngle(const std::string& text, Extended& angle) {
    return TryParseNumber(Trim(text), angle) && angle >= 0 && angle <= LargestCreaseAngle;
}

DialogDescription MakeVrmlOptions() {
    DialogDescription d;
    d.windowName = "TFVrml";
    d.caption = {"VRML", "VRML"};
    d.worldCoordinatesOnly = true;
    d.infoMessage = 151;  // what the crease angle does
    d.fields = {DialogField(CreaseAngleEdit, 0, "0.42")};
    d.choices = {
        {WorldBox, {"&Welt zentrieren und skalieren (-10,+10)", "centralize and scale &world(-10,+10)"}, {}, 1, false,
         true},
        {CreaseChoice,
         {"&Glättungswinkel", "Crease &angle"},
         {{"automatisch", "automatically"}, {"manuell", "manual"}},
         ManualCrease},
        {U3dBox, {"&U3D-compatibel Export", "&U3d-compatibel export"}, {}, 0, false, true},
        {ContourBox, {"alle Fa&cetten mit Kontur", "all fa&cetes with contour"}, {}, 0, false, true},
    };
    // A typed angle only counts while the manual crease angle is chosen.
    d.firstChecks = {[](const DialogEntries& e) -> std::optional<CheckFailure> {
        Extended angle = 0;
        if (e.choice(CreaseChoice) == ManualCrease && !ReadCreaseAngle(e.text(CreaseAngleEdit), angle))
            return Refusal(CreaseAngleEdit);
        return std::nullopt;
    }};
    d.enabledFields = [](const std::vector<int>& choices) {
        return std::vector<bool>{choices.size() < 2 || choices[1] == ManualCrease};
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
    if (!choice.options.automaticCrease && ReadCreaseAngle(entries.text(CreaseAngleEdit), angle))
        choice.options.creaseAngle = angle;
    choice.options.skyColour = skyColour;
    choice.u3dCompatible = entries.choice(U3dBox) == 1;
    choice.allFacesWithContour = choice.u3dCompatible && entries.choice(ContourBox) == 1;
    return choice;
}

std::string CreaseAngleText(int position) { return Trim(FormatNumber(2, position / 100.0L)); }

int CreaseAnglePosition(const std::string& text) {
    Extended angle = 0;
    if (!ReadCreaseAngle(text, angle)) return -1;
    return static_cast<int>(std::lround(angle * 100));
}

}  // namespace kiv
