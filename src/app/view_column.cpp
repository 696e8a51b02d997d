/*
 * Builds the narrow column at the right of the drawing, with view buttons, option openers, zoom
 * buttons and the active-group label, and keeps it in step with the program's state. View buttons
 * trigger the menu items of the same views, so both ways run the same command. The openers show
 * flyout panels, one at a time. The display is pulled, not pushed: each repaint of the drawing
 * calls showCurrentState, which compares the view and the preferences with the values last shown
 * and redraws only what differs. The controls are stacked in the order they are created.
 */
#include "app/view_column.h"

#include <QAction>
#include <QButtonGroup>
#include <QDockWidget>
#include <QEvent>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <array>

#include "app/drawing_area.h"
#include "app/drawing_area_input.h"
#include "app/main_window.h"
#include "app/pick_sessions.h"
#include "app/text_fitting.h"
#include "app/view_column_pictures.h"
#include "commands/command_id.h"
#include "commands/group_list_box.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/hidden_lines.h"
#include "display/option_icons.h"
#include "display/plot_mapping.h"
#include "display/view_commands.h"
#include "display/view_drag.h"
#include "display/view_redraw.h"
#include "display/view_state.h"
#include "i18n/main_hints.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "ui/dialogs/window_text.h"
#include "ui/display/option_icon_images.h"
#include "ui/display/windows_colour.h"

namespace kiv {

namespace {

constexpr int ColumnWidth = 44;
constexpr int Left = 3;
constexpr int Gap = 3;
constexpr int GapAfterFirstView = 5;
constexpr int GapBeforeSideViews = 3;
constexpr QSize ViewButtonSize(38, 22);
constexpr QSize ColourButtonSize(18, 22);
// ZF starts at 3 and is 18 wide, so HF begins exactly where it ends, at 21.
constexpr int BackgroundButtonLeft = 21;
constexpr QSize PictureButtonSize(38, 38);
// One pixel more than the picture on each side.
constexpr QSize LineWidthButtonSize(LineWidthPictureWidth + 2, LineWidthPictureHeight + 2);
constexpr QSize LabelSize(40, 16);
constexpr QSize GroupLabelSize(40, 30);
constexpr QSize ZoomButtonSize(38, 20);
constexpr QSize IndicatorSize(20, 20);
// 12 plus half of the 20 pixels is 22, the middle of the 44 pixel column.
constexpr int IndicatorLeft = 12;

struct ViewButton {
    const char* name;
    const char* caption;
    CommandId item;  // the View menu item that runs the view
};
// The position in this table is the button's tag and its id in the button group, from 0 for G to 9
// for Z. markViewButton compares these ids with CurrentViewTag, so a new order here would mark the
// wrong view.
constexpr std::array<ViewButton, 10> ViewButtons = {{
    {"ansG", "G", CommandId::TopView},
    {"ansA", "A", CommandId::FrontView},
    {"ansK", "K", CommandId::SideView},
    {"ansGA", "GA", CommandId::TopAndFrontView},
    {"ansAK", "AK", CommandId::FrontAndSideView},
    {"ansGAK", "GAK", CommandId::TopFrontAndSideView},
    {"ansAXO", "AXO", CommandId::Axonometry},
    {"ansF", "F", CommandId::ObliqueProjection},
    {"ansH", "H", CommandId::HorizontalProjection},
    {"ansZ", "Z", CommandId::Perspective},
}};
// The menu items whose commands change what the column shows.
constexpr std::array<CommandId, 7> OptionItems = {CommandId::WireframeView,       CommandId::HiddenEdgesDotted,
                                                  CommandId::WithoutHiddenEdges,  CommandId::OutlineOnly,
                                                  CommandId::EuropeanArrangement, CommandId::EuropeanArrangementDin6,
                                                  CommandId::AmericanArrangement};

// Starts at 10 because the ten view buttons already use the tags 0 to 9.
enum ColumnTag : int32_t {
    DrawingColourTag = 10,
    BackgroundTag = 11,
    EdgeDisplayTag = 12,
    AxesTag = 13,
    ProgressTag = 14,
    IndicatorTag = 15,
    MemoryTag = 16,
    LineWidthTag = 17,
    ZoomInTag = 18,
    ZoomOutTag = 19,
    ZoomResetTag = 20,
    SideViewsTag = 21,
    ActiveGroupTag = 22,
};

// Kept outside the class because the progress function below gets no column. It turns null by
// itself when the label is deleted.
QPointer<QLabel> ProgressLabel;

// The hidden-line removal reports its progress between its own event turns.
void ShowHiddenLineProgress(const std::string& text, bool visible) {
    if (!ProgressLabel) return;
    ProgressLabel->setText(QString::fromStdString(text));
    ProgressLabel->setVisible(visible);
    // Setting the text only schedules a paint for a later event turn; repaint draws it at once,
    // while the calculation is still busy.
    if (visible) ProgressLabel->repaint();
}

QString StyleWithBackground(int32_t windowsColour) {
    return QStringLiteral("QToolButton { background-color: %1; border: 1px solid gray; }")
        .arg(ColourFromWindowsValue(windowsColour).name());
}

// A command can wait for a pick in either of two places, the shared pick state or the window's
// sessions, so both are asked.
bool PickWaits(MainWindow& window) { return pick().PickActive || window.pickSessions().waiting(); }

// What opening the View menu does: a waiting command ends, open dialogs close.
void RunViewMenuOpening(MainWindow& window) {
    // Only the signal is sent and no menu pops up, so the handlers connected to the opening run by
    // themselves.
    if (QMenu* menu = window.menu(CommandId::ViewMenu)) emit menu->aboutToShow();
}

}  // namespace

ViewColumn::ViewColumn(MainWindow& window)
    : QFrame(&window), window_(window), drawingArea_(window.drawingArea), viewButtons_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("Abb"));
    setFixedWidth(ColumnWidth);
    setFrameShape(QFrame::NoFrame);
    // The order counts: the three add steps fill stacked_, which layOut then walks, and they
    // create the buttons that showCurrentState finds by name. The panels follow because their
    // callback uses those buttons.
    addViewButtons();
    addOptionControls();
    addZoomControls();
    layOut();
    panels_ = BuildViewColumnPanels(window_, [this] { showCurrentState(); });
    // The edge display and side view panels get no such handler.
    for (ViewColumnPanel* panel : {panels_.drawingColour, panels_.background, panels_.axes, panels_.lineWidths})
        panel->afterClosedByClick = [] {
            // Stored before the redraw, so the saved text is the one that stood there when the
            // panel closed.
            drawingInput().SavedStatusText = GetStatusText();
            RedrawView();
        };
    addGroupList();
    connectViewItems();
    drawingArea_->installEventFilter(this);
    // The label exists only since addZoomControls, so the progress function is registered after it
    // has been found.
    ProgressLabel = findChild<QLabel*>(QStringLiteral("Lproz"));
    SetHiddenLineProgress(ShowHiddenLineProgress);
    showCurrentState();
    fitTexts();
}

