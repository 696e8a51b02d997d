/*
 * Builds Qt menus from the command table and later writes their captions. Entries start without
 * text and carry their row's name as object name. The caption pass finds them by that name, so it
 * must run after the building and can run again for another language.
 */
#include "app/menu_building.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QString>

#include "menus/command_table.h"

namespace kiv {

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void SetUpItem(QAction* action, const CommandRow& row) {
    action->setObjectName(Text(row.name));
    action->setCheckable(row.checkable);
    if (!row.shortcut.empty()) action->setShortcut(QKeySequence(Text(row.shortcut)));
    if (row.neverShown) action->setVisible(false);
}

}  // namespace

void AddMenuEntries(QMenu* menu, CommandId parent) {
    for (const CommandRow* row : ChildrenOf(parent)) {
        switch (row->kind) {
        case EntryKind::Separator:
            menu->addSeparator();
            break;
        case EntryKind::Menu: {
            QMenu* sub = menu->addMenu(QString());
            sub->setObjectName(Text(row->name));
            // Hides the submenu's entry in its parent; the items below are still built and can be
            // found by name.
            if (row->neverShown) sub->menuAction()->setVisible(false);
            AddMenuEntries(sub, row->id);
            break;
        }
        case EntryKind::Item:
            SetUpItem(menu->addAction(QString()), *row);
            break;
        }
    }
}

// Searches all depths below root, so nested menus need no recursion here. An object whose name has
// no row of the matching kind keeps its text.
void ApplyMenuCaptions(QObject* root, int32_t language, bool enhancedMetafiles) {
    for (QMenu* menu : root->findChildren<QMenu*>())
        if (const CommandRow* row = FindCommandByName(menu->objectName().toStdString());
            row && row->kind == EntryKind::Menu)
            menu->setTitle(QString::fromStdString(CommandCaption(*row, language, enhancedMetafiles)));
    for (QAction* action : root->findChildren<QAction*>())
        if (const CommandRow* row = FindCommandByName(action->objectName().toStdString());
            row && row->kind == EntryKind::Item)
            action->setText(QString::fromStdString(CommandCaption(*row, language, enhancedMetafiles)));
}

}  // namespace kiv
