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
constexpr std::string_view Bar = MainMenuName;

constexpr std::string_view EnhancedMetafileCaption = "Meta&file (EMF)";
constexpr std::string_view PlainMetafileCaption = "Meta&file (WMF)";
constexpr std::string_view NewProjectEnglish = "new project";
constexpr std::string_view NewProjectGerman = "neues Projekt";

constexpr std::array Rows = std::to_array<WindowTextRow>({
    {W, W, "", C, NewProjectEnglish, NewProjectGerman},

    // The menu bar.
    {W, "Hdatei", Bar, C, "&File", "&Datei"},
    {W, "Hbearbeiten", Bar, C, "&Edit", "&Bearbeiten"},
    {W, "H2D", Bar, C, "&2D-Primitives", "&2D-Objekte"},
    {W, "H3D", Bar, C, "&3D-Primitives", "&3D-Objekte"},
    {W, "Haendern", Bar, C, "&Transform", "&Transformieren"},
    {W, "Hmodellieren", Bar, C, "&Modelling", "&Modellieren"},
    {W, "Hansicht", Bar, C, "&Views", "&Ansicht"},
    {W, "Hoptionen", Bar, C, "&Options", "&Optionen"},
    {W, "Hshow", Bar, C, "V&RMLs,Dias", "&VRMLs,Dias"},
    {W, "Info1", Bar, C, "&Help", "&Hilfe"},

    // File.
    {W, "Neu1", "Hdatei", C, "&New project", "&Neu beginnen"},
    {W, "oeff", "Hdatei", C, "&Open (Add) ...", "&Öffnen (Hinzufügen) ..."},
    {W, "ProtSpei", "Hdatei", C, "&Save project", "&Projekt speichern"},
    {W, "Projektspeichernunter1", "Hdatei", C, "Save project &as ...", "P&rojekt speichern unter ..."},
    {W, "Objektspeichernunter1", "Hdatei", C, "Save ob&ject as ...", "Ob&jekt speichern unter ..."},
    {W, "Druckereinrichtung1", "Hdatei", C, "Printer set&up ...", "Dr&uckereinrichtung ..."},
    {W, "Druck", "Hdatei", C, "&Print ...", "&Drucken ..."},
    {W, "Bilddrucken1", "Hdatei", C, "Print &image (as bitmap)", "B&ild (als Bitmap) drucken"},
    {W, "Exp", "Hdatei", C, "E&xport", "E&xportieren"},
    {W, "MetafileWMF1", "Exp", C, EnhancedMetafileCaption, EnhancedMetafileCaption},
    {W, "JpegJPG1", "Exp", C, "&Jpeg (JPG)", "&Jpeg (JPG)"},
    {W, "BitmapBMP1", "Exp", C, "&Bitmap (BMP)", "&Bitmap (BMP)"},
    {W, "PngPNG1", "Exp", C, "&Png (PNG)", "&Png (PNG)"},
    {W, "AutocadDXF2D1", "Exp", C, "&Autocad 2D (DXF)", "&Autocad 2D (DXF)"},
    {W, "VRML1", "Exp", C, "&VRML Virtual Reality Modeling Language", "&VRML Virtual Reality Modeling Language"},
    {W, "StandardTriangulationLanguageSTL1", "Exp", C, "&Standard Triangulation Language (STL)",
     "&Standard Triangulation Language (STL)"},
    {W, "U3D1", "Exp", C, "&U3D Universal 3D", "&U3D Universal 3D"},
    {W, "WindowsMetafileZwischenablage1", "Exp", C, "&Windows metafile -> clipboard",
     "&Windows Metafile -> Zwischenablage"},
    {W, "Ende1", "Hdatei", C, "&Exit", "&Ende"},

    // Views.
    {W, "EInst", "Hansicht", C, "&Settings", "&Einstellungen"},
    {W, "normaleAxonometrie1", "EInst", C, "&Axonometry ...", "&normale Axonometrie ..."},
    {W, "Frontalri1", "EInst", C, "&Oblique projection ...", "&Frontalriss ..."},
    {W, "Horizontalri1", "EInst", C, "&Horizontal projection ...", "&Horizontalriss ..."},
    {W, "allgemeineBlickrichtung2", "EInst", C, "&General direction of view ...", "&allgemeine Blickrichtung ..."},
    {W, "Zentralri1", "EInst", C, "&Perspective ...", "&Zentralriss ..."},
    {W, "Grund", "Hansicht", C, "&Top view", "&Grundriss"},
    {W, "Auf", "Hansicht", C, "&Front view", "&Aufriss"},
    {W, "Kreuz", "Hansicht", C, "Si&de view", "&Kreuzriss"},
    {W, "Axo1", "Hansicht", C, "A&xonometry", "A&xonometrie"},
    {W, "GA", "Hansicht", C, "Top and f&ront view", "G&rund- und Aufriss"},
    {W, "AK", "Hansicht", C, "Front and side &view", "Au&f- und Kreuzriss"},
    {W, "GAK", "Hansicht", C, "Top, front and side vie&w", "Grund-, Auf- und Kreu&zriss"},
    {W, "Seitenrisse1", "Hansicht", C, "&Auxiliary views", "&Seitenrisse"},
    {W, "SeitenrizuKante2", "Seitenrisse1", C, "// &to edge", "// &zu Kante"},
    {W, "SeitenrinormalzuKante1", "Seitenrisse1", C, "normal to &edge", "normal zu &Kante"},
    {W, "normalzuEbene1", "Seitenrisse1", C, "normal to &plane", "normal zu &Ebene"},
    {W, "FRONT", "Hansicht", C, "&Oblique projection", "Fr&ontalriss"},
    {W, "Hor", "Hansicht", C, "&Horizontal projection", "&Horizontalriss"},
    {W, "ZENT", "Hansicht", C, "&Perspective", "Zen&tralriss"},

    // The view buttons of the view column.
    {W, "ansG", "", H, "Top view(1)", "Grundriss(1)"},
    {W, "ansA", "", H, "Front view(2)", "Aufriss(2)"},
    {W, "ansK", "", H, "Side view(3)", "Kreuzriss(3)"},
    {W, "ansGA", "", H, "Top-,Frontview(4)", "Grund- und Aufriss(4)"},
    {W, "ansAK", "", H, "Front-,Sideview(5)", "Auf- und Kreuzriss(5)"},
    {W, "ansGAK", "", H, "Top-,Front-,Sideview(6)", "Grund-, Auf- und Kreuzriss(6)"},
    {W, "ansAXO", "", H, "Axonometry(7)", "normale Axonometrie(7)"},
    {W, "ansF", "", H, "Oblique projection(8)", "Frontalriss(8)"},
    {W, "ansH", "", H, "Horizontal projection(9)", "Horizontalriss(9)"},
    {W, "ansZ", "", H, "Perspective(0)", "Zentralriss(0)"},

    // Titles of the view column's panels.
    {W, "Label2", "", C, "Objectcolor", "Objektfarbe"},
    {W, "Label1", "", C, "Background", "Hintergrund"},
    {W, "PANKA", "", C, "Coord.axes", "Koord.Achsen"},
    {W, "Panlstext", "", C, "Line sizes", "Linienstärken"},
    {W, "StaticText1", "", C, "Hiddenlines", "Sichtbarkeit"},

    // Icons of the tool panels that run File commands.
    {W, "Pneuproj", "", H, "new start, new project", "neu beginnen, neues Projekt"},
    {W, "Pprojoeff", "", H, "open project, add", "Projekt öffnen, hinzufügen"},
    {W, "Pprojspei", "", H, "save project", "Projekt speichern "},
    {W, "Pdruck", "", H, "print drawing", "Zeichnung drucken"},
    {W, "Pwrl", "", H, "VRML - export", "VRML - Export"},
    {W, "Pemf", "", H, "export as Windows metafile", "Export als Windows Metafile"},
    {W, "Pdxf", "", H, "export as DXF - file (Autocad 2D)", "Export als DXF - File (Autocad 2D)"},
    {W, "Pbmp", "", H, "export as Windows bitmap", "Export als Windows Bitmapgrafik"},
    {W, "Pzwisch", "", H, "drawing -> Windows clipboard (EMF)", "Zeichnung -> Windows Zwischenablage (EMF)"},
    {W, "Pjpg", "", H, "export as jpg - file", "Export als jpg - Datei"},
    {W, "PPng", "", H, "export as png - file", "Export als png - Datei"},
    {W, "Pstl", "", H, "export as stl - file (3D printer)", "Export als stl - Datei (3D-Drucker)"},
    {W, "PU3D", "", H, "U3D - export", "U3D - Export"},
    {W, "Pspei", "", H, "save object as...", "Objekt speichern unter..."},
    {W, "Poeff", "", H, "add object (open)", "Objekt hinzufügen (öffnen)"},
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

std::string MetafileExportCaption(bool enhancedMetafiles) {
    return std::string(enhancedMetafiles ? EnhancedMetafileCaption : PlainMetafileCaption);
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
