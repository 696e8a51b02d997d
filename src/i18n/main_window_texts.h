#pragma once
// The main window's own texts in English and German other than its menus
// (those are in the command table): its caption, the titles of its view panels
// and the hints of its view buttons and of the icons that run File commands.
// Keyed by control name; the language switch reads them here.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kiv {

enum class TextKind { Caption, Hint };

struct WindowTextRow {
    std::string_view window;   // the window's class
    std::string_view control;  // the control's name; the window's own name for its caption
    TextKind kind;
    std::string_view english;
    std::string_view german;
};

inline constexpr std::string_view MainWindowName = "MainWindow";

// Every row.
std::span<const WindowTextRow> MainWindowTexts();
// The row of the control, nil when it has none.
const WindowTextRow* FindMainWindowText(std::string_view control, TextKind kind = TextKind::Caption);
// The row's text in the language (0 English, 1 German).
std::string TextInLanguage(const WindowTextRow& row, int32_t language);
// The control's text in the current language; empty when it has no row.
std::string MainWindowText(std::string_view control, TextKind kind = TextKind::Caption);

// The main window's caption after a switch to the language: only the caption of
// a new project is translated; one that shows a project's file name stays.
std::string MainWindowCaptionAfterSwitch(const std::string& caption, int32_t language);
// The status line after a switch: the empty-model text without objects, the
// model text while some object is visible, none when all are faded out.
std::optional<std::string> StatusTextAfterSwitch();

}  // namespace kiv
