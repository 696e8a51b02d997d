/*
 * Supplies the free-form surface dialog with its fields, its checks and its bilingual texts. The
 * checks look entries up by field name, so a field renamed in the description must be renamed in
 * its check too. Both public functions return a reference to an object built on the first call and
 * kept until the program ends.
 */
#include "dialogs/freeform_dialog_description.h"

#include <cmath>

#include "core/model_state.h"
#include "core/preferences.h"

namespace kiv {

namespace {

// Passes as soon as the selection has a first object; what kind of object it is plays no part
// here. The text is picked at the time of the check, so it follows a change of language.
std::optional<CheckFailure> SomethingChosen(const DialogEntries&) {
    if (model().SelectionHead) return std::nullopt;
    return CheckFailure{"Tstu", 0, FreeFormTexts().noChoice.in(prefs().CurrentLanguage), 10};
}

// The returned check keeps only the pointer, so the field name must outlive it, as a string
// literal does.
DialogCheck PositiveCount(const char* field) {
    return [field](const DialogEntries& e) -> std::optional<CheckFailure> {
        // The value is rounded before the test, with halves going away from zero: 0.5 counts as 1
        // and passes, 0.4 becomes 0 and is refused.
        if (std::lround(static_cast<double>(e.value(field))) >= 1) return std::nullopt;
        return CheckFailure{field, 0, "m = 1,2,3,..", 10};
    };
}

DialogDescription Describe() {
    DialogDescription d;
    d.windowName = "TFfreiform";
    d.caption = {"Freiformfläche", "freeform surface"};
    d.menuItem = "Freiformflchen1";
    d.fields = {
        {"Tstu", 1, "", {"jedes Stüt&zpolygon in ... Teile teilen", "divide every &master polygon into ... parts"}, {}, false},
        {"Tunt", 2, "", {"jedes Se&gment in ... Teile teilen (Feinheit)", "divide every se&gment into ... parts (fineness)"}, {}, false},
        {"Seite", 3, "1", {"&Abstand:", "&distance:"}, {}, true},
    };
    d.firstChecks = {SomethingChosen};
    // Only the two counts are tested here; the distance has no check in this description.
    d.checks = {PositiveCount("Tstu"), PositiveCount("Tunt")};
    d.infoMessage = 280;
    return d;
}

}  // namespace

const DialogDescription& FreeFormDialogDescription() {
    static const DialogDescription description = Describe();
    return description;
}

const FreeFormDialogTexts& FreeFormTexts() {
    // The captions are assigned by position, so their order must match the members of
    // FreeFormDialogTexts; within each one German comes first.
    static const FreeFormDialogTexts texts{
        {"Stützpolygone wählen", "select master polygons"},
        {"Freiformfläche ändern", "modify freeform surface"},
        {"Parallelfläche", "offset surface"},
        {"Randkurven", "boundary curves"},
        {"Stützpolygone &beibehalten", "&keep master polygons"},
        {"&schließen", "&close"},
        {" alle <enter>, einzelne wählen <enter>, abbrechen <esc>",
         " all <enter>, select some objects <enter>, cancel <esc>"},
        {"wähle Stützpolygone oder Stützpolygon Set", "select master polygons or master polygon set"},
        {"Anzahl: 1,2,3,..", "Number: 1,2,3,.."},
        {"ungültig!", "invalid!"},
        {"Änderungen speichern?", "save modifications?"},
    };
    return texts;
}

}  // namespace kiv
