#pragma once
// The mouse, wheel and keys on the drawing area: a left drag pans, a right
// drag turns the axonometric, oblique and central views, the wheel, the zoom
// buttons and the keys zoom, pan and choose views; a release that moved
// nothing is a click for a waiting pick, and a right click opens the pop-up
// menu of the object under the pointer or returns the view to its default.
//
// Mouse moves are gathered: a drag redraws at most once per turn of the event
// loop, with the pointer where it last was, and a move or release that
// arrives while a redraw runs waits for its end.

#include <QObject>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/ui.h"

class QEvent;
class QWidget;

namespace kiv {

class ContextMenus;
class DrawingArea;

// The Windows key code of a Qt key (digits of the numeric pad apart); 0 for
// keys the drawing area does not know.
int32_t WindowsKeyCode(int qtKey, bool keypad);

class DrawingAreaInput : public QObject {
    Q_OBJECT
public:
    // Watches the area's mouse and the window's keys and wheel; a child of the
    // window.
    DrawingAreaInput(QWidget* window, DrawingArea* area);

    // The view keys 1 to 9 and 0 by the tag of their view button (0 plan ...
    // 9 central projection); by default the window's View menu item of the view.
    std::function<void(int32_t tag)> selectView;
    // The Delete key; nothing until a delete command is given.
    std::function<void()> deleteObjects;

    ContextMenus& contextMenus() { return *menus_; }

    // The zoom buttons "Zoom+", "Zoom-" and "Zoom+-".
    void zoomIn();
    void zoomOut();
    void resetZoom();

    // The existing display list drawn again with the current zoom and pan, all
    // lines thin, without projecting anew.
    void RedrawWithPanZoom();

    // Clicks, pick keys and reported moves, for the waiting pick.
    std::function<void(const PickEvent&)> deliverPick;
    // The last event handed to the waiting pick.
    const std::optional<PickEvent>& lastPickEvent() const { return lastPickEvent_; }
    void forgetPickEvent() { lastPickEvent_.reset(); }
    // The drawing pixel the last pop-up menu was opened at.
    QPoint popupPosition() const { return popupAt_; }

    // Drag and pan steps that have redrawn so far.
    int stepsDrawn() const { return stepsDrawn_; }

signals:
    // Which zoom buttons one more step allows.
    void zoomButtonsChanged(bool zoomIn, bool zoomOut);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class MoveKind { Pan, Turn };
    struct PendingMove {
        int32_t x = 0, y = 0;
        MoveKind kind = MoveKind::Pan;
    };
    struct PendingRelease {
        Qt::MouseButton button = Qt::NoButton;
        int32_t x = 0, y = 0;
    };

    void mousePressed(Qt::MouseButton button, int32_t x, int32_t y);
    void mouseMoved(Qt::MouseButtons buttons, int32_t x, int32_t y);
    void mouseReleased(Qt::MouseButton button, int32_t x, int32_t y);
    void keyReleased(int32_t key, Qt::KeyboardModifiers modifiers);
    void wheelTurned(int delta);

    bool mouseIgnored() const;
    void scheduleMove();
    void runPendingMove();
    void runMove(const PendingMove& move);
    void retryLater();
    // The right button went up without a drag: a pop-up menu, else the default view.
    bool openContextMenu(int32_t x, int32_t y);
    void markPickedElements();
    void SelectPickedForPopup();
    void reportClick(Qt::MouseButton button, int32_t x, int32_t y);
    void zoomStep(bool in);
    void redrawAfterKey();
    void triggerViewCommand(int32_t tag);
    void showZoomButtons();

    QWidget* const window_;
    DrawingArea* const area_;
    ContextMenus* const menus_;
    std::optional<PendingMove> pendingMove_;
    std::optional<PendingRelease> pendingRelease_;
    bool moveScheduled_ = false;
    bool stepRunning_ = false;
    int wheelDelta_ = 0;
    int stepsDrawn_ = 0;
    std::optional<PickEvent> lastPickEvent_;
    QPoint popupAt_;
    void sendPick(const PickEvent& event);
};

}  // namespace kiv
