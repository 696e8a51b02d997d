#pragma once
// The protocol's own windows on the main window: the variables window with the
// animation and the protocol editor, opened from their menu items.

namespace kiv {

class MainWindow;
class ProtocolEditorWindow;
class VariablesWindow;

void ConnectProtocolWindows(MainWindow& window);

ProtocolEditorWindow* ProtocolEditorOf(const MainWindow& window);
VariablesWindow* VariablesWindowOf(const MainWindow& window);

// The animation of the first range variable, as the variables window's
// button starts it, with the scale kept; nothing while one runs or without a
// range variable.
void StartFirstRangeAnimation(MainWindow& window);

// The redraw reloads the visible editor unless the user changed its text.
void ReloadProtocolEditor(const MainWindow& window);

// The lines of a project file with variables, which reading did not run: they
// go through the editor's check and run, in the editor when the main window has
// one. False when there were none or they failed.
bool RunLoadedProjectLines();

}  // namespace kiv
