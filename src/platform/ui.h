#pragma once
// The seam between the Qt-free core and the windows. Core code that must show a
// message, ask a question, write the status line or notice Esc calls ui().
// The desktop program installs its Qt implementation; tests install HeadlessUi.

#include <string>

namespace kiv {

enum class MessageMode {
    Modeless,  // stays until the next message or an explicit hide
    Timed,     // modeless, hidden again after one second
    Modal      // the call returns when the user closes the window
};

enum class MessageAnchor {
    Left,          // left edge at x
    CentredOnX,    // centred horizontally on x
    RightAlignedX, // right edge at x
    MainWindow     // centred on the main window; x and y are not used
};

// One message for the message window, placed beside the active dialog.
struct MessageRequest {
    std::string text;       // lines separated by "\n"
    int x = 0;              // screen position, see anchor
    int y = 0;              // top edge
    MessageAnchor anchor = MessageAnchor::MainWindow;
    MessageMode mode = MessageMode::Modal;
    bool fixedPitch = false;  // so that a caret lines up under a formula
    bool showHint = false;    // the window offers copying its text
};

enum class Answer { Yes = 6, No = 7, Cancel = 2 };

struct Ui {
    virtual ~Ui() = default;

    virtual void showMessage(const MessageRequest& request) = 0;
    virtual void hideMessage() = 0;
    virtual bool messageVisible() const = 0;
    // A yes/no question (yes/no/cancel with withCancel), shown modally.
    virtual Answer ask(const std::string& text, bool withCancel) = 0;

    virtual void setStatus(const std::string& text) = 0;
    virtual std::string status() const = 0;

    // Polled by long runs: true once the user has pressed Esc since the last reset.
    virtual bool escapePressed() = 0;
    virtual void resetEscape() = 0;
    // Lets the window system deliver pending events during a long run.
    virtual void processEvents() = 0;
    // The busy cursor of the drawing area while a long run works.
    virtual void setBusy(bool busy) = 0;
    // A new project started: the main window clears its drawing, shows the zoom
    // buttons for zoom 1, resets the drag state and the remembered menu command,
    // updates its menu and shows the caption of a new project.
    virtual void newProjectStarted() {}
};

// The implementation in use; a HeadlessUi until the program installs its own.
Ui& ui();
// Installs an implementation (nullptr restores the headless one). Not owned.
void setUi(Ui* implementation);

}  // namespace kiv
