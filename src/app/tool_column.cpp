/*
 * Builds the column of opener buttons at the window's left and the flyout panels shown beside it,
 * both from tables of rows. A click on an opener, or the mouse entering it while the hover option
 * is on, leads to runOpener, which shows a panel, triggers a menu item or starts the animation. A
 * click on a panel's icon leads to runIcon. Icons bound to menu items follow the enabled state of
 * the item and its menus, while the undo icons are set each time their panel is shown.
 */
#include "app/tool_column.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/command_runner.h"
#include "app/flyout_panel.h"
#include "app/hiding_commands.h"
#include "app/main_window.h"
#include "app/menu_enabling.h"
#include "app/menu_handlers.h"
#include "app/protocol_window_commands.h"
#include "app/text_fitting.h"
#include "core/preferences.h"
#include "display/undo_history.h"
#include "menus/command_table.h"
#include "menus/menu_counts.h"
#include "menus/menu_state.h"
#include "menus/top_menu_opening.h"
#include "ui/display/icon_painter.h"

namespace kiv {

namespace {

constexpr const char* ColumnName = "konstr";
constexpr const char* TagProperty = "tag";
constexpr CommandId ExtendedSnapItem = CommandId::ExtendedSnap;
constexpr CommandId ConstructionToolbarItem = CommandId::ConstructionToolbar;
constexpr CommandId FlyoutsItem = CommandId::Flyouts;
constexpr int OpenerHeight = 24;
constexpr int IconOpenerHeight = 36;
constexpr int IconSide = 32;

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The item and every menu above it, up to the menu bar.
std::vector<QAction*> ItemPath(MainWindow& window, CommandId id) {
    // The item stands first, then its menus from the innermost outwards. Whatever is not found is
    // left out, so the path can be empty.
    std::vector<QAction*> path;
    if (QAction* item = window.menuItem(id)) path.push_back(item);
    for (const CommandRow* row = FindCommand(id); row && row->parent != MainMenuBar; row = FindCommand(row->parent))
        if (QMenu* menu = window.menu(row->parent)) path.push_back(menu->menuAction());
    return path;
}

bool AllEnabled(const std::vector<QAction*>& path) {
    // An empty path would pass the loop below; its button is to stay disabled instead.
    if (path.empty()) return false;
    for (QAction* action : path)
        if (!action->isEnabled()) return false;
    return true;
}

void RunUndoStep(IconAction action) {
    switch (action) {
    case IconAction::UndoAll:
        UndoAll();
        break;
    case IconAction::Redo:
        Redo();
        break;
    case IconAction::Undo:
        Undo();
        break;
    // runIcon triggers menu items itself, so this case only completes the switch.
    case IconAction::MenuItem:
        break;
    }
}

}  // namespace

ToolColumn::ToolColumn(MainWindow& window) : QFrame(&window), window_(window) {
    setObjectName(QString::fromLatin1(ColumnName));
    setFixedWidth(ToolColumnWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    for (const FlyoutPanelRow& row : FlyoutPanels()) addPanel(row);
    for (const OpenerRow& row : ToolColumnOpeners()) addOpener(row);
    layout->addStretch();
    connectOptions();
    // Goes through openers_, so it has to follow the loop that fills it.
    showConstructionIcons(false);
}

void ToolColumn::addPanel(const FlyoutPanelRow& row) {
    // The window is the parent, not the column: a child of the column would be cut off at its
    // edge.
    auto* panel = new FlyoutPanel(row, &window_);
    panels_[row.panel] = panel;
    // Button i belongs to row icon i, here as in refreshUndoIcons. The undo icons have no item to
    // follow.
    for (size_t i = 0; i < row.icons.size(); ++i)
        if (row.icons[i].action == IconAction::MenuItem) followItem(panel->iconButtons()[i], row.icons[i].item);
    connect(panel, &FlyoutPanel::iconClicked, this, [this, panel](const PanelIconRow* icon) { runIcon(panel, *icon); });
}

void ToolColumn::addOpener(const OpenerRow& row) {
    auto* button = new QToolButton(this);
    button->setObjectName(Text(row.name));
    button->setProperty(TagProperty, row.tag);
    button->setAutoRaise(true);
    // An empty German caption marks an opener that shows an icon; applyLanguage skips these by the
    // same test.
    if (row.german.empty()) {
        button->setIcon(PanelIcon(std::string(row.name)));
        button->setIconSize(QSize(IconSide, IconSide));
        button->setFixedSize(ToolColumnWidth - 2, IconOpenerHeight);
    } else {
        button->setText(Text(prefs().CurrentLanguage == 0 ? row.english : row.german));
        button->setFixedSize(ToolColumnWidth - 2, OpenerHeight);
        FitTextToWidth(*button);
    }
    layout()->addWidget(button);
    // The address of the row is kept, and the click handler refers to it as well, so the opener
    // table must outlive the column.
    openers_[button] = &row;
    button->installEventFilter(this);
    connect(button, &QToolButton::clicked, this, [this, &row] { runOpener(row); });
    if (row.action == OpenerAction::ToggleExtendedSnap) followItem(button, ExtendedSnapItem);
}

// The icon is open exactly when its item and the menus above it are.
void ToolColumn::followItem(QToolButton* button, CommandId item) {
    // Looked up once, so the menus have to exist before the column is built.
    const std::vector<QAction*> path = ItemPath(window_, item);
    auto update = [button, path] { button->setEnabled(AllEnabled(path)); };
    for (QAction* action : path) connect(action, &QAction::changed, button, update);
    // The signal tells only of later changes; this sets the state the button starts with.
    update();
}

FlyoutPanel* ToolColumn::panel(ToolPanel panel) const { return panels_.at(panel); }

FlyoutPanel* ToolColumn::openPanel() const {
    for (const auto& [kind, panel] : panels_)
        if (panel->isVisible()) return panel;
    return nullptr;
}

QToolButton* ToolColumn::opener(std::string_view name) const { return findChild<QToolButton*>(Text(name)); }

void ToolColumn::hidePanels() {
    for (const auto& [kind, panel] : panels_) panel->hide();
}

void ToolColumn::runOpener(const OpenerRow& opener) {
    FlyoutPanel* target = opener.panel ? panel(*opener.panel) : nullptr;
    // A click on the opener of a panel already shown leaves that panel open.
    if (target && target->isVisible()) return;
    // Leaves before the panels are hidden and a top menu is prepared; the animation's case in the
    // switch below is there for completeness.
    if (opener.action == OpenerAction::StartAnimation)
        return window_.commands().run([this] { StartFirstRangeAnimation(window_); });
    hidePanels();
    // Stands before the switch because a disabled action ignores trigger and the panel's icons
    // mirror their items: any change made here has to come first.
    if (const std::optional<TopMenu> menu = TopMenuNamed(opener.topMenu)) PrepareWindowTopMenu(window_, *menu);
    switch (opener.action) {
    case OpenerAction::OpenPanel:
        showPanel(target, this->opener(opener.name));
        break;
    case OpenerAction::ToggleExtendedSnap:
        if (QAction* item = window_.menuItem(ExtendedSnapItem)) item->trigger();
        break;
    case OpenerAction::ToggleConstructionIcons:
        if (QAction* item = window_.menuItem(ConstructionToolbarItem)) item->trigger();
        break;
    case OpenerAction::StartAnimation:
        break;
    }
}

void ToolColumn::refreshUndoIcons(FlyoutPanel* panel) {
    const MenuCounts counts = CountForMenus(window_.NoPrinter == 0, U3dConverterFound());
    for (size_t i = 0; i < panel->row().icons.size(); ++i) {
        const PanelIconRow& icon = panel->row().icons[i];
        // The other icons are kept up to date by followItem.
        if (icon.action != IconAction::MenuItem)
            panel->iconButtons()[i]->setEnabled(MenuItemEnabled(counts, icon.item));
    }
}

// Beside the column, level with its opener, and inside the window.
void ToolColumn::showPanel(FlyoutPanel* panel, QWidget* beside) {
    panel->applyLanguage(prefs().CurrentLanguage);
    if (prefs().BasicModuleMode) panel->cutToBasicModule();
    refreshUndoIcons(panel);
    // Sized only after the language, the module and the icon states are settled, since the placing
    // below needs the final height.
    panel->adjustSize();
    const QPoint corner = mapTo(&window_, QPoint(width(), beside ? beside->y() : 0));
    // In a window 600 high a panel of 250 may start at 350 at most, so an opener at 400 gets its
    // panel at 350. A panel higher than the window starts at 0.
    const int lowest = std::max(0, window_.height() - panel->height());
    panel->move(corner.x(), std::min(corner.y(), lowest));
    panel->show();
    panel->raise();
}

void ToolColumn::runIcon(FlyoutPanel* panel, const PanelIconRow& icon) {
    if (!icon.keepsPanelOpen) panel->hide();
    // No value means the name is not a point icon; false is a real answer and still runs the point
    // command.
    if (const std::optional<bool> deleting = PointIconDeletes(icon.name)) {
        window_.commands().run([d = *deleting] { RunPointIcon(d); });
        return;
    }
    if (icon.action == IconAction::MenuItem) {
        if (QAction* item = window_.menuItem(icon.item)) item->trigger();
        return;
    }
    // The menu state is brought up to date within the same command and after the step, since each
    // step changes what can be undone or redone next.
    window_.commands().run([this, step = icon.action] {
        RunUndoStep(step);
        window_.updateMenuState();
    });
}

void ToolColumn::showConstructionIcons(bool shown) {
    // Remembered so that resizeEvent can apply the same choice again.
    constructionIcons_ = shown;
    const bool basic = prefs().BasicModuleMode != 0;
    // The keys are plain QObject pointers, as the event filter looks them up; addOpener enters
    // only tool buttons, so the cast holds. In the basic module a row needs its basicModule mark
    // as well.
    for (const auto& [button, row] : openers_)
        if (row->constructionIcon) static_cast<QWidget*>(button)->setVisible(shown && (!basic || row->basicModule));
}

// The options of the Options menu that change the column.
void ToolColumn::connectOptions() {
    if (QAction* toolbar = window_.menuItem(ConstructionToolbarItem)) {
        toolbar->setCheckable(true);
        toolbar->setEnabled(true);
        // A checkable action has changed its state before its handler runs, so isChecked gives the
        // new one.
        window_.connectCommand(toolbar, [this, toolbar] { showConstructionIcons(toolbar->isChecked()); });
    }
    if (QAction* flyouts = window_.menuItem(FlyoutsItem)) {
        flyouts->setCheckable(true);
        flyouts->setEnabled(true);
        window_.connectCommand(flyouts, [this, flyouts] {
            prefs().FlyoutsOnHover = flyouts->isChecked() ? 1 : 0;
            SetMainHints(&window_, prefs().CurrentLanguage, prefs().FlyoutsOnHover != 0);
        });
    }
}

bool ToolColumn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter && prefs().FlyoutsOnHover) {
        const auto found = openers_.find(watched);
        // Hovering opens panels only; the toggles and the animation need a click. The action is
        // tested before the panel is dereferenced, so every OpenPanel row must name one.
        if (found != openers_.end() && found->second->action == OpenerAction::OpenPanel &&
            !panel(*found->second->panel)->isVisible())
            runOpener(*found->second);
    }
    // The event is passed on, so the button still gets its own enter handling.
    return QFrame::eventFilter(watched, event);
}

