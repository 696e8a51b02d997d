/*
 * Turns mouse, wheel and key events of the drawing area and its window into picks, pans, turns,
 * zoom steps, view changes and pop-up menus. Events arrive through eventFilter; moves with a
 * button held are stored and drawn later, one step at a time, because a redraw lets further events
 * in. A release waits until the moves before it are drawn, and new presses are dropped meanwhile.
 * What remains as a click or pick key goes to deliverPick. Much of the state lies in shared
 * records such as pick(), view(), prefs() and drawingInput(), so the order of changes matters.
 */
#include "app/drawing_area_input.h"

#include <QAction>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <array>

#include "app/command_controls.h"
#include "app/context_menus.h"
#include "app/drawing_area.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/axes.h"
#include "display/drag_rotation.h"
#include "display/drawing_frame.h"
#include "display/plot_mapping.h"
#include "display/regenerate.h"
#include "display/text_object_move.h"
#include "display/view_drag.h"
#include "display/view_questions.h"
#include "display/view_redraw.h"
#include "display/view_state.h"
#include "picking/pickers.h"
#include "picking/text_object_pick.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "ui/display/scene_painter.h"
#include "ui/display/view_marks_painter.h"

namespace kiv {

namespace {

// How soon a move or release that waits for another redraw is tried again.
constexpr int RetryMilliseconds = 5;
constexpr int WheelNotch = 120;
// A value for CurrentLineWidth that is no real width; RedrawWithPanZoom sets it for the time of
// its drawing only.
constexpr int32_t AllLinesThin = -1;
constexpr CommandId HideRestItem = CommandId::FadeOutTheRest;
// The View menu's items by the tag of their view button.
constexpr std::array<CommandId, 10> ViewItems = {
    CommandId::TopView,         CommandId::FrontView,         CommandId::SideView,
    CommandId::TopAndFrontView, CommandId::FrontAndSideView,  CommandId::TopFrontAndSideView,
    CommandId::Axonometry,      CommandId::ObliqueProjection, CommandId::HorizontalProjection,
    CommandId::Perspective};

// Also false for an empty model, where both counts are 0; mouse, zoom steps and keys are then
// ignored.
bool ObjectsVisible() { return model().ObjectCount != model().HiddenObjectCount; }

bool DrawingIdle() { return regenerate().DrawingIdle != 0; }

// The polygon and drag loops clear DrawingIdle too, so that nothing pans under
// them; their clicks must still come through.
bool RedrawRunning() { return !DrawingIdle() && !pick().ReportMouseMoves; }

// Compares addresses only and never reads the object asked about, so the pointer may belong to an
// object that has since been freed.
bool InObjectList(const Objektdaten* object) {
    const ModelState& m = model();
    if (!object || !m.ObjectListHead) return false;
    for (const Objektdaten* o : Walk(m.ObjectListHead, m.ObjectListTail))
        if (o == object) return true;
    return false;
}

int32_t ButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return NoButton;
    }
}

void RestoreStatus() { SetStatusText(drawingInput().SavedStatusText); }

}  // namespace

// Digits follow each other in both ranges: 7 gives 48 + 7 = 55 on the main keys and 96 + 7 = 103
// on the keypad. A key without an entry gives 0.
int32_t WindowsKeyCode(int qtKey, bool keypad) {
    constexpr int32_t Digit0 = 48, Pad0 = 96;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return (keypad ? Pad0 : Digit0) + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Space: return 32;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    // The "=" key of a US keyboard carries "+": one key, as on Windows.
    case Qt::Key_Plus:
    case Qt::Key_Equal: return keypad ? 107 : 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    default: return 0;
    }
}

// Both the area and the window are watched: the mouse is handled on the area, the keys on the
// window, the wheel on either.
DrawingAreaInput::DrawingAreaInput(QWidget* window, DrawingArea* area)
    : QObject(window), window_(window), area_(area), menus_(new ContextMenus(window)) {
    // This is the default; an owner may put another function in its place.
    selectView = [this](int32_t tag) { triggerViewCommand(tag); };
    // Without tracking, Qt reports moves only while a button is held, and rubber bands could not
    // follow the pointer.
    area_->setMouseTracking(true);
    area_->installEventFilter(this);
    window_->installEventFilter(this);
}

