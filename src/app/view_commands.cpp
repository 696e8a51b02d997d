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
#include "core/message_window.h"
#include "core/model_state.h"
#include "display/regenerate.h"
#include "display/view_commands.h"
#include "display/view_state.h"
#include "platform/display_services.h"

namespace kiv {

namespace {

using Command = void (TForm1::*)();

constexpr std::array<std::pair<const char*, Command>, 17> MenuCommands = {{
    {"Grund", &TForm1::GrundClick},
    {"Auf", &TForm1::AufClick},
    {"Kreuz", &TForm1::KreuzClick},
    {"Axo1", &TForm1::Axo1Click},
    {"GA", &TForm1::GAClick},
    {"AK", &TForm1::AKClick},
    {"GAK", &TForm1::GAKClick},
    {"FRONT", &TForm1::FRONTClick},
    {"Hor", &TForm1::HorClick},
    {"ZENT", &TForm1::ZENTClick},
    {"Draht", &TForm1::DrahtClick},
    {"verd", &TForm1::verdClick},
    {"ohne", &TForm1::ohneClick},
    {"umr", &TForm1::umrClick},
    {"europischeDarstellung1", &TForm1::europischeDarstellung1Click},
    {"europischeRissanardnungDIN61", &TForm1::europischeRissanardnungDIN61Click},
    {"amerikanischeDarstellung1", &TForm1::amerikanischeDarstellung1Click},
}};

constexpr std::array<const char*, 3> EdgeDisplayItems = {"Draht", "verd", "ohne"};
constexpr std::array<int32_t, 3> EdgeDisplayModes = {WireFrameMode, HiddenDottedMode, HiddenRemovedMode};
constexpr std::array<const char*, 3> ArrangementItems = {"europischeDarstellung1", "europischeRissanardnungDIN61",
                                                         "amerikanischeDarstellung1"};
constexpr std::array<ViewArrangement, 3> Arrangements = {ViewArrangement::European, ViewArrangement::EuropeanDin6,
                                                         ViewArrangement::American};

// A run of the protocol lets events through; nothing may start inside it.
bool RunUnderWay() { return regenerate().DrawingIdle == 0; }

bool HasObjects() { return model().ObjectListHead != nullptr; }

// The drawing again, with the status line it had before; nothing without objects.
void RedrawKeepingStatus(const std::string& status) {
    if (!HasObjects()) return;
    RegenerateScene(nullptr);
    SetStatusText(status);
}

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

void TForm1::connectViewCommands() {
    for (const auto& [name, command] : MenuCommands) {
        QAction* action = menuItem(QString::fromLatin1(name));
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, command);
    }
    for (const auto& items : {EdgeDisplayItems, ArrangementItems}) {
        auto* group = new QActionGroup(this);  // one of them is ticked
        for (const char* name : items) group->addAction(menuItem(QString::fromLatin1(name)))->setCheckable(true);
    }
    menuItem(QStringLiteral("umr"))->setCheckable(true);
    // A stopped hidden-line removal turns to the wire frame by itself.
    connect(menu(QStringLiteral("Hoptionen")), &QMenu::aboutToShow, this, &TForm1::showViewOptionTicks);
    showViewOptionTicks();
}

void TForm1::showViewOptionTicks() {
    const ViewState& v = view();
    for (size_t i = 0; i < EdgeDisplayItems.size(); ++i)
        menuItem(QString::fromLatin1(EdgeDisplayItems[i]))->setChecked(v.HiddenLineMode == EdgeDisplayModes[i]);
    menuItem(QStringLiteral("umr"))->setChecked(v.OutlineOnly != 0);
    const ViewArrangement arrangement = CurrentArrangement();
    for (size_t i = 0; i < ArrangementItems.size(); ++i)
        menuItem(QString::fromLatin1(ArrangementItems[i]))->setChecked(arrangement == Arrangements[i]);
}

// ----- views -----

void TForm1::GrundClick() { ShowParallelView(PlanViewTag); }
void TForm1::AufClick() { ShowParallelView(FrontViewTag); }
void TForm1::KreuzClick() { ShowParallelView(SideViewTag); }
void TForm1::GAClick() { ShowViewLayout(PlanFrontViewTag); }
void TForm1::AKClick() { ShowViewLayout(FrontSideViewTag); }
void TForm1::GAKClick() { ShowViewLayout(PlanFrontSideViewTag); }
void TForm1::Axo1Click() { ShowParallelView(AxonometricViewTag); }
void TForm1::FRONTClick() { ShowParallelView(FrontalObliqueViewTag); }
void TForm1::HorClick() { ShowParallelView(HorizontalObliqueViewTag); }

void TForm1::ZENTClick() {
    if (RunUnderWay() || !HasObjects()) return;
    const std::string status = GetStatusText();
    if (ChooseCentralView()) RedrawKeepingStatus(status);
}

void TForm1::ReapplyCurrentView() {
    constexpr std::array<Command, 10> ByTag = {
        &TForm1::GrundClick, &TForm1::AufClick,   &TForm1::KreuzClick, &TForm1::GAClick,
        &TForm1::AKClick,    &TForm1::GAKClick,   &TForm1::Axo1Click,  &TForm1::FRONTClick,
        &TForm1::HorClick,   &TForm1::ZENTClick,
    };
    const int32_t tag = CurrentViewTag();
    if (tag != NoViewTag) (this->*ByTag[static_cast<size_t>(tag)])();
}

// ----- edges -----

void TForm1::showEdgeDisplay(int32_t hiddenLineMode) {
    if (RunUnderWay()) return;
    view().HiddenLineMode = hiddenLineMode;
    showViewOptionTicks();
    ReapplyCurrentView();
}

void TForm1::DrahtClick() { showEdgeDisplay(WireFrameMode); }
void TForm1::verdClick() { showEdgeDisplay(HiddenDottedMode); }
void TForm1::ohneClick() { showEdgeDisplay(HiddenRemovedMode); }

void TForm1::umrClick() {
    if (RunUnderWay()) return;
    ViewState& v = view();
    v.OutlineOnly = v.OutlineOnly ? 0 : 1;
    showViewOptionTicks();
    ReapplyCurrentView();
}

void TForm1::Pdraht32Click(int32_t tag) {
    if (RunUnderWay()) return;
    const EdgeDisplay display = EdgeDisplayOfIcon(tag);
    view().OutlineOnly = display.outlineOnly;
    showEdgeDisplay(display.hiddenLineMode);
}

// ----- colours, axes, line width -----

void TForm1::zeichenfarbesetzen(int32_t tag) {
    if (RunUnderWay() || !ChooseDrawingColour(tag)) return;
    RedrawKeepingStatus(GetStatusText());
}

void TForm1::hintergrundfarbesetzen(int32_t tag) {
    if (RunUnderWay() || !ChooseBackgroundColour(tag)) return;
    if (!HasObjects()) displayServices().clearDrawingImage();
    ZEI->update();
    RedrawKeepingStatus(GetStatusText());
}

// Axes shown before are taken away by drawing the whole view again; the
// first axes are drawn over the view.
void TForm1::PaebClick(int32_t tag) {
    if (RunUnderWay()) return;
    const bool shownBefore = ChooseAxesPicture(tag);
    if (!HasObjects()) return;
    if (shownBefore) {
        RedrawKeepingStatus(GetStatusText());
    } else {
        displayServices().drawCoordinateAxes();
        ZEI->update();
    }
}

void TForm1::PnixClick() {
    if (RunUnderWay()) return;
    view().AxesMode = 0;
    RedrawKeepingStatus(GetStatusText());
}

void TForm1::IMls1Click(int32_t tag) { ChooseLineWidth(tag); }

// ----- arrangement of the associated views -----

void TForm1::showArrangement(int32_t index) {
    if (RunUnderWay()) return;
    ChooseArrangement(Arrangements[static_cast<size_t>(index)]);
    showViewOptionTicks();
    RegenerateScene(nullptr);
}

void TForm1::europischeDarstellung1Click() { showArrangement(0); }
void TForm1::europischeRissanardnungDIN61Click() { showArrangement(1); }
void TForm1::amerikanischeDarstellung1Click() { showArrangement(2); }

}  // namespace kiv
