#include "i18n/main_window_texts.h"

#include <array>

#include "core/model_state.h"
#include "core/preferences.h"
#include "core/status_texts.h"

namespace kiv {

namespace {

constexpr TextKind C = TextKind::Caption;
constexpr std::string_view W = MainWindowName;

constexpr std::string_view NewProjectEnglish = "new project";
constexpr std::string_view NewProjectGerman = "neues Projekt";

constexpr std::array Rows = std::to_array<WindowTextRow>({
    {W, W, C, NewProjectEnglish, NewProjectGerman},

    // Titles of the view column's panels.
    {W, "Label2", C, "Objectcolor", "Objektfarbe"},
    {W, "Label1", C, "Background", "Hintergrund"},
    {W, "PANKA", C, "Coord.axes", "Koord.Achsen"},
    {W, "Panlstext", C, "Line sizes", "Linienstärken"},
    {W, "StaticText1", C, "Hiddenlines", "Sichtbarkeit"},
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
