#pragma once
// The seam between the Qt-free core and the windows. Core code that must show a
// message, ask a question, write the status line or notice Esc calls ui().
// The desktop program installs its Qt implementation; tests install HeadlessUi.

#include <cstdint>
#include <functional>
#include <optional>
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

// The button of a click in the drawing area, in the codes the pickers return.
enum PickButton : int32_t { NoButton = 0, LeftButton = 1, MiddleButton = 2, RightButton = 3 };

// The keys that end a wait for a pick.
inline constexpr uint16_t PickEscKey = 27, PickEnterKey = 13, PickSpaceKey = 32;

// What ended one wait for a pick: a click, one of the keys Esc, Enter and
// Space, or a pointer move while moves are reported. A wait cancelled from
// outside (a menu opened, the window closed) ends with Esc.
struct PickEvent {
    int32_t x = 0, y = 0;      // pixel of the drawing area
    int32_t button = NoButton;  // PickButton
    uint16_t key = 0;
    bool moved = false;
};

// The cursor of the drawing area while a command waits.
enum class DrawingCursor { Arrow, Point, Pick, Polygon };

// The snap dialog's answer: the mode (0 to 5) and its three texts as typed.
struct SnapDialogChoice {
    bool ok = false;
    int32_t mode = -1;
    std::string ratio1 = "1", ratio2 = "2", distance = "5";
};

// The group-choice dialog: a group from the list, and in the name modes a new
// name typed as well.
enum class GroupChoiceMode { Choose, NewName, Rename };
struct GroupChoiceRequest {
    std::string title;    // the command, above the list
    std::string caption;  // empty: the dialog's own
    GroupChoiceMode mode = GroupChoiceMode::Choose;
};
struct GroupChoice {
    bool ok = false;
    std::string group;    // the chosen group's name; empty when none was chosen
    std::string newName;  // the typed name in the name modes
};

// A one-number question: the dialog stays open until the check accepts the
// typed text (it may rewrite it, e.g. by the comma rule) or the user cancels.
struct NumberQuestion {
    std::string caption;
    std::string label;
    std::string text;  // shown selected at first
    // The typed text, and the dialog's left, top and width for its messages.
    std::function<bool(std::string& text, int left, int top, int width)> accepts;
};

struct Ui {
    virtual ~Ui() = default;

    virtual void showMessage(const MessageRequest& request) = 0;
    virtual void hideMessage() = 0;
    virtual bool messageVisible() const = 0;
    // Runs once when the user closes the message now shown; a message shown in
    // its place drops it. Without a window it never runs.
    virtual void whenMessageClosed(std::function<void()> /*step*/) {}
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

    // Waits for the next click, pick key or (with reportMoves) pointer move in
    // the drawing area while the window stays responsive.
    virtual PickEvent waitForDrawingClick(bool reportMoves) = 0;
    // Ends a waiting pick as if Esc had been pressed; nothing when none waits.
    virtual void cancelPick() = 0;
    virtual void setDrawingCursor(DrawingCursor /*cursor*/) {}
    // Where a pixel of the drawing area and the main window's top left corner lie
    // on the screen, for messages placed beside a click; a window-less Ui keeps
    // the pixel and puts the corner at the origin.
    virtual void drawingPixelOnScreen(int32_t& /*x*/, int32_t& /*y*/) const {}
    virtual void mainWindowCorner(int32_t& x, int32_t& y) const { x = y = 0; }
    // The snap dialog, modal; the last choice's texts are shown again.
    virtual SnapDialogChoice chooseSnapMode() = 0;
    // The group-choice dialog, modal.
    virtual GroupChoice chooseGroup(const GroupChoiceRequest& /*request*/) { return {}; }
    // The one-number dialog, modal: the accepted text, nothing when cancelled.
    virtual std::optional<std::string> askNumber(const NumberQuestion& /*question*/) { return std::nullopt; }
};

// The implementation in use; a HeadlessUi until the program installs its own.
Ui& ui();
// Installs an implementation (nullptr restores the headless one). Not owned.
void setUi(Ui* implementation);

}  // namespace kiv
