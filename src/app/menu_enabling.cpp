/*
 * Carries the menu and hint rules over to the live Qt widgets. The rules yield ids and names, Item
 * and TopLevel turn these into objects, and a name that finds nothing is skipped, so a window with
 * some controls absent works too. UpdateMenuState counts the model and hands the counts to
 * ApplyMenuState; SwitchOnBasicModule sets the preference first and then lets ApplyBasicModuleMenu
 * reduce the menus. Hiding is one-way: no function here makes a hidden control visible again.
 */
#include "app/menu_enabling.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QVariant>
#include <QWidget>

#include "app/command_controls.h"
#include "app/u3d_conversion.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "i18n/main_hints.h"
#include "menus/menu_state.h"
#include "platform/message_window.h"

namespace kiv {

namespace {

constexpr const char* TagProperty = "tag";
constexpr int LineWidthIcons = 5;
constexpr CommandId ShadingItem = CommandId::Shade;
constexpr TextPair ShadingNeedsColouredFacesText = {
    "Shading needs faces of their own colour: colour faces first (Edit > change > face color).",
    "Schattieren braucht Seitenflächen mit eigener Farbe: zuerst Seitenflächen färben "
    "(Bearbeiten > Ändern > Seitenflächenfarbe)."};

QString Name(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The item of that id, or the action that opens the menu of that id.
QAction* Item(QWidget* window, CommandId id) {
    // Actions are tried before menus. A sub-menu's id names the QMenu, not its action, so the
    // second lookup returns menuAction(), through which the entry is enabled or hidden in its
    // parent menu.
    if (QAction* action = window->findChild<QAction*>(ControlName(id))) return action;
    if (QMenu* menu = window->findChild<QMenu*>(ControlName(id))) return menu->menuAction();
    return nullptr;
}

// Dialogs are windows of their own, so they are looked up among the application's top-level
// widgets; one that does not exist yet gives null.
QWidget* TopLevel(std::string_view name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == Name(name)) return widget;
    return nullptr;
}

// The separator just before the item, in the menu that holds it.
void HideSeparatorBefore(QWidget* window, CommandId id) {
    QAction* item = Item(window, id);
    if (!item) return;
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        const QList<QAction*> actions = menu->actions();
        const qsizetype at = actions.indexOf(item);
        // The test at > 0 covers an item absent from this menu, where indexOf gives -1, and a
        // first item with nothing before it. With the item at 4, the action at 3 is hidden if it
        // is a separator.
        if (at > 0 && actions[at - 1]->isSeparator()) actions[at - 1]->setVisible(false);
    }
}

void HideAllSeparators(QWidget* window, CommandId menuId) {
    if (QMenu* menu = window->findChild<QMenu*>(ControlName(menuId)))
        for (QAction* action : menu->actions())
            if (action->isSeparator()) action->setVisible(false);
}

void HideGroupChoices() {
    for (std::string_view dialog : BasicModuleGroupChoiceDialogs()) {
        QWidget* window = TopLevel(dialog);
        QWidget* choice = window ? window->findChild<QWidget*>(QStringLiteral("RGOBJ")) : nullptr;
        if (!choice) continue;
        const QList<QAbstractButton*> entries = choice->findChildren<QAbstractButton*>();
        // The entry is addressed by position, so a choice with too few buttons must be left alone
        // rather than indexed past its end.
        if (entries.size() > GroupChoiceEntry) entries[GroupChoiceEntry]->setVisible(false);
    }
}

void HideViewDialogScrollBars() {
    const std::pair<std::string_view, std::initializer_list<const char*>> bars[] = {
        {"TFansB", {"SBL", "SBB"}}, {"TFansZ", {"SBL", "SBB", "SBD"}}};
    for (const auto& [dialog, names] : bars)
        if (QWidget* window = TopLevel(dialog))
            for (const char* name : names)
                if (auto* bar = window->findChild<QWidget*>(QString::fromLatin1(name))) bar->setVisible(false);
}

void SetColumnHints(QWidget* window, const char* column, HintColumn kind, const HintContext& context) {
    QWidget* parent = window->findChild<QWidget*>(QString::fromLatin1(column));
    if (!parent) return;
    for (QWidget* control : parent->findChildren<QWidget*>()) {
        const QVariant tag = control->property(TagProperty);
        // Without this check an untagged control would convert to 0 and receive the hint of tag 0.
        // When MainHint has no text, the control keeps the tooltip it had.
        if (!tag.isValid()) continue;
        if (const std::optional<std::string> hint = MainHint(kind, tag.toInt(), context))
            control->setToolTip(QString::fromStdString(*hint));
    }
}

// Shading waits for faces of their own colour: the greyed item tells so when pointed at.
void ExplainShading(QWidget* mainWindow, const MenuCounts& counts) {
    QAction* item = Item(mainWindow, ShadingItem);
    if (!item) return;
    // With two solids and no coloured face the item waits and gets the explanation; with no solid
    // at all it gets none, since colouring faces would not help yet.
    const bool waits = counts.nonPoints >= 1 && !counts.colouredFaces;
    // An empty tooltip removes the explanation again once the model has changed; Qt then falls
    // back to the item's own text.
    item->setToolTip(waits ? QString::fromStdString(CurrentText(ShadingNeedsColouredFacesText)) : QString());
    // QMenu does not show the tooltips of its actions by default, so each menu holding the item
    // has to be told to.
    for (QObject* place : item->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(place)) menu->setToolTipsVisible(true);
}

}  // namespace

