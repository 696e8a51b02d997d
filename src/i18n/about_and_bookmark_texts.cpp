/*
 * Looks up window texts in a fixed bilingual table by a linear search on window and control name.
 * Both names are needed, since Label1 and Babbr occur in more than one window.
 */
#include "i18n/about_and_bookmark_texts.h"

#include <array>

namespace kiv {

namespace {

// The views point at string literals, which live as long as the program, so the table owns no
// memory.
struct Row {
    std::string_view window, control, english, german;
};

// An empty control name marks a window's caption. The ampersand marks the following letter as the
// keyboard shortcut; in the bookmarks window these letters differ from one another within each
// language, which a new row there should preserve. Leading spaces are part of the text and are
// returned unchanged.
constexpr auto Rows = std::to_array<Row>({
    {"TFlesez", "", "Bookmarks", "Lesezeichen"},
    {"TFlesez", "Label1", "&Bookmarks", "&Lesezeichen"},
    {"TFlesez", "Bsetzen", "&set", "&setzen"},
    {"TFlesez", "Bgehe", "&go to", "&gehe zu"},
    {"TFlesez", "Bloe", "&delete", "l&öschen"},
    {"TFlesez", "Balleloesch", "delete &all", "&alle löschen"},
    {"TFlesez", "Babbr", "c&lose", "schl&ießen"},
    // The e-mail window stays German; only its error follows the language.
    {"TFmail", "", "Email senden", "Email senden"},
    {"TFmail", "Label1", "Betrifft:", "Betrifft:"},
    {"TFmail", "Edit1", "KIV", "KIV"},
    {"TFmail", "Label2", "Text", "Text"},
    {"TFmail", "Memo1", "text", "text"},
    {"TFmail", "BSend", "&Senden", "&Senden"},
    {"TFmail", "Babbr", "&abbrechen", "&abbrechen"},
    {"TFmail", "Error", "Error or cancel", "Fehler oder Abbruch"},
    {"TFkivinfo", "", "KIV", "KIV"},
    {"TFkivinfo", "Label1", "  Congratulations! Up to now you have worked", "  Gratulation! Sie haben bis jetzt"},
    {"TFkivinfo", "LSek", "  seconds", "Sekunden"},
    {"TFkivinfo", "Label2", "  with KIV.", "  mit KIV gearbeitet."},
    {"TFkivinfo", "Label3", "  A good 3D Imagination is welcome to anyone.",
     "  Ein gutes Raumvorstellungsvermögen kann jeder brauchen."},
    {"TFkivinfo", "Label4", "  In many professions spatial skills are needed.",
     "  Konstruktives Raumdenken ist in vielen Berufen gefragt."},
    {"TFkivinfo", "Label5", "  Please send questions, ideas and errors", "  Fragen, Ideen und Fehler"},
    {"TFkivinfo", "Label6", "  or a good project to:", "  oder ein gelungenes Projekt senden Sie bitte an:"},
    {"TFkivinfo", "Label7", "  Email:", "  Email:"},
    {"TFkivinfo", "Label8", "  Homepage:", "  Homepage:"},
    {"TFkivinfo", "Lemail", "  e-mail address is in windows clipboard", "Emailadresse ist in der Windows Zwischenablage"},
    {"TFkivinfo", "Bneu", "&News", "&Neuigkeiten"},
});

}  // namespace

// Names are compared exactly, including case. Any language other than 0 gives German. No row has
// an empty text, so an empty result means that the pair of names was not found.
std::string AboutAndBookmarkText(std::string_view window, std::string_view control, int32_t language) {
    for (const Row& row : Rows)
        if (row.window == window && row.control == control) return std::string(language == 0 ? row.english : row.german);
    return {};
}

}  // namespace kiv
