#include "app/protocol_window_commands.h"

#include <QCheckBox>
#include <QPointer>
#include <memory>

#include "app/command_runner.h"
#include "app/dialog_items.h"
#include "app/main_window.h"
#include "app/tool_dialogs.h"
#include "commands/command_id.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/variables.h"
#include "dialogs/protocol_text_run.h"
#include "display/regenerate.h"
#include "protocol/project_files.h"
#include "ui/dialogs/protocol_editor_window.h"
#include "ui/dialogs/variables_window.h"

namespace kiv {

namespace {

constexpr CommandId VariablesItem = CommandId::VariablesAndAnimations;
constexpr CommandId EditorItem = CommandId::EditProtocol;
// The variables window opens near the main window's top left corner.
constexpr int VariablesLeft = 55;
constexpr int VariablesTop = 53;

// The main window whose editor runs the project files opened outside it.
QPointer<MainWindow>& EditorOwner() {
    static QPointer<MainWindow> owner;
    return owner;
}

// Made on first use, so that a window never opened costs nothing.
template <class Window>
Window* WindowOf(MainWindow& window, CommandId itemName, void (Window::*apply)(int32_t)) {
    if (Window* made = DialogOfItem<Window>(window, itemName)) return made;
    auto* made = new Window(&window);
    MarkDialogItem(made, itemName);
    (made->*apply)(prefs().CurrentLanguage);
    return made;
}

// A main-window command from the editor, through the command runner; the
// answer is known only when it ran at once.
bool RunFromEditor(MainWindow& window, std::function<bool()> command) {
    auto answer = std::make_shared<bool>(false);
    window.commands().run([answer, command = std::move(command)] { *answer = command(); });
    return *answer;
}

// The lines of a protocol, to see whether a command added some.
struct ProtocolMark {
    const Texte* tail;
    int32_t count;
    static ProtocolMark now() { return {model().ProtocolTail, model().ProtocolLineCount}; }
    bool operator==(const ProtocolMark&) const = default;
};

void ConnectEditorCommands(MainWindow& window, ProtocolEditorWindow& editor) {
    editor.startNewProject = [&window] {
        return RunFromEditor(window, [&window] {
            window.newProject();
            return model().ProtocolHead == nullptr;
        });
    };
    editor.saveProjectAs = [&window] { RunFromEditor(window, [&window] { return window.saveProjectAs(); }); };
    editor.addProject = [&window] {
        return RunFromEditor(window, [&window] {
            const ProtocolMark before = ProtocolMark::now();
            window.openProject();
            return !(ProtocolMark::now() == before);
        });
    };
}

ProtocolEditorWindow* EditorOf(MainWindow& window) {
    const bool made = !DialogOfItem<ProtocolEditorWindow>(window, EditorItem);
    ProtocolEditorWindow* editor = WindowOf<ProtocolEditorWindow>(window, EditorItem, &ProtocolEditorWindow::applyLanguage);
    if (made) ConnectEditorCommands(window, *editor);
    return editor;
}

// Not a tool dialog: a top menu leaves both windows open.
void ShowEditor(MainWindow& window) {
    ProtocolEditorWindow* editor = EditorOf(window);
    editor->prepareToShow();
    if (!editor->isVisible()) CentreDialogOnMainForm(*editor, window);
    editor->show();
    editor->raise();
}

void ShowVariables(MainWindow& window) {
    VariablesWindow* variables = WindowOf<VariablesWindow>(window, VariablesItem, &VariablesWindow::applyLanguage);
    variables->prepareToShow();
    CentreDialogOnMainForm(*variables, window);
    const QRect main = window.frameGeometry();
    variables->move(main.left() + VariablesLeft, main.top() + VariablesTop);
    variables->show();
    variables->raise();
    if (model().ObjectCount > 0) RegenerateScene(nullptr);
}

void ConnectItem(MainWindow& window, CommandId itemName, void (*show)(MainWindow&)) {
    QAction* item = window.menuItem(itemName);
    if (!item) return;
    window.connectCommand(item, [&window, show] { show(window); });
}

}  // namespace

void ConnectProtocolWindows(MainWindow& window) {
    ConnectItem(window, VariablesItem, &ShowVariables);
    ConnectItem(window, EditorItem, &ShowEditor);
    EditorOwner() = &window;
}

ProtocolEditorWindow* ProtocolEditorOf(const MainWindow& window) {
    return DialogOfItem<ProtocolEditorWindow>(window, EditorItem);
}

VariablesWindow* VariablesWindowOf(const MainWindow& window) {
    return DialogOfItem<VariablesWindow>(window, VariablesItem);
}

void StartFirstRangeAnimation(MainWindow& window) {
    if (model().AnimationRunning || !HasRangeVariable(variables().UserVariableList)) return;
    VariablesWindow* dialog = WindowOf<VariablesWindow>(window, VariablesItem, &VariablesWindow::applyLanguage);
    // The window's lines are the definitions the animation reads; a closed
    // window shows those of the project.
    if (!dialog->isVisible()) dialog->prepareToShow();
    dialog->keepScale()->setChecked(true);
    dialog->animate();
}

// After a new project the mirror of the old protocol goes; text the user
// typed and did not run stays.
void ReloadProtocolEditor(const MainWindow& window) {
    ProtocolEditorWindow* editor = ProtocolEditorOf(window);
    if (!editor || editor->textChanged()) return;
    if (!model().ProtocolHead) editor->setText({});
    else if (editor->isVisible()) editor->showProtocol();
}

bool RunLoadedProjectLines() {
    const ProjectFileState& files = projectFiles();
    if (!files.ProjectHasVariables || files.EditorLines.empty()) return false;
    if (MainWindow* owner = EditorOwner())
        return EditorOf(*owner)->checkAndRunText(files.EditorLines);
    ProtocolTextCheck check;
    return RunLoadedProjectText(check);
}

}  // namespace kiv