bool DrawingAreaInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends the second press of a double click as this event, so it has to be handled like
        // any press.
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            mousePressed(mouse->button(), at.x(), at.y());
            break;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            mouseMoved(mouse->buttons(), at.x(), at.y());
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            mouseReleased(mouse->button(), at.x(), at.y());
            break;
        }
        case QEvent::Wheel:  // taken here, so that it does not reach the window a second time
            wheelTurned(static_cast<QWheelEvent*>(event)->angleDelta().y());
            return true;
        default:
            break;
        }
        // The event is only observed here, so the area still gets it.
        return false;
    }
    if (watched == window_) {
        if (event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // A held key sends repeated releases; only the real one at the end counts.
            if (!key->isAutoRepeat())
                keyReleased(WindowsKeyCode(key->key(), key->modifiers() & Qt::KeypadModifier), key->modifiers());
            return false;  // the window notes the key as well
        }
        if (event->type() == QEvent::Wheel) {
            wheelTurned(static_cast<QWheelEvent*>(event)->angleDelta().y());
            return true;
        }
    }
    return false;
}

// ----- mouse -----

bool DrawingAreaInput::mouseIgnored() const {
    // During a pick, shaded drawings or changed face colours also block the mouse.
    const RegenerateState& r = regenerate();
    return !ObjectsVisible() || (pick().PickActive && (r.ShadingRequested || r.FaceColoursChanged));
}

void DrawingAreaInput::mousePressed(Qt::MouseButton button, int32_t x, int32_t y) {
    // The middle button does nothing when pressed; only its release is reported as a click.
    if (button != Qt::LeftButton && button != Qt::RightButton) return;
    // A redraw lets events through; a press inside it would start a second one.
    if (stepRunning_ || RedrawRunning() || pendingRelease_) return;
    PickState& p = pick();
    if (mouseIgnored() || p.FaceColouringActive || p.PolylineInputActive) return;
    DrawingInputState& s = drawingInput();
    Preferences& prefsNow = prefs();
    // While a command is picking, the marked segments may be part of its choice, so they stay.
    if (!p.PickActive) FreeMarkedSegments();
    if (p.PickedObject) {
        // The object, its point and its edge belong together and are dropped together; the preset
        // goes as well, or the next command would take the old selection.
        p.PickedObject = nullptr;
        p.PickedPoint = nullptr;
        p.PickedEdge = nullptr;
        prefsNow.SelectionPreset = 0;
        if (!p.PickActive) {
            // Must come before the redraw, which saves the current width and puts it back
            // afterwards; a thin width would otherwise remain.
            if (prefsNow.CurrentLineWidth == AllLinesThin) prefsNow.CurrentLineWidth = s.SavedLineWidth;
            RedrawWithPanZoom();  // takes the old highlight away
        }
    }
    // While a command picks, the object is not searched here: the command receives the click on
    // release.
    if (!prefsNow.Pick2DOnly && !prefsNow.PickSolidsOnly && !s.RotationDragged && !p.PickActive) {
        Objektdaten* object = nullptr;
        // A text stands in every view of a layout, but its frame is known in one only.
        if (!IsMultiViewLayout()) FindTextObjectAtPixel(x, y, object);
        if (!object) FindObjectAtPixel(x, y, ButtonCode(button), object);  // sets PickedPoint or PickedEdge as well
        p.PickedObject = object;
    }
    if (button == Qt::LeftButton) {
        // Panned starts at 0, so a release without any movement counts as a click and not as the
        // end of a pan.
        s.PanLastX = x;
        s.PanLastY = y;
        s.Panned = 0;
    } else if (TurnableViewOf(view()) != TurnableView::None) {
        // In a view that cannot be turned, the right button serves only the menu and clicks.
        BeginViewDrag(x, y);
    }
}

void DrawingAreaInput::mouseMoved(Qt::MouseButtons buttons, int32_t x, int32_t y) {
    // Once a release is waiting, later moves no longer belong to the drag.
    if (pendingRelease_ || mouseIgnored() || model().AnimationRunning) return;
    PickState& p = pick();
    if (p.FaceColouringActive && buttons != Qt::NoButton) return;
    if (p.PolylineInputActive && (buttons & Qt::RightButton)) return;
    // The running step makes the drawing busy itself, so moves during it are still accepted and
    // stored.
    if ((buttons & Qt::LeftButton) && (DrawingIdle() || stepRunning_)) {
        // A newer move overwrites the waiting one. Moves to x = 10, 14 and 19 before the next step
        // give a single step to 19.
        pendingMove_ = PendingMove{x, y, MoveKind::Pan};
        return scheduleMove();
    }
    if ((buttons & Qt::RightButton) && ViewTurnsByDrag() && (drawingInput().RotationReady || stepRunning_)) {
        pendingMove_ = PendingMove{x, y, MoveKind::Turn};
        return scheduleMove();
    }
    if (p.WaitingForClick) {
        p.PointerX = x;
        p.PointerY = y;
    }
    // The last field marks the event as a move, so that the receiver does not take it for a click.
    if (p.ReportMouseMoves) sendPick({x, y, NoButton, 0, true});
}