// HF is not in stacked_ because it shares the row of ZF, so it is fitted on its own.
void ViewColumn::fitTexts() {
    for (QWidget* control : stacked_) FitTextToWidth(*control);
    FitTextToWidth(*besideZF_);
}

ViewColumn::~ViewColumn() {
    // Unregisters only when the label belongs to this column; if another column has registered its
    // own label since, that one keeps reporting. The child labels still exist here, as the base
    // class deletes them after this body.
    if (ProgressLabel && ProgressLabel->parent() == this) {
        SetHiddenLineProgress(nullptr);
        ProgressLabel = nullptr;
    }
}

// Every button made here joins stacked_, so the order of the calls is the order from top to
// bottom. A button that is not to have its own row must be taken out again by the caller.
QToolButton* ViewColumn::addButton(const char* name, int32_t tag, const QString& text, QSize size) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty("tag", tag);
    button->setText(text);
    button->setFixedSize(size);
    stacked_.push_back(button);
    return button;
}

// Checkable in one exclusive group, so that one view is marked: silver and
// sunken, the others grey and flat.
void ViewColumn::addViewButtons() {
    for (int32_t tag = 0; tag < static_cast<int32_t>(ViewButtons.size()); ++tag) {
        const ViewButton& view = ViewButtons[static_cast<size_t>(tag)];
        QToolButton* button = addButton(view.name, tag, QString::fromLatin1(view.caption), ViewButtonSize);
        button->setCheckable(true);
        button->setStyleSheet(QStringLiteral("QToolButton { background-color: gray; border: none; }"
                                             "QToolButton:checked { background-color: silver;"
                                             " border: 2px inset gray; }"));
        viewButtons_->addButton(button, tag);
        QAction* item = window_.menuItem(view.item);
        connect(button, &QToolButton::clicked, this, [this, item] {
            // While a command waits for a pick, the click only ends that command and the view
            // stays; a second click changes it.
            if (PickWaits(window_)) {
                RunViewMenuOpening(window_);
            } else if (item && item->isEnabled()) {
                item->trigger();
            }
            // Qt has already checked the clicked button by now. Marking again from the real state
            // puts the mark back when the command was ended, disabled or refused.
            markViewButton(CurrentViewTag());
        });
    }
}

