#include "app/protocol_window_commands.h"

#include <QPointer>

#include "app/command_runner.h"
#include "app/dialog_items.h"
#include "dialogs/protocol_text_run.h"
#include "dialogs/ui/protocol_editor_window.h"
#include "dialogs/ui/variables_window.h"
#include "display/regenerate.h"
#include "protocol/project_files.h"

namespace kiv {

namespace {

constexpr const char* VariablesItem = "Variable1";
constexpr const char* EditorItem = "protedit";

// The editor of the one main window, for the project files opened outside it.
QPointer<ProtocolEditorWindow>& OpenedEditor() {
    static QPointer<ProtocolEditorWindow> editor;
    return editor;
}

}  // namespace

void ConnectProtocolWindows(MainWindow& window) {
    if (QAction* item = window.menuItem(QString::fromLatin1(VariablesItem))) {
        auto* variables = new VariablesWindow(&window);
        MarkDialogItem(variables, VariablesItem);
        OpenDialogFromItem(window, item, variables);
        FollowLanguageSwitch(window, &VariablesWindow::applyLanguage);
    }
    if (QAction* item = window.menuItem(QString::fromLatin1(EditorItem))) {
        auto* editor = new ProtocolEditorWindow(&window);
        MarkDialogItem(editor, EditorItem);
        OpenDialogFromItem(window, item, editor);
        FollowLanguageSwitch(window, &ProtocolEditorWindow::applyLanguage);
        OpenedEditor() = editor;
    }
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
    if (ProtocolEditorWindow* editor = OpenedEditor()) return editor->checkAndRunText(files.EditorLines);
    ProtocolTextCheck check;
    return RunLoadedProjectText(check);
}

}  // namespace kiv
