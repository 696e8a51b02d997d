#include "app/menu_texts.h"

#include <array>

namespace kiv {

namespace {

constexpr TextKind C = TextKind::Caption;
constexpr std::string_view W = MainWindowName;

constexpr std::array Rows = std::to_array<WindowTextRow>({
    {W, "VerzeichnisfrInformationsdateiKIVIFO1", "Hoptionen", C, "Directory for helps &in folder \\Kivhtml...",
     "Verzeichnis für H&ilfeordner \\Kivhtml..."},
    {W, "Deutsch1", "Hoptionen", C, "&German", "&Deutsch"},
    {W, "Englisch1", "Hoptionen", C, "&English", "&Englisch"},
    {W, "Neuigkeiten1", "Info1", C, "about &KIV", "über &KIV"},
    {W, "Info2", "Info1", C, "&Help", "&Hilfe"},
});

}  // namespace

std::span<const WindowTextRow> OptionsAndHelpTexts() { return Rows; }

const WindowTextRow* FindMenuText(std::string_view control, TextKind kind) {
    if (const WindowTextRow* row = FindMainWindowText(control, kind)) return row;
    for (const WindowTextRow& row : Rows)
        if (row.control == control && row.kind == kind) return &row;
    return nullptr;
}

}  // namespace kiv