void DrawingAreaInput::scheduleMove() {
    // At most one call is queued; a running step needs none, as runPendingMove looks for new moves
    // after it.
    if (moveScheduled_ || stepRunning_) return;
    moveScheduled_ = true;
    // Queued, so the step runs only after the current event handler has returned.
    QMetaObject::invokeMethod(this, &DrawingAreaInput::runPendingMove, Qt::QueuedConnection);
}

void DrawingAreaInput::retryLater() {
    // Set here as well, so that scheduleMove does not queue a second call while the timer runs.
    moveScheduled_ = true;
    QTimer::singleShot(RetryMilliseconds, this, &DrawingAreaInput::runPendingMove);
}

// The latest position only: moves that came in meanwhile are one step.
void DrawingAreaInput::runPendingMove() {
    moveScheduled_ = false;
    if (stepRunning_) return;  // the running step looks after what came in
    if (RedrawRunning()) return retryLater();
    if (pendingMove_) {
        // Copied and cleared before it runs, because events let in by the step may store the next
        // move in the same place.
        const PendingMove move = *pendingMove_;
        pendingMove_.reset();
        runMove(move);
    }
    // A newer move goes before a waiting release, otherwise the drag would end short of its last
    // position.
    if (pendingMove_) return scheduleMove();
    if (pendingRelease_) {
        const PendingRelease release = *pendingRelease_;
        // Cleared first, since mouseReleased may have to store the release again.
        pendingRelease_.reset();
        mouseReleased(release.button, release.x, release.y);
    }
}

void DrawingAreaInput::runMove(const PendingMove& move) {
    // Guards against a second step being started by events that come in during this one.
    stepRunning_ = true;
    bool drawn = false;
    if (move.kind == MoveKind::Pan) {
        // The step reports whether the view has moved at all; without movement nothing is redrawn
        // or counted.
        drawn = TakePanStep(move.x, move.y, drawingInput(), view());
        if (drawn) RedrawWithPanZoom();
    } else if (ViewTurnsByDrag()) {
        // Whether the view turns is asked again, because it may have changed since the move was
        // stored.
        drawn = DragRotationStep(move.x, move.y);
    }
    stepRunning_ = false;
    if (drawn) ++stepsDrawn_;
}

// Decides what the release ends, in this order: a point of a polyline, a context menu, a turn, a
// pan or a plain click.
void DrawingAreaInput::mouseReleased(Qt::MouseButton button, int32_t x, int32_t y) {
    if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton) return;
    // The moves before the release come first, and no release inside a redraw.
    if (stepRunning_ || RedrawRunning() || pendingMove_) {
        // While this is set, presses and moves are refused, so nothing can slip in between the
        // drag and its end.
        pendingRelease_ = PendingRelease{button, x, y};
        return scheduleMove();
    }
    PickState& p = pick();
    if (mouseIgnored() || (p.FaceColouringActive && button == Qt::RightButton)) return;
    // Polyline input takes the click directly, without menu, pan or turn.
    if (p.PolylineInputActive) return reportClick(button, x, y);
    DrawingInputState& s = drawingInput();
    // Kept for RestoreStatus, since regenerating the scene may write its own status text.
    s.SavedStatusText = GetStatusText();
    if (button == Qt::RightButton && !s.RotationDragged) {
        // An opened menu uses up the click; if none fits, the right click goes on to the waiting
        // command.
        if (openContextMenu(x, y)) return;
    } else if (button == Qt::RightButton && TurnableViewOf(view()) != TurnableView::None) {
        EndViewDrag();
    }
    s.RotationDragged = 0;
    // A pan ends here and is not reported as a click.
    if (DrawingIdle() && s.Panned) {
        s.Panned = 0;
        // The pan drew every line thin.
        if (AnyThickLines()) {
            RegenerateScene(nullptr);
            if (p.PickActive) HighlightSelection();
            RestoreStatus();
        }
        return;
    }
    reportClick(button, x, y);
}

void DrawingAreaInput::reportClick(Qt::MouseButton button, int32_t x, int32_t y) {
    sendPick({x, y, ButtonCode(button), 0, false});
}

void DrawingAreaInput::sendPick(const PickEvent& event) {
    // Kept even when nobody receives the event.
    lastPickEvent_ = event;
    if (deliverPick) deliverPick(event);
}

