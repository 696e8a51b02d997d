/*
 * Supplies the bilingual texts of the view dialogs from one table searched from top to bottom.
 * Rows with a dialog name belong to that dialog, and rows without one are shared by all dialogs.
 * The first match wins, so the shared rows stand last and a dialog's own row would take precedence
 * over them.
 */
#include "i18n/view_dialog_texts.h"

#include <array>

namespace kiv {

namespace {

struct Row {
    std::string_view dialog, control, english, german;
};

// Used by the dialogs TFansH and TFansF; TFansN has its own wording with the two angles in it, so
// a change here has to be repeated there.
constexpr std::string_view Defaults = "Grundeinstellungen aktivieren";
constexpr std::string_view EnglishDefaults = "activate default settings";

// An empty control name marks a dialog's caption, and an empty dialog name marks a shared button.
constexpr auto Rows = std::to_array<Row>({
    {"TFansB", "", "Direction", "Blickrichtung"},
    {"TFansB", "Label1", "< &L:", "< &L:"},
    {"TFansB", "Label2", "< &B:", "< &B:"},
    {"TFansB", "Label3", "°", "°"},
    {"TFansB", "Label4", "°", "°"},
    {"TFansN", "", "Axonometry", "Normale Axonometrie"},
    {"TFansN", "Label1", "zn&xn:", "zn&xn:"},
    {"TFansN", "Label2", "zn&yn :", "zn&yn :"},
    {"TFansN", "Label3", "angle", "Winkel"},
    {"TFansN", "Label4", "(-180..+180)", "(-180..+180)"},
    {"TFansN", "Label5", "degrees", "Grad"},
    {"TFansN", "Label6", "degrees", "Grad"},
    {"TFansN", "LG", "activate default settings (120,-105)", "Grundeinstellungen aktivieren (120,-105)"},
    {"TFansH", "", "horizontal projection", "Horizontalriss"},
    {"TFansH", "Label1", "< zs&ys:", "< zs&ys:"},
    {"TFansH", "Label2", "  &vz:", "  &vz:"},
    {"TFansH", "Label3", "degrees", "Grad"},
    {"TFansH", "LG", EnglishDefaults, Defaults},
    {"TFansF", "", "oblique projection", "Frontalriss"},
    {"TFansF", "Label1", "< ys&xs:", "< ys&xs:"},
    {"TFansF", "Label2", "  &vx:", "  &vx:"},
    {"TFansF", "Label3", "degrees", "Grad"},
    {"TFansF", "LG", EnglishDefaults, Defaults},
    {"TFansZ", "", "Perspective", "Zentralriss"},
    {"TFansZ", "Label1", "&x:", "&x:"},
    {"TFansZ", "Label2", "&y:", "&y:"},
    {"TFansZ", "Label3", "&z:", "&z:"},
    {"TFansZ", "Label4", "&Distance:", "&Distanz:"},
    {"TFansZ", "Label5", "< &L:", "< &L:"},
    {"TFansZ", "Label6", "< &B:", "< &B:"},
    {"TFansZ", "Label8", "principal point   H", "Hauptpunkt   H"},
    {"TFansZ", "Label9", "principal ray s", "Hauptsehstrahl s"},
    {"TFansZ", "Label10", "°", "°"},
    {"TFansZ", "Label11", "°", "°"},
    {"TFansZ", "CHeinst", "&keep settings", "&Einstellungen speichern"},
    {"TFansZ", "LP1", "select", "wähle"},
    {"", "BOK", "&OK", "&OK"},
    {"", "Babbr", "&cancel", "&abbrechen"},
    {"", "BHI", "&Info", "&Info"},
});

}  // namespace

std::string ViewDialogText(std::string_view dialog, std::string_view control, int32_t language) {
    for (const Row& row : Rows)
        if ((row.dialog == dialog || (row.dialog.empty() && !control.empty())) && row.control == control)
            return std::string(language == 0 ? row.english : row.german);
    return {};
}

}  // namespace kiv
