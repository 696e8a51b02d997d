/*
 * Fills the visible faces by redrawing the scene with a request flag raised. Both entry points
 * check their own conditions and then share ShadeFaces, which settles the hidden-line mode, resets
 * the zoom and regenerates. The menu item's path also hides a panel and marks the view as shaded.
 */
#include "app/shading_commands.h"

#include <QAction>
#include <QWidget>

#include "app/main_window.h"
#include "commands/command_id.h"
#include "core/model_counts.h"
#include "core/model_state.h"
#include "display/axes.h"
#include "display/plot_mapping.h"
#include "display/regenerate.h"
#include "display/shading.h"
#include "display/view_drag.h"
#include "display/view_state.h"

namespace kiv {

namespace {

constexpr CommandId ShadingItem = CommandId::Shade;
constexpr int32_t WireFrameMode = -1, HiddenDottedMode = 2;

bool ObjectVisible() { return model().ObjectCount - model().HiddenObjectCount > 0; }

void HideProjectPanel(MainWindow& window) {
    if (QWidget* panel = window.findChild<QWidget*>(QStringLiteral("PANproj"))) panel->hide();
}

// Shading needs the faces: the wire frame gives way to the hidden edges
// removed, and a layout is drawn anew in its mode.
void ShowFacesForShading(MainWindow& window) {
    const ViewState& v = view();
    if (v.HiddenLineMode == WireFrameMode) window.removeHiddenLines();
    // v is a reference, so the test below reads the mode as removeHiddenLines may have left it.
    if (!IsMultiViewLayout()) return;
    if (v.HiddenLineMode == HiddenDottedMode) window.showHiddenLinesDotted();
    else window.removeHiddenLines();
}

// The steps both items share, up to the shaded redraw.
void ShadeFaces(MainWindow& window, bool hidePanel) {
    RegenerateState& r = regenerate();
    // Recorded before ShowFacesForShading can change the mode, so these hold the state the shading
    // started from.
    r.SeenHiddenLineMode = view().HiddenLineMode;
    r.SeenOutlineOnly = view().OutlineOnly;
    if (hidePanel) HideProjectPanel(window);
    ShowFacesForShading(window);
    ResetZoom();
    ClearFillPoints();
    r.ShadingRequested = 1;
    RegenerateScene(nullptr);
    // The request holds for this one redraw; left at 1, later redraws would still find it set.
    r.ShadingRequested = 0;
}

}  // namespace

void ShadeDrawing(MainWindow& window) {
    if (RunUnderWay() || !ObjectVisible() || !HasColouredFaces()) return;
    ShadeFaces(window, true);
    drawingInput().ShadedView = 1;
}

bool ShadeDrawingForFaceColours(MainWindow& window) {
    if (!ObjectVisible()) return false;
    // During a run nothing is shaded, yet the answer stays true: it tells that an object is
    // visible.
    if (!RunUnderWay()) ShadeFaces(window, false);
    return true;
}

void ConnectShadingCommands(MainWindow& window) {
    if (QAction* item = window.menuItem(ShadingItem)) window.connectCommand(item, [&window] { ShadeDrawing(window); });
}

}  // namespace kiv
