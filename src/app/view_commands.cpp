// The main window's view commands: the views of the View menu and the view
// column, the display of edges, the colours of new objects and of the
// background, the world axes, the line width and the arrangement of the
// associated views. What each changes is display/view_commands.h.

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <array>
#include <utility>

#include "app/drawing_area.h"
#include "app/main_window.h"
#include "commands/command_id.h"
#include "core/model_state.h"
#include "display/regenerate.h"
#include "display/view_commands.h"
#include "display/view_state.h"
#include "platform/display_services.h"
#include "platform/message_window.h"

namespace kiv {

namespace {

using Command = void (MainWindow::*)();

// Ties each menu item to the window method that connectViewCommands calls for it. The count is
// part of the type: an eighteenth row does not compile until 17 is raised, and a count raised
// without a row leaves an entry with a null method pointer.
constexpr std::array<std::pair<CommandId, Command>, 17> MenuCommands = {{
    {CommandId::TopView, &MainWindow::showPlan},
    {CommandId::FrontView, &MainWindow::showFront},
    {CommandId::SideView, &MainWindow::showSide},
    {CommandId::Axonometry, &MainWindow::showAxonometry},
    {CommandId::TopAndFrontView, &MainWindow::showPlanAndFront},
    {CommandId::FrontAndSideView, &MainWindow::showFrontAndSide},
    {CommandId::TopFrontAndSideView, &MainWindow::showPlanFrontAndSide},
    {CommandId::ObliqueProjection, &MainWindow::showFrontalOblique},
    {CommandId::HorizontalProjection, &MainWindow::showHorizontalOblique},
    {CommandId::Perspective, &MainWindow::showCentralProjection},
    {CommandId::WireframeView, &MainWindow::showWireFrame},
    {CommandId::HiddenEdgesDotted, &MainWindow::showHiddenLinesDotted},
    {CommandId::WithoutHiddenEdges, &MainWindow::removeHiddenLines},
    {CommandId::OutlineOnly, &MainWindow::toggleOutlineOnly},
    {CommandId::EuropeanArrangement, &MainWindow::arrangeViewsEuropean},
    {CommandId::EuropeanArrangementDin6, &MainWindow::arrangeViewsEuropeanDin6},
    {CommandId::AmericanArrangement, &MainWindow::arrangeViewsAmerican},
}};

// Goes by position with EdgeDisplayModes: item i is ticked when the view's mode equals mode i, so
// a change of order must be made in both arrays.
constexpr std::array<CommandId, 3> EdgeDisplayItems = {CommandId::WireframeView, CommandId::HiddenEdgesDotted,
                                                       CommandId::WithoutHiddenEdges};
constexpr std::array<int32_t, 3> EdgeDisplayModes = {WireFrameMode, HiddenDottedMode, HiddenRemovedMode};
constexpr std::array<CommandId, 3> ArrangementItems = {
    CommandId::EuropeanArrangement, CommandId::EuropeanArrangementDin6, CommandId::AmericanArrangement};
// Goes by position with ArrangementItems, and showArrangement also indexes it with the fixed
// numbers 0, 1 and 2 of the three arrangement commands.
constexpr std::array<ViewArrangement, 3> Arrangements = {ViewArrangement::European, ViewArrangement::EuropeanDin6,
                                                         ViewArrangement::American};

bool HasObjects() { return model().ObjectListHead != nullptr; }

// The drawing again, with the status line it had before; nothing without objects.
void RedrawKeepingStatus(const std::string& status) {
    // In an empty model the status line stays as it is at this point, since the saved text is put
    // back only after a redraw.
    if (!HasObjects()) return;
    RegenerateScene(nullptr);
    SetStatusText(status);
}

// The status text is read before the view is chosen, so whatever the choosing or the redraw writes
// into the line is replaced by the earlier text. During a run the command is dropped, not queued.
void ShowParallelView(int32_t tag) {
    if (RunUnderWay()) return;
    const std::string status = GetStatusText();
    ChooseParallelView(tag);
    RedrawKeepingStatus(status);
}

// A layout chosen again is only drawn again.
void ShowViewLayout(int32_t tag) {
    if (RunUnderWay()) return;
    const std::string status = GetStatusText();
    ChooseViewLayout(tag);
    RedrawKeepingStatus(status);
}

}  // namespace

// Enables and connects the table's items, then makes the option items checkable and sets their
// first ticks. That order matters at the end: Qt ignores a tick set on an action that is not yet
// checkable, so showViewOptionTicks has to come last.
void MainWindow::connectViewCommands() {
    for (const auto& [name, command] : MenuCommands) {
        QAction* action = menuItem(name);
        action->setEnabled(true);
        connectCommand(action, [this, command] { (this->*command)(); });
    }
    // The braced list compiles because both arrays have the same type, three command ids each.
    // Every array gets its own group, so ticking an edge display leaves the arrangement alone.
    // OutlineOnly stays outside both groups, as it combines with each edge display.
    for (const auto& items : {EdgeDisplayItems, ArrangementItems}) {
        auto* group = new QActionGroup(this);  // one of them is ticked
        for (CommandId name : items) group->addAction(menuItem(name))->setCheckable(true);
    }
    menuItem(CommandId::OutlineOnly)->setCheckable(true);
    // A stopped hidden-line removal turns to the wire frame by itself.
    connect(menu(CommandId::OptionsMenu), &QMenu::aboutToShow, this, &MainWindow::showViewOptionTicks);
    showViewOptionTicks();
}

// Sets the ticks from the view state alone, without trusting what the menu showed before. The
// commands that change one of these options call it after writing the state, and the options menu
// calls it each time it opens.
void MainWindow::showViewOptionTicks() {
    const ViewState& v = view();
    for (size_t i = 0; i < EdgeDisplayItems.size(); ++i)
        menuItem(EdgeDisplayItems[i])->setChecked(v.HiddenLineMode == EdgeDisplayModes[i]);
    menuItem(CommandId::OutlineOnly)->setChecked(v.OutlineOnly != 0);
    const ViewArrangement arrangement = CurrentArrangement();
    for (size_t i = 0; i < ArrangementItems.size(); ++i)
        menuItem(ArrangementItems[i])->setChecked(arrangement == Arrangements[i]);
}

// ----- views -----

void MainWindow::showPlan() { ShowParallelView(PlanViewTag); }
void MainWindow::showFront() { ShowParallelView(FrontViewTag); }
void MainWindow::showSide() { ShowParallelView(SideViewTag); }
void MainWindow::showPlanAndFront() { ShowViewLayout(PlanFrontViewTag); }
void MainWindow::showFrontAndSide() { ShowViewLayout(FrontSideViewTag); }
void MainWindow::showPlanFrontAndSide() { ShowViewLayout(PlanFrontSideViewTag); }
void MainWindow::showAxonometry() { ShowParallelView(AxonometricViewTag); }
void MainWindow::showFrontalOblique() { ShowParallelView(FrontalObliqueViewTag); }
void MainWindow::showHorizontalOblique() { ShowParallelView(HorizontalObliqueViewTag); }

// Unlike the parallel views, this one is not even chosen in an empty model. When ChooseCentralView
// returns false, nothing is drawn again.
void MainWindow::showCentralProjection() {
    if (RunUnderWay() || !HasObjects()) return;
    const std::string status = GetStatusText();
    if (ChooseCentralView()) RedrawKeepingStatus(status);
}

// Draws the current view again after an edge option has changed, by calling the same method that
// the view's own menu item calls. The view is thereby chosen anew and the status line kept.
void MainWindow::ReapplyCurrentView() {
    // A side view is drawn again as it is; the axonometry's button would leave it.
    if (regenerate().ViewByDirection) {
        if (!RunUnderWay()) RedrawKeepingStatus(GetStatusText());
        return;
    }
    // The view tag is the index here, so the order must follow the tag values from 0: tag 0 calls
    // showPlan, tag 6 showAxonometry and tag 9 showCentralProjection. A new view needs its row at
    // the place of its tag.
    constexpr std::array<Command, 10> ByTag = {
        &MainWindow::showPlan,           &MainWindow::showFront,          &MainWindow::showSide,
        &MainWindow::showPlanAndFront,   &MainWindow::showFrontAndSide,   &MainWindow::showPlanFrontAndSide,
        &MainWindow::showAxonometry,     &MainWindow::showFrontalOblique, &MainWindow::showHorizontalOblique,
        &MainWindow::showCentralProjection,
    };
    const int32_t tag = CurrentViewTag();
    // NoViewTag has no row in the table and must be sorted out before the indexing; then nothing
    // is redrawn.
    if (tag != NoViewTag) (this->*ByTag[static_cast<size_t>(tag)])();
}

// ----- edges -----

void MainWindow::showEdgeDisplay(int32_t hiddenLineMode) {
    if (RunUnderWay()) return;
    view().HiddenLineMode = hiddenLineMode;
    showViewOptionTicks();
    ReapplyCurrentView();
}

void MainWindow::showWireFrame() { showEdgeDisplay(WireFrameMode); }
void MainWindow::showHiddenLinesDotted() { showEdgeDisplay(HiddenDottedMode); }
void MainWindow::removeHiddenLines() { showEdgeDisplay(HiddenRemovedMode); }

void MainWindow::toggleOutlineOnly() {
    if (RunUnderWay()) return;
    ViewState& v = view();
    v.OutlineOnly = v.OutlineOnly ? 0 : 1;
    showViewOptionTicks();
    ReapplyCurrentView();
}

// OutlineOnly is set before the call, so the one redraw in showEdgeDisplay shows both settings.
// The run is checked here as well: without that, a click during a run would change OutlineOnly
// while showEdgeDisplay refuses the mode.
void MainWindow::chooseEdgeDisplay(int32_t tag) {
    if (RunUnderWay()) return;
    const EdgeDisplay display = EdgeDisplayOfIcon(tag);
    view().OutlineOnly = display.outlineOnly;
    showEdgeDisplay(display.hiddenLineMode);
}

// ----- colours, axes, line width -----

void MainWindow::setDrawingColour(int32_t tag) {
    // The run is tested first, so during a run the colour is not even chosen. A false result from
    // the choice ends the command without a redraw.
    if (RunUnderWay() || !ChooseDrawingColour(tag)) return;
    RedrawKeepingStatus(GetStatusText());
}

void MainWindow::setBackgroundColour(int32_t tag) {
    if (RunUnderWay() || !ChooseBackgroundColour(tag)) return;
    // RedrawKeepingStatus does nothing in an empty model, so the image is cleared here and the
    // update below brings the new background to the screen.
    if (!HasObjects()) displayServices().clearDrawingImage();
    drawingArea->update();
    RedrawKeepingStatus(GetStatusText());
}

// Axes shown before are taken away by drawing the whole view again; the
// first axes are drawn over the view.
void MainWindow::showAxes(int32_t tag) {
    if (RunUnderWay()) return;
    // The choice comes before the test for objects, so it is also made in an empty model, where
    // nothing is drawn.
    const bool shownBefore = ChooseAxesPicture(tag);
    if (!HasObjects()) return;
    if (shownBefore) {
        RedrawKeepingStatus(GetStatusText());
    } else {
        displayServices().drawCoordinateAxes();
        drawingArea->update();
    }
}

void MainWindow::hideAxes() {
    if (RunUnderWay()) return;
    // The mode must be 0 before the redraw, which draws the whole view again to get rid of the
    // axes.
    view().AxesMode = 0;
    RedrawKeepingStatus(GetStatusText());
}

// Passes the width on without the run check of the other commands and asks for no redraw itself.
void MainWindow::setLineWidth(int32_t tag) { ChooseLineWidth(tag); }

// ----- arrangement of the associated views -----

void MainWindow::showArrangement(int32_t index) {
    // The index must be 0 to 2, as it goes unchecked into Arrangements. The scene is regenerated
    // directly, so the status line is not put back afterwards and an empty model is regenerated
    // too.
    if (RunUnderWay()) return;
    ChooseArrangement(Arrangements[static_cast<size_t>(index)]);
    showViewOptionTicks();
    RegenerateScene(nullptr);
}

void MainWindow::arrangeViewsEuropean() { showArrangement(0); }
void MainWindow::arrangeViewsEuropeanDin6() { showArrangement(1); }
void MainWindow::arrangeViewsAmerican() { showArrangement(2); }

}  // namespace kiv
