#pragma once
// The main window's own texts in English and German: its caption, the captions
// of its menu bar and of the File and View menus, the titles of its view
// panels and the hints of the buttons and icons that run the commands of those
// two menus. Keyed by control name; the language switch and the building of
// the menus read them here.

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
    std::string_view parent;   // the menu that holds a menu item; empty for other controls
    TextKind kind;
    std::string_view english;
    std::string_view german;
};

inline constexpr std::string_view MainWindowName = "MainWindow";
inline constexpr std::string_view MainMenuName = "MainMenu1";

// Every row, menu items in menu order (separators are no rows).
std::span<const WindowTextRow> MainWindowTexts();
// The row of the control, nil when it has none.
const WindowTextRow* FindMainWindowText(std::string_view control, TextKind kind = TextKind::Caption);
// The row's text in the language (0 English, 1 German).
std::string TextInLanguage(const WindowTextRow& row, int32_t language);
// The control's text in the current language; empty when it has no row.
std::string MainWindowText(std::string_view control, TextKind kind = TextKind::Caption);

// The first item of File > Export names the metafile kind the export writes;
// the same text in both languages.
std::string MetafileExportCaption(bool enhancedMetafiles);
// The main window's caption after a switch to the language: only the caption of
// a new project is translated; one that shows a project's file name stays.
std::string MainWindowCaptionAfterSwitch(const std::string& caption, int32_t language);
// The status line after a switch: the empty-model text without objects, the
// model text while some object is visible, none when all are faded out.
std::optional<std::string> StatusTextAfterSwitch();

}  // namespace kiv