void ApplyMenuState(QWidget* mainWindow, const MenuCounts& counts, const std::set<CommandId>& itemsWithCommands) {
    for (const ItemState& state : MenuEnableStates(counts)) {
        QAction* item = Item(mainWindow, state.id);
        if (!item) continue;
        // A menu has no command of its own and counts as runnable by itself. An item whose rule
        // holds but which is missing from itemsWithCommands stays grey, as true && false gives
        // false.
        const bool runnable = item->menu() || itemsWithCommands.count(state.id) > 0;
        item->setEnabled(state.enabled && runnable);
    }
    for (CommandId id : AlwaysHiddenItems())
        if (QAction* item = Item(mainWindow, id)) item->setVisible(false);
    ExplainShading(mainWindow, counts);
}

void UpdateMenuState(QWidget* mainWindow, const std::set<CommandId>& itemsWithCommands, bool printer) {
    ApplyMenuState(mainWindow, CountForMenus(printer, U3dConverterFound()), itemsWithCommands);
}

bool U3dConverterFound() {
    return !FindU3dConverter().empty();
}

void ApplyBasicModuleMenu(QWidget* mainWindow) {
    for (CommandId id : BasicModuleHiddenItems())
        if (QAction* item = Item(mainWindow, id)) item->setVisible(false);
    for (CommandId id : BasicModuleSeparatorsBefore()) HideSeparatorBefore(mainWindow, id);
    for (CommandId menu : BasicModuleMenusWithoutSeparators()) HideAllSeparators(mainWindow, menu);
    for (std::string_view icon : BasicModuleHiddenIcons())
        if (auto* widget = mainWindow->findChild<QWidget*>(Name(icon))) widget->setVisible(false);
    HideGroupChoices();
}

void SwitchOnBasicModule(QWidget* mainWindow) {
    // The mode is set once and not reset here, so a second call returns before touching menus or
    // status text.
    if (prefs().BasicModuleMode != 0) return;
    prefs().BasicModuleMode = 1;
    ApplyBasicModuleMenu(mainWindow);
    const ModelState& m = model();
    // Hidden objects do not count: with 3 objects, all 3 hidden, 3 - 3 gives 0 and the text for an
    // empty model appears.
    SetStatusText(m.ObjectCount - m.HiddenObjectCount == 0 ? NoObjectsStatusText() : ModelStatusText());
    if (QAction* item = Item(mainWindow, BasicModuleItem)) {
        item->setCheckable(true);
        item->setChecked(true);
    }
    // Done here and not in ApplyBasicModuleMenu, so a caller of that function alone leaves the
    // scroll bars of the view dialogs visible.
    HideViewDialogScrollBars();
}

void SetMainHints(QWidget* mainWindow, int32_t language, bool flyoutsOnHover) {
    // Line width and active group are read at this moment, so the hints have to be set again after
    // either changes.
    const HintContext context{language, flyoutsOnHover, prefs().CurrentLineWidth, prefs().ActiveGroupName};
    SetColumnHints(mainWindow, "Abb", HintColumn::View, context);
    SetColumnHints(mainWindow, "konstr", HintColumn::Tool, context);
    // The icons are numbered from 1, IMls1 to IMls5, and the same number selects the hint.
    for (int n = 1; n <= LineWidthIcons; ++n)
        if (auto* icon = mainWindow->findChild<QWidget*>(QStringLiteral("IMls%1").arg(n)))
            icon->setToolTip(QString::fromStdString(LineWidthIconHint(n, language)));
}

void CloseViewDialogs() {
    for (std::string_view name : ViewDialogNames())
        if (QWidget* dialog = TopLevel(name); dialog && dialog->isVisible()) dialog->close();
}

}  // namespace kiv