void ViewColumn::addOptionControls() {
    QToolButton* sideViews = addButton("ansSR", SideViewsTag, QStringLiteral("S"), ViewButtonSize);
    connect(sideViews, &QToolButton::clicked, this,
            [this, sideViews] { openPanel(panels_.sideViews, sideViews, true); });

    QToolButton* drawingColour = addButton("ZF", DrawingColourTag, QStringLiteral("Of"), ColourButtonSize);
    connect(drawingColour, &QToolButton::clicked, this,
            [this, drawingColour] { openPanel(panels_.drawingColour, drawingColour, false); });
    QToolButton* background = addButton("HF", BackgroundTag, QStringLiteral("Hf"), ColourButtonSize);
    // Takes HF, which addButton has just appended, out of the stack; this has to stay directly
    // behind that call.
    stacked_.pop_back();
    besideZF_ = background;
    connect(background, &QToolButton::clicked, this,
            [this, background] { openPanel(panels_.background, background, false); });

    QToolButton* edges = addButton("IABBMOD", EdgeDisplayTag, QString(), PictureButtonSize);
    edges->setIconSize(QSize(32, 32));
    connect(edges, &QToolButton::clicked, this, [this, edges] { openPanel(panels_.edgeDisplay, edges, true); });

    // Refused while the central projection is shown.
    QToolButton* axes = addButton("KOORD", AxesTag, QString(), PictureButtonSize);
    axes->setIconSize(QSize(36, 36));
    connect(axes, &QToolButton::clicked, this, [this, axes] {
        // Leaves before openPanel, so a panel that is already open stays open.
        if (view().ViewPerspective) return;
        PaintAxesPictures(*panels_.axes);
        openPanel(panels_.axes, axes, false);
    });

    QToolButton* lineWidth = addButton("sichtD", LineWidthTag, QString(), LineWidthButtonSize);
    lineWidth->setIconSize(QSize(LineWidthPictureWidth, LineWidthPictureHeight));
    connect(lineWidth, &QToolButton::clicked, this,
            [this, lineWidth] { openPanel(panels_.lineWidths, lineWidth, false); });

    // The S button is left out, so its panel opens by a click only.
    for (QToolButton* opensOnHover : {drawingColour, background, edges, axes, lineWidth}) {
        hoverOpeners_.push_back(opensOnHover);
        opensOnHover->installEventFilter(this);
    }

    auto* group = new QLabel(QStringLiteral("Gruppe aktivieren"), this);
    group->setObjectName(QStringLiteral("Stgru"));
    group->setProperty("tag", static_cast<int32_t>(ActiveGroupTag));
    group->setWordWrap(true);
    group->setFixedSize(GroupLabelSize);
    // A QLabel has no clicked signal, so its mouse press is caught in eventFilter.
    group->installEventFilter(this);
    groupLabel_ = group;
    stacked_.push_back(group);
}

