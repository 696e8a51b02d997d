/*
 * Adds the Options and Help captions to the shared table of main window texts and searches both as
 * one. Callers get pointers into constant tables, which stay valid for the whole run.
 */
#include "app/menu_texts.h"

#include <array>

namespace kiv {

namespace {

constexpr TextKind C = TextKind::Caption;
constexpr std::string_view W = MainWindowName;

// The second field is the lookup key and must equal the control's name exactly, unusual spellings
// included; changing one makes FindMenuText miss the row. The last two fields are the English and
// the German caption. An ampersand marks the access key, so "wire&frame view" answers to F.
constexpr std::array Rows = std::to_array<WindowTextRow>({
    {W, "Draht", "Hoptionen", C, "wire&frame view", "Dr&ahtmodell Ansicht"},
    {W, "verd", "Hoptionen", C, "&hidden edges dotted", "&verdeckte Kanten punktiert"},
    {W, "ohne", "Hoptionen", C, "&without hidden edges", "&ohne verdeckte Kanten"},
    {W, "umr", "Hoptionen", C, "&outline only (cylinder, cone, sphere(>=40))",
     "&nur Umriss (Zylinder, Kegel, Kugel(>=40))"},
    {W, "VerzeichnisfrInformationsdateiKIVIFO1", "Hoptionen", C, "Directory for helps &in folder \\Kivhtml...",
     "Verzeichnis für H&ilfeordner \\Kivhtml..."},
    {W, "Deutsch1", "Hoptionen", C, "&German", "&Deutsch"},
    {W, "Englisch1", "Hoptionen", C, "&English", "&Englisch"},
    {W, "europischeDarstellung1", "Hoptionen", C, "euro&pean arrangement of views (GAK)",
     "euro&päische Rissanordnung (GAK)"},
    {W, "europischeRissanardnungDIN61", "Hoptionen", C, "european arrangement of views DIN&6",
     "europäische Rissanardnung DIN&6"},
    {W, "amerikanischeDarstellung1", "Hoptionen", C, "ameri&can arrangement of views",
     "ameri&kanische Rissanordnung"},
    {W, "Neuigkeiten1", "Info1", C, "about &KIV", "über &KIV"},
    {W, "Info2", "Info1", C, "&Help", "&Hilfe"},
});

}  // namespace

std::span<const WindowTextRow> OptionsAndHelpTexts() { return Rows; }

const WindowTextRow* FindMenuText(std::string_view control, TextKind kind) {
    // The shared table is asked first, so its row wins if a control ever stands in both.
    if (const WindowTextRow* row = FindMainWindowText(control, kind)) return row;
    for (const WindowTextRow& row : Rows)
        if (row.control == control && row.kind == kind) return &row;
    return nullptr;
}

}  // namespace kiv
