#include "app/protocol_window_commands.h"

#include <QPointer>

#include "app/command_runner.h"
#include "app/dialog_items.h"
#include "app/main_window.h"
#include "core/preferences.h"
#include "dialogs/protocol_text_run.h"
#include "dialogs/ui/protocol_editor_window.h"
#include "dialogs/ui/variables_window.h"
#include "display/regenerate.h"
#include "protocol/project_files.h"

namespace kiv {

namespace {

constexpr const char* VariablesItem = "Variable1";
constexpr const char* EditorItem = "protedit";

// The main window whose editor runs the project files opened outside it.
QPointer<MainWindow>& EditorOwner() {
    static QPointer<MainWindow> owner;
    return owner;
}

// Made on first use, so that a window never opened costs nothing.
template <class Window> Window* WindowOf(MainWindow& window, const char* itemName, void (Window::*apply)(int32_t)) {
    if (Window* made = DialogOfItem<Window>(window, itemName)) return made;
    auto* made = new Window(&window);
    MarkDialogItem(made, itemName);
    (made->*apply)(prefs().CurrentLanguage);
    return made;
}

template <class Window>
void ConnectItem(MainWindow& window, const char* itemName, void (Window::*apply)(int32_t)) {
    QAction* item = window.menuItem(QString::fromLatin1(itemName));
    if (!item) return;
    const std::string sender = item->objectName().toStdString();
    window.connectCommand(item, [&window, itemName, apply, sender] {
        Window* opened = WindowOf<Window>(window, itemName, apply);
        opened->prepareToShow();
        ShowToolDialog(*opened, window, sender);
    });
    FollowLanguageSwitch(window, apply);
}

}  // namespace

void ConnectProtocolWindows(MainWindow& window) {
    ConnectItem<VariablesWindow>(window, VariablesItem, &VariablesWindow::applyLanguage);
    ConnectItem<ProtocolEditorWindow>(window, EditorItem, &ProtocolEditorWindow::applyLanguage);
    EditorOwner() = &window;
}

ProtocolEditorWindow* ProtocolEditorOf(const MainWindow& window) {
    return DialogOfItem<ProtocolEditorWindow>(window, EditorItem);
}

VariablesWindow* VariablesWindowOf(const MainWindow& window) {
    return DialogOfItem<VariablesWindow>(window, VariablesItem);
}

void ReloadProtocolEditor(const MainWindow& window) {
    ProtocolEditorWindow* editor = ProtocolEditorOf(window);
    if (editor && editor->isVisible() && !editor->textChanged()) editor->showProtocol();
}

bool RunLoadedProjectLines() {
    const ProjectFileState& files = projectFiles();
    if (!files.ProjectHasVariables || files.EditorLines.empty()) return false;
    if (MainWindow* owner = EditorOwner())
        return WindowOf<ProtocolEditorWindow>(*owner, EditorItem, &ProtocolEditorWindow::applyLanguage)
            ->checkAndRunText(files.EditorLines);
    ProtocolTextCheck check;
    return RunLoadedProjectText(check);
}

}  // namespace kiv