void ViewColumn::addZoomControls() {
    QToolButton* zoomIn = addButton("zplus", ZoomInTag, QStringLiteral("Zoom+"), ZoomButtonSize);
    QToolButton* zoomOut = addButton("zminus", ZoomOutTag, QStringLiteral("Zoom-"), ZoomButtonSize);
    QToolButton* zoomReset = addButton("zoompm", ZoomResetTag, QStringLiteral("Zoom+-"), ZoomButtonSize);
    // Without the drawing's input object the zoom buttons are still made but do nothing.
    if (auto* input = window_.findChild<DrawingAreaInput*>()) {
        connect(zoomIn, &QToolButton::clicked, input, &DrawingAreaInput::zoomIn);
        connect(zoomOut, &QToolButton::clicked, input, &DrawingAreaInput::zoomOut);
        connect(zoomReset, &QToolButton::clicked, input, &DrawingAreaInput::resetZoom);
        connect(input, &DrawingAreaInput::zoomButtonsChanged, this, [zoomIn, zoomOut](bool in, bool out) {
            zoomIn->setVisible(in);
            zoomOut->setVisible(out);
        });
    }
    // Sets the first state; later changes arrive through zoomButtonsChanged. Zoom+- is not
    // switched by either and stays visible.
    const ZoomButtons shown = UpdateZoomButtons();
    zoomIn->setVisible(shown.zoomIn);
    zoomOut->setVisible(shown.zoomOut);

    // The indicator is added inside the loop, right after the progress label, so it stands between
    // Lproz and Lmem in the column.
    for (const auto& [name, tag] : {std::pair{"Lproz", ProgressTag}, std::pair{"Lmem", MemoryTag}}) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setProperty("tag", static_cast<int32_t>(tag));
        MarkWithoutOwnText(*label);
        label->setFixedSize(LabelSize);
        label->setAlignment(Qt::AlignCenter);
        stacked_.push_back(label);
        if (tag == ProgressTag) {
            auto* indicator = new QFrame(this);
            indicator->setObjectName(QStringLiteral("AMPEL"));
            indicator->setProperty("tag", static_cast<int32_t>(IndicatorTag));
            indicator->setFixedSize(IndicatorSize);
            indicator->setFrameShape(QFrame::Box);
            indicator->setStyleSheet(QStringLiteral("QFrame { background-color: white; }"));
            stacked_.push_back(indicator);
        }
    }
}

// One control below the other at the left edge; HF on the row of ZF.
void ViewColumn::layOut() {
    // Worked through: ansG stands at 3 and is 22 high, so the next top is 3 + 22 + 3 = 28, and the
    // extra gap after the first view makes it 33 for ansA. The other views follow every 25 pixels,
    // down to ansZ at 233. ansSR would come at 258 and is moved by its own gap to 261.
    int top = Gap;
    for (size_t i = 0; i < stacked_.size(); ++i) {
        QWidget* control = stacked_[i];
        if (control->objectName() == QLatin1String("ansSR")) top += GapBeforeSideViews;
        const int left = control->objectName() == QLatin1String("AMPEL") ? IndicatorLeft : Left;
        control->move(left, top);
        if (control->objectName() == QLatin1String("ZF")) besideZF_->move(BackgroundButtonLeft, top);
        // Visibility is not asked, so a hidden zoom button or label keeps its place and nothing
        // jumps when it appears.
        top += control->height() + Gap;
        if (i == 0) top += GapAfterFirstView;
    }
    // No minimum height: a low window cuts the column off at the bottom.
}

void ViewColumn::connectViewItems() {
    for (const ViewButton& view : ViewButtons)
        if (QAction* item = window_.menuItem(view.item))
            connect(item, &QAction::triggered, this, [this] {
                // Beyond marking the button this clears KeepAnimationScale, which showCurrentState
                // does not do. It runs for the menu item and for the column's button alike, since
                // the button triggers the item.
                HighlightViewButton(CurrentViewTag());
                showCurrentState();
            });
    // These items change options and not the view, so KeepAnimationScale is left alone.
    for (CommandId name : OptionItems)
        if (QAction* item = window_.menuItem(name))
            connect(item, &QAction::triggered, this, &ViewColumn::showCurrentState);
}

// One panel is open at a time.
void ViewColumn::openPanel(ViewColumnPanel* panel, QWidget* opener, bool endWaitingCommand) {
    // The S and IABBMOD buttons ask for this; the other openers leave a waiting command running,
    // so colour, axes or line width can be changed in the middle of it.
    if (endWaitingCommand && PickWaits(window_)) RunViewMenuOpening(window_);
    hidePanels();
    // The hook is optional and is tested before the call.
    if (hideOtherFlyouts) hideOtherFlyouts();
    panel->showBeside(opener, this);
}

void ViewColumn::hidePanels() {
    for (ViewColumnPanel* panel : {panels_.drawingColour, panels_.background, panels_.edgeDisplay, panels_.axes,
                               panels_.sideViews, panels_.lineWidths})
        if (panel) panel->hide();
    if (groupList_) groupList_->hide();
}