// Every layout of the window shows the construction icons the module allows.
void ToolColumn::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    showConstructionIcons(constructionIcons_);
}

void HideToolPanels(MainWindow& window) {
    // Found by object name; a window without a column is passed over.
    if (auto* column = window.findChild<ToolColumn*>(QString::fromLatin1(ColumnName))) column->hidePanels();
}

void ApplyToolColumnLanguage(MainWindow& window, int32_t language) {
    if (auto* column = window.findChild<ToolColumn*>(QString::fromLatin1(ColumnName))) column->applyLanguage(language);
}

void ToolColumn::applyLanguage(int32_t language) {
    for (const auto& [control, row] : openers_)
        if (!row->german.empty()) {
            static_cast<QToolButton*>(control)->setText(Text(language == 0 ? row->english : row->german));
            // The fitting starts again from the inherited font, so a shorter caption can get its
            // larger size back.
            FitTextToWidth(*static_cast<QToolButton*>(control));
        }
    // Only the open panel needs this now: showPanel applies the language to the others when they
    // are next shown.
    if (FlyoutPanel* shown = openPanel()) shown->applyLanguage(language);
}

ToolColumn* AddToolColumn(MainWindow& window) {
    auto* column = new ToolColumn(window);
    auto* dock = new QDockWidget(&window);
    dock->setObjectName(QStringLiteral("konstrDock"));
    // The empty widget takes the place of the title bar, and with no dock features the column
    // cannot be closed, moved or floated.
    dock->setTitleBarWidget(new QWidget(dock));
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setWidget(column);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    return column;
}

}  // namespace kiv
