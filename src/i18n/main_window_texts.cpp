/*
 * Holds the main window's bilingual texts and decides what its caption and status line show after
 * a language switch. Lookups go through FindMainWindowText, and MainWindowText adds the current
 * language from the preferences. The functions for the switch return new texts and leave it to the
 * caller to display them.
 */
#include "i18n/main_window_texts.h"

#include <array>

#include "core/model_state.h"
#include "core/preferences.h"
#include "core/status_texts.h"

namespace kiv {

namespace {

constexpr TextKind C = TextKind::Caption;
constexpr std::string_view W = MainWindowName;

// Shared by the caption row and MainWindowCaptionAfterSwitch, which recognises an untitled project
// by exactly these words.
constexpr std::string_view NewProjectEnglish = "new project";
constexpr std::string_view NewProjectGerman = "neues Projekt";

constexpr std::array Rows = std::to_array<WindowTextRow>({
    {W, W, C, NewProjectEnglish, NewProjectGerman},

    // Titles of the view column's panels.
    {W, "Label2", C, "Object color", "Objektfarbe"},
    {W, "Label1", C, "Background", "Hintergrund"},
    {W, "PANKA", C, "Coord.axes", "Koord.Achsen"},
    {W, "Panlstext", C, "Line sizes", "Linienstärken"},
    {W, "StaticText1", C, "Hidden lines", "Sichtbarkeit"},

    // The view column: views by their initials, the colour buttons, the group button.
    {W, "ansG", C, "T", "G"},
    {W, "ansA", C, "F", "A"},
    {W, "ansK", C, "S", "K"},
    {W, "ansGA", C, "TF", "GA"},
    {W, "ansAK", C, "FS", "AK"},
    {W, "ansGAK", C, "TFS", "GAK"},
    {W, "ansAXO", C, "AXO", "AXO"},
    {W, "ansF", C, "OBL", "F"},
    {W, "ansH", C, "HOR", "H"},
    {W, "ansZ", C, "P", "Z"},
    {W, "ansSR", C, "GEN", "S"},
    {W, "ZF", C, "Oc", "Of"},
    {W, "HF", C, "Bg", "Hf"},
    {W, "Stgru", C, "activate layer", "Gruppe aktivieren"},
});

}  // namespace

std::span<const WindowTextRow> MainWindowTexts() { return Rows; }

// The window field is not compared, because all rows belong to the main window. The kind is part
// of the key, so one control could have both a caption and a hint. The pointer leads into the
// constant table and stays valid.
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
    // This is the new-project caption of the language being left. Switching to 0 turns "neues
    // Projekt" into "new project"; a file name, or a caption already in English, comes back
    // unchanged.
    const std::string_view other = language == 0 ? NewProjectGerman : NewProjectEnglish;
    if (caption != other) return caption;
    return std::string(language == 0 ? NewProjectEnglish : NewProjectGerman);
}

std::optional<std::string> StatusTextAfterSwitch() {
    const ModelState& m = model();
    // With 5 objects of which 2 are hidden, 3 are visible and the model text is renewed. With all
    // 5 hidden neither test holds, and the caller gets no text.
    if (m.ObjectCount - m.HiddenObjectCount > 0) return ModelStatusText();
    if (m.ObjectCount == 0) return NoObjectsStatusText();
    return std::nullopt;
}

}  // namespace kiv