void ViewColumn::addGroupList() {
    // A child of the window, not of the column, so that the list can be wider than the column and
    // lie over the drawing.
    groupList_ = new QListWidget(&window_);
    groupList_->setObjectName(QStringLiteral("LBgru"));
    groupList_->hide();
    connect(groupList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { chooseGroup(groupList_->row(item)); });
}

// A waiting command ends first; a second click opens the list.
void ViewColumn::openGroupList() {
    if (PickWaits(window_)) return RunViewMenuOpening(window_);
    // A press while the list is open changes nothing; it is neither closed nor filled again.
    if (!groupList_->isHidden()) return;
    hidePanels();
    if (hideOtherFlyouts) hideOtherFlyouts();
    // Filled anew at each opening, so that it shows the groups as they are now.
    groupList_->clear();
    for (const std::string& entry : GroupListEntries()) groupList_->addItem(QString::fromStdString(entry));
    // The list is placed in the window's coordinates, so the positions of the label and the column
    // are translated into them first.
    const QPoint labelTop = groupLabel_->mapTo(&window_, QPoint(0, 0));
    const int columnLeft = mapTo(&window_, QPoint(0, 0)).x();
    const ListBoxBounds b = LayoutGroupListBox(groupList_->fontMetrics().height(), labelTop.y(), columnLeft);
    // Keeps the list from starting beyond the window's left or top edge.
    groupList_->setGeometry(std::max(0, b.left), std::max(0, b.top), b.width, b.height);
    groupList_->show();
    groupList_->raise();
}

// A locked group cannot become the active one.
void ViewColumn::chooseGroup(int row) {
    // Hidden before the choice is tried, so the list closes even when the group is refused.
    groupList_->hide();
    // List rows count from 0 and groups from 1: a click on the first row asks for group 1. On
    // refusal the hint and the status text stay as they were.
    if (!ActivateListedGroup(row + 1)) return QApplication::beep();
    groupLabel_->setToolTip(QString::fromStdString(ActiveGroupHint()));
    const ModelState& m = model();
    // Equal counts mean that nothing is visible: 0 of 0 objects as well as 5 hidden of 5.
    SetStatusText(m.ObjectCount == m.HiddenObjectCount ? NoObjectsStatusText() : ModelStatusText());
    drawingInput().SavedStatusText = GetStatusText();
}

void ViewColumn::HighlightViewButton(int32_t tag) {
    markViewButton(tag);
    view().KeepAnimationScale = 0;
}

// An exclusive group does not let its checked button be unchecked, so the rule is lifted while the
// marks are set. setChecked does not send clicked, so marking a button runs no view command.
void ViewColumn::markViewButton(int32_t tag) {
    viewButtons_->setExclusive(false);  // with no view chosen none is marked
    for (QAbstractButton* button : viewButtons_->buttons()) button->setChecked(viewButtons_->id(button) == tag);
    viewButtons_->setExclusive(true);
}

// The view may change without a click here (a dialog, a stopped removal of
// hidden lines): each new picture brings the column up to date. A click on
// the active-group label drops the group list down; with "flyups" the pointer
// resting on an opener opens its panel.
bool ViewColumn::eventFilter(QObject* watched, QEvent* event) {
    // This runs at every paint of the drawing. It stays cheap because the show functions return
    // early or skip their work when nothing has changed.
    if (watched == drawingArea_ && event->type() == QEvent::Paint) showCurrentState();
    // The opener is clicked as if by the user, so the rules of its click handler hold here too,
    // such as the refusal of the axes panel in the central projection.
    if (event->type() == QEvent::Enter && prefs().FlyoutsOnHover)
        for (QToolButton* opener : hoverOpeners_)
            if (watched == opener) opener->click();
    if (watched == groupLabel_ && event->type() == QEvent::MouseButtonPress) openGroupList();
    // The event is passed on after each of these reactions, so the watched widget still paints and
    // handles the mouse itself.
    return QFrame::eventFilter(watched, event);
}

void ViewColumn::showCurrentState() {
    markViewButton(CurrentViewTag());
    showEdgeDisplay();
    showAxesPicture();
    showLineWidth();
    showColours();
}

// Forgets one of the two values that each picture is compared with, which is enough to make both
// draw again although the state is the same.
void ViewColumn::repaintOptionIcons() {
    shown_.outlineOnly = -1;
    shown_.axesMode = -1;
    showEdgeDisplay();
    showAxesPicture();
}