bool DrawingAreaInput::openContextMenu(int32_t x, int32_t y) {
    PickState& p = pick();
    // The object may have gone with a run of the protocol since the press.
    if (!InObjectList(p.PickedObject)) p.PickedObject = nullptr;
    // A waiting command needs the right click for itself, so no menu is offered during a pick.
    const bool offered = !prefs().BasicModuleMode && !p.PickActive;
    const ContextMenuKind kind = offered ? ContextMenuKindFor(p.PickedObject) : ContextMenuKind::None;
    if (kind == ContextMenuKind::None) {
        // False tells mouseReleased to go on and report the click.
        RestoreDefaultView();
        return false;
    }
    if (kind == ContextMenuKind::Solid || kind == ContextMenuKind::FacedObject || kind == ContextMenuKind::Polyline)
        markPickedElements();
    if (kind == ContextMenuKind::Segment) PutFartherEndFirst(p.PickedObject, x, y);
    // The selection must be in place before the menu opens, as the chosen command runs later and
    // reads it from there.
    SelectPickedForPopup();
    popupAt_ = QPoint(x, y);
    // The pick uses coordinates of the area, but the menu wants a position on the screen.
    menus_->open(kind, p.PickedObject, area_->mapToGlobal(QPoint(x, y)));
    return true;
}

// Draws on the bitmap itself and not on the overlay, so the crosses stay until the drawing is
// cleared. A picked point has priority; otherwise both ends of the edge are marked.
void DrawingAreaInput::markPickedElements() {
    const PickState& p = pick();
    if (!p.PickedPoint && !p.PickedEdge) return;
    {
        // The inner block ends the painter before the area is asked to repaint from the same
        // bitmap.
        QPainter painter(&area_->drawingImage());
        if (p.PickedPoint) {
            MarkPointCross(painter, p.PickedPoint->position);
        } else {
            if (p.PickedEdge->startPoint) MarkPointCross(painter, p.PickedEdge->startPoint->position);
            if (p.PickedEdge->endPoint) MarkPointCross(painter, p.PickedEdge->endPoint->position);
        }
    }
    area_->update();
}

// The command chosen from the menu acts on the object without asking for it.
void DrawingAreaInput::SelectPickedForPopup() {
    ModelState& m = model();
    Objektdaten* object = pick().PickedObject;
    displayServices().highlightObject(object);
    // Whatever was selected before is freed, so the selection holds exactly the picked object.
    FreeList(m.SelectionHead, m.SelectionTail);
    AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
    // Tells the next command that the choice is made; the next press on the drawing takes it back.
    prefs().SelectionPreset = 1;
}

// ----- drawing -----

void DrawingAreaInput::RedrawWithPanZoom() {
    // Quick redraw from the existing display list with all lines thin, used for pans and for
    // taking a highlight away. With nothing to display it puts zoom and pan back to their starting
    // values instead.
    ViewState& v = view();
    if (!model().DisplayListHead) {
        v.ZoomFactor = 1;
        v.PanOffsetX = v.PanOffsetY = 0;
        v.ZoomOrPanActive = 0;
        if (auto* item = window_->findChild<QAction*>(ControlName(HideRestItem))) item->setEnabled(false);
    } else {
        // Drawing may change the status text, so the present one is put back at the end.
        const std::string status = GetStatusText();
        ClearToBackground(*area_);
        // A drag on a picked text object moves the text, not the drawing.
        const Objektdaten* picked = pick().PickedObject;
        if (picked && picked->textData && !IsMultiViewLayout()) {
            // The offset is handed to the text and then cleared; left in place it would move the
            // whole drawing as well.
            MoveTextObjectByPan();
            v.PanOffsetX = v.PanOffsetY = 0;
        }
        UpdateZoomOrPanActive(v);
        const int32_t width = prefs().CurrentLineWidth;
        // Only for this drawing: the width is restored below, or later drawings would stay thin.
        prefs().CurrentLineWidth = AllLinesThin;
        {
            QImage& image = area_->drawingImage();
            // The inner block ends the painter before the bitmap is shown.
            QPainter painter(&image);
            DrawScene(painter, image.width(), image.height());
            DrawCoordinateAxes(painter);
            DrawTextObjects(painter);
        }
        prefs().CurrentLineWidth = width;
        SetStatusText(status);
    }
    area_->update();
    showZoomButtons();
}

void DrawingAreaInput::showZoomButtons() {
    // The buttons themselves belong to others, who learn their state by the signal.
    const ZoomButtons buttons = UpdateZoomButtons();
    emit zoomButtonsChanged(buttons.zoomIn, buttons.zoomOut);
}

// ----- zoom -----

