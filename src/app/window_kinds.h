#pragma once
// Every window class of the program, with the routine that puts its texts
// into a language. The language switch reaches a window through this list
// only, so a window class missing here keeps its texts after a switch.

#include <cstdint>
#include <span>
#include <string_view>
#include <typeindex>

class QWidget;

namespace kiv {

struct WindowKind {
    std::type_index type;
    std::string_view className;
    // Rewrites every text of the window in the language (0 English, 1 German);
    // nil for a modal window that composes its texts at each showing.
    void (*applyLanguage)(QWidget& window, int32_t language);
    // For a window made when needed rather than at start-up: one made as a child
    // of the main window, in the current language; nil otherwise.
    QWidget* (*make)(QWidget* mainWindow);
    // The window keeps its German texts whatever the language.
    bool staysGerman = false;
};

std::span<const WindowKind> WindowKinds();
// The kind of the window's own class; nil when the list lacks it.
const WindowKind* FindWindowKind(const QWidget& window);
// Every window below the main window, open or hidden, in the language.
void ApplyLanguageToWindows(const QWidget& mainWindow, int32_t language);

}  // namespace kiv