void ViewColumn::showEdgeDisplay() {
    const ViewState& v = view();
    // Remembers the state in shown_ before drawing, so the next call with the same two values ends
    // here.
    if (v.HiddenLineMode == shown_.hiddenLineMode && v.OutlineOnly == shown_.outlineOnly) return;
    shown_.hiddenLineMode = v.HiddenLineMode;
    shown_.outlineOnly = v.OutlineOnly;
    const int32_t mode = v.HiddenLineMode;
    const bool outline = v.OutlineOnly != 0;
    // The mode and the outline flag are captured by value, so both resolutions of the icon are
    // drawn from the same state.
    findChild<QToolButton*>(QStringLiteral("IABBMOD"))->setIcon(IconAtBothRatios([mode, outline](int ratio) {
        return outline ? DrawOutlineModeIcon(mode, ratio) : DrawHiddenLineModeIcon(mode, ratio);
    }));
}

void ViewColumn::showAxesPicture() {
    const int32_t axesMode = view().AxesMode;
    const int32_t colourIndex = prefs().CurrentColourIndex;
    // The picture is drawn in the current drawing colour, so a change of colour alone also renews
    // it.
    if (axesMode == shown_.axesMode && colourIndex == shown_.axesColourIndex) return;
    shown_.axesMode = axesMode;
    shown_.axesColourIndex = colourIndex;
    const IconRgb pen = IconColour(ColourOfIndex(colourIndex));
    const int index = AxesOptionIndex(axesMode);
    findChild<QToolButton*>(QStringLiteral("KOORD"))->setIcon(IconAtBothRatios([index, pen](int ratio) {
        int32_t unchanged = 0;
        return DrawAxesOptionIcon(index, true, pen, unchanged, ratio);
    }));
}

void ViewColumn::showLineWidth() {
    const Preferences& p = prefs();
    if (p.CurrentLineWidth == shown_.lineWidth) return;
    shown_.lineWidth = p.CurrentLineWidth;
    // The table is indexed from 0 and the width is held to 1 to 5: width 3 reads entry 2, a width
    // of 0 reads entry 0 and a width of 9 reads entry 4.
    const float pen = p.AntialiasPenWidths[static_cast<size_t>(std::clamp(p.CurrentLineWidth, 1, 5) - 1)];
    auto* button = findChild<QToolButton*>(QStringLiteral("sichtD"));
    button->setIcon(IconAtBothRatios([pen](int ratio) { return LineWidthPicture(pen, ratio); }));
    const HintContext context{p.CurrentLanguage, false, p.CurrentLineWidth, p.ActiveGroupName};
    if (const std::optional<std::string> hint = MainHint(HintColumn::View, LineWidthTag, context))
        button->setToolTip(QString::fromStdString(*hint));
}

void ViewColumn::showColours() {
    const Preferences& p = prefs();
    // The two colours are compared separately, so a new drawing colour does not restyle HF and a
    // new background does not restyle ZF.
    if (p.CurrentColourIndex != shown_.colourIndex) {
        shown_.colourIndex = p.CurrentColourIndex;
        const QString style = StyleWithBackground(ColourOfIndex(p.CurrentColourIndex));
        findChild<QToolButton*>(QStringLiteral("ZF"))->setStyleSheet(style);
    }
    if (p.BackgroundColour != shown_.background) {
        shown_.background = p.BackgroundColour;
        findChild<QToolButton*>(QStringLiteral("HF"))->setStyleSheet(StyleWithBackground(p.BackgroundColour));
    }
}

void AddViewColumn(MainWindow& window) {
    // The window owns the dock and the dock owns the column, so both go with the window.
    auto* dock = new QDockWidget(&window);
    dock->setObjectName(QStringLiteral("AbbDock"));
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setTitleBarWidget(new QWidget(dock));  // a fixed column, no title
    dock->setWidget(new ViewColumn(window));
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
}

// The name has to match the object name set in the constructor, or the two functions below
// silently do nothing.
ViewColumn* FindViewColumn(QWidget& window) { return window.findChild<ViewColumn*>(QStringLiteral("Abb")); }

void HighlightViewButton(QWidget& window, int32_t tag) {
    if (ViewColumn* column = FindViewColumn(window)) column->HighlightViewButton(tag);
}

void HideViewColumnPanels(QWidget& window) {
    if (ViewColumn* column = FindViewColumn(window)) column->hidePanels();
}

}  // namespace kiv