void DrawingAreaInput::zoomStep(bool in) {
    if (!ObjectsVisible() || !DrawingIdle() || pick().FaceColouringActive) return;
    // A step that changes nothing, as at a limit of the zoom, causes no redraw.
    if (!(in ? ZoomInStep(view()) : ZoomOutStep(view()))) return;
    drawingInput().SavedStatusText = GetStatusText();
    RedrawView();
    showZoomButtons();
}

void DrawingAreaInput::zoomIn() { zoomStep(true); }

void DrawingAreaInput::zoomOut() { zoomStep(false); }

void DrawingAreaInput::resetZoom() {
    if (pick().FaceColouringActive) return;
    ResetZoom();
    drawingInput().SavedStatusText = GetStatusText();
    RedrawView();
    showZoomButtons();
}

// Turned down, the wheel zooms in; whole notches count, however finely the
// device reports them.
void DrawingAreaInput::wheelTurned(int delta) {
    // Parts of a notch are kept for the next event: three reports of -50 add up to -150, which
    // gives one step in and leaves -30.
    wheelDelta_ += delta;
    while (wheelDelta_ <= -WheelNotch) {
        wheelDelta_ += WheelNotch;
        // The notch is used up even if zoomStep refuses it, so turns made during a redraw are not
        // made up for later.
        zoomStep(true);
    }
    while (wheelDelta_ >= WheelNotch) {
        wheelDelta_ -= WheelNotch;
        zoomStep(false);
    }
}

// ----- keys -----

void DrawingAreaInput::triggerViewCommand(int32_t tag) {
    // The tag is an index into ViewItems, so 0 to 9 are valid and others are ignored.
    if (tag < 0 || tag >= static_cast<int32_t>(ViewItems.size())) return;
    QAction* item = window_->findChild<QAction*>(ControlName(ViewItems[static_cast<size_t>(tag)]));
    // Going through the menu item keeps its enabled state in force for the key as well.
    if (item && item->isEnabled()) item->trigger();
}

void DrawingAreaInput::keyReleased(int32_t key, Qt::KeyboardModifiers modifiers) {
    // Keys with Ctrl alone are left to the shortcuts; the keypad flag is masked out because it is
    // no modifier held by the user.
    if ((modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier) return;
    PickState& p = pick();
    // While faces are being coloured only Esc gets through, so that the user can still leave.
    if (!ObjectsVisible() || (p.FaceColouringActive && key != EscKey)) return;
    const KeyAction action = KeyActionFor(key);
    // While a redraw runs only the keys that end it or a pick count.
    if (action.kind != KeyAction::PickKey && (!DrawingIdle() || stepRunning_)) return;
    DrawingInputState& s = drawingInput();
    s.SavedStatusText = GetStatusText();
    ViewState& v = view();
    switch (action.kind) {
    case KeyAction::PickKey:
        // A key has no position, so the coordinates are 0 and the key code tells the receiver what
        // happened.
        sendPick({0, 0, NoButton, static_cast<uint16_t>(key), false});
        break;
    case KeyAction::SelectView:
        if (selectView) selectView(action.viewTag);
        break;
    case KeyAction::DeleteObjects:
        // The delete command picks for itself: never inside another command's pick.
        if (deleteObjects && !p.PickActive) {
            // Without a preset the command asks for its objects, and texts can be picked only for
            // as long as it runs. This relies on deleteObjects returning after its picks are done.
            prefs().SelectionPreset = 0;
            prefs().TextObjectsPickable = 1;
            deleteObjects();
            FreeMarkedSegments();
            prefs().TextObjectsPickable = 0;
        }
        break;
    case KeyAction::ZoomIn:
    case KeyAction::ZoomOut:
        if ((action.kind == KeyAction::ZoomIn ? ZoomInStep(v) : ZoomOutStep(v))) redrawAfterKey();
        break;
    case KeyAction::Pan:
        // The shift is added to the present offset, so repeated keys add up.
        v.PanOffsetX += action.panX;
        v.PanOffsetY += action.panY;
        UpdateZoomOrPanActive(v);
        redrawAfterKey();
        break;
    case KeyAction::None:
        break;
    }
    // Noted only during a pick, for the command that is waiting.
    if (p.PickActive) model().LastKey = key;
}

// The caller must have saved the status text first, as it is restored from there after the scene
// has been regenerated.
void DrawingAreaInput::redrawAfterKey() {
    if (prefs().CurrentLineWidth == 1) RedrawWithPanZoom();
    RegenerateScene(nullptr);
    // The regenerated scene lacks the highlight of what the waiting command has chosen so far, so
    // it is drawn again.
    if (pick().PickActive) HighlightSelection();
    RestoreStatus();
    showZoomButtons();
}

}  // namespace kiv
