#include "i18n/main_window_texts.h"

#include <array>

#include "core/model_state.h"
#include "core/preferences.h"
#include "core/status_texts.h"

namespace kiv {

namespace {

constexpr TextKind C = TextKind::Caption;
constexpr TextKind H = TextKind::Hint;
constexpr std::string_view W = MainWindowName;

constexpr std::string_view NewProjectEnglish = "new project";
constexpr std::string_view NewProjectGerman = "neues Projekt";

constexpr std::array Rows = std::to_array<WindowTextRow>({
    {W, W, C, NewProjectEnglish, NewProjectGerman},

    // The view buttons of the view column.
    {W, "ansG", H, "Top view(1)", "Grundriss(1)"},
    {W, "ansA", H, "Front view(2)", "Aufriss(2)"},
    {W, "ansK", H, "Side view(3)", "Kreuzriss(3)"},
    {W, "ansGA", H, "Top-,Frontview(4)", "Grund- und Aufriss(4)"},
    {W, "ansAK", H, "Front-,Sideview(5)", "Auf- und Kreuzriss(5)"},
    {W, "ansGAK", H, "Top-,Front-,Sideview(6)", "Grund-, Auf- und Kreuzriss(6)"},
    {W, "ansAXO", H, "Axonometry(7)", "normale Axonometrie(7)"},
    {W, "ansF", H, "Oblique projection(8)", "Frontalriss(8)"},
    {W, "ansH", H, "Horizontal projection(9)", "Horizontalriss(9)"},
    {W, "ansZ", H, "Perspective(0)", "Zentralriss(0)"},

    // Titles of the view column's panels.
    {W, "Label2", C, "Objectcolor", "Objektfarbe"},
    {W, "Label1", C, "Background", "Hintergrund"},
    {W, "PANKA", C, "Coord.axes", "Koord.Achsen"},
    {W, "Panlstext", C, "Line sizes", "Linienstärken"},
    {W, "StaticText1", C, "Hiddenlines", "Sichtbarkeit"},

    // Icons of the tool panels that run File commands.
    {W, "Pneuproj", H, "new start, new project", "neu beginnen, neues Projekt"},
    {W, "Pprojoeff", H, "open project, add", "Projekt öffnen, hinzufügen"},
    {W, "Pprojspei", H, "save project", "Projekt speichern "},
    {W, "Pdruck", H, "print drawing", "Zeichnung drucken"},
    {W, "Pwrl", H, "VRML - export", "VRML - Export"},
    {W, "Pemf", H, "export as Windows metafile", "Export als Windows Metafile"},
    {W, "Pdxf", H, "export as DXF - file (Autocad 2D)", "Export als DXF - File (Autocad 2D)"},
    {W, "Pbmp", H, "export as Windows bitmap", "Export als Windows Bitmapgrafik"},
    {W, "Pzwisch", H, "drawing -> Windows clipboard (EMF)", "Zeichnung -> Windows Zwischenablage (EMF)"},
    {W, "Pjpg", H, "export as jpg - file", "Export als jpg - Datei"},
    {W, "PPng", H, "export as png - file", "Export als png - Datei"},
    {W, "Pstl", H, "export as stl - file (3D printer)", "Export als stl - Datei (3D-Drucker)"},
    {W, "PU3D", H, "U3D - export", "U3D - Export"},
    {W, "Pspei", H, "save object as...", "Objekt speichern unter..."},
    {W, "Poeff", H, "add object (open)", "Objekt hinzufügen (öffnen)"},
});

}  // namespace

std::span<const WindowTextRow> MainWindowTexts() { return Rows; }

const WindowTextRow* FindMainWindowText(std::string_view control, TextKind kind) {
    for (const WindowTextRow& row : Rows)
        if (row.control == control && row.kind == kind) return &row;
    return nullptr;
}

std::string TextInLanguage(const WindowTextRow& row, int32_t language) {
    return std::string(language == 0 ? row.english : row.german);
}

std::string MainWindowText(std::string_view control, TextKind kind) {
    const WindowTextRow* row = FindMainWindowText(control, kind);
    return row ? TextInLanguage(*row, prefs().CurrentLanguage) : std::string();
}

std::string MainWindowCaptionAfterSwitch(const std::string& caption, int32_t language) {
    const std::string_view other = language == 0 ? NewProjectGerman : NewProjectEnglish;
    if (caption != other) return caption;
    return std::string(language == 0 ? NewProjectEnglish : NewProjectGerman);
}

std::optional<std::string> StatusTextAfterSwitch() {
    const ModelState& m = model();
    if (m.ObjectCount - m.HiddenObjectCount > 0) return ModelStatusText();
    if (m.ObjectCount == 0) return NoObjectsStatusText();
    return std::nullopt;
}

}  // namespace kiv
